// Извежда -1 за всеки елемент, различен от x, вместо веднъж накрая, ако x не се среща.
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

    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] == x)
                cout << i << ' ' << j << endl;
            else
                cout << -1 << endl;
    return 0;
}
