// Най-голямата сума започва от -1000, колкото е най-малкият елемент: сумата на ред може да е много по-малка.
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

    int best = 0, bestSum = -1000;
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
