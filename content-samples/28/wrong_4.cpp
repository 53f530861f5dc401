// Разменя a[i][j] с a[n - 1 - i][n - 1 - j]: това е завъртане на 180 градуса, а не отражение.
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

    // Само елементите над второстепенния диагонал (i + j < n - 1):
    // всяка двойка се разменя веднъж.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n - 1 - i; j++) {
            int tmp = a[i][j];
            a[i][j] = a[n - 1 - i][n - 1 - j];
            a[n - 1 - i][n - 1 - j] = tmp;
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
