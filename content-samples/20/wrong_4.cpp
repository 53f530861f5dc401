// Грешка с единица: над диагонала стига до j < n - 1 и пропуска последния стълб.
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
        for (int j = i + 1; j < n - 1; j++)
            above += a[i][j];
        for (int j = 0; j < i; j++)
            below += a[i][j];
    }
    cout << above << ' ' << below << endl;
    return 0;
}
