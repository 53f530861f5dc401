// Разменени граници на търсенето: i стига до m, а j до n.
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

    int maxI = 0, maxJ = 0, minI = 0, minJ = 0;
    for (int i = 0; i < m; i++)
        for (int j = 0; j < n; j++) {
            if (a[i][j] > a[maxI][maxJ]) {
                maxI = i;
                maxJ = j;
            }
            if (a[i][j] < a[minI][minJ]) {
                minI = i;
                minJ = j;
            }
        }
    int tmp = a[maxI][maxJ];
    a[maxI][maxJ] = a[minI][minJ];
    a[minI][minJ] = tmp;

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++)
            cout << a[i][j] << ' ';
        cout << endl;
    }
    return 0;
}
