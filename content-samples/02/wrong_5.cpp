// Без fixed setprecision(2) дава две значещи цифри: 3.50 излиза като 3.5, а -1000 като -1e+03.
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
    double avg = (double)sum / (n * m);
    cout << setprecision(2) << avg << endl;
    return 0;
}
