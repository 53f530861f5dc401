// Проверява четността на номера на стълба j вместо на самия елемент a[i][j].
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
            if (j % 2 == 0)
                cnt++;
    cout << cnt << endl;
    return 0;
}
