// Разменени граници на циклите: i стига до m, а j до n.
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
    int x;
    cin >> x;

    bool found = false;
    int fi = -1, fj = -1;
    for (int i = 0; i < m && !found; i++)
        for (int j = 0; j < n && !found; j++)
            if (a[i][j] == x) {
                found = true;
                fi = i;
                fj = j;
            }
    if (found)
        cout << fi << ' ' << fj << endl;
    else
        cout << -1 << endl;
    return 0;
}
