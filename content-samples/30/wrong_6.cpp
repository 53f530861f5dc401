// Грешка с единица във второстепенния диагонал: a[i][n - i] вместо a[i][n - 1 - i].
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 10;

int rowSum(const int a[][MAXN], int n, int i) {
    int s = 0;
    for (int j = 0; j < n; j++)
        s += a[i][j];
    return s;
}

int columnSum(const int a[][MAXN], int n, int j) {
    int s = 0;
    for (int i = 0; i < n; i++)
        s += a[i][j];
    return s;
}

int mainDiagonalSum(const int a[][MAXN], int n) {
    int s = 0;
    for (int i = 0; i < n; i++)
        s += a[i][i];
    return s;
}

int secondaryDiagonalSum(const int a[][MAXN], int n) {
    int s = 0;
    for (int i = 0; i < n; i++)
        s += a[i][n - i];
    return s;
}

bool isMagic(const int a[][MAXN], int n) {
    int target = rowSum(a, n, 0);
    for (int k = 0; k < n; k++)
        if (rowSum(a, n, k) != target || columnSum(a, n, k) != target)
            return false;
    return mainDiagonalSum(a, n) == target && secondaryDiagonalSum(a, n) == target;
}

int a[MAXN][MAXN];

int main() {
    int n;
    cin >> n;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            cin >> a[i][j];
    if (isMagic(a, n))
        cout << "YES" << endl;
    else
        cout << "NO" << endl;
    return 0;
}
