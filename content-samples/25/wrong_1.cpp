// Обръща редовете с четен номер вместо тези с нечетен.
#include <iostream>
using namespace std;

// Reads an n x m matrix and prints every element on one line, with odd rows left to right and even
// rows, row 0 included, right to left.
const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int i = 0; i < n; i++) {
        // For the 2 x 2 input 1 2 / 3 4, the output is 2 1 3 4.
        if (i % 2 == 1) {
            for (int j = 0; j < m; j++)
                cout << a[i][j] << ' ';
        } else {
            for (int j = m - 1; j >= 0; j--)
                cout << a[i][j] << ' ';
        }
    }
    cout << endl;
    return 0;
}
