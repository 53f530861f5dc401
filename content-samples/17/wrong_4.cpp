// Сумата не се нулира за всеки ред: натрупва се от предишните редове.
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

    int best = 0, bestSum = 0;
    int s = 0;
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            s += a[i][j];
        if (i == 0 || s > bestSum) {
            best = i;
            bestSum = s;
        }
    }
    cout << best << ' ' << bestSum << endl;
    return 0;
}
