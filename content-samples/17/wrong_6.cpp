// Най-голямата сума започва от -10000, а не от сумата на ред 0: ред от двадесет пъти -1000 има сума -20000.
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

    int best = 0, bestSum = -10000;
    for (int i = 0; i < n; i++) {
        int s = 0;
        for (int j = 0; j < m; j++)
            s += a[i][j];
        if (s > bestSum) {
            best = i;
            bestSum = s;
        }
    }
    cout << best << ' ' << bestSum << endl;
    return 0;
}
