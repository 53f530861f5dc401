// Завърта обратно на часовниковата стрелка: след транспонирането обръща стълбовете вместо редовете.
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
    for (int i = 0; i < n / 2; i++)
        for (int j = 0; j < n; j++) {
            int tmp = a[i][j];
            a[i][j] = a[n - 1 - i][j];
            a[n - 1 - i][j] = tmp;
        }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
