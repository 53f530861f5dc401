// Сумата не започва от 0 за всеки елемент: натрупва се от предишните.
#include <iostream>
using namespace std;

const int MAXN = 10;

int main() {
    int a[MAXN][MAXN], b[MAXN][MAXN], c[MAXN][MAXN];
    int n, m, p;
    cin >> n >> m >> p;
    for (int i = 0; i < n; i++)
        for (int k = 0; k < m; k++)
            cin >> a[i][k];
    for (int k = 0; k < m; k++)
        for (int j = 0; j < p; j++)
            cin >> b[k][j];

    // n · p елемента по m умножения: n · m · p умножения.
    int s = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < p; j++) {
            for (int k = 0; k < m; k++)
                s += a[i][k] * b[k][j];
            c[i][j] = s;
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < p; j++)
            cout << c[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
