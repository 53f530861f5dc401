// Всеки ред започва от стълб n - 1 вместо m - 1: границата е взета от другия размер.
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

    for (int i = n - 1; i >= 0; i--) {
        for (int j = n - 1; j >= 0; j--)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
