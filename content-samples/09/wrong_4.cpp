// Обхожда по стълбове: при няколко най-големи намира първия по стълбове, а не по редове.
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
    for (int j = 0; j < m; j++)
        for (int i = 0; i < n; i++)
            if (a[i][j] > mx) {
                mx = a[i][j];
                mi = i;
                mj = j;
            }
    cout << mx << ' ' << mi << ' ' << mj << endl;
    return 0;
}
