// Въвежда въпроса в последователност r1 r2 c1 c2 вместо r1 c1 r2 c2.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 100;

// P[i][j]: сумата на редове 0..i - 1 и стълбове 0..j - 1.
int P[MAXN + 1][MAXN + 1];

int main() {
    int n, m;
    cin >> n >> m;
    for (int j = 0; j <= m; j++)
        P[0][j] = 0;
    for (int i = 0; i < n; i++) {
        P[i + 1][0] = 0;
        for (int j = 0; j < m; j++) {
            int x;  // a[i][j]
            cin >> x;
            // Правоъгълниците отгоре и отляво се застъпват в P[i][j].
            P[i + 1][j + 1] = x + P[i][j + 1] + P[i + 1][j] - P[i][j];
        }
    }

    int q;
    cin >> q;
    for (int t = 0; t < q; t++) {
        int r1, c1, r2, c2;
        cin >> r1 >> r2 >> c1 >> c2;
        cout << P[r2 + 1][c2 + 1] - P[r1][c2 + 1] - P[r2 + 1][c1] + P[r1][c1] << endl;
    }
    return 0;
}
