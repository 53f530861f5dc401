// Бърка връзката с номера: a[k / n][k % n] вместо a[k / m][k % m].
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
#include <utility>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    // Мехурче като в едномерен масив: елемент номер k е a[k / m][k % m].
    int total = n * m;
    for (int p = 0; p < total - 1; p++)
        for (int k = 0; k < total - 1 - p; k++) {
            int i1 = k / n, j1 = k % n;
            int i2 = (k + 1) / n, j2 = (k + 1) % n;
            if (a[i1][j1] > a[i2][j2])
                swap(a[i1][j1], a[i2][j2]);
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
