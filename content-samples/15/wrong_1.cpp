// Извежда транспонираната с размерите на дадената: n реда и m стълба вместо m и n.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];
int t[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            t[j][i] = a[i][j];

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << t[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
