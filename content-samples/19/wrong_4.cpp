// Флагът се презаписва при всеки елемент (found = a[i][j] == x): накрая помни само последния елемент.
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
        for (int j = 0; j < m; j++) {
            found = a[i][j] == x;
            if (found)
                cout << i << ' ' << j << endl;
        }
    if (!found)
        cout << -1 << endl;
    return 0;
}
