// Бърка определението: търси елемент, най-голям в реда си и най-малък в стълба си.
#include <iostream>
using namespace std;

const int MAXN = 20;

// Няма ли в ред i елемент, по-малък от a[i][j]?
bool smallestInRow(const int a[][MAXN], int m, int i, int j) {
    for (int c = 0; c < m; c++)
        if (a[i][c] > a[i][j])
            return false;
    return true;
}

// Няма ли в стълб j елемент, по-голям от a[i][j]?
bool largestInColumn(const int a[][MAXN], int n, int i, int j) {
    for (int r = 0; r < n; r++)
        if (a[r][j] < a[i][j])
            return false;
    return true;
}

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    bool found = false;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (smallestInRow(a, m, i, j) && largestInColumn(a, n, i, j)) {
                cout << i << ' ' << j << endl;
                found = true;
            }
    if (!found)
        cout << -1 << endl;
    return 0;
}
