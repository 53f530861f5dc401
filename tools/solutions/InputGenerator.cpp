/*
 * Generates random test inputs for numbered problems and reads such inputs back into facts.
 * inputFormat maps a problem number to a shape, a maximum size and an extra line. describeInput
 * walks the whitespace-separated words by that shape and reports the dimensions and values it
 * read. InputGenerator draws every random choice from one seeded engine. Each next() call picks
 * dimensions, then a fill, writes the header and cells, and for squares and grids appends the
 * extra line, so the order of pick calls fixes the output for a given seed.
 */
#include "InputGenerator.h"

#include <QList>
#include <algorithm>
#include <array>

namespace setor {

namespace {

constexpr int kLow = kLowestElement, kHigh = kHighestElement;
// Counts the fills in grid(): cases 0 to 8 plus the default, so pick(0, kFills - 1) reaches each
// of them.
constexpr int kFills = 10;

// A magic square of order n: the Siamese construction for odd n, Dürer's
// square for 4, all equal otherwise.
QList<int> magicSquare(int n) {
    // The all-ones square is the answer for even orders other than 4; every line of equal cells
    // has the same sum.
    QList<int> a(n * n, 1);
    if (n == 4) return {16, 3, 2, 13, 5, 10, 11, 8, 9, 6, 7, 12, 4, 15, 14, 1};
    if (n % 2 == 0) return a;
    a.fill(0);
    // Siamese walk: start at the top middle and move up and right with wrap-around; if that cell
    // is taken, move down instead. For n = 3, 1 goes to (0,1), 2 to (2,2) and 3 to (1,0); then
    // (0,1) is taken, so 4 goes to (2,0), giving 8 1 6 / 3 5 7 / 4 9 2.
    for (int k = 1, i = 0, j = n / 2; k <= n * n; ++k) {
        a[i * n + j] = k;
        const int up = (i + n - 1) % n, right = (j + 1) % n;
        if (a[up * n + right]) i = (i + 1) % n;
        else i = up, j = right;
    }
    return a;
}

QByteArray number(int v) { return QByteArray::number(v); }

}  // namespace

// Problems 5 and 8 take no input; any other number from 1 to 40 not listed is a 20 x 20 grid with
// no extra line, and numbers outside that range get a default-constructed format.
InputFormat inputFormat(int k) {
    using S = InputShape;
    using E = InputExtra;
    switch (k) {
    case 5:
    case 8: return {S::None, 0};
    case 11:
    case 19: return {S::Grid, 20, E::Value};
    case 12:
    case 13:
    case 20:
    case 28:
    case 37: return {S::Square, 20};
    case 14: return {S::Grid, 20, E::TwoRows};
    case 21: return {S::Grid, 20, E::TwoColumns};
    case 26: return {S::Grid, 20, E::Factor};
    case 30: return {S::Square, 10};
    case 36: return {S::TwoGrids, 10};
    case 38: return {S::MineField, 20};
    case 39: return {S::RaggedRows, 20};
    case 40: return {S::Queries, 100};
    default: return k >= 1 && k <= 40 ? InputFormat{S::Grid, 20} : InputFormat{};
    }
}

InputFacts describeInput(InputFormat format, const QByteArray& input) {
    InputFacts f;
    // simplified() collapses line breaks and runs of spaces, so only the order of the words
    // matters.
    const QList<QByteArray> words = input.simplified().split(' ');
    int at = 0;
    // Once the words run out, or a word is not an integer, take stores 0 and returns false.
    auto take = [&](int* v) {
        bool ok = false;
        *v = at < words.size() ? words[at++].toInt(&ok) : 0;
        return ok;
    };
    // Appends up to n*m values to f.values and stops at the first word that fails.
    auto matrix = [&](int n, int m) {
        for (int c = 0, v = 0; c < n * m; ++c) {
            if (!take(&v)) return false;
            f.values << v;
        }
        return true;
    };
    int n = 0, m = 0, p = 0;
    switch (format.shape) {
    case InputShape::None: return f;
    // The comma operator sets m = n after f.ok, whether or not the read succeeded.
    case InputShape::Square: f.ok = take(&n) && matrix(n, n), m = n; break;
    case InputShape::Grid:
    case InputShape::Queries: f.ok = take(&n) && take(&m) && matrix(n, m); break;
    case InputShape::TwoGrids: f.ok = take(&n) && take(&m) && take(&p) && matrix(n, m) && matrix(m, p); break;
    // Each mine row is a single word of '*' and '.', so the count check expects the two dimensions
    // plus n row words.
    case InputShape::MineField: f.ok = take(&n) && take(&m) && words.size() == n + 2; break;
    case InputShape::RaggedRows: {
        f.ok = take(&n);
        // Each row is its length followed by its values; columns ends up as the longest row seen.
        for (int i = 0, k = 0; f.ok && i < n; ++i) {
            f.ok = take(&k) && matrix(1, k);
            m = std::max(m, k);
        }
        break;
    }
    }
    // rows and columns are filled in even when f.ok is false, holding whatever had been read.
    f.rows = n;
    f.columns = m;
    return f;
}

InputGenerator::InputGenerator(InputFormat format, unsigned seed) : m_format(format), m_random(seed) {}

// Both bounds are inclusive.
int InputGenerator::pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

// One of the ways to fill a matrix: small values with many ties, the whole
// range, all equal, all negative, only the two extremes, values at the
// edges, rows shifted in a cycle (equal row and column sums), all positive,
// all different, and zeros with a single 1 or -1.
QByteArray InputGenerator::grid(int n, int m, int fill, QList<int>* values) {
    static const std::array<int, 7> edges = {kLow, kLow + 1, -1, 0, 1, kHigh - 1, kHigh};
    // One time in four this is an extreme, otherwise a small value from -5 to 5.
    const int same = pick(0, 3) == 0 ? (pick(0, 1) ? kLow : kHigh) : pick(-5, 5);
    QList<int> cycle;
    // These helpers are drawn for every fill, so the draws made before the cells depend only on n
    // and m.
    for (int j = 0; j < std::max(n, m); ++j) cycle << pick(-3, 3);
    const int step = pick(0, 1) ? 1 : -1;
    QList<int> distinct;
    // The values are spaced by max(1, (kHigh - kLow) / (n*m)) from kLow; for example, a span of
    // 200 over 4 cells gives a gap of 50.
    for (int v = 0; v < n * m; ++v) distinct << kLow + v * std::max(1, (kHigh - kLow) / (n * m));
    std::shuffle(distinct.begin(), distinct.end(), m_random);
    const int lone = pick(0, n * m - 1), loneValue = pick(0, 1) ? 1 : -1;
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            int v = 0;
            switch (fill) {
            case 0: v = pick(-3, 3); break;
            case 1: v = pick(kLow, kHigh); break;
            case 2: v = same; break;
            case 3: v = pick(0, 1) ? pick(kLow, -1) : pick(-3, -1); break;
            case 4: v = pick(0, 1) ? kLow : kHigh; break;
            case 5: v = edges[size_t(pick(0, int(edges.size()) - 1))]; break;
            // step*i can make the index negative, and C++ % keeps the sign, so the length L is
            // added back: L = 3, j = 0, i = 1, step = -1 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2.
            case 6: v = cycle[((j + step * i) % std::max(n, m) + std::max(n, m)) % std::max(n, m)]; break;
            case 7: v = pick(1, kHigh); break;
            case 8: v = distinct[i * m + j]; break;
            default: v = i * m + j == lone ? loneValue : 0; break;
            }
            if (values) *values << v;
            text += (j ? " " : "") + number(v);
        }
        text += '\n';
    }
    return text;
}

// A magic square, scaled and shifted (which keeps it magic), often spoilt
// by a change that only some checks see: one cell off the diagonals and
// off the last row and column; two cells of a row off the diagonals
// swapped (only columns change); or, in order 4, six cells that keep every
// row, column and diagonal but the last row and column.
QByteArray InputGenerator::magic(int n, QList<int>* values) {
    QList<int> a = magicSquare(n);
    // Each line sum S becomes scale*S + n*shift, the same for every line, so the square stays
    // magic.
    const int scale = pick(0, 1) ? 1 : -1, shift = pick(-5, 5);
    for (int& v : a) v = v * scale + shift;
    const int d = pick(0, 1) ? 1 : -1;
    switch (pick(0, 3)) {
    case 0: break;
    case 1:
        // For n >= 3, cell (1,0) lies on neither diagonal nor on the last row or column, so only
        // row 1 and column 0 change.
        if (n >= 3) a[1 * n + 0] += d;
        break;
    case 2:
        if (n >= 3) std::swap(a[1 * n + 0], a[1 * n + n - 1]);
        break;
    default:
        // Cells 0, 1, 9, 11, 12 and 15 get -1, +1, -1, +1, +1, +1 (times d). Rows 0 and 2, columns
        // 0 and 1, and both diagonals cancel out; row 3 and column 3 each gain 2d.
        if (n == 4)
            for (const auto& [cell, sign] : std::array<std::pair<int, int>, 6>{
                     {{0, -1}, {1, 1}, {9, -1}, {11, 1}, {12, 1}, {15, 1}}})
                a[cell] += sign * d;
        break;
    }
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) text += (j ? " " : "") + number(a[i * n + j]);
        text += '\n';
    }
    *values = a;
    return text;
}

QByteArray InputGenerator::next() {
    const int max = m_format.maxSize;
    // Shapes: 1 x 1, one row, one column, small, the largest, and long thin ones.
    int n = 1, m = 1;
    // Cases 3 and 4 both give a small shape, so small is drawn two times in eight.
    switch (pick(0, 7)) {
    case 0: break;
    case 1: m = pick(2, std::min(max, 6)); break;
    case 2: n = pick(2, std::min(max, 6)); break;
    case 3:
    case 4: n = pick(2, std::min(max, 4)), m = pick(2, std::min(max, 4)); break;
    case 5: n = max, m = max; break;
    case 6: n = pick(1, 3), m = max; break;
    default: n = max, m = pick(1, 3); break;
    }
    const int fill = pick(0, kFills - 1);
    QList<int> values;
    QByteArray text;
    switch (m_format.shape) {
    case InputShape::None: return {};
    case InputShape::Square: {
        // Squares ignore the shape drawn above: one time in six they take the largest order,
        // otherwise an order from 1 to 5, and a magic square is used one time in four.
        n = pick(0, 5) == 0 ? max : pick(1, std::min(max, 5));
        text = number(n) + '\n' + (pick(0, 3) == 0 ? magic(n, &values) : grid(n, n, fill, &values));
        m = n;
        break;
    }
    case InputShape::Grid: text = number(n) + ' ' + number(m) + '\n' + grid(n, m, fill, &values); break;
    case InputShape::TwoGrids: {
        const int big = pick(0, 5) == 0;
        // The shared m chains the matrices as n x m and m x p; the second gets its own fill, and
        // this and the next three shapes return before any extra line is added.
        n = big ? max : pick(1, 4), m = pick(1, big ? max : 4);
        const int p = pick(1, big ? max : 4);
        return number(n) + ' ' + number(m) + ' ' + number(p) + '\n' + grid(n, m, fill, nullptr) +
               grid(m, p, pick(0, kFills - 1), nullptr);
    }
    case InputShape::MineField: {
        // pick(1, 4) <= density gives no mines at 0 and only mines at 4.
        const int density = pick(0, 4);  // in quarters: none to all mines
        text = number(n) + ' ' + number(m) + '\n';
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < m; ++j) text += pick(1, 4) <= density ? '*' : '.';
            text += '\n';
        }
        return text;
    }
    case InputShape::RaggedRows: {
        text = number(n) + '\n';
        for (int i = 0; i < n; ++i) {
            const int k = pick(0, 3) == 0 ? max : pick(1, 4);
            text += number(k) + ' ' + grid(1, k, fill, nullptr);
        }
        return text;
    }
    case InputShape::Queries: {
        n = std::min(n, 6), m = std::min(m, 6);
        // Queries are kept to at most 6 x 6, except one time in ten when any size up to max is
        // allowed.
        if (pick(0, 9) == 0) n = pick(1, max), m = pick(1, max);
        text = number(n) + ' ' + number(m) + '\n' + grid(n, m, fill, nullptr);
        const int q = pick(1, 6);
        text += number(q) + '\n';
        for (int t = 0; t < q; ++t) {
            int r1 = pick(0, n - 1), r2 = pick(0, n - 1), c1 = pick(0, m - 1), c2 = pick(0, m - 1);
            // One query in five covers the whole grid; min and max order the corners as top-left,
            // then bottom-right.
            if (pick(0, 4) == 0) r1 = 0, c1 = 0, r2 = n - 1, c2 = m - 1;
            text += number(std::min(r1, r2)) + ' ' + number(std::min(c1, c2)) + ' ' + number(std::max(r1, r2)) + ' ' +
                    number(std::max(c1, c2)) + '\n';
        }
        return text;
    }
    }
    switch (m_format.extra) {
    case InputExtra::None: break;
    case InputExtra::Value: {
        // Two times in three the value already occurs in the grid; values is not empty because n
        // and m are at least 1.
        const int x = pick(0, 2) ? values[pick(0, int(values.size()) - 1)] : pick(0, 1) ? pick(-4, 4) : kHigh;
        text += number(x) + '\n';
        break;
    }
    // The two row indexes are drawn separately and may be equal.
    case InputExtra::TwoRows: text += number(pick(0, n - 1)) + ' ' + number(pick(0, n - 1)) + '\n'; break;
    case InputExtra::TwoColumns: text += number(pick(0, m - 1)) + ' ' + number(pick(0, m - 1)) + '\n'; break;
    case InputExtra::Factor: {
        static const std::array<int, 6> factors = {-100, -1, 0, 1, 2, 100};
        text += number(pick(0, 1) ? factors[size_t(pick(0, 5))] : pick(-100, 100)) + '\n';
        break;
    }
    }
    return text;
}

}  // namespace setor
