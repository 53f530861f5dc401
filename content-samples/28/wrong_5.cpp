// Грешка с единица в огледалния елемент: a[n - j][n - i] вместо a[n - 1 - j][n - 1 - i].
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];

int main() {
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
            a[i][j] = a[n - j][n - i];
            a[n - j][n - i] = tmp;
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
