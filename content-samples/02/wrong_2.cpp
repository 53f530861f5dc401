// Оставя закръглянето на setprecision: точната половинка 0.125 става 0.12, а -0.0048 излиза като -0.00.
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
    // The cast makes the division floating-point, so the fraction survives: a sum of 1 over n * m
    // = 8 cells gives avg exactly 0.125, and only the printing below rounds it.
    double avg = (double)sum / (n * m);
    cout << fixed << setprecision(2) << avg << endl;
    return 0;
}
