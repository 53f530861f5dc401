// Двоен цикъл с проверка i <= j вместо i == j: сумира и елементите над диагонала.
#include <iostream>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n;
    cin >> n;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            cin >> a[i][j];

    int s = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            if (i <= j)
                s += a[i][j];
    cout << s << endl;
    return 0;
}
