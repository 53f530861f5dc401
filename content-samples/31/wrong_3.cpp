// Подреждане чрез избор (най-малкият отива на мястото p с размяна): размяната през разстояние разбърква редовете с равни суми.
#include <iostream>
#include <utility>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int s[MAXN];
    for (int i = 0; i < n; i++) {
        s[i] = 0;
        for (int j = 0; j < m; j++)
            s[i] += a[i][j];
    }

    for (int p = 0; p < n - 1; p++) {
        int k = p;
        for (int i = p + 1; i < n; i++)
            if (s[i] < s[k])
                k = i;
        for (int j = 0; j < m; j++)
            swap(a[p][j], a[k][j]);
        swap(s[p], s[k]);
    }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
