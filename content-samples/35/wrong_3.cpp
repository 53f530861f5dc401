// Рамка от нули около матрицата вместо проверка дали съседът съществува: елемент по края с отрицателна стойност не е по-голям от нулата и не се брои.
#include <iostream>
using namespace std;

const int MAXN = 20;

// Редове и стълбове от 1 до n и m; около тях остава рамка от нули.
int a[MAXN + 2][MAXN + 2];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= m; j++)
            cin >> a[i][j];

    int cnt = 0;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= m; j++) {
            int v = a[i][j];
            bool peak = true;
            if (a[i - 1][j] >= v) peak = false;
            if (a[i + 1][j] >= v) peak = false;
            if (a[i][j - 1] >= v) peak = false;
            if (a[i][j + 1] >= v) peak = false;
            if (peak)
                cnt++;
        }
    cout << cnt << endl;
    return 0;
}
