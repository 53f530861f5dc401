// Начална стойност mx = -1000 с място -1 -1: когато всички елементи са -1000, мястото остава -1 -1.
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

    // mi and mj change only together with mx, so the printed place always holds the printed value
    // once any element passes; rows 3 9 / 9 2 print 9 0 1.
    int mx = -1000, mi = -1, mj = -1;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] > mx) {
                mx = a[i][j];
                mi = i;
                mj = j;
            }
    cout << mx << ' ' << mi << ' ' << mj << endl;
    return 0;
}
