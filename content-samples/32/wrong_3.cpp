// Подрежда всеки ред, после всеки стълб: така матрицата не е подредена по обхождане по редове.
#include <iostream>
#include <utility>
using namespace std;

// Reads an n x m matrix, bubble-sorts every row into ascending order, then bubble-sorts every
// column the same way, and prints it.
const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    // Pass p stops at j < m - 1 - p because the last p cells already hold the row's largest
    // values.
    for (int i = 0; i < n; i++)
        for (int p = 0; p < m - 1; p++)
            for (int j = 0; j < m - 1 - p; j++)
                if (a[i][j] > a[i][j + 1])
                    swap(a[i][j], a[i][j + 1]);
    // For 3 4 / 1 2 the row phase changes nothing, and this column phase gives 1 2 / 3 4.
    for (int j = 0; j < m; j++)
        for (int p = 0; p < n - 1; p++)
            for (int i = 0; i < n - 1 - p; i++)
                if (a[i][j] > a[i + 1][j])
                    swap(a[i][j], a[i + 1][j]);

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
