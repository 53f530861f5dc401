// Две отделни проверки вместо верига else if: else се отнася само за втората и всеки положителен елемент се брои и за нула.
#include <iostream>
using namespace std;

const int MAXN = 20;

int main() {
    int a[MAXN][MAXN];
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> a[i][j];

    int pos = 0, neg = 0, zero = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++) {
            if (a[i][j] > 0)
                pos++;
            if (a[i][j] < 0)
                neg++;
            else
                zero++;
        }
    cout << pos << ' ' << neg << ' ' << zero << endl;
    return 0;
}
