// Проверява реда с m вместо с n: при поле с повече редове от стълбове пропуска мини отдолу.
// Масивите са глобални (нулирани), за да дава грешката един и същ резултат при всяко изпълнение.
#include <iostream>
using namespace std;

const int MAXN = 20;

// Осемте посоки: промяна на реда и промяна на стълба.
const int di[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
const int dj[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

char field[MAXN][MAXN];

int main() {
    int n, m;
    cin >> n >> m;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            cin >> field[i][j];

    for (int i = 0; i < n; i++) {
        for (int j = 0; j < m; j++) {
            if (field[i][j] == '*') {
                cout << '*';
                continue;
            }
            int mines = 0;
            for (int d = 0; d < 8; d++) {
                int r = i + di[d], c = j + dj[d];
                // Първо границите: клетка извън полето не се чете.
                if (r >= 0 && r < m && c >= 0 && c < m && field[r][c] == '*')
                    mines++;
            }
            cout << mines;
        }
        cout << endl;
    }
    return 0;
}
