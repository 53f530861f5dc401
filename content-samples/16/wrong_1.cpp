// Начална стойност mx = 0: за ред само с отрицателни числа извежда 0.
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
        int mx = 0;
        for (int j = 0; j < m; j++)
            if (a[i][j] > mx)
                mx = a[i][j];
        cout << mx << endl;
    }
    return 0;
}
