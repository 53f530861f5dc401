// "Проверка": the pupil's program is compiled and run on the current
// problem's tests away from the user-interface thread, while the countdown
// goes on; the answer box is only read.
#include "problems/Checking.h"

#include <QList>
#include <QRegularExpression>
#include <cctype>

#include "data/ProblemKinds.h"
#include "lesson/App.h"
#include "problems/CompilerMessages.h"
#include "problems/Kelo_n.h"

namespace setor {

namespace {

// Every text the pupil sees from a check.
const char* const kCaption = "Проверка";
const char* const kProgress = "Проверява се…";
const char* const kProgressSeconds = "Проверява се… %1 с";
const char* const kTipReady = "Компилира написаната програма и я изпълнява с тестовете на задачата";
const char* const kTipRunning = "Проверката тече";
const char* const kTipSwitchOff = "Проверката не е включена в настройките на урока";
const char* const kTipNoCompiler = "На този компютър няма компилатор за C++ (g++ или clang++)";
const char* const kTipNoBubblewrap =
    "Проверката е изключена: на този компютър няма програмата bubblewrap (bwrap), в която решението се изпълнява "
    "изолирано";
const char* const kTipNoHelper =
    "Проверката е изключена: до програмата на урока липсва setor-sandbox, без която решението не може да се изпълни "
    "изолирано";
const char* const kTipRefused =
    "Проверката е изключена: системата не позволява изолирана среда (user namespaces) за изпълнение на решението";
const char* const kTipUnsupported =
    "Проверката не е достъпна под Windows: там още няма изолирана среда, в която решението да се изпълни безопасно";
const char* const kTipNoProblem = "Не е избрана задача";
const char* const kTipNoTests = "Тази задача няма тестове за проверка";
const char* const kTipAnswer = "Сравнява написания отговор с точния изход на програмата от условието";
const char* const kTitle = "Проверка на решението";
const char* const kPassed = "Издържани тестове: %1 от %2";
const char* const kRight = "Тест %1: верен";
const char* const kWrongLine = "Тест %1: грешен отговор — ред %2: очаква се „%3“, получено „%4“";
const char* const kWrongShort = "Тест %1: грешен отговор — ред %2: очаква се „%3“, а изходът свършва";
const char* const kWrongExtra = "Тест %1: грешен отговор — ред %2: излишен ред „%3“";
const char* const kWrongLong = "Тест %1: грешен отговор — изходът е твърде дълъг";
const char* const kTimedOut = "Тест %1: превишено време";
const char* const kCrashed = "Тест %1: аварийно прекратяване";
const char* const kAnswerRight = "Отговорът е верен: точно това извежда програмата.";
const char* const kAnswerEmpty = "Полето за отговор е празно: напишете в него какво извежда програмата.";
const char* const kAnswerLine = "Отговорът не е верен: ред %1 се различава от изхода на програмата.";
const char* const kAnswerShort = "Отговорът не е верен: програмата извежда повече редове, а отговорът свършва на ред %1.";
const char* const kAnswerLong = "Отговорът не е верен: в него има повече редове, отколкото програмата извежда.";
const char* const kCompileError = "Грешка при компилиране:";
const char* const kCompilerPlaced = "ред %1, колона %2: %3";
const char* const kCompilerOther = "— %1";
const char* const kCompileTooLong = "Компилирането продължи твърде дълго и беше прекратено.";
const char* const kNoCompiler = "Компилаторът не може да бъде стартиран. Проверката не е извършена.";
const char* const kNoFolder = "Няма къде да се създаде временна папка за проверката. Проверката не е извършена.";
const char* const kCannotRun =
    "Компилираната програма не може да бъде стартирана: временната папка не позволява изпълнение на програми. "
    "Проверката не е извършена.";
const char* const kNoSandbox =
    "Изолираната среда за проверка не може да бъде създадена. Проверката не е извършена.";

QString tr8(const char* s) { return QString::fromUtf8(s); }

const char* sandboxTip(SandboxState state) {
    switch (state) {
    case SandboxState::NoBubblewrap: return kTipNoBubblewrap;
    case SandboxState::NoHelper: return kTipNoHelper;
    case SandboxState::Refused: return kTipRefused;
    case SandboxState::Unsupported:
    case SandboxState::Ready: break;
    }
    return kTipUnsupported;
}

constexpr int kShownLineLength = 60;
constexpr int kCompilerLines = 10;

// Characters that would break a line, reorder the text around them or hide
// themselves: a program's output must not draw lines of its own in the box.
bool unsafeInALine(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:        // C0 and C1, line feeds and NEL among them
    case QChar::Other_Format:         // bidi controls, zero-width characters
    case QChar::Separator_Line:       // U+2028
    case QChar::Separator_Paragraph:  // U+2029
    case QChar::Other_Surrogate:      // half a pair
    case QChar::Other_NotAssigned: return true;
    default: return false;
    }
}

QString shown(const QByteArray& bytes, int length) { return shownLine(QString::fromUtf8(bytes), length); }

// Empty lines at the end do not count; a line is its words.
QList<QStringList> answerLines(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<QStringList> lines;
    for (const QString& line : text.split(u'\n')) lines << line.split(blanks, Qt::SkipEmptyParts);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QList<QByteArray> significantLines(const QByteArray& output) {
    QList<QByteArray> lines = output.split('\n');
    for (QByteArray& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
        line.truncate(end);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString testLine(int i, const ProblemTest& test, const ProgramRun& run, bool* passed) {
    *passed = false;
    switch (run.end) {
    case RunEnd::TimedOut: return tr8(kTimedOut).arg(i);
    case RunEnd::Crashed: return tr8(kCrashed).arg(i);
    case RunEnd::Exited:
    case RunEnd::OutputLimit: break;
    }
    const OutputDifference d = firstDifference(test.expected, run.output);
    if (d.same && run.end == RunEnd::OutputLimit) return tr8(kWrongLong).arg(i);
    if (d.same) {
        *passed = true;
        return tr8(kRight).arg(i);
    }
    if (!d.received) return tr8(kWrongShort).arg(i).arg(d.line).arg(shown(*d.expected, kShownLineLength));
    if (!d.expected) return tr8(kWrongExtra).arg(i).arg(d.line).arg(shown(*d.received, kShownLineLength));
    return tr8(kWrongLine)
        .arg(i)
        .arg(d.line)
        .arg(shown(*d.expected, kShownLineLength), shown(*d.received, kShownLineLength));
}

QStringList testLines(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result, int* passed) {
    QStringList lines;
    for (size_t i = 0; i < tests.size(); ++i) {
        // A check stopped early has fewer runs than tests: the rest count as not passed.
        const ProgramRun run = i < result.runs.size() ? result.runs[i] : ProgramRun{RunEnd::Crashed, 0, {}};
        bool ok = false;
        lines << testLine(int(i + 1), tests[i], run, &ok);
        if (ok) ++*passed;
    }
    return lines;
}

// Each message on a line of its own that begins with words of the lesson's:
// whatever the program's text made the compiler say, no line of the report
// can pass for another kind of line.
QStringList compilerLines(const QString& output) {
    QStringList lines;
    for (const CompilerMessage& m : compilerMessages(output, checkedSourceName())) {
        if (m.kind == CompilerMessage::Note || m.kind == CompilerMessage::Warning) continue;
        lines << (m.inSource ? tr8(kCompilerPlaced).arg(m.line).arg(m.column).arg(m.text)
                             : tr8(kCompilerOther).arg(m.text));
        if (lines.size() == kCompilerLines) break;
    }
    return lines;
}

}  // namespace

QString shownLine(const QString& text, int length) {
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters)
        if (unsafeInALine(c)) c = u'?';
    QString s = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
    if (s.size() > length) s = s.left(length) + u'…';
    return s;
}

OutputDifference firstDifference(const QByteArray& expected, const QByteArray& received) {
    const QList<QByteArray> want = significantLines(expected);
    const QList<QByteArray> got = significantLines(received);
    OutputDifference d;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (i < want.size() && i < got.size() && want[i] == got[i]) continue;
        d.same = false;
        d.line = int(i + 1);
        if (i < want.size()) d.expected = want[i];
        if (i < got.size()) d.received = got[i];
        break;
    }
    return d;
}

OutputDifference answerDifference(const QByteArray& expected, const QString& answer) {
    const QList<QStringList> want = answerLines(QString::fromUtf8(expected));
    const QList<QStringList> got = answerLines(answer);
    OutputDifference d;
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (i < want.size() && i < got.size() && want[i] == got[i]) continue;
        d.same = false;
        d.line = int(i + 1);
        if (i < want.size()) d.expected = want[i].join(u' ').toUtf8();
        if (i < got.size()) d.received = got[i].join(u' ').toUtf8();
        break;
    }
    return d;
}

QString checkTitle() { return tr8(kTitle); }

QString answerReport(const ProblemTest& test, const QString& answer) {
    if (answerLines(answer).isEmpty()) return tr8(kAnswerEmpty);
    const OutputDifference d = answerDifference(test.expected, answer);
    if (d.same) return tr8(kAnswerRight);
    if (!d.received) return tr8(kAnswerShort).arg(d.line - 1);
    if (!d.expected) return tr8(kAnswerLong);
    return tr8(kAnswerLine).arg(d.line);
}

QString checkReport(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result) {
    QStringList lines;
    switch (result.build) {
    case BuildEnd::Failed:
        return (QStringList{tr8(kCompileError)} + compilerLines(result.compilerOutput)).join(QStringLiteral("\r\n"));
    case BuildEnd::TimedOut: return tr8(kCompileError) + QStringLiteral("\r\n") + tr8(kCompileTooLong);
    case BuildEnd::NoCompiler: return tr8(kNoCompiler);
    case BuildEnd::NoWorkFolder: return tr8(kNoFolder);
    case BuildEnd::CannotRun: return tr8(kCannotRun);
    case BuildEnd::NoSandbox: return tr8(kNoSandbox);
    case BuildEnd::Built: break;
    }
    int passed = 0;
    lines = testLines(tests, result, &passed);
    lines.prepend(tr8(kPassed).arg(passed).arg(tests.size()));
    return lines.join(QStringLiteral("\r\n"));
}

CheckCount checkCount(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result) {
    switch (result.build) {
    case BuildEnd::Failed:
    case BuildEnd::TimedOut: return {CheckEnd::CompileError, 0, int(tests.size())};
    case BuildEnd::Built: break;
    default: return {CheckEnd::NotRun, 0, int(tests.size())};
    }
    int passed = 0;
    testLines(tests, result, &passed);
    return {CheckEnd::Tested, passed, int(tests.size())};
}

// ---- The problems window's "Проверка"

void Kelo_n::Add_Check_Menu() {
    mnu_Proverka = &addMenu(QStringLiteral("mnu_Proverka"), tr8(kCaption));
    mnu_Proverka->setEnabled(false);
    mnu_Proverka->setToolTip(tr8(kTipNoProblem));
    mnu_Proverka->onClick = [this] { mnu_Proverka_Click(); };
    Timer_Proverka = &add<Timer>(QStringLiteral("Timer_Proverka"));
    Timer_Proverka->setInterval(500);
    Timer_Proverka->setEnabled(false);
    Timer_Proverka->onTimer = [this] { Timer_Proverka_Timer(); };
}

// Enabled only when the lesson allows it, a compiler is there and the
// current problem has tests; otherwise its tooltip says why.
void Kelo_n::Update_Check_Menu() {
    ProgramCheckService* service = m_app.services().programCheck;
    const int k = List_Un(1).listIndex() + 1;
    // A tracing problem's answer is compared as written: no compiler needed.
    const bool tracing = isTracingProblem(m_app.store(), k);
    const char* ready = tracing ? kTipAnswer : kTipReady;
    const char* tip = ready;
    if (Check_Running) tip = kTipRunning;
    else if (Problem_Switch_Value(32) < 1) tip = kTipSwitchOff;
    else if (k < 1) tip = kTipNoProblem;
    else if (!tracing && !service) tip = kTipNoCompiler;
    else if (!tracing && service->sandbox() != SandboxState::Ready) tip = sandboxTip(service->sandbox());
    else if (!tracing && service->compiler().isEmpty()) tip = kTipNoCompiler;
    else if (m_app.problemTests().of(k).empty()) tip = kTipNoTests;
    mnu_Proverka->setEnabled(tip == ready);
    mnu_Proverka->setToolTip(tr8(tip));
}

void Kelo_n::mnu_Proverka_Click() {
    if (Check_Running) return;
    Update_Check_Menu();
    if (!mnu_Proverka->enabled()) return;
    const int k = List_Un(1).listIndex() + 1;
    const std::vector<ProblemTest> tests = m_app.problemTests().of(k);
    if (isTracingProblem(m_app.store(), k)) {
        const QString answer = Text_Un(0).text();
        const bool right = !answerLines(answer).isEmpty() && answerDifference(tests.front().expected, answer).same;
        m_app.results().checked(k, CheckEnd::Tested, right ? 1 : 0, 1);
        m_app.services().messageBox->show(answerReport(tests.front(), Text_Un(0).text()), checkTitle(),
                                          MsgStyleOkOnly | MsgStyleInformation);
        return;
    }
    std::vector<QByteArray> inputs;
    for (const ProblemTest& t : tests) inputs.push_back(t.input);
    Check_Running = true;
    Check_Ticks = 0;
    Update_Check_Menu();
    Timer_Proverka->setEnabled(true);
    m_app.services().programCheck->check(Text_Un(0).text(), inputs,
                                         [this, tests, k](const ProgramCheckResult& r) {
                                             const CheckCount count = checkCount(tests, r);
                                             m_app.results().checked(k, count.end, count.passed, count.tests);
                                             Check_Finished(tests, r);
                                         });
}

// After half a second the menu item shows that the check is running, and
// then the seconds it has taken.
void Kelo_n::Timer_Proverka_Timer() {
    ++Check_Ticks;
    mnu_Proverka->setCaption(Check_Ticks < 2 ? tr8(kProgress) : tr8(kProgressSeconds).arg(Check_Ticks / 2));
}

void Kelo_n::Check_Finished(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result) {
    if (m_app.ended()) return;
    Check_Running = false;
    Timer_Proverka->setEnabled(false);
    mnu_Proverka->setCaption(tr8(kCaption));
    Update_Check_Menu();
    m_app.services().messageBox->show(checkReport(tests, result), checkTitle(), MsgStyleOkOnly | MsgStyleInformation);
}

}  // namespace setor
