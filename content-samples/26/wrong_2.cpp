// readMatrix въвежда n и m в свои параметри, предадени по стойност: в main размерите остават 0 и нищо не се извежда.
#include <iostream>
using namespace std;

const int MAXN = 20;

void readMatrix(int a[][MAXN], int n, int m) {
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];
}

void multiply(int a[][MAXN], int n, int m, int k) {
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            a[i][j] *= k;
}

void printMatrix(const int a[][MAXN], int n, int m) {
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
}

int main() {
    int a[MAXN][MAXN];
    int n = 0, m = 0, k;
    readMatrix(a, n, m);
    cin >> k;
    multiply(a, n, m, k);
    printMatrix(a, n, m);
    return 0;
}
