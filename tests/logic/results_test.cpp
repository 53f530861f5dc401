// The pupil's results file: what the lesson records at its events, when it
// hands a new file over, and how a results file is read back by the class
// view, whatever bytes it holds.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "problems/Checking.h"
#include "services/ClassFolder.h"
#include "services/ConfigSettings.h"
#include "services/Results.h"
#include "support/ProblemLesson.h"

using namespace setor;
using namespace setor::test;

namespace {

// Fixture for a lesson with three identical problems, each with level 1, a budget of 300 and a
// hint at 100 (the field order seen in the designated initialisers of the spoken tests).
struct Recording : ProblemRun {
    Recording() : ProblemRun(std::vector<ProblemSpec>(3, ProblemSpec{1, 300, 100})) {}
    // The recording results service of the run; tests move its clockMs forward to set the time
    // that the written files see.
    RecordedResults& results() { return run->services.results; }
    // The lesson window's 2 s timer.
    void tick2s() {
        // The clock moves before the tick, so any file written by this tick already counts the two
        // seconds.
        results().clockMs += 2000;
        k().Timer_Rezultati->tick();
    }
    // Parses the newest published file. On a parse failure it reports the fault text and returns
    // an empty LessonResults, so the test goes on with the failure already recorded.
    LessonResults last() {
        ResultsFault fault;
        // Needs at least one publication. Construction already provides one, because the lesson
        // start writes a file.
        const std::optional<LessonResults> r = parseResults(results().published.back().second, &fault);
        EXPECT_TRUE(r) << resultsFaultText(fault).toStdString();
        return r.value_or(LessonResults());
    }
};

}  // namespace

TEST(Results, LessonStartWritesWhoAndWhenUnderAUniqueName) {
    Recording r;
    ASSERT_EQ(r.results().published.size(), 1u);
    // The name is machine, user, start stamp and a number, joined by underscores and ending in
    // .setor.json.
    EXPECT_EQ(r.results().published[0].first, QStringLiteral("PC-07_ученик_20260302-0800_4242.setor.json"));
    const LessonResults first = r.last();
    EXPECT_EQ(first.machine, QStringLiteral("PC-07"));
    EXPECT_EQ(first.user, QStringLiteral("ученик"));
    // planPoints copies the lesson's own point count.
    EXPECT_EQ(first.planPoints, r.k().PointCount);
    EXPECT_FALSE(first.ended);
    // Nothing changed: the timer writes nothing.
    r.tick2s();
    r.tick2s();
    EXPECT_EQ(r.results().published.size(), 1u);
}

// Trace: problem 1 stays open 7 s with "int a;", then problem 2 is chosen and its hint shown.
// After 3 s a check runs, and the 2 s tick brings problem 2's open time to 3 + 2 = 5 s.
TEST(Results, ProblemsOpenedTimedAnsweredHintedAndChecked) {
    Recording r;
    // Problem 2 expects "1\n" and then "2\n".
    r.run->app.problemTests().set(2, {{"1\n", "1\n"}, {"2\n", "2\n"}});
    r.setProblemSwitch(32, 1);
    r.open();  // problem 1
    r.results().clockMs += 7000;
    r.n().Text_Un(0).setText(QStringLiteral("int a;"));
    // The answer is queued before the list change, because switching problems asks this question
    // first.
    r.boxes().setNextAnswer(MsgYes);  // "Да премина ли към друга задача?"
    r.n().List_Un(1).setListIndex(1);
    r.n().Show_Hint();
    r.results().clockMs += 3000;
    ProgramCheckResult built;
    // The second run prints "3\n" where "2\n" is expected, so 1 of the 2 tests passes.
    built.runs = {{RunEnd::Exited, 0, "1\n"}, {RunEnd::Exited, 0, "3\n"}};
    r.run->services.programCheck.answer = built;
    r.n().Text_Un(0).setText(QStringLiteral("int main() {}"));
    r.n().mnu_Proverka_Click();
    r.tick2s();
    const LessonResults out = r.last();
    // List index 1 is problem 2, so the last problem chosen is the current one.
    EXPECT_EQ(out.currentProblem, 2);
    ASSERT_EQ(out.problems.size(), 2u);
    EXPECT_EQ(out.problems[0].number, 1);
    EXPECT_EQ(out.problems[0].openSeconds, 7);
    EXPECT_EQ(out.problems[0].answer, QStringLiteral("int a;"));
    // The hint is recorded only for problem 2, because Show_Hint came after the switch.
    EXPECT_FALSE(out.problems[0].hint);
    EXPECT_EQ(out.problems[1].openSeconds, 5);  // still open: counted up to the write
    EXPECT_TRUE(out.problems[1].hint);
    EXPECT_EQ(out.problems[1].answer, QStringLiteral("int main() {}"));
    ASSERT_EQ(out.problems[1].checks.size(), 1u);
    EXPECT_EQ(out.problems[1].checks[0].passed, 1);
    EXPECT_EQ(out.problems[1].checks[0].tests, 2);
    // One passed check out of two tests does not count as solved; opening the problem still counts
    // for openedCount.
    EXPECT_EQ(out.solvedCount(), 0);
    EXPECT_EQ(out.openedCount(), 2);
}

TEST(Results, TypingIsWrittenAtMostOnceEveryTwoSeconds) {
    Recording r;
    r.open();
    r.tick2s();
    // The first tick writes the opening of the problem, so the count taken here leaves out that
    // write.
    const size_t before = r.results().published.size();
    // Twenty edits, 100 ms apart, fill the two seconds between timer writes.
    for (int i = 0; i < 20; ++i) {
        r.n().Text_Un(0).setText(QStringLiteral("x").repeated(i + 1));
        r.results().clockMs += 100;
        r.ticks(1);  // the countdown goes on: not a change by itself
    }
    EXPECT_EQ(r.results().published.size(), before);
    r.tick2s();
    EXPECT_EQ(r.results().published.size(), before + 1);
    // The single write carries the last text typed, twenty characters long.
    EXPECT_EQ(r.last().problems[0].answer, QStringLiteral("x").repeated(20));
    // Thirty countdown ticks with no edit and another timer tick add no file.
    r.ticks(30);
    r.tick2s();
    EXPECT_EQ(r.results().published.size(), before + 1);
}

TEST(Results, TimeOutShowsTheSolutionAndLeavingEndsTheFile) {
    Recording r;
    r.setProblemSwitch(6, 1);
    r.open();
    // Time_Out is called directly instead of waiting out the 300-second budget.
    r.n().Time_Out();
    // Back to the lesson window first; Izhod there, confirmed with Yes, ends the app and the final
    // file.
    r.n().mnu_IzhodN_Click();
    r.boxes().setNextAnswer(MsgYes);
    r.k().Izhod->click();
    ASSERT_TRUE(r.run->app.ended());
    const LessonResults out = r.last();
    EXPECT_TRUE(out.ended);
    // After leaving, no problem is open, so the current problem is written as 0.
    EXPECT_EQ(out.currentProblem, 0);
    EXPECT_TRUE(out.problems[0].solution);
    // The final file is handed over once.
    EXPECT_EQ(r.results().finished, 1);
}

// checkCount turns a check result into what the file keeps: how it ended and how many runs
// matched.
TEST(Results, CheckCountsWhatTheResultsFileKeeps) {
    const std::vector<ProblemTest> tests{{"1\n", "1\n"}, {"2\n", "2\n"}};
    ProgramCheckResult ok;
    ok.runs = {{RunEnd::Exited, 0, "1\n"}, {RunEnd::Exited, 0, "2\n"}};
    const CheckCount solved = checkCount(tests, ok);
    EXPECT_EQ(solved.end, CheckEnd::Tested);
    EXPECT_EQ(solved.passed, 2);
    ProgramCheckResult failed;
    failed.build = BuildEnd::Failed;
    EXPECT_EQ(checkCount(tests, failed).end, CheckEnd::CompileError);
    ProgramCheckResult noSandbox;
    noSandbox.build = BuildEnd::NoSandbox;
    EXPECT_EQ(checkCount(tests, noSandbox).end, CheckEnd::NotRun);
    ProgramCheckResult cut;  // a check stopped early: the missing runs did not pass
    cut.runs = {{RunEnd::Exited, 0, "1\n"}};
    // Only runs that took place and matched count, so the missing second test is not passed.
    EXPECT_EQ(checkCount(tests, cut).passed, 1);
}

TEST(ResultsFile, WrittenFileReadsBackTheSame) {
    LessonResults r;
    r.machine = QStringLiteral("PC-07");
    r.user = QStringLiteral("ivan");
    r.started = QStringLiteral("2026-03-02T08:00:00+02:00");
    r.updated = QStringLiteral("2026-03-02T08:10:00+02:00");
    r.planPoints = 23;
    r.covered = {{1, QStringLiteral("Тема"), QStringLiteral("2026-03-02T08:01:00+02:00")}};
    r.currentProblem = 2;
    r.secondsLeft = 120;
    r.countdownRunning = true;
    ProblemRecord p;
    p.number = 2;
    p.title = QStringLiteral("Зад. 2");
    p.opened = true;
    p.openSeconds = 65;
    // The answer holds a newline, a tab, quotes, a backslash and a character outside the basic
    // plane, so the escaping must keep each of them.
    p.answer = QStringLiteral("int main() {\n\treturn 0;\n}\n\"кавички\" \\ 😀");
    p.checks = {{QStringLiteral("2026-03-02T08:09:00+02:00"), CheckEnd::Tested, 3, 3}};
    r.problems = {p};
    ResultsFault fault;
    const std::optional<LessonResults> back = parseResults(resultsToJson(r), &fault);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == r);
    // Three of three tests passed, which counts the problem as solved.
    EXPECT_EQ(back->solvedCount(), 1);
}

// One damaged input per case; name is used both as the test name and when the case is printed.
struct Damaged {
    const char* name;
    QByteArray bytes;
    ResultsFault fault;
};
// Makes gtest print the case name instead of the raw bytes.
void PrintTo(const Damaged& d, std::ostream* os) { *os << d.name; }
class DamagedResults : public ::testing::TestWithParam<Damaged> {};

// A valid file with one value replaced.
QByteArray with(const char* from, const char* to) {
    LessonResults r;
    r.machine = QStringLiteral("PC");
    r.user = QStringLiteral("u");
    ProblemRecord p;
    p.number = 1;
    p.checks = {{QStringLiteral("t"), CheckEnd::Tested, 1, 2}};
    r.problems = {p};
    // Every occurrence of from is replaced. The expectation fails if the writer's format no longer
    // contains from, because the case would then test an undamaged file.
    QByteArray bytes = resultsToJson(r);
    EXPECT_TRUE(bytes.contains(from)) << from;
    return bytes.replace(from, to);
}

TEST_P(DamagedResults, RefusedWithItsReason) {
    // Starting from None shows that parseResults set the fault itself.
    ResultsFault fault = ResultsFault::None;
    EXPECT_FALSE(parseResults(GetParam().bytes, &fault));
    EXPECT_EQ(fault, GetParam().fault);
    // Every fault the parser gives has some text to show.
    EXPECT_FALSE(resultsFaultText(fault).isEmpty());
}

// Each case maps a damage to the fault expected. A version given as text reads as not being a
// results file at all, while bad values inside a file read as WrongTypes. Huge is refused by its
// size before any parsing. A file cut after 200 bytes and nesting 100,000 levels deep both read as
// NotJson.
INSTANTIATE_TEST_SUITE_P(
    Results, DamagedResults,
    ::testing::Values(
        Damaged{"Empty", "", ResultsFault::Empty},
        Damaged{"Truncated", with("\"version\"", "\"version\"").left(200), ResultsFault::NotJson},
        Damaged{"NotJson", "MASIVI2D\r\n\x01\x02", ResultsFault::NotJson},
        Damaged{"Array", "[1, 2, 3]", ResultsFault::NotResults},
        Damaged{"OtherJson", R"({"name": "package.json"})", ResultsFault::NotResults},
        Damaged{"NewerVersion", with("\"version\": 1", "\"version\": 2"), ResultsFault::NewerVersion},
        Damaged{"VersionAsText", with("\"version\": 1", "\"version\": \"1\""), ResultsFault::NotResults},
        Damaged{"MachineIsNumber", with("\"machine\": \"PC\"", "\"machine\": 7"), ResultsFault::WrongTypes},
        Damaged{"PassedAboveTests", with("\"passed\": 1", "\"passed\": 3"), ResultsFault::WrongTypes},
        Damaged{"NegativeProblem", with("\"number\": 1", "\"number\": -1"), ResultsFault::WrongTypes},
        Damaged{"FractionalProblem", with("\"number\": 1", "\"number\": 1.5"), ResultsFault::WrongTypes},
        Damaged{"CoveredNotArray", with("\"covered\": [", "\"covered\": 5, \"x\": ["), ResultsFault::WrongTypes},
        Damaged{"CheckIsString", with("\"checks\": [", "\"checks\": [\"x\", "), ResultsFault::WrongTypes},
        Damaged{"UnknownCheckEnd", with("\"tested\"", "\"exploded\""), ResultsFault::WrongTypes},
        Damaged{"DuplicateProblem",
                with("\"problems\": [", "\"problems\": [{\"number\": 1, \"title\": \"\", \"opened\": true, "
                                         "\"openSeconds\": 0, \"hint\": false, \"solution\": false, \"answer\": \"\", "
                                         "\"checks\": []}, "),
                ResultsFault::WrongTypes},
        Damaged{"LongMachineName", with("\"machine\": \"PC\"", ("\"machine\": \"" + QByteArray(500, 'x') + "\"").constData()),
                ResultsFault::WrongTypes},
        Damaged{"Huge", QByteArray(ResultsMaxBytes + 1, ' ') + "{}", ResultsFault::TooLarge},
        Damaged{"DeepNesting", QByteArray(100000, '[') + QByteArray(100000, ']'), ResultsFault::NotJson}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsFile, NamesKeepOneLineAndFileNamesOnlySafeCharacters) {
    // The machine name gets a newline and a U+202E, both inside the JSON string.
    QByteArray bytes = with("\"machine\": \"PC\"", "\"machine\": \"PC\\n\\u202eevil\"");
    const std::optional<LessonResults> r = parseResults(bytes, nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->machine, QStringLiteral("PC??evil"));
    // Each of the six characters '.', '/', '\' becomes '-', and so does the space. The underscore
    // inside the user name also becomes '-', because underscores separate the fields of the name.
    EXPECT_EQ(resultsFileName(QStringLiteral("../..\\PC 7"), QStringLiteral("Иван_Петров"), QStringLiteral("20260302-080000"), 9),
              QStringLiteral("------PC-7_Иван-Петров_20260302-080000_9.setor.json"));
    // An empty part becomes "-", so no field of the name is ever empty.
    EXPECT_EQ(fileNamePart(QString()), QStringLiteral("-"));
}

// The environment wins over the lesson file, which wins over the machine setting; values are
// trimmed.
TEST(ClassFolder, EnvironmentThenLessonFileThenMachine) {
    const auto none = std::nullopt;
    EXPECT_EQ(chooseClassFolder(QStringLiteral("/env"), QStringLiteral("/file"), QStringLiteral("/etc")), QStringLiteral("/env"));
    EXPECT_EQ(chooseClassFolder(none, QStringLiteral(" //УЧИТЕЛ/Сетор "), QStringLiteral("/etc")),
              QStringLiteral("//УЧИТЕЛ/Сетор"));
    EXPECT_EQ(chooseClassFolder(none, none, QStringLiteral("/etc")), QStringLiteral("/etc"));
    // An empty setting turns a later one off.
    EXPECT_EQ(chooseClassFolder(QString(), QStringLiteral("/file"), none), QString());
    EXPECT_EQ(chooseClassFolder(none, none, none), QString());
    // A leading byte-order mark and the CR are dropped; only the first line counts.
    EXPECT_EQ(classFolderFromFile("\xEF\xBB\xBF\\\\УЧИТЕЛ\\Сетор\r\nignored\n"), QStringLiteral("\\\\УЧИТЕЛ\\Сетор"));
    EXPECT_EQ(classFolderFromFile(classFolderFileBytes(QStringLiteral("Z:\\Клас 5"))), QStringLiteral("Z:\\Клас 5"));
    // Comment lines and blank lines are skipped, and the value is trimmed.
    EXPECT_EQ(classFolderFromFile("# the class folder\n\n  /mnt/klas  \n"), QStringLiteral("/mnt/klas"));
    QFile shipped(QStringLiteral(SETOR_SOURCE_DIR "/packaging/deb/class-folder"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The packaging file as shipped names no class folder.
    EXPECT_EQ(classFolderFromFile(shipped.readAll()), QString());  // as shipped: no class folder
}

// The class-folder line is taken out of the settings text and replaced by an empty line, so line
// numbers in later settings errors still match the file.
TEST(ClassFolder, SettingsLineIsTakenOutKeepingLineNumbers) {
    QString text = QStringLiteral("lesson MASIVI2D\nclass-folder \\\\УЧИТЕЛ\\Сетор#1  # бележка\nversion 100\n");
    std::optional<QString> folder;
    SettingsError error;
    ASSERT_TRUE(takeClassFolderLine(&text, &folder, &error));
    // A '#' inside the value is kept; only the spaced trailing comment is dropped.
    EXPECT_EQ(folder, QStringLiteral("\\\\УЧИТЕЛ\\Сетор#1"));
    EXPECT_EQ(text, QStringLiteral("lesson MASIVI2D\n\nversion 100\n"));

    // The keyword is matched without regard to case. With no value it sets an empty folder, which
    // turns the class folder off.
    QString empty = QStringLiteral("CLASS-FOLDER\n");
    ASSERT_TRUE(takeClassFolderLine(&empty, &folder, &error));
    EXPECT_EQ(folder, QString());

    QString none = QStringLiteral("lesson MASIVI2D\n");
    std::optional<QString> untouched;
    ASSERT_TRUE(takeClassFolderLine(&none, &untouched, &error));
    // With no class-folder line, the optional stays unset.
    EXPECT_FALSE(untouched);

    QString twice = QStringLiteral("class-folder /a\nclass-folder /b\n");
    EXPECT_FALSE(takeClassFolderLine(&twice, &folder, &error));
    EXPECT_EQ(error.line, 2);
}
