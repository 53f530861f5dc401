// Сравнява и разменя a[i][j] със съседа под него a[i + 1][j] вместо със съседа вдясно a[i][j + 1].
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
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

    for (int i = 0; i < n; i++)
        for (int p = 0; p < m - 1; p++)
            for (int j = 0; j < m - 1 - p; j++)
                if (a[i][j] > a[i + 1][j]) {
                    int tmp = a[i][j];
                    a[i][j] = a[i + 1][j];
                    a[i + 1][j] = tmp;
                }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
