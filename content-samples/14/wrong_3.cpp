// Разменя стълбовете с номера r1 и r2 вместо редовете.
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
    int r1, r2;
    cin >> r1 >> r2;

    for (int i = 0; i < n; i++) {
        int tmp = a[i][r1];
        a[i][r1] = a[i][r2];
        a[i][r2] = tmp;
    }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
