// break прекъсва само вътрешния цикъл: търсенето продължава със следващите редове и намира срещането в последния ред, който съдържа x.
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
    int x;
    cin >> x;

    bool found = false;
    int fi = -1, fj = -1;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] == x) {
                found = true;
                fi = i;
                fj = j;
                break;
            }
    if (found)
        cout << fi << ' ' << fj << endl;
    else
        cout << -1 << endl;
    return 0;
}
