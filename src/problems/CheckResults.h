#pragma once
// The result of "Проверка" as the rows of the results pane: what the
// compiler found, with Bulgarian explanations, or how each test went.
// Every row is one line; what came from the compiler or the program is
// made safe (shownLine) and set apart between isolates, so that no text of
// the program's can make a row look like another kind of row.
#include <QList>
#include <QString>
#include <vector>

#include "data/ProblemTests.h"
#include "platform/Services.h"

namespace setor {

struct CheckRow {
    QString text;
    int line = 0;  // the program's line it is about (from 1); 0: none
    int column = 0;
};

struct CheckOutcome {
    QString summary;  // what a screen reader hears when the check ends
    std::vector<CheckRow> rows;
    QList<int> errorLines;  // lines the compiler found errors on
};

// A text from outside, safe on one line and isolated from the text around it.
QString isolatedPiece(const QString& text, int length);

CheckOutcome checkOutcome(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result,
                          const QString& source);
// A tracing problem's answer against the program's one output: whether it
// is exact and, if not, which line differs, never what it should be.
CheckOutcome answerOutcome(const ProblemTest& test, const QString& answer);

}  // namespace setor
