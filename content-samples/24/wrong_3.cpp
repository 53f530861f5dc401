// Началният максимум е a[0][0] за всеки стълб, а не първият елемент на същия стълб.
#include <iostream>
using namespace std;

const int MAXN = 20;
int a[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int j = 0; j < m; j++) {
        int mx = a[0][0];
        for (int i = 1; i < n; i++)
            if (a[i][j] > mx)
                mx = a[i][j];
        cout << mx << ' ';
    }
    cout << endl;
    return 0;
}
