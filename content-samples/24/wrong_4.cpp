// Разменени индекси във вътрешния цикъл: a[j][i] вместо a[i][j].
#include <iostream>
using namespace std;

// Reads an n x m matrix into a zero-initialised global array and prints, for each column j, the
// largest of a[0][j] and a[j][1] through a[j][n - 1].
const int MAXN = 20;
int a[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int j = 0; j < m; j++) {
        int mx = a[0][j];
        for (int i = 1; i < n; i++)
            if (a[j][i] > mx)
                mx = a[j][i];
        cout << mx << ' ';
    }
    cout << endl;
    return 0;
}
