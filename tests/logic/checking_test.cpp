// "Проверка" in the problems window, on a scripted compiler and runner:
// when it may be chosen, what the pupil is told, and that the lesson goes on
// while a check runs.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "problems/CheckResults.h"
#include "problems/Checking.h"
#include "support/ProblemLesson.h"
#include "support/SpokenLog.h"

using namespace setor;
using namespace setor::test;

namespace {

// The answer typed in the check tests. The CRLF break is kept so the tests can show that the
// checker receives, and the answer field keeps, exactly these characters.
const QString kProgram = QStringLiteral("#include <iostream>\r\nint main() { int a, b; std::cin >> a >> b; std::cout << a + b; }");

// Problem 1's tests, in order; CheckOutcomes expects the checker's inputs to be these two input
// strings in this same order.
std::vector<ProblemTest> twoTests() { return {{"1 2\n", "3\n"}, {"10 20\n", "30\n"}}; }

// Builds a run that ended normally with the given output. The code defaults to 0;
// ExitCodeIsNotACrash passes 1 to show that a nonzero code alone fails no test.
ProgramRun exited(const char* output, int code = 0) { return {RunEnd::Exited, code, output}; }

// Leaves build at its default, which the outcomes below treat as a finished build, so only the
// runs decide the report.
ProgramCheckResult built(std::vector<ProgramRun> runs) {
    ProgramCheckResult r;
    r.runs = std::move(runs);
    return r;
}

// Builds a result with no runs: end says why the build stopped, and output is the compiler's text,
// read as UTF-8.
ProgramCheckResult notBuilt(BuildEnd end, const char* output = "") {
    ProgramCheckResult r;
    r.build = end;
    r.compilerOutput = QString::fromUtf8(output);
    return r;
}

// Two problems; problem 1 has two tests, the window is open on it with the
// switch on and a compiler found.
struct CheckRun : ProblemRun {
    // setProblemSwitch(32, 1) turns on the switch whose absence Switch32Off reports as checking
    // not enabled in the lesson settings. open() comes after the tests and the switch are set.
    CheckRun() : ProblemRun(std::vector<ProblemSpec>(2)) {
        run->app.problemTests().set(1, twoTests());
        setProblemSwitch(32, 1);
        open();
    }
    // The scripted check service. Tests set its answer, compilerPath and sandboxState, and read
    // back the sources and inputs it was given.
    ScriptedProgramCheck& checker() { return run->services.programCheck; }
    Menu& menu() { return *n().mnu_Proverka; }
};

// What the results pane shows, a row a line.
QString paneOf(const Kelo_n& n) { return n.List_Proverka->rows().rows().join(u'\n'); }

// A piece from the compiler or the program, as the pane sets it apart.
QString iso(const char* text) { return QChar(0x2068) + QString::fromUtf8(text) + QChar(0x2069); }

// Joins rows the same way paneOf does, but over an outcome built directly by checkOutcome, with no
// window involved.
QString rowsOf(const setor::CheckOutcome& o) {
    QStringList rows;
    for (const CheckRow& r : o.rows) rows << r.text;
    return rows.join(u'\n');
}

// One pane case: name labels the generated test, result is what the scripted checker answers, and
// report is the whole expected pane text.
struct Outcome {
    const char* name;
    ProgramCheckResult result;
    const char* report;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class CheckOutcomes : public ::testing::TestWithParam<Outcome> {};

}  // namespace

TEST_P(CheckOutcomes, ThePaneSaysWhatHappened) {
    CheckRun p;
    SpokenLog spoken(p.run->app);
    // userEdit stands for the pupil typing, so the check sees the field's text exactly as entered.
    p.n().Text_Un(0).userEdit(kProgram);
    p.checker().answer = GetParam().result;
    ASSERT_TRUE(p.menu().enabled());
    p.menu().click();
    // The outcome goes to the List_Proverka pane, not to a message box.
    EXPECT_TRUE(p.boxes().shown.empty()) << "no box to close";
    EXPECT_TRUE(p.n().List_Proverka->visible());
    EXPECT_EQ(paneOf(p.n()), QString::fromUtf8(GetParam().report));
    // Its summary is heard once, when the check ends.
    const QStringList said = spoken.take();
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    // The spoken line's first sentence, up to its first dot, must open the pane report.
    EXPECT_TRUE(QString::fromUtf8(GetParam().report).startsWith(said[0].section(u'.', 0, 0))) << said[0].toStdString();
    // The program checked is the answer as typed; the answer stays as it was.
    ASSERT_EQ(p.checker().sources.size(), 1u);
    EXPECT_EQ(p.checker().sources[0], kProgram);
    // inputs[0] holds the inputs of the one check, given in test order.
    EXPECT_EQ(p.checker().inputs[0], (std::vector<QByteArray>{"1 2\n", "10 20\n"}));
    EXPECT_EQ(p.n().Text_Un(0).text(), kProgram);
    // After the check the answer is still editable, and the menu is back to enabled with its plain
    // caption.
    EXPECT_FALSE(p.n().Text_Un(0).locked());
    EXPECT_TRUE(p.menu().enabled());
    EXPECT_EQ(p.menu().caption(), QStringLiteral("Проверка"));
}

// Each case's name becomes its test name through the lambda. AllPass shows trailing blanks and
// empty end lines passing. TimeOut and Crash list the input line but not the output. In
// OutputLimit, the run whose output matches is still reported as too long. Failures to build or to
// start report that no check was done.
INSTANTIATE_TEST_SUITE_P(
    Checking, CheckOutcomes,
    ::testing::Values(
        Outcome{"AllPass", built({exited("3"), exited("30  \r\n\n\n")}),
                "Издържани тестове: 2 от 2\nТест 1: верен\nТест 2: верен"},
        // A wrong answer shows its test's input and the lines around the
        // first difference, marked.
        Outcome{"WrongAnswer", built({exited("3\n"), exited("31\n")}),
                "Издържани тестове: 1 от 2\nТест 1: верен\n"
                "Тест 2: грешен отговор — ред 1: очаква се „\u206830\u2069“, получено „\u206831\u2069“\n"
                "    вход, ред 1: \u206810 20\u2069\n"
                "  ▶ очаква се, ред 1: \u206830\u2069  ◀ първа разлика\n"
                "  ▶ получено, ред 1: \u206831\u2069  ◀ първа разлика"},
        Outcome{"MissingAndExtraLines", built({exited(""), exited("30\n0\n")}),
                "Издържани тестове: 0 от 2\n"
                "Тест 1: грешен отговор — ред 1: очаква се „\u20683\u2069“, а изходът свършва\n"
                "    вход, ред 1: \u20681 2\u2069\n"
                "  ▶ очаква се, ред 1: \u20683\u2069  ◀ първа разлика\n"
                "    получено: нищо\n"
                "Тест 2: грешен отговор — ред 2: излишен ред „\u20680\u2069“\n"
                "    вход, ред 1: \u206810 20\u2069\n"
                "    очаква се, ред 1: \u206830\u2069\n"
                "    получено, ред 1: \u206830\u2069\n"
                "  ▶ получено, ред 2: \u20680\u2069  ◀ първа разлика"},
        Outcome{"TimeOut", built({{RunEnd::TimedOut, 0, "3\n"}, exited("30\n")}),
                "Издържани тестове: 1 от 2\nТест 1: превишено време\n    вход, ред 1: \u20681 2\u2069\nТест 2: верен"},
        Outcome{"Crash", built({exited("3\n"), {RunEnd::Crashed, 11, "30\n"}}),
                "Издържани тестове: 1 от 2\nТест 1: верен\nТест 2: аварийно прекратяване\n"
                "    вход, ред 1: \u206810 20\u2069"},
        // A program may end with a code of its own: only its output counts.
        Outcome{"ExitCodeIsNotACrash", built({exited("3\n", 1), exited("30\n", 0)}),
                "Издържани тестове: 2 от 2\nТест 1: верен\nТест 2: верен"},
        Outcome{"OutputLimit", built({{RunEnd::OutputLimit, 9, "3\n3\n3\n3"}, {RunEnd::OutputLimit, 9, "30\n"}}),
                "Издържани тестове: 0 от 2\nТест 1: грешен отговор — ред 2: излишен ред „\u20683\u2069“\n"
                "    вход, ред 1: \u20681 2\u2069\n"
                "    очаква се, ред 1: \u20683\u2069\n"
                "    получено, ред 1: \u20683\u2069\n"
                "  ▶ получено, ред 2: \u20683\u2069  ◀ първа разлика\n"
                "    получено, ред 3: \u20683\u2069\n"
                "    получено, ред 4: \u20683\u2069\n"
                "Тест 2: грешен отговор — изходът е твърде дълъг\n"
                "    вход, ред 1: \u206810 20\u2069\n"
                "    очаква се, ред 1: \u206830\u2069\n"
                "    получено, ред 1: \u206830\u2069"},
        // g++ tells its messages as JSON, clang++ and the linker as plain
        // lines; an error explained keeps the compiler's own words under it.
        Outcome{"CompileErrorOfGcc",
                notBuilt(BuildEnd::Failed,
                         "[{\"kind\": \"error\", \"children\": [{\"kind\": \"note\", \"locations\": [], "
                         "\"message\": \"a note\"}], \"locations\": [{\"caret\": {\"line\": 2, \"file\": "
                         "\"reshenie.cpp\", \"column\": 5}}], \"message\": \"'x' was not declared in this scope\"}]\n"),
                "Грешка при компилиране:\n"
                "ред 2, колона 5: името „\u2068x\u2069“ не е обявено.\n"
                "    Проверете дали е написано точно както при обявяването му и дали е обявено преди този ред.\n"
                "    компилаторът: \u2068'x' was not declared in this scope\u2069"},
        Outcome{"CompileErrorOfClangAndLinker",
                notBuilt(BuildEnd::Failed, "reshenie.cpp:2:5: error: use of undeclared identifier 'x'\n"
                                           "reshenie.cpp:1:5: note: declared here\n"
                                           "reshenie.cpp:2:9: error: something no pattern knows\n"
                                           "/usr/bin/ld: reshenie.o: undefined reference to `f()'\n"),
                "Грешка при компилиране:\n"
                "ред 2, колона 5: името „\u2068x\u2069“ не е обявено.\n"
                "    Проверете дали е написано точно както при обявяването му и дали е обявено преди този ред.\n"
                "    компилаторът: \u2068use of undeclared identifier 'x'\u2069\n"
                "ред 2, колона 9: \u2068something no pattern knows\u2069\n"
                "— \u2068/usr/bin/ld: reshenie.o: undefined reference to `f()'\u2069"},
        Outcome{"CompileTooLong", notBuilt(BuildEnd::TimedOut),
                "Грешка при компилиране:\nКомпилирането продължи твърде дълго и беше прекратено."},
        Outcome{"CompilerGone", notBuilt(BuildEnd::NoCompiler),
                "Компилаторът не може да бъде стартиран. Проверката не е извършена."},
        Outcome{"NoTemporaryFolder", notBuilt(BuildEnd::NoWorkFolder),
                "Няма къде да се създаде временна папка за проверката. Проверката не е извършена."},
        Outcome{"NoSandbox", notBuilt(BuildEnd::NoSandbox),
                "Изолираната среда за проверка не може да бъде създадена. Проверката не е извършена."},
        Outcome{"FolderForbidsPrograms", notBuilt(BuildEnd::CannotRun),
                "Компилираната програма не може да бъде стартирана: временната папка не позволява изпълнение на "
                "програми. Проверката не е извършена."}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

namespace {
// One case of an unusable menu: arrange puts the fixture into that state, and tip is the tooltip
// the disabled menu must show.
struct Unavailable {
    const char* name;
    std::function<void(CheckRun&)> arrange;
    const char* tip;
};
void PrintTo(const Unavailable& u, std::ostream* os) { *os << u.name; }

class CheckUnavailable : public ::testing::TestWithParam<Unavailable> {};
}  // namespace

TEST_P(CheckUnavailable, MenuIsDisabledAndSaysWhy) {
    CheckRun p;
    GetParam().arrange(p);
    // Switching problems in arrange answers a message box, so the list of shown boxes is cleared
    // before checking that a click opens none.
    p.boxes().shown.clear();
    EXPECT_FALSE(p.menu().enabled());
    EXPECT_EQ(p.menu().toolTip(), QString::fromUtf8(GetParam().tip));
    p.menu().click();
    // Clicking a disabled menu must send no source to the checker.
    EXPECT_TRUE(p.checker().sources.isEmpty());
    EXPECT_TRUE(p.boxes().shown.empty());
}

// The service cases change the scripted checker or the switch and then call Update_Check_Menu to
// refresh the menu. NoCheckService, with the service removed, gives the same tooltip as
// NoCompiler.
INSTANTIATE_TEST_SUITE_P(
    Checking, CheckUnavailable,
    ::testing::Values(
        Unavailable{"NoCompiler",
                    [](CheckRun& p) {
                        p.checker().compilerPath.clear();
                        p.n().Update_Check_Menu();
                    },
                    "На този компютър няма компилатор за C++ (g++ или clang++)"},
        Unavailable{"NoBubblewrap",
                    [](CheckRun& p) {
                        p.checker().sandboxState = SandboxState::NoBubblewrap;
                        p.n().Update_Check_Menu();
                    },
                    "Проверката е изключена: на този компютър няма програмата bubblewrap (bwrap), в която решението "
                    "се изпълнява изолирано"},
        Unavailable{"NoSandboxHelper",
                    [](CheckRun& p) {
                        p.checker().sandboxState = SandboxState::NoHelper;
                        p.n().Update_Check_Menu();
                    },
                    "Проверката е изключена: до програмата на урока липсва setor-sandbox, без която решението не може "
                    "да се изпълни изолирано"},
        Unavailable{"NamespacesRefused",
                    [](CheckRun& p) {
                        p.checker().sandboxState = SandboxState::Refused;
                        p.n().Update_Check_Menu();
                    },
                    "Проверката е изключена: системата не позволява изолирана среда (user namespaces) за изпълнение на "
                    "решението"},
        Unavailable{"Windows",
                    [](CheckRun& p) {
                        p.checker().sandboxState = SandboxState::Unsupported;
                        p.n().Update_Check_Menu();
                    },
                    "Проверката не е достъпна под Windows: там още няма изолирана среда, в която решението да се "
                    "изпълни безопасно"},
        Unavailable{"NoCheckService",
                    [](CheckRun& p) {
                        p.run->app.services().programCheck = nullptr;
                        p.n().Update_Check_Menu();
                    },
                    "На този компютър няма компилатор за C++ (g++ или clang++)"},
        Unavailable{"Switch32Off",
                    [](CheckRun& p) {
                        p.setProblemSwitch(32, 0);
                        p.n().Update_Check_Menu();
                    },
                    "Проверката не е включена в настройките на урока"},
        Unavailable{"NoTestsForTheProblem",
                    [](CheckRun& p) {
                        // MsgYes answers the box shown when problems are switched; list index 1 is
                        // problem 2, which has no tests.
                        p.boxes().setNextAnswer(MsgYes);
                        p.n().List_Un(1).setListIndex(1);
                        ASSERT_EQ(p.n().Current_Problem, 2);
                    },
                    "Тази задача няма тестове за проверка"}),
    [](const ::testing::TestParamInfo<Unavailable>& info) { return std::string(info.param.name); });

TEST(Checking, MenuFollowsTheChosenProblem) {
    CheckRun p;
    const auto& bar = p.n().menuBar();
    ASSERT_GE(bar.size(), 2u);
    // The last two entries of the menu bar must be zap_resheshenie and then the check menu.
    EXPECT_EQ(bar[bar.size() - 2], p.n().zap_resheshenie);
    EXPECT_EQ(bar.back(), &p.menu());
    EXPECT_TRUE(p.menu().enabled());
    EXPECT_EQ(p.menu().toolTip(), QStringLiteral("Компилира написаната програма и я изпълнява с тестовете на задачата"));
    // Switching to problem 2, which has no tests, disables the menu, and switching back enables it
    // again. Each switch needs MsgYes ready for its box.
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(1);
    EXPECT_FALSE(p.menu().enabled());
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(0);
    EXPECT_TRUE(p.menu().enabled());
}

// A tracing problem's answer is what the program prints: "Проверка" compares
// the text as written, with no compiler, and never tells the right line.
TEST(Checking, TracingAnswerIsComparedAsWrittenAndNeverGivenAway) {
    // Problem 1 is of the tracing type; its one test has empty input and the exact printed text as
    // its expected output.
    ProblemRun p(std::vector<ProblemSpec>{{.type = "проследяване"}, {}});
    p.run->app.problemTests().set(1, {{"", "7 2 9 4 \n4 6 9 1 \n18\n"}});
    p.setProblemSwitch(32, 1);
    // The compiler is removed before opening, yet the menu stays enabled for the tracing problem.
    p.run->services.programCheck.compilerPath.clear();
    p.open();
    Menu& menu = *p.n().mnu_Proverka;
    ASSERT_TRUE(menu.enabled()) << "no compiler is needed to compare a written answer";
    EXPECT_EQ(menu.toolTip(), QStringLiteral("Сравнява написания отговор с точния изход на програмата от условието"));
    const struct {
        const char* answer;
        const char* report;
    } cases[] = {
        {"7 2 9 4\r\n4  6 9 1\r\n 18 \r\n\r\n", "Отговорът е верен: точно това извежда програмата."},
        {"7 2 9 4\r\n4 6 1 9\r\n18", "Отговорът не е верен: ред 2 се различава от изхода на програмата."},
        {"7 2 9 4\r\n4 6 9 1", "Отговорът не е верен: програмата извежда повече редове, а отговорът свършва на ред 2."},
        {"7 2 9 4\r\n4 6 9 1\r\n18\r\n0", "Отговорът не е верен: в него има повече редове, отколкото програмата извежда."},
        {" \r\n", "Полето за отговор е празно: напишете в него какво извежда програмата."},
    };
    // Each click reports in the pane at once, with no box, and leaves the menu enabled for the
    // next try.
    for (const auto& c : cases) {
        p.n().Text_Un(0).userEdit(QString::fromUtf8(c.answer));
        menu.click();
        EXPECT_TRUE(p.boxes().shown.empty());
        EXPECT_EQ(paneOf(p.n()), QString::fromUtf8(c.report)) << c.answer;
        EXPECT_TRUE(menu.enabled());
    }
    // No source reached the checker, because a tracing answer is compared only as text.
    EXPECT_TRUE(p.run->services.programCheck.sources.isEmpty()) << "nothing was compiled";

    // Problem 2 is an ordinary problem: without a compiler it cannot be checked.
    p.boxes().setNextAnswer(MsgYes);
    // Problem 2 is ordinary, so without a compiler the menu turns off and shows the no-compiler
    // tooltip.
    p.n().List_Un(1).setListIndex(1);
    EXPECT_FALSE(menu.enabled());
    EXPECT_EQ(menu.toolTip(), QStringLiteral("На този компютър няма компилатор за C++ (g++ или clang++)"));
}

TEST(Checking, LessonGoesOnWhileACheckRunsAndATimeOutStillGetsItsResult) {
    ProblemRun p(std::vector<ProblemSpec>{{.budget = 2, .hint = 100}});
    p.run->app.problemTests().set(1, twoTests());
    p.setProblemSwitch(32, 1);
    p.open();
    ScriptedProgramCheck& checker = p.run->services.programCheck;
    Menu& menu = *p.n().mnu_Proverka;
    p.n().Text_Un(0).userEdit(kProgram);
    menu.click();
    // The scripted checker keeps the check open until finish() is called, so the lesson can be
    // driven in the meantime.
    ASSERT_TRUE(checker.waiting());
    // A running check cannot be started again.
    EXPECT_FALSE(menu.enabled());
    EXPECT_EQ(menu.toolTip(), QStringLiteral("Проверката тече"));
    // A click while the check is waiting starts nothing; sources still holds one program.
    menu.click();
    EXPECT_EQ(checker.sources.size(), 1u);
    // Progress shows after half a second, then counts seconds.
    EXPECT_TRUE(p.n().Timer_Proverka->enabled());
    EXPECT_EQ(p.n().Timer_Proverka->interval(), 500);
    EXPECT_EQ(menu.caption(), QStringLiteral("Проверка"));
    // Ticks are 500 ms apart: the first shows the plain progress caption, and the third, at 1.5 s,
    // shows 1 s.
    p.n().Timer_Proverka->tick();
    EXPECT_EQ(menu.caption(), QStringLiteral("Проверява се…"));
    p.n().Timer_Proverka->tick();
    p.n().Timer_Proverka->tick();
    EXPECT_EQ(menu.caption(), QStringLiteral("Проверява се… 1 с"));
    // The countdown runs on and the time runs out: the answer is locked as usual.
    EXPECT_TRUE(p.n().Timer_n->enabled());
    // Running the countdown out locks the answer and fills Text_Un(3). The pane stays empty
    // because no result has arrived yet.
    p.ticks(25);
    EXPECT_TRUE(p.n().Text_Un(0).locked());
    EXPECT_EQ(p.n().Text_Un(3).text(), QStringLiteral("\r\nint main() {\r\n} // 1"));
    EXPECT_EQ(paneOf(p.n()), QString());
    // A result that arrives after the time ran out still fills the pane, stops Timer_Proverka and
    // restores the menu. The answer stays locked with its text.
    checker.finish(built({exited("3\n"), exited("30\n")}));
    EXPECT_EQ(paneOf(p.n()), QStringLiteral("Издържани тестове: 2 от 2\nТест 1: верен\nТест 2: верен"));
    EXPECT_FALSE(p.n().Timer_Proverka->enabled());
    EXPECT_EQ(menu.caption(), QStringLiteral("Проверка"));
    EXPECT_TRUE(menu.enabled());
    EXPECT_EQ(p.n().Text_Un(0).text(), kProgram);
    EXPECT_TRUE(p.n().Text_Un(0).locked());
}

TEST(Checking, ResultAfterTheProgramEndedIsDropped) {
    CheckRun p;
    // The check starts without any typed answer; only the dropping of the late result matters
    // here.
    p.menu().click();
    ASSERT_TRUE(p.checker().waiting());
    // Ending the program before finish() means the result must not reach the pane.
    p.run->app.endProgram();
    p.checker().finish(built({exited("3"), exited("30")}));
    EXPECT_EQ(paneOf(p.n()), QString());
}

TEST(Checking, CompilerMessageIsCutToItsFirstLines) {
    QString output;
    for (int i = 1; i <= 30; ++i) output += QStringLiteral("reshenie.cpp:%1:1: error: %2\n").arg(i).arg(QString(400, u'x'));
    ProgramCheckResult r;
    r.build = BuildEnd::Failed;
    r.compilerOutput = output;
    const setor::CheckOutcome o = checkOutcome(twoTests(), r, kProgram);
    // Eleven rows: the heading and the first ten errors. Each message is cut to under 350
    // characters, closed by … inside its isolate, and each error's line is recorded in line and in
    // errorLines.
    ASSERT_EQ(o.rows.size(), 11u);
    EXPECT_EQ(o.rows[0].text, QStringLiteral("Грешка при компилиране:"));
    EXPECT_TRUE(o.rows[1].text.startsWith(QStringLiteral("ред 1, колона 1: ") + QChar(0x2068) + QStringLiteral("xxx")));
    EXPECT_TRUE(o.rows[1].text.endsWith(QStringLiteral("…") + QChar(0x2069)));
    EXPECT_LT(o.rows[1].text.size(), 350);
    EXPECT_TRUE(o.rows[10].text.startsWith(QStringLiteral("ред 10, колона 1:")));
    EXPECT_EQ(o.rows[10].line, 10);
    EXPECT_EQ(o.errorLines, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Every row of the pane begins with the pane's own words, and nothing in it
// breaks a line, reorders the row or hides itself but the isolates that set
// apart what came from outside, in pairs.
void expectRowsSafe(const setor::CheckOutcome& o) {
    // Prefixes the pane itself writes; a row starting with none of them, and not with four blanks
    // and a capital Cyrillic letter, fails.
    static const QStringList ownWords = {
        QStringLiteral("Грешка при компилиране"), QStringLiteral("ред "),        QStringLiteral("— "),
        QStringLiteral("    компилаторът: "),     QStringLiteral("Издържани "), QStringLiteral("Тест "),
        QStringLiteral("    вход, ред "),         QStringLiteral("    очаква се, ред "),
        QStringLiteral("    получено"),           QStringLiteral("  ▶ "),        QStringLiteral("    … и още ")};
    // An explanation's further sentences: four blanks and a sentence of ours.
    static const QRegularExpression ownSentence(QStringLiteral("^    [А-Я]"));
    for (const CheckRow& row : o.rows) {
        EXPECT_TRUE(std::any_of(ownWords.begin(), ownWords.end(), [&](const QString& w) { return row.text.startsWith(w); }) ||
                    ownSentence.match(row.text).hasMatch())
            << row.text.toStdString();
        // open tracks FSI/PDI nesting. U+2068 and U+2069 are themselves format characters, so they
        // are counted before the general test. A PDI with no earlier FSI drives open below 0, and
        // any isolate left open fails at the end.
        int open = 0;
        for (const QChar c : row.text) {
            if (c == QChar(0x2068)) ++open;
            else if (c == QChar(0x2069)) EXPECT_GE(--open, 0) << row.text.toStdString();
            else
                EXPECT_FALSE(c == u'\n' || c == u'\r' || c.category() == QChar::Other_Format ||
                             c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
                    << row.text.toStdString();
        }
        EXPECT_EQ(open, 0) << row.text.toStdString();
    }
}

// The compiler may say the same mistake of a line again and again: it is
// explained once.
TEST(Checking, AMistakeOfALineIsExplainedOnce) {
    ProgramCheckResult r;
    r.build = BuildEnd::Failed;
    r.compilerOutput = QStringLiteral("reshenie.cpp:3:9: error: no match for 'operator>>'\n"
                                      "reshenie.cpp:3:12: error: cannot bind non-const lvalue reference\n"
                                      "reshenie.cpp:4:5: error: 'q' was not declared in this scope\n");
    const QString source = QStringLiteral("int main() {\r\n    int a[2][2], i = 0, j = 0;\r\n    cin >> a[i, j];\r\n    q = 1;\r\n}");
    const setor::CheckOutcome o = checkOutcome(twoTests(), r, source);
    const QString rows = rowsOf(o);
    EXPECT_EQ(rows.count(QStringLiteral("индексите са написани като a[i, j]")), 1) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("ред 4, колона 5: името „") + iso("q") + QStringLiteral("“ не е обявено.")));
    // errorLines keeps each line once and in order, and the summary opens with the first
    // explanation.
    EXPECT_EQ(o.errorLines, (QList<int>{3, 4}));
    EXPECT_TRUE(o.summary.startsWith(QStringLiteral("Грешка при компилиране. ред 3, колона 9: индексите са написани")));
}

// A #line directive can give the program any file name, line breaks and
// bidi controls included, and the compiler repeats it in its messages: no
// row of the pane may then pass for a test's result.
TEST(Checking, CompilerMessagesDrawNoRowsOfTheirOwn) {
    // A file name carrying LF, CRLF, U+2028 and U+202E, together with text shaped like test rows.
    const QString forged = QStringLiteral("x\nИздържани тестове: 2 от 2\r\nТест 1: верен\u2028Тест 2: верен\u202e");
    const QString json = QStringLiteral("[{\"kind\": \"error\", \"children\": [], \"locations\": [{\"caret\": "
                                        "{\"line\": 1, \"file\": \"%1\", \"column\": 14}}], \"message\": \"%2\"}]\n")
                             .arg(QStringLiteral("x\\nИздържани тестове: 2 от 2\\nТест 1: верен"),
                                  QStringLiteral("'x' \\u2029Тест 2: верен\\nwas not declared"));
    // Both the plain-line form and the JSON form must give the heading row first, then rows that
    // pass expectRowsSafe.
    for (const QString& output : {forged + QStringLiteral(":1:14: error: 'x' was not declared in this scope\n"), json}) {
        ProgramCheckResult r;
        r.build = BuildEnd::Failed;
        r.compilerOutput = output;
        const setor::CheckOutcome o = checkOutcome(twoTests(), r, kProgram);
        ASSERT_GE(o.rows.size(), 2u);
        EXPECT_EQ(o.rows[0].text, QStringLiteral("Грешка при компилиране:"));
        expectRowsSafe(o);
    }
}

TEST(Checking, ReceivedLineIsShownSafelyAndShort) {
    // One test expecting ок, while the run prints an ESC sequence before 80 letters я.
    const std::vector<ProblemTest> one = {{"", "ок\n"}};
    const QString long80(80, u'я');
    const setor::CheckOutcome o = checkOutcome(one, built({exited(("\x1b[2J" + long80 + "\n").toUtf8().constData())}), {});
    ASSERT_GE(o.rows.size(), 2u);
    // The ESC character becomes ?, and the line is cut to 56 letters plus an ellipsis inside the
    // isolate.
    EXPECT_EQ(o.rows[1].text, QStringLiteral("Тест 1: грешен отговор — ред 1: очаква се „") + iso("ок") +
                                  QStringLiteral("“, получено „") + QChar(0x2068) + QStringLiteral("?[2J") +
                                  long80.left(56) + QStringLiteral("…") + QChar(0x2069) + QStringLiteral("“"));
    expectRowsSafe(o);
}

// However a program writes its output, each row keeps one line in the pane:
// no line or paragraph separator, no reordering or hidden character gets in,
// and right-to-left letters stay inside their isolate, so the row cannot
// look like another kind of row.
TEST(Checking, OutputCannotAddRowsToThePane) {
    const std::vector<ProblemTest> one = {{"5\n", "ок\n"}};
    // Each of CR, NEL, LS, PS, RLO, LRI, PDI, zero-width space, BOM and ALM, put between 1 and
    // row-shaped text, must become ?. The received line then stays one isolated piece.
    for (const char16_t c : {u'\r', u'\x85', u'\u2028', u'\u2029', u'\u202e', u'\u2066', u'\u2069', u'\u200b',
                             u'\ufeff', u'\u061c'}) {
        const QString line = QStringLiteral("1") + QChar(c) + QStringLiteral("Тест 2: верен");
        const setor::CheckOutcome o = checkOutcome(one, built({exited(line.toUtf8().constData())}), {});
        EXPECT_EQ(o.rows[1].text, QStringLiteral("Тест 1: грешен отговор — ред 1: очаква се „") + iso("ок") +
                                      QStringLiteral("“, получено „") + iso("1?Тест 2: верен") + QStringLiteral("“"))
            << "U+" << std::hex << int(c);
        expectRowsSafe(o);
    }
    // Hebrew and Arabic letters around row-shaped text are kept unchanged. They are wrapped in FSI
    // and PDI in both the summary row and the marked received row.
    const QString rightToLeft = QStringLiteral("\u05D0\u05D1\u05D2 Тест 2: верен \u0627\u0644");
    const setor::CheckOutcome o = checkOutcome(one, built({exited(rightToLeft.toUtf8().constData())}), {});
    expectRowsSafe(o);
    EXPECT_TRUE(o.rows[1].text.endsWith(QChar(0x2068) + rightToLeft + QChar(0x2069) + QStringLiteral("“")));
    EXPECT_EQ(o.rows.back().text, QStringLiteral("  ▶ получено, ред 1: ") + QChar(0x2068) + rightToLeft + QChar(0x2069) +
                                      QStringLiteral("  ◀ първа разлика"));
    // A character outside the basic plane is itself, not two halves.
    const setor::CheckOutcome smile = checkOutcome(one, built({exited("\xf0\x9f\x99\x82\n")}), {});
    EXPECT_TRUE(smile.rows[1].text.endsWith(QStringLiteral("получено „") + QChar(0x2068) + QStringLiteral("\U0001F642") +
                                            QChar(0x2069) + QStringLiteral("“")));
}

// Long inputs and outputs show the lines around the first difference.
TEST(Checking, LongOutputsShowTheLinesAroundTheDifference) {
    QByteArray expected, received, input = "20\n";
    for (int i = 1; i <= 20; ++i) {
        expected += QByteArray::number(i) + "\n";
        received += QByteArray::number(i == 15 ? 99 : i) + "\n";
        input += QByteArray::number(i) + "\n";
    }
    const setor::CheckOutcome o = checkOutcome({{input, expected}}, built({exited(received.constData())}), {});
    expectRowsSafe(o);
    const QString all = rowsOf(o);
    EXPECT_TRUE(all.contains(QStringLiteral("    вход, ред 8: ") + iso("7"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("    … и още 13 реда")));
    EXPECT_FALSE(all.contains(QStringLiteral("очаква се, ред 10:")));
    EXPECT_TRUE(all.contains(QStringLiteral("    очаква се, ред 11: ") + iso("11")));
    EXPECT_TRUE(all.contains(QStringLiteral("  ▶ очаква се, ред 15: ") + iso("15") + QStringLiteral("  ◀ първа разлика")));
    EXPECT_TRUE(all.contains(QStringLiteral("  ▶ получено, ред 15: ") + iso("99") + QStringLiteral("  ◀ първа разлика")));
    EXPECT_TRUE(all.contains(QStringLiteral("    очаква се, ред 18: ") + iso("18")));
    EXPECT_TRUE(all.contains(QStringLiteral("    … и още 2 реда")));
}

TEST(Checking, OutputsCompareLineByLineIgnoringTrailingBlanks) {
    const struct {
        const char* expected;
        const char* received;
        int line;  // 0: the same
    } cases[] = {
        {"1 2\n3 4\n", "1 2\n3 4", 0},        // the final newline
        {"1 2\n3 4\n", "1 2  \r\n3 4\t\n\n\n", 0},  // blanks, CR LF, empty lines at the end
        {"", "\n \n", 0},
        {"1 2\n3 4\n", " 1 2\n3 4\n", 1},     // leading blanks count
        {"1 2\n3 4\n", "1 2\n\n3 4\n", 2},     // an empty line in the middle counts
        {"1 2\n3 4\n", "1 2\n3 5\n", 2},
        {"1 2\n3 4\n", "1 2\n", 2},
        {"1 2\n", "1 2\n3 4\n", 2},
        {"1 2\n", "1  2\n", 1},
    };
    for (const auto& c : cases) {
        // Each case gives the line of first difference, or 0 for none. Trailing blanks, tabs, CR
        // and empty end lines are ignored. Leading blanks, inner empty lines and doubled inner
        // blanks count, and a missing or extra line counts at its own number.
        const OutputDifference d = firstDifference(c.expected, c.received);
        EXPECT_EQ(d.same, c.line == 0) << c.expected << "|" << c.received;
        EXPECT_EQ(d.line, c.line) << c.expected << "|" << c.received;
    }
}

TEST(ProblemTestsLoading, InputsWithTheirOutputsInNumberOrder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // put creates the parent folder first, so nested paths can be written under the temporary
    // root.
    const auto put = [&](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(root.filePath(path)).path());
        QFile f(root.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put("01/1.in", "a");
    put("01/1.out", "A");
    put("01/10.in", "j");
    put("01/10.out", "J");
    put("01/2.in", "b");
    put("01/2.out", "B");
    // 3.in has no .out beside it, wrong_1.cpp is not a test file, and folder 3 lacks the two-digit
    // form; the asserts show none of them is loaded.
    put("01/3.in", "no output beside it");
    put("01/wrong_1.cpp", "int main() {}");
    put("03/1.in", "c");
    put("03/1.out", "C");
    put("3/1.in", "not a problem's folder");
    put("3/1.out", "");
    const ProblemTests tests = ProblemTests::load(root.path());
    const auto& one = tests.of(1);
    // Problem 1 gets tests 1, 2 and 10 in number order, not the text order 1, 10, 2. With no
    // folder 02, problem 2 stays empty.
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[0].input, "a");
    EXPECT_EQ(one[0].expected, "A");
    EXPECT_EQ(one[1].input, "b");
    EXPECT_EQ(one[2].input, "j");
    EXPECT_EQ(one[2].expected, "J");
    EXPECT_TRUE(tests.of(2).empty());
    ASSERT_EQ(tests.of(3).size(), 1u);
    EXPECT_EQ(tests.of(3)[0].expected, "C");
}

// The program carries the tests as they stand in content-samples/, and
// nothing else of that folder.
TEST(ProblemTestsLoading, DeliveredTestsAreTheSamplesAndOnlyThem) {
    // The tests built into the program must equal those loaded from content-samples in the source
    // tree, problem by problem and test by test.
    const ProblemTests delivered = ProblemTests::delivered();
    const ProblemTests samples = ProblemTests::load(QStringLiteral(SETOR_SOURCE_DIR "/content-samples"));
    const int problems = ContentStore::delivered().Kelo_Zad.Uslowie_L(0).count() - 1;
    ASSERT_GT(problems, 0);
    for (int k = 1; k <= problems; ++k) {
        const auto& d = delivered.of(k);
        const auto& s = samples.of(k);
        // Every problem must have tests.
        EXPECT_FALSE(d.empty()) << "problem " << k;
        ASSERT_EQ(d.size(), s.size()) << "problem " << k;
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].input, s[i].input) << "problem " << k << " test " << i + 1;
            EXPECT_EQ(d[i].expected, s[i].expected) << "problem " << k << " test " << i + 1;
        }
    }
    // The resource copy under :/content-samples must hold at least one file, and only .in and .out
    // files.
    QDirIterator it(QStringLiteral(":/content-samples"), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        EXPECT_TRUE(path.endsWith(QLatin1String(".in")) || path.endsWith(QLatin1String(".out"))) << path.toStdString();
    }
    EXPECT_GT(files, 0);
}
