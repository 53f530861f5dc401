// Вътрешният цикъл стига до p вместо до m: броят на събираемите е взет от другия размер.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 10;

int a[MAXN][MAXN], b[MAXN][MAXN], c[MAXN][MAXN];

int main() {
    int n, m, p;
    cin >> n >> m >> p;
    for (int i = 0; i < n; i++)
        for (int k = 0; k < m; k++)
            cin >> a[i][k];
    for (int k = 0; k < m; k++)
        for (int j = 0; j < p; j++)
            cin >> b[k][j];

    // n · p елемента по m умножения: n · m · p умножения.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < p; j++) {
            c[i][j] = 0;
            for (int k = 0; k < p; k++)
                c[i][j] += a[i][k] * b[k][j];
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < p; j++)
            cout << c[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
