// Целочислено деление: sum / (n * m) отрязва дробната част, преди числото да стане double.
#include <iostream>
#include <iomanip>
#include <cmath>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int sum = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            sum += a[i][j];
    double avg = sum / (n * m);
    cout << fixed << setprecision(2) << avg << endl;
    return 0;
}
