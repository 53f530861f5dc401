// Грешка с единица: цикълът стига до i < n - 1 и пропуска долния десен ъгъл.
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

    int s = 0;
    for (int i = 0; i < n - 1; i++)
        s += a[i][i];
    cout << s << endl;
    return 0;
}
