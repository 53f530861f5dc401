// Флагът found се нулира за всеки ред: ако x не е в последния ред, накрая излиза -1 и след намереното място.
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
    for (int i = 0; i < n; i++) {
        found = false;
        for (int j = 0; j < m; j++)
            if (a[i][j] == x && !found) {
                found = true;
                cout << i << ' ' << j << endl;
            }
    }
    if (!found)
        cout << -1 << endl;
    return 0;
}
