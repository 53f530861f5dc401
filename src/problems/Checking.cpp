// "Проверка": the pupil's program is compiled and run on the current
// problem's tests away from the user-interface thread, while the countdown
// goes on; the answer box is only read.
#include "problems/Checking.h"

#include <QList>
#include <QRegularExpression>
#include <cctype>

#include "data/ProblemKinds.h"
#include "lesson/App.h"
#include "problems/CheckResults.h"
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
const char* const kPaneName = "Резултат от проверката";
const char* const kPaneTip =
    "Резултатът от последната проверка. Enter или щракване върху ред с грешка отвежда до мястото ѝ в програмата.";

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

// Characters that would break a line, reorder the text around them or hide
// themselves: a program's output must not draw lines of its own in the pane.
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

CheckCount checkCount(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result) {
    switch (result.build) {
    case BuildEnd::Failed:
    case BuildEnd::TimedOut: return {CheckEnd::CompileError, 0, int(tests.size())};
    case BuildEnd::Built: break;
    default: return {CheckEnd::NotRun, 0, int(tests.size())};
    }
    // A check stopped early has fewer runs than tests: the rest count as not passed.
    int passed = 0;
    for (size_t i = 0; i < tests.size() && i < result.runs.size(); ++i)
        if (result.runs[i].end == RunEnd::Exited && firstDifference(tests[i].expected, result.runs[i].output).same)
            ++passed;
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
    List_Proverka = &place(add<ListBox>(QStringLiteral("List_Proverka")), 6840, 5750, 4690, 1900);
    List_Proverka->setRepeatsChoice(true);
    List_Proverka->setVisible(false);
    List_Proverka->setBackColor(rgb(0, 128, 0));
    List_Proverka->setForeColor(rgb(201, 206, 206));
    List_Proverka->setSpokenName(tr8(kPaneName));
    List_Proverka->setToolTip(tr8(kPaneTip));
    List_Proverka->setKeyboardAfterChoice(&Text_Un(0));
    List_Proverka->onClick = [this] { List_Proverka_Click(); };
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
    // The pane takes its room only where the lesson checks programs.
    List_Proverka->setVisible(Problem_Switch_Value(32) >= 1);
}

void Kelo_n::mnu_Proverka_Click() {
    if (Check_Running) return;
    Update_Check_Menu();
    if (!mnu_Proverka->enabled()) return;
    const int k = List_Un(1).listIndex() + 1;
    const std::vector<ProblemTest> tests = m_app.problemTests().of(k);
    if (isTracingProblem(m_app.store(), k)) {
        const QString answer = Text_Un(0).text();
        const bool right = !answer.trimmed().isEmpty() && answerDifference(tests.front().expected, answer).same;
        m_app.results().checked(k, CheckEnd::Tested, right ? 1 : 0, 1);
        Show_Check_Outcome(answerOutcome(tests.front(), answer));
        return;
    }
    std::vector<QByteArray> inputs;
    for (const ProblemTest& t : tests) inputs.push_back(t.input);
    // The last result goes: it was about the program as it was then.
    Clear_Check_Outcome();
    Follow_Answer();
    Check_Running = true;
    Check_Ticks = 0;
    Check_Source = Text_Un(0).text();
    Check_Problem = k;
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
    // A check of a problem the pupil has left is not shown beside another.
    if (Check_Problem == Current_Problem) Show_Check_Outcome(checkOutcome(tests, result, Check_Source));
}


void Kelo_n::Show_Check_Outcome(const CheckOutcome& outcome) {
    List_Proverka->clear();
    Check_Places.clear();
    for (const CheckRow& row : outcome.rows) {
        List_Proverka->addItem(row.text);
        Check_Places.emplace_back(row.line, row.column);
    }
    Text_Un(0).setMarkedLines(outcome.errorLines);
    Follow_Answer();
    announce(outcome.summary);
}

void Kelo_n::Clear_Check_Outcome() {
    List_Proverka->clear();
    Check_Places.clear();
    Text_Un(0).setMarkedLines({});
}

// A row about a place in the program takes the pupil there, also when it
// is chosen once more.
void Kelo_n::List_Proverka_Click() {
    const int r = List_Proverka->listIndex();
    if (r < 0 || r >= int(Check_Places.size())) return;
    const auto [line, column] = Check_Places[size_t(r)];
    if (line > 0) Text_Un(0).placeCaret(line, column);
}

}  // namespace setor
