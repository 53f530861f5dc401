#pragma once
// Valid inputs for the lesson's problems, for comparing a program with the
// author's solution: one generator driven by a table of input formats.
// Small sizes, the smallest and largest shapes, and values crowded at the
// edges of the range, so that the usual mistakes show on a small input.
#include <QByteArray>
#include <QList>
#include <random>

namespace setor {

enum class InputShape {
    Grid,        // n m, then the n x m matrix
    Square,      // n, then the n x n matrix
    TwoGrids,    // n m p, then A (n x m) and B (m x p)
    MineField,   // n m, then n rows of '*' and '.'
    RaggedRows,  // n, then n rows each "k x1 .. xk"
    Queries,     // n m, the matrix, q, then q lines "r1 c1 r2 c2"
    None,        // a tracing problem: its one fixed input only
};

enum class InputExtra {
    None,
    Value,       // a last line with a value to look for
    TwoRows,     // a last line with two row numbers
    TwoColumns,  // a last line with two column numbers
    Factor,      // a last line with a factor from -100 to 100
};

struct InputFormat {
    InputShape shape = InputShape::None;
    int maxSize = 0;  // the largest n (and m) the condition allows
    InputExtra extra = InputExtra::None;
};

// The input format of problem k of the delivered lesson; shape None for a
// problem the generator does not know.
InputFormat inputFormat(int k);

// What an input of a format holds, for telling which class of tests it
// belongs to: the main matrix's shape and every number in its elements.
struct InputFacts {
    bool ok = false;  // the input reads as the format
    int rows = 0, columns = 0;
    QList<int> values;
};
InputFacts describeInput(InputFormat format, const QByteArray& input);

// The lowest and highest element the lesson's inputs allow.
constexpr int kLowestElement = -1000, kHighestElement = 1000;

class InputGenerator {
public:
    // The same problem and seed give the same inputs in the same order.
    InputGenerator(InputFormat format, unsigned seed);
    QByteArray next();

private:
    int pick(int lo, int hi);
    QByteArray grid(int n, int m, int fill, QList<int>* values);
    QByteArray magic(int n, QList<int>* values);
    InputFormat m_format;
    std::mt19937 m_random;
};

}  // namespace setor
