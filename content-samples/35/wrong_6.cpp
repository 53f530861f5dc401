// Сравнява и с четирите диагонални съседа: съседите в задачата са само горният, долният, левият и десният.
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
        for (int j = 0; j < m; j++) {
            int v = a[i][j];
            bool peak = true;
            // Всеки съсед се проверява само ако съществува.
            if (i > 0 && a[i - 1][j] >= v) peak = false;
            if (i < n - 1 && a[i + 1][j] >= v) peak = false;
            if (j > 0 && a[i][j - 1] >= v) peak = false;
            if (j < m - 1 && a[i][j + 1] >= v) peak = false;
            if (i > 0 && j > 0 && a[i - 1][j - 1] >= v) peak = false;
            if (i > 0 && j < m - 1 && a[i - 1][j + 1] >= v) peak = false;
            if (i < n - 1 && j > 0 && a[i + 1][j - 1] >= v) peak = false;
            if (i < n - 1 && j < m - 1 && a[i + 1][j + 1] >= v) peak = false;
            if (peak)
                cnt++;
        }
    cout << cnt << endl;
    return 0;
}
