// Сумира рамката като горен и долен ред плюс левия и десния стълб: когато рамката е един ред или един стълб, той се брои два пъти.
#include <iostream>
#include <algorithm>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int frames = (min(n, m) + 1) / 2;  // при нечетно min(n, m) най-вътрешната е един ред или стълб
    for (int k = 0; k < frames; k++) {
        int top = k, bottom = n - 1 - k, left = k, right = m - 1 - k;
        int s = 0;
        for (int j = left; j <= right; j++)
            s += a[top][j] + a[bottom][j];
        for (int i = top + 1; i < bottom; i++)
            s += a[i][left] + a[i][right];
        cout << s << ' ';
    }
    cout << endl;
    return 0;
}
