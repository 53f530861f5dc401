/*
 * Turns the outcome of a check into the rows of the results pane and a summary for a screen
 * reader. A failed build yields the compiler's errors, each with Bulgarian explanations where
 * there are any. A built program yields one line for each test, and a failed test adds windows of
 * its input, its expected output and its received output. A tracing answer is judged as one row.
 * Any text taken from the compiler or the program goes through isolatedPiece before it reaches a
 * row.
 */
#include "problems/CheckResults.h"

#include <QSet>
#include <QStringList>

#include "problems/Checking.h"
#include "problems/CompilerExplanations.h"
#include "problems/CompilerMessages.h"

namespace setor {

namespace {

// Adds to a set; false when it was there.
bool firstTime(QSet<QString>& set, const QString& value) {
    // QSet::insert returns only an iterator, so a change in size is what shows whether the value
    // was new.
    const qsizetype before = set.size();
    set.insert(value);
    return set.size() > before;
}

// Every text the results pane shows.
const char* const kPassed = "Издържани тестове: %1 от %2";
const char* const kRight = "Тест %1: верен";
const char* const kWrongLine = "Тест %1: грешен отговор — ред %2: очаква се „%3“, получено „%4“";
const char* const kWrongShort = "Тест %1: грешен отговор — ред %2: очаква се „%3“, а изходът свършва";
const char* const kWrongExtra = "Тест %1: грешен отговор — ред %2: излишен ред „%3“";
const char* const kWrongLong = "Тест %1: грешен отговор — изходът е твърде дълъг";
const char* const kTimedOut = "Тест %1: превишено време";
const char* const kCrashed = "Тест %1: аварийно прекратяване";
const char* const kInput = "    вход, ред %1: %2";
const char* const kExpected = "    очаква се, ред %1: %2";
const char* const kReceived = "    получено, ред %1: %2";
const char* const kFirstDifference = "  ▶ %1  ◀ първа разлика";
const char* const kMoreLines = "    … и още %1 реда";
const char* const kNoOutput = "    получено: нищо";
const char* const kAnswerRight = "Отговорът е верен: точно това извежда програмата.";
const char* const kAnswerEmpty = "Полето за отговор е празно: напишете в него какво извежда програмата.";
const char* const kAnswerLine = "Отговорът не е верен: ред %1 се различава от изхода на програмата.";
const char* const kAnswerShort = "Отговорът не е верен: програмата извежда повече редове, а отговорът свършва на ред %1.";
const char* const kAnswerLong = "Отговорът не е верен: в него има повече редове, отколкото програмата извежда.";
const char* const kCompileError = "Грешка при компилиране:";
const char* const kCompileSummary = "Грешка при компилиране. %1";
const char* const kCompilerPlaced = "ред %1, колона %2: %3";
const char* const kCompilerSaid = "    компилаторът: %1";
const char* const kExplainedOn = "    %1";
const char* const kCompilerOther = "— %1";
const char* const kCompileTooLong = "Компилирането продължи твърде дълго и беше прекратено.";
const char* const kNoCompiler = "Компилаторът не може да бъде стартиран. Проверката не е извършена.";
const char* const kNoFolder = "Няма къде да се създаде временна папка за проверката. Проверката не е извършена.";
const char* const kCannotRun =
    "Компилираната програма не може да бъде стартирана: временната папка не позволява изпълнение на програми. "
    "Проверката не е извършена.";
const char* const kNoSandbox = "Изолираната среда за проверка не може да бъде създадена. Проверката не е извършена.";

// The message literals are UTF-8 bytes and are decoded as such.
QString tr8(const char* s) { return QString::fromUtf8(s); }

// Longer lines are cut at 60 characters and shownLine marks the cut with an ellipsis.
constexpr int kShownLineLength = 60;
// Messages from the compiler are counted against this limit, whether they point into the source or
// not.
constexpr int kCompilerMessages = 10;
constexpr int kDetailLines = 8;
// FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE bracket outside text so that its direction
// cannot reorder the pane's own words around it.
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

QString piece(const QByteArray& bytes) { return isolatedPiece(QString::fromUtf8(bytes), kShownLineLength); }

QList<QByteArray> outputLines(const QByteArray& output) {
    QList<QByteArray> lines = output.split('\n');
    // Dropping only one trailing empty piece means "a\r\nb\n" gives ["a", "b"], and an empty
    // output gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

// Some lines of an output around the line that differs, each a row of its
// own that begins with the pane's words; the differing line is marked.
void addLines(std::vector<CheckRow>& rows, const char* label, const QByteArray& output, int marked) {
    const QList<QByteArray> lines = outputLines(output);
    const int first = std::max(1, marked - kDetailLines / 2);
    const int last = std::min(int(lines.size()), first + kDetailLines - 1);
    for (int i = first; i <= last; ++i) {
        const QString row = tr8(label).arg(i).arg(piece(lines[i - 1]));
        // The marked row loses its indent before it is framed by the arrows.
        rows.push_back({i == marked ? tr8(kFirstDifference).arg(row.trimmed()) : row});
    }
    if (last < lines.size()) rows.push_back({tr8(kMoreLines).arg(lines.size() - last)});
}

// One test: its line, and for a test that failed, its input and what was
// expected and received.
bool addTest(std::vector<CheckRow>& rows, int i, const ProblemTest& test, const ProgramRun& run) {
    QString line;
    OutputDifference d;
    switch (run.end) {
    case RunEnd::TimedOut: line = tr8(kTimedOut).arg(i); break;
    case RunEnd::Crashed: line = tr8(kCrashed).arg(i); break;
    case RunEnd::Exited:
    case RunEnd::OutputLimit:
        d = firstDifference(test.expected, run.output);
        // An output that matches but was stopped at the output limit still counts as wrong.
        if (d.same && run.end == RunEnd::OutputLimit) line = tr8(kWrongLong).arg(i);
        else if (d.same) {
            rows.push_back({tr8(kRight).arg(i)});
            return true;
        } else if (!d.received) line = tr8(kWrongShort).arg(i).arg(d.line).arg(piece(*d.expected));
        else if (!d.expected) line = tr8(kWrongExtra).arg(i).arg(d.line).arg(piece(*d.received));
        else line = tr8(kWrongLine).arg(i).arg(d.line).arg(piece(*d.expected), piece(*d.received));
        break;
    }
    rows.push_back({line});
    // The input is shown with no line marked, because the difference concerns output lines.
    addLines(rows, kInput, test.input, 0);
    // A run that timed out or crashed shows only its input; d was never computed for it.
    if (run.end != RunEnd::Exited && run.end != RunEnd::OutputLimit) return false;
    addLines(rows, kExpected, test.expected, d.line);
    // An empty output gets one explicit "nothing" row instead of an empty window.
    if (run.output.isEmpty()) rows.push_back({tr8(kNoOutput)});
    else addLines(rows, kReceived, run.output, d.line);
    return false;
}

void addCompilerMessages(CheckOutcome& outcome, const QString& output, const QString& source) {
    // The source is copied before removing carriage returns, so that lines from Windows line
    // endings split cleanly on line feeds.
    const QStringList sourceLines = QString(source).remove(u'\r').split(u'\n');
    int shown = 0;
    QSet<QString> told;  // a line's mistake explained once, though the compiler may say it again and again
    for (const CompilerMessage& m : compilerMessages(output, checkedSourceName())) {
        // Notes and warnings are never shown or counted; only errors go on.
        if (m.kind == CompilerMessage::Note || m.kind == CompilerMessage::Warning) continue;
        if (!m.inSource) {
            // The counter goes up before the test, so the eleventh message breaks out and at most
            // ten appear.
            if (shown++ == kCompilerMessages) break;
            outcome.rows.push_back({tr8(kCompilerOther).arg(isolatedPiece(m.text, m.text.size()))});
            continue;
        }
        const QStringList explained = explainCompilerMessage(m, sourceLines);
        // Only explained messages are deduplicated, keyed by line number plus explanation. A
        // repeat is skipped before the counter, so it does not use up any of the ten.
        if (!explained.isEmpty() && !firstTime(told, QString::number(m.line) + u' ' + explained.join(u' '))) continue;
        if (shown++ == kCompilerMessages) break;
        // Each line number is recorded once, in the order its errors are first shown.
        if (!outcome.errorLines.contains(m.line)) outcome.errorLines << m.line;
        const QString said = isolatedPiece(m.text, m.text.size());
        // A sentence a row: a row is one line, never wrapped, so that no
        // text from outside can start a line of the pane.
        outcome.rows.push_back({tr8(kCompilerPlaced).arg(m.line).arg(m.column).arg(explained.isEmpty() ? said : explained[0]),
                                m.line, m.column});
        for (qsizetype i = 1; i < explained.size(); ++i)
            outcome.rows.push_back({tr8(kExplainedOn).arg(explained[i]), m.line, m.column});
        // The summary is built from the first error shown only, joining all its explanation
        // sentences into one.
        if (outcome.summary.isEmpty())
            outcome.summary = tr8(kCompileSummary)
                                  .arg(tr8(kCompilerPlaced)
                                           .arg(m.line)
                                           .arg(m.column)
                                           .arg(explained.isEmpty() ? m.text : explained.join(u' ')));
        // For an explained message, the compiler's own wording follows the explanation.
        if (!explained.isEmpty()) outcome.rows.push_back({tr8(kCompilerSaid).arg(said), m.line, m.column});
    }
    // When no error message was shown at all, the summary is just the general heading.
    if (outcome.summary.isEmpty()) outcome.summary = tr8(kCompileError);
}

// A single-row outcome: the summary and the row have the same text, and no lines are marked.
CheckOutcome oneRow(const QString& text) { return CheckOutcome{text, {{text}}, {}}; }

// Empty lines at the end do not count: an answer with none is empty.
bool blankAnswer(const QString& answer) { return answer.trimmed().isEmpty(); }

}  // namespace

QString isolatedPiece(const QString& text, int length) {
    return kFirstStrongIsolate + shownLine(text, length) + kPopDirectionalIsolate;
}

CheckOutcome checkOutcome(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result,
                          const QString& source) {
    CheckOutcome outcome;
    switch (result.build) {
    case BuildEnd::Failed:
        outcome.rows.push_back({tr8(kCompileError)});
        addCompilerMessages(outcome, result.compilerOutput, source);
        return outcome;
    case BuildEnd::TimedOut: {
        CheckOutcome o = oneRow(tr8(kCompileTooLong));
        // A build that ran too long reads as a compile error: a heading row, then the reason, with
        // the summary prefixed in the same way.
        o.rows.insert(o.rows.begin(), {tr8(kCompileError)});
        o.summary = tr8(kCompileSummary).arg(o.summary);
        return o;
    }
    // When the check could not be set up, there is one row with no compile heading, and no test
    // runs.
    case BuildEnd::NoCompiler: return oneRow(tr8(kNoCompiler));
    case BuildEnd::NoWorkFolder: return oneRow(tr8(kNoFolder));
    case BuildEnd::CannotRun: return oneRow(tr8(kCannotRun));
    case BuildEnd::NoSandbox: return oneRow(tr8(kNoSandbox));
    case BuildEnd::Built: break;
    }
    int passed = 0;
    for (size_t i = 0; i < tests.size(); ++i) {
        // A check stopped early has fewer runs than tests: the rest count as not passed.
        const ProgramRun run = i < result.runs.size() ? result.runs[i] : ProgramRun{RunEnd::Crashed, 0, {}};
        if (addTest(outcome.rows, int(i + 1), tests[i], run)) ++passed;
    }
    outcome.summary = tr8(kPassed).arg(passed).arg(tests.size());
    // The pass count is known only after every test, so the summary row is put at the top last.
    outcome.rows.insert(outcome.rows.begin(), {outcome.summary});
    return outcome;
}

CheckOutcome answerOutcome(const ProblemTest& test, const QString& answer) {
    // A blank answer is reported before any comparison is made.
    if (blankAnswer(answer)) return oneRow(tr8(kAnswerEmpty));
    const OutputDifference d = answerDifference(test.expected, answer);
    if (d.same) return oneRow(tr8(kAnswerRight));
    if (!d.received) return oneRow(tr8(kAnswerShort).arg(d.line - 1));
    if (!d.expected) return oneRow(tr8(kAnswerLong));
    return oneRow(tr8(kAnswerLine).arg(d.line));
}

}  // namespace setor
