// При един ред го брои два пъти: първият и последният ред са един и същ.
#include <iostream>
using namespace std;

const int MAXN = 20;

int borderSum(const int a[][MAXN], int n, int m) {
    int s = 0;
    for (int j = 0; j < m; j++)
        s += a[0][j] + a[n - 1][j];
    for (int i = 1; i < n - 1; i++) {
        s += a[i][0];
        if (m > 1)
            s += a[i][m - 1];
    }
    return s;
}

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];
    cout << borderSum(a, n, m) << endl;
    return 0;
}
