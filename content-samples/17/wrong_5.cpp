// Редът се сумира до n вместо до m: границата е взета от броя на редовете.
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

    int best = 0, bestSum = 0;
    for (int i = 0; i < n; i++) {
        int s = 0;
        for (int j = 0; j < n; j++)
            s += a[i][j];
        if (i == 0 || s > bestSum) {
            best = i;
            bestSum = s;
        }
    }
    cout << best << ' ' << bestSum << endl;
    return 0;
}
