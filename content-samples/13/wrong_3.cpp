// Извежда диагонала в обратна последователност: от долния ляв към горния десен ъгъл.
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

    for (int i = 0; i < n; i++)
        cout << a[n - 1 - i][i] << ' ';
    cout << endl;
    return 0;
}
