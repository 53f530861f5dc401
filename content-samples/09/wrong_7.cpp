// Външният цикъл на търсенето спира при i < n - 1: последният ред не се проверява.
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

    int mx = a[0][0], mi = 0, mj = 0;
    for (int i = 0; i < n - 1; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] > mx) {
                mx = a[i][j];
                mi = i;
                mj = j;
            }
    cout << mx << ' ' << mi << ' ' << mj << endl;
    return 0;
}
