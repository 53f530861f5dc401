// Пази таблицата в масив 20 x 20 и обработва всеки ред докрай (до MAXN): при отрицателни числа най-големият излиза 0 от празните клетки.
#include <iostream>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];

int main() {
    int n;
    cin >> n;
    for (int i = 0; i < n; i++) {
        int k;
        cin >> k;
        for (int j = 0; j < k; j++)
            cin >> a[i][j];
    }

    int mx = a[0][0];
    for (int i = 0; i < n; i++) {
        int s = 0;
        for (int j = 0; j < MAXN; j++) {
            s += a[i][j];
            if (a[i][j] > mx)
                mx = a[i][j];
        }
        cout << s << endl;
    }
    cout << mx << endl;
    return 0;
}
