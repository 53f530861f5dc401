// Извежда сумата вътре във вътрешния цикъл: след всеки елемент, а не веднъж за реда.
#include <iostream>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int i = 0; i < n; i++) {
        int s = 0;  // нова сума за всеки ред
        for (int j = 0; j < m; j++) {
            s += a[i][j];
            cout << s << endl;
        }
    }
    return 0;
}
