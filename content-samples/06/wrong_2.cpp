// Обръща само всеки ред отдясно наляво; редовете остават в първоначалната си последователност.
#include <iostream>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int i = 0; i < n; i++) {
        for (int j = m - 1; j >= 0; j--)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
