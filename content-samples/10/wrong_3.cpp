// В едно обхождане при нов минимум нулира брояча (cnt = 0) и пропуска да преброи самия нов минимум.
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

    int mn = a[0][0];
    int cnt = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] < mn) {
                mn = a[i][j];
                cnt = 0;
            } else if (a[i][j] == mn) {
                cnt++;
            }
    cout << mn << ' ' << cnt << endl;
    return 0;
}
