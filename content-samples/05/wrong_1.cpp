// Забравено + 1: a[i][j] = i * j, защото индексите започват от 0.
#include <iostream>
using namespace std;

const int MAXN = 10;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            a[i][j] = i * j;

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
