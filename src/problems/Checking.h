#pragma once
// Checking a pupil's program against a problem's tests: how outputs are
// compared and what the pupil is told.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "data/ProblemTests.h"
#include "platform/Services.h"
#include "services/Results.h"

namespace setor {

// Outputs are compared line by line; blanks at the end of a line and empty
// lines at the end of the output do not count.
struct OutputDifference {
    bool same = true;
    int line = 0;                       // the first line that differs, from 1
    std::optional<QByteArray> expected;  // absent: the expected output has ended
    std::optional<QByteArray> received;  // absent: the program's output has ended
};
OutputDifference firstDifference(const QByteArray& expected, const QByteArray& received);

// A written answer to a tracing problem against the program's output: line
// by line, each line as its words, so blanks between numbers do not count.
OutputDifference answerDifference(const QByteArray& expected, const QString& answer);

// A text as one line of the check's report can show it: every character
// that would break the line, reorder the text around it or hide itself is a
// "?", and a text longer than length is cut.
QString shownLine(const QString& text, int length);

// What the results file keeps of a check.
struct CheckCount {
    CheckEnd end = CheckEnd::Tested;
    int passed = 0;
    int tests = 0;
};
CheckCount checkCount(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result);

}  // namespace setor
