// Масивите seen не се нулират за всеки ред и стълб: числата от предишния ред изглеждат като повторение.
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

    // n числа от 1 до n без повторение са точно числата 1, 2, ..., n.
    bool latin = true;
    bool seenInRow[MAXN + 1] = {};
    bool seenInColumn[MAXN + 1] = {};
    for (int k = 0; k < n; k++) {
        for (int t = 0; t < n; t++) {
            if (seenInRow[a[k][t]] || seenInColumn[a[t][k]])
                latin = false;
            seenInRow[a[k][t]] = true;
            seenInColumn[a[t][k]] = true;
        }
    }
    if (latin)
        cout << "YES" << endl;
    else
        cout << "NO" << endl;
    return 0;
}
