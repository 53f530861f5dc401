#pragma once
// The tests of the lesson's problems, delivered with the lesson: for problem
// k, inputs and the outputs they must give, in the order of their numbers.
#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

namespace setor {

struct ProblemTest {
    QByteArray input;
    QByteArray expected;
};

class ProblemTests {
public:
    // Reads root/NN/i.in with its i.out, NN the two-digit problem number
    // (":/content-samples" is the set compiled into the program). An input
    // without its output is not a test.
    static ProblemTests load(const QString& root);
    // Read when first asked for, so that they cost the lesson's start nothing.
    static ProblemTests delivered();

    // The tests of problem k; none for a problem that has no tests.
    const std::vector<ProblemTest>& of(int k) const;
    void set(int k, std::vector<ProblemTest> tests);

private:
    void readIfDue() const;
    mutable QString m_unread;  // a folder still to be read
    mutable std::map<int, std::vector<ProblemTest>> m_tests;
};

}  // namespace setor
