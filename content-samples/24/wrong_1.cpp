// Проверява само сумите на редовете и стълбовете: 2 2 2 има същата сума като 1 2 3.
#include <iostream>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n;
    cin >> n;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            cin >> a[i][j];

    // n числа от 1 до n без повторение са точно числата 1, 2, ..., n.
    bool latin = true;
    int target = n * (n + 1) / 2;
    for (int k = 0; k < n; k++) {
        int rowSum = 0, columnSum = 0;
        for (int t = 0; t < n; t++) {
            rowSum += a[k][t];
            columnSum += a[t][k];
        }
        if (rowSum != target || columnSum != target)
            latin = false;
    }
    if (latin)
        cout << "YES" << endl;
    else
        cout << "NO" << endl;
    return 0;
}
