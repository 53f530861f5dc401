// Обхожда по стълбове: срещанията излизат в друга последователност.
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
    int x;
    cin >> x;

    bool found = false;
    // Scans by column and then by row, printing every match; rows 5 1 / 5 5 with x = 5 print 0 0,
    // 1 0, 1 1.
    for (int j = 0; j < m; j++)
        for (int i = 0; i < n; i++)
            if (a[i][j] == x) {
                cout << i << ' ' << j << endl;
                found = true;
            }
    // found is only ever set to true, so -1 prints only when no cell matched.
    if (!found)
        cout << -1 << endl;
    return 0;
}
