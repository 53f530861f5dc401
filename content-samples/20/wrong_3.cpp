// Бърка над и под: елементите с j > i (вдясно от диагонала) смята за под него.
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

    int above = 0, below = 0;
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n; j++)
            below += a[i][j];
        for (int j = 0; j < i; j++)
            above += a[i][j];
    }
    cout << above << ' ' << below << endl;
    return 0;
}
