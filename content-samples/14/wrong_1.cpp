// Размяна без помощна променлива: след първото присвояване старата стойност е изгубена.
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
    int r1, r2;
    cin >> r1 >> r2;

    for (int j = 0; j < m; j++) {
        a[r1][j] = a[r2][j];
        a[r2][j] = a[r1][j];
    }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
