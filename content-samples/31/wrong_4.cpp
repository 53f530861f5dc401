// Разменя редовете, но не и сумите им: следващите сравнения използват сумите на старите места.
#include <iostream>
#include <utility>
using namespace std;

// Reads an n x m matrix, stores each row's sum in s, then runs bubble passes that compare
// neighbouring entries of s and swap the matching matrix rows cell by cell, and prints the result.
const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int s[MAXN];
    for (int i = 0; i < n; i++) {
        s[i] = 0;
        for (int j = 0; j < m; j++)
            s[i] += a[i][j];
    }

    // Pass p checks the pairs with i from 0 to n - 2 - p, so for n = 3 it checks two pairs and
    // then one.
    for (int p = 0; p < n - 1; p++)
        for (int i = 0; i < n - 1 - p; i++)
            if (s[i] > s[i + 1]) {
                for (int j = 0; j < m; j++)
                    swap(a[i][j], a[i + 1][j]);
            }

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
