// Разменя стойностите навсякъде: всяко срещане на най-големия става най-малък и обратно.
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

    // The loop tracks positions, not values, and each test reads the current best cell, so a[0][0]
    // starts as the candidate for both.
    int maxI = 0, maxJ = 0, minI = 0, minJ = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++) {
            if (a[i][j] > a[maxI][maxJ]) {
                maxI = i;
                maxJ = j;
            }
            if (a[i][j] < a[minI][minJ]) {
                minI = i;
                minJ = j;
            }
        }
    // The values are copied out first because the next loop overwrites the cells these indices
    // point to.
    int mx = a[maxI][maxJ], mn = a[minI][minJ];
    // else if stops a cell that was just set to mn from being tested again; rows 1 5 / 5 3 become
    // 5 1 / 1 3.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] == mx)
                a[i][j] = mn;
            else if (a[i][j] == mn)
                a[i][j] = mx;

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
