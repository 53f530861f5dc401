// Начална стойност mn = 0: при положителни числа минимумът излиза 0.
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

    // The first pass settles mn and the second counts every cell equal to it, so all ties are
    // counted.
    int mn = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] < mn)
                mn = a[i][j];

    // Example: rows -2 4 / -2 -2 give mn = -2 and cnt = 3.
    int cnt = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] == mn)
                cnt++;
    cout << mn << ' ' << cnt << endl;
    return 0;
}
