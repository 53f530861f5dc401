// Смята, че endl е във вътрешния цикъл: всяко число излиза на отделен ред.
#include <iostream>
using namespace std;

int main() {
    int a[3][4];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 4; j++)
            a[i][j] = i * 4 + j;
    for (int j = 3; j >= 0; j--) {
        for (int i = 0; i < 3; i++)
            cout << a[i][j] << ' ' << endl;
    }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j <= i; j++)
            cout << a[i][j] << ' ';
    cout << endl;
    return 0;
}
