// Начална стойност mx = 0: при само отрицателни числа максимумът излиза 0.
#include <iostream>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    // A strict > keeps the first row-major position among equal largest values; rows 5 7 / 7 1
    // print 7 0 1.
    int mx = 0, mi = 0, mj = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] > mx) {
                mx = a[i][j];
                mi = i;
                mj = j;
            }
    // Prints the value, then its zero-based row and column.
    cout << mx << ' ' << mi << ' ' << mj << endl;
    return 0;
}
