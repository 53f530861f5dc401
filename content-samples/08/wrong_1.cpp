// Чете a[1][j] като стълб 1: разменя реда и стълба.
#include <iostream>
using namespace std;

int main() {
    int a[4][4] = {
        {3, 8, 1, 6},
        {7, 2, 9, 4},
        {5, 0, 6, 1},
        {2, 9, 4, 7}
    };
    // Walks down column 1 of the fixed table, one row at a time, so it prints 8 2 0 9.
    for (int j = 0; j < 4; j++)
        cout << a[j][1] << ' ';
    cout << endl;
    for (int i = 3; i >= 0; i--)
        cout << a[i][2] << ' ';
    cout << endl;
    for (int i = 0; i < 4; i++)
        cout << a[i][3 - i] << ' ';
    cout << endl;
    // Adds the main diagonal a[i][i]: 3 + 2 + 6 + 7 = 18.
    int s = 0;
    for (int i = 0; i < 4; i++)
        s += a[i][i];
    cout << s << endl;
    // Goes column by column and takes only rows below the diagonal (i > j), printing 7 5 2 then 0
    // 9 then 4.
    for (int j = 0; j < 4; j++)
        for (int i = j + 1; i < 4; i++)
            cout << a[i][j] << ' ';
    cout << endl;
    return 0;
}
