// Функцията получава елемента по стойност: променя копието му, а масивът остава същият.
#include <iostream>
using namespace std;

// Reads n, m, the matrix through readMatrix, then k; multiply hands each element to
// multiplyElement, and printMatrix writes the rows.
const int MAXN = 20;

// The parameter's second dimension MAXN must match the array's; cells are filled row by row from
// cin.
void readMatrix(int a[][MAXN], int n, int m) {
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];
}

void multiplyElement(int x, int k) {
    x *= k;
}

void multiply(int a[][MAXN], int n, int m, int k) {
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            multiplyElement(a[i][j], k);
}

// The const parameter keeps printing from altering the matrix; each row ends with endl.
void printMatrix(const int a[][MAXN], int n, int m) {
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
}

int main() {
    int a[MAXN][MAXN];
    int n, m, k;
    cin >> n >> m;
    readMatrix(a, n, m);
    cin >> k;
    multiply(a, n, m, k);
    printMatrix(a, n, m);
    return 0;
}
