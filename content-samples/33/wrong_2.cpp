// Проверява само дали още има редове преди долната страна, но не и дали още има стълбове преди лявата: при вътрешен стълб го извежда повторно.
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

    int top = 0, bottom = n - 1, left = 0, right = m - 1;
    while (top <= bottom && left <= right) {
        for (int j = left; j <= right; j++)
            cout << a[top][j] << ' ';
        top++;
        for (int i = top; i <= bottom; i++)
            cout << a[i][right] << ' ';
        right--;
        if (top <= bottom) {
            for (int j = right; j >= left; j--)
                cout << a[bottom][j] << ' ';
            bottom--;
        }
        for (int i = bottom; i >= top; i--)
            cout << a[i][left] << ' ';
        left++;
    }
    cout << endl;
    return 0;
}
