// Индекс от размера на масива: a[i][MAXN - 1 - i] вместо a[i][n - 1 - i].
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

    for (int i = 0; i < n; i++)
        cout << a[i][MAXN - 1 - i] << ' ';
    cout << endl;
    return 0;
}
