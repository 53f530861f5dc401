// Нулата се брои към положителните (>= 0 вместо > 0).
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

    int pos = 0, neg = 0, zero = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (a[i][j] >= 0)
                pos++;
            else if (a[i][j] < 0)
                neg++;
            else
                zero++;
    cout << pos << ' ' << neg << ' ' << zero << endl;
    return 0;
}
