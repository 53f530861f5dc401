// Разменя редове с номера c1 и c2 вместо стълбовете.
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
    int c1, c2;
    cin >> c1 >> c2;

    for (int j = 0; j < m; j++) {
        int tmp = a[c1][j];
        a[c1][j] = a[c2][j];
        a[c2][j] = tmp;
    }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
