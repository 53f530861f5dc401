// Най-големият и най-малкият започват от 0 вместо от a[0][0]: при само положителни числа мястото на най-малкия остава 0 0.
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

    // Strict comparisons keep the first row-major position; rows 3 -5 / 8 -1 give the largest at 1
    // 0 and the smallest at 0 1.
    int mx = 0, mn = 0;
    int maxI = 0, maxJ = 0, minI = 0, minJ = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++) {
            if (a[i][j] > mx) {
                mx = a[i][j];
                maxI = i;
                maxJ = j;
            }
            if (a[i][j] < mn) {
                mn = a[i][j];
                minI = i;
                minJ = j;
            }
        }
    // Through tmp, each of the two cells gets the other's old value, so that example prints 3 8 /
    // -5 -1.
    int tmp = a[maxI][maxJ];
    a[maxI][maxJ] = a[minI][minJ];
    a[minI][minJ] = tmp;

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
