// Проверява само редовете; повторение в стълб остава незабелязано.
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
    for (int k = 0; k < n; k++) {
        bool seenInRow[MAXN + 1] = {};     // seenInRow[x]: x вече е в ред k
        for (int t = 0; t < n; t++) {
            if (seenInRow[a[k][t]])
                latin = false;
            seenInRow[a[k][t]] = true;
        }
    }
    if (latin)
        cout << "YES" << endl;
    else
        cout << "NO" << endl;
    return 0;
}
