// Закръгля вярно, но пази резултата в double: -0.0048 става -0.0 и излиза като -0.00.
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
    double r = round(100.0 * sum / (n * m)) / 100;
    cout << fixed << setprecision(2) << r << endl;
    return 0;
}
