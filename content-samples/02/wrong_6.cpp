// Сумата започва от a[0][0], а не от 0: първият елемент се брои два пъти.
#include <iostream>
#include <iomanip>
#include <cmath>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int sum = a[0][0];
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            sum += a[i][j];
    // Средното в стотни, закръглено с половинката навън от нулата.
    // В цяло число нулата няма знак, затова -0.00 не може да излезе.
    int h = (int)round(100.0 * sum / (n * m));
    cout << fixed << setprecision(2) << h / 100.0 << endl;
    return 0;
}
