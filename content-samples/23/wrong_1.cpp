// Само едно минаване на мехурчето: редът не е подреден докрай.
#include <iostream>
using namespace std;

// Reads an n x m matrix, makes one left-to-right pass over each row that swaps adjacent
// out-of-order pairs, and prints the matrix row by row.
const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    // The single pass carries each row's largest value to its last column: 3 2 1 becomes 2 3 1 and
    // then 2 1 3.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m - 1; j++)
                if (a[i][j] > a[i][j + 1]) {
                    int tmp = a[i][j];
                    a[i][j] = a[i][j + 1];
                    a[i][j + 1] = tmp;
                }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
