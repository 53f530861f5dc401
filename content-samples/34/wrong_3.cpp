// Квадратна матрица вместо правоъгълна: разстоянието до десния край е n - 1 - j вместо m - 1 - j.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
#include <algorithm>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int frames = (min(n, m) + 1) / 2;  // при нечетно min(n, m) най-вътрешната е един ред или стълб
    int s[MAXN] = {};
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++) {
            // Номерът на рамката е разстоянието до най-близкия край.
            int k = min(min(i, j), min(n - 1 - i, n - 1 - j));
            s[k] += a[i][j];
        }
    for (int k = 0; k < frames; k++)
        cout << s[k] << ' ';
    cout << endl;
    return 0;
}
