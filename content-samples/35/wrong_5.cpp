// Грешка с единица: долният съсед се проверява при i < n, а десният при j < m, затова последният ред и стълб се сравняват с клетки извън матрицата.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];

int main() {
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
            if (i < n && a[i + 1][j] >= v) peak = false;
            if (j > 0 && a[i][j - 1] >= v) peak = false;
            if (j < m && a[i][j + 1] >= v) peak = false;
            if (peak)
                cnt++;
        }
    cout << cnt << endl;
    return 0;
}
