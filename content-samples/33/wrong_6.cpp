// Строги сравнения в while (top < bottom && left < right): един останал ред или стълб, например средата на 3 x 3 или матрица от един ред, не се извежда.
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

    int top = 0, bottom = n - 1, left = 0, right = m - 1;
    while (top < bottom && left < right) {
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
        if (left <= right) {
            for (int i = bottom; i >= top; i--)
                cout << a[i][left] << ' ';
            left++;
        }
    }
    cout << endl;
    return 0;
}
