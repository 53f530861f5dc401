// Вътрешният цикъл е до j < m - 1 вместо до j < m: последният стълб не се проверява.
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
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m - 1; j++)
            if (a[i][j] == x) {
                cout << i << ' ' << j << endl;
                found = true;
            }
    if (!found)
        cout << -1 << endl;
    return 0;
}
