// Не проверява дали още има редове и стълбове преди долната и лявата страна: при един ред или стълб извежда елементи повторно.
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
        for (int j = right; j >= left; j--)
            cout << a[bottom][j] << ' ';
        bottom--;
        for (int i = bottom; i >= top; i--)
            cout << a[i][left] << ' ';
        left++;
    }
    cout << endl;
    return 0;
}
