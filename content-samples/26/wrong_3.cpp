// Разменени аргументи при извикването: multiply(a, m, n, k) вместо multiply(a, n, m, k).
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 20;

void readMatrix(int a[][MAXN], int n, int m) {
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

int a[MAXN][MAXN];

int main() {
    int n, m, k;
    cin >> n >> m;
    readMatrix(a, n, m);
    cin >> k;
    multiply(a, m, n, k);
    printMatrix(a, n, m);
    return 0;
}
