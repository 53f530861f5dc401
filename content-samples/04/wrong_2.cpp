// Сумата се нулира веднъж преди всички стълбове, а не за всеки стълб.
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

    int s = 0;
    for (int j = 0; j < m; j++) {
        for (int i = 0; i < n; i++)
            s += a[i][j];
        cout << s << ' ';
    }
    cout << endl;
    return 0;
}
