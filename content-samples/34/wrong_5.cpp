// Броят на рамките е (max(n, m) + 1) / 2: при правоъгълна матрица се извеждат и празни рамки.
#include <iostream>
#include <algorithm>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int frames = (max(n, m) + 1) / 2;  // при нечетно min(n, m) най-вътрешната е един ред или стълб
    int s[MAXN] = {};
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++) {
            // Номерът на рамката е разстоянието до най-близкия край.
            int k = min(min(i, j), min(n - 1 - i, m - 1 - j));
            s[k] += a[i][j];
        }
    for (int k = 0; k < frames; k++)
        cout << s[k] << ' ';
    cout << endl;
    return 0;
}
