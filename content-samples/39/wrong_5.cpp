// Най-големият започва отначало за всеки ред (mx = row[0]): накрая остава най-големият на последния ред.
#include <iostream>
#include <vector>
using namespace std;

int main() {
    int n;
    cin >> n;
    vector<vector<int>> a(n);  // n празни реда
    for (vector<int>& row : a) {
        int k;
        cin >> k;
        row.resize(k);
        for (int& x : row)  // &: числото се въвежда в самия ред
            cin >> x;
    }

    int mx = a[0][0];
    for (const vector<int>& row : a) {
        mx = row[0];
        int s = 0;
        for (int x : row) {
            s += x;
            if (x > mx)
                mx = x;
        }
        cout << s << endl;
    }
    cout << mx << endl;
    return 0;
}
