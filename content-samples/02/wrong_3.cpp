// Закръгля с + 0.5 и отрязване: при отрицателна половинка -2.125 дава -2.12 вместо -2.13.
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
    // For a sum of -17 over 8 cells, 100.0 * -17 / 8 is -212.5. Adding 0.5 gives -212.0, and the
    // int cast truncates toward zero, keeping -212.
    int h = (int)(100.0 * sum / (n * m) + 0.5);
    // Dividing by 100.0 makes the result a double again, so -212 prints as -2.12.
    cout << fixed << setprecision(2) << h / 100.0 << endl;
    return 0;
}
