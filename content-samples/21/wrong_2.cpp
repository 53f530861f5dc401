// Размяна без помощна променлива: двата стълба стават еднакви.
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
    int c1, c2;
    cin >> c1 >> c2;

    // c1 and c2 are zero-based column indices below m; rows 1 2 / 3 4 with c1 = 0, c2 = 1 become 2
    // 2 / 4 4.
    for (int i = 0; i < n; i++) {
        a[i][c1] = a[i][c2];
        a[i][c2] = a[i][c1];
    }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
