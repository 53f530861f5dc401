// Обръща реда до j <= n / 2: при четно n средната двойка се разменя втори път и се връща обратно.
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

    // 1. Транспониране на място: само над главния диагонал.
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            int tmp = a[i][j];
            a[i][j] = a[j][i];
            a[j][i] = tmp;
        }
    // 2. Обръщане на всеки ред: размени само до средата му.
    for (int i = 0; i < n; i++)
        for (int j = 0; j <= n / 2; j++) {
            int tmp = a[i][j];
            a[i][j] = a[i][n - 1 - j];
            a[i][n - 1 - j] = tmp;
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
