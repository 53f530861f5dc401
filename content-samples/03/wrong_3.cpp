// Сумира стълбовете вместо редовете: външният цикъл е по j, вътрешният по i.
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

    for (int j = 0; j < m; j++) {
        int s = 0;
        for (int i = 0; i < n; i++)
            s += a[i][j];
        cout << s << endl;
    }
    return 0;
}
