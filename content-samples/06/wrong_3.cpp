// Грешка с единица: започва от i = n и j = m и спира преди 0, вместо от n - 1 и m - 1 до 0.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 20;

int a[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    for (int i = n; i > 0; i--) {
        for (int j = m; j > 0; j--)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
