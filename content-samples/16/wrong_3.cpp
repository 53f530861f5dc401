// Редът се обхожда до n вместо до m: границата е взета от броя на редовете.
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

    for (int i = 0; i < n; i++) {
        int mx = a[i][0];  // начало: първият елемент на реда, не 0
        for (int j = 1; j < n; j++)
            if (a[i][j] > mx)
                mx = a[i][j];
        cout << mx << endl;
    }
    return 0;
}
