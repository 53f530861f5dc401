// Проверка a[i][j] % 2 != 1: за отрицателно нечетно число остатъкът е -1 и то се брои за четно.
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

    int cnt = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] % 2 != 1)
                cnt++;
    cout << cnt << endl;
    return 0;
}
