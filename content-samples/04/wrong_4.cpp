// Стълбовете се броят до n вместо до m: извеждат се n суми.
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

    for (int j = 0; j < n; j++) {
        int s = 0;  // нова сума за всеки стълб
        for (int i = 0; i < n; i++)
            s += a[i][j];
        cout << s << ' ';
    }
    cout << endl;
    return 0;
}
