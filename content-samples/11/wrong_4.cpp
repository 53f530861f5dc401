// Когато x липсва, извежда началните стойности -1 -1 вместо едно -1.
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
    int x;
    cin >> x;

    bool found = false;
    int fi = -1, fj = -1;
    // Both loop conditions test !found, so the scan stops right after the first row-major match;
    // rows 1 2 / 2 2 with x = 2 print 0 1.
    for (int i = 0; i < n && !found; i++)
        for (int j = 0; j < m && !found; j++)
            if (a[i][j] == x) {
                found = true;
                fi = i;
                fj = j;
            }
    cout << fi << ' ' << fj << endl;
    return 0;
}
