// A pupil's program compiled and run for real: each way a run can end, what
// the program can see of the lesson, and that nothing stays behind.
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/ProgramCheck.h"
#include "problems/CheckResults.h"
#include "problems/Checking.h"
#include "problems/CompilerMessages.h"
#include "support/CheckedLesson.h"
#include "support/WaitFor.h"

using namespace setor;

namespace {

// One program that does what its first input word asks.
const char* const kProgram = R"(#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
extern char** environ;
int main() {
    std::string what;
    std::cin >> what;
    if (what == "sum") { long long a, b; std::cin >> a >> b; std::cout << a + b << "\n"; }
    if (what == "hello") std::cout << "Здравей\n";
    if (what == "exit3") { std::cout << "bye\n"; return 3; }
    if (what == "stderr") { std::cerr << "noise\n"; std::cout << "clean\n"; }
    if (what == "spin") { volatile unsigned long x = 0; for (;;) ++x; }
    if (what == "sleep") sleep(100);
    if (what == "segv") { volatile int* p = nullptr; *p = 1; }
    if (what == "memory") { std::vector<char> v(512u << 20, 1); std::cout << int(v[12345]) << "\n"; }
    if (what == "memory-ok") { std::vector<char> v(100u << 20, 1); std::cout << int(v[12345]) << "\n"; }
    if (what == "flood") for (;;) std::cout << "0123456789abcdef\n";
    if (what == "bigfile") {
        FILE* f = std::fopen("big", "w");
        std::string block(1 << 20, 'x');
        for (int i = 0; i < 8; ++i) std::fwrite(block.data(), 1, block.size(), f);
        std::fclose(f);
        std::cout << "written\n";
    }
    if (what == "world") {
        int env = 0;
        for (char** e = environ; *e; ++e) ++env;
        int fds = 0;
        for (int fd = 0; fd < 4096; ++fd) if (fcntl(fd, F_GETFD) != -1) ++fds;
        char cwd[4096] = "";
        if (!getcwd(cwd, sizeof cwd)) return 1;
        std::cout << env << " " << fds << "\n" << cwd << "\n";
    }
    if (what == "fork") {
        pid_t child = fork();
        if (child == 0) { prctl(PR_SET_NAME, "setor-orphan"); sleep(100); return 0; }
        std::cout << child << "\n";
    }
    if (what == "litter") {
        mkdir("d", 0700);
        if (FILE* f = std::fopen("d/f", "w")) std::fclose(f);
        chmod("d", 0);
        std::cout << "ok\n";
    }
}
)";

// Lists every entry in the temporary folder, hidden ones included. QDir::tempPath follows TMPDIR,
// and the test main points TMPDIR at a folder of this run only, so an empty list means no check
// left anything behind.
QStringList leftovers() { return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

// Processes on the machine that the test program's "fork" left, not yet reaped.
int orphansRunning() {
    int n = 0;
    // Entries that are not processes either have no stat file or, like self, describe a process
    // without the looked-for name, so only the forked children can count.
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray s = stat.readAll();
            // In /proc/PID/stat the command name is in parentheses and is followed by the state
            // letter. A zombie therefore reads ") Z ", and a child that has exited but was not yet
            // reaped is not counted. The name is the one the test program sets with prctl before
            // it sleeps.
            if (s.contains("(setor-orphan)") && !s.contains(") Z ")) ++n;
        }
    }
    return n;
}

class RealCompiler : public ::testing::Test {
protected:
    void SetUp() override {
        compiler = findCompiler();
        // GTEST_SKIP returns from SetUp and leaves compiler empty. TearDown relies on that
        // emptiness to skip its own leftover check.
        if (compiler.isEmpty()) GTEST_SKIP() << "no C++ compiler on this machine";
        sandbox = test::builtSandbox();
        // A missing sandbox fails the test rather than skipping it, unlike a missing compiler.
        ASSERT_EQ(probeSandbox(sandbox), SandboxState::Ready) << "no sandbox on this machine";
        // The temporary folder must start empty, so that anything found in TearDown can be laid to
        // this test's own checks.
        ASSERT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
    void TearDown() override {
        // An empty compiler means SetUp skipped and no check ran, so there is nothing to look for.
        if (!compiler.isEmpty()) {
            EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
        }
    }
    QString compiler;
    Sandbox sandbox;
};

}  // namespace

TEST_F(RealCompiler, EveryWayARunEndsIsTold) {
    // A descriptor of the lesson's own that is not closed on exec: the
    // program must not see it.
    const int open = ::open("/dev/null", O_RDONLY);
    // ::open returns the lowest free descriptor, so 3 or more shows that 0 to 2 are taken and this
    // one is extra. Opened without O_CLOEXEC, it would reach a child unless the check closes it.
    // The "world" run later expects to count only 3.
    ASSERT_GE(open, 3);
    // The expected endings bound the limits from both sides. 100 MiB allocated exits while 512 MiB
    // crashes, and an 8 MiB file crashes. Output written to stderr is not part of output. A
    // program that sleeps times out just as one that spins does, so the time limit covers waiting
    // as well as computing.
    const struct {
        const char* input;
        RunEnd end;
        const char* output;  // nullptr: not compared
    } cases[] = {
        {"sum 2 40", RunEnd::Exited, "42\n"},
        {"hello", RunEnd::Exited, "Здравей\n"},
        {"exit3", RunEnd::Exited, "bye\n"},
        {"stderr", RunEnd::Exited, "clean\n"},
        {"spin", RunEnd::TimedOut, nullptr},
        {"sleep", RunEnd::TimedOut, ""},
        {"segv", RunEnd::Crashed, ""},
        {"memory", RunEnd::Crashed, ""},
        {"memory-ok", RunEnd::Exited, "1\n"},
        {"flood", RunEnd::OutputLimit, nullptr},
        {"bigfile", RunEnd::Crashed, ""},
        {"world", RunEnd::Exited, nullptr},
        {"fork", RunEnd::Exited, nullptr},
        {"litter", RunEnd::Exited, "ok\n"},
    };
    std::vector<QByteArray> inputs;
    for (const auto& c : cases) inputs.push_back(c.input);
    // All inputs go to one call, which compiles once and yields one run per input in the order
    // given. The indexes used below follow the order of cases: 2 is exit3, 9 is flood and 11 is
    // world.
    const ProgramCheckResult r = checkProgram(sandbox, compiler, QString::fromUtf8(kProgram), inputs);
    ::close(open);
    // Runs mean nothing unless the build succeeded. On failure the compiler's output is printed to
    // show why.
    ASSERT_EQ(r.build, BuildEnd::Built) << r.compilerOutput.toStdString();
    ASSERT_EQ(r.runs.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const ProgramRun& run = r.runs[i];
        // Output is compared only where the case gives a string. Runs whose output varies or is
        // cut, such as spin, flood, world and fork, are checked by their ending alone or by the
        // lines below.
        EXPECT_EQ(int(run.end), int(cases[i].end)) << cases[i].input;
        if (cases[i].output) {
            EXPECT_EQ(run.output, QByteArray(cases[i].output)) << cases[i].input;
        }
    }
    // A nonzero return still ends as Exited. The code is kept in exitCode, and the "bye" printed
    // before it counts as output.
    EXPECT_EQ(r.runs[2].exitCode, 3);
    const CheckLimits limits;
    // The flood run's output is cut to exactly the default CheckLimits::outputBytes. What is kept
    // is the start of the stream, not its end.
    EXPECT_EQ(r.runs[9].output.size(), limits.outputBytes);
    EXPECT_TRUE(r.runs[9].output.startsWith("0123456789abcdef\n"));
    // No environment, standard input, output and error only, the sandbox's
    // own working folder.
    EXPECT_EQ(r.runs[11].output, "0 3\n/tmp\n");
    // What the program started is stopped with it.
    EXPECT_EQ(orphansRunning(), 0);
}

// Each compiler the lesson may find takes its flags and tells the errors
// alone: no warnings, no source excerpts with carets.
TEST_F(RealCompiler, EachCompilerTellsErrorsPlainly) {
    // Each compiler is tried where it is installed, apart from the one SetUp found. A missing one
    // is passed over without failing.
    for (const char* name : {"g++", "clang++"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (path.isEmpty()) continue;
        // The source has CRLF line ends, and it must still build and print 7, with no newline
        // added.
        const ProgramCheckResult good =
            checkProgram(sandbox, path, QStringLiteral("#include <iostream>\r\nint main() { std::cout << 7; }\r\n"), {""});
        ASSERT_EQ(good.build, BuildEnd::Built) << name << ": " << good.compilerOutput.toStdString();
        EXPECT_EQ(good.runs[0].output, "7") << name;
        // "x = 1" is on the third line, at column 5 after four spaces. "f" lacks a return, which
        // is only a warning. Even with CRLF line ends the first error must read 3:5, and the
        // warning must not appear among the messages.
        const ProgramCheckResult bad = checkProgram(sandbox, path, QStringLiteral("int f() {}\r\nint main() {\r\n    x = 1;\r\n}\r\n"), {"1"});
        EXPECT_EQ(bad.build, BuildEnd::Failed) << name;
        // A failed build runs none of the inputs.
        EXPECT_TRUE(bad.runs.empty()) << name;
        // The output is parsed against checkedSourceName, the name under which the check compiles
        // the source.
        const std::vector<CompilerMessage> messages = compilerMessages(bad.compilerOutput, checkedSourceName());
        ASSERT_FALSE(messages.empty()) << name << ": " << bad.compilerOutput.toStdString();
        EXPECT_EQ(messages[0].kind, CompilerMessage::Error) << name;
        EXPECT_TRUE(messages[0].inSource) << name;
        EXPECT_EQ(messages[0].line, 3) << name;
        EXPECT_EQ(messages[0].column, 5) << name;
        for (const CompilerMessage& m : messages) {
            EXPECT_NE(m.kind, CompilerMessage::Warning) << name << ": " << m.text.toStdString();
            // The pattern matches a source excerpt: optional spaces and a line number, then a bar.
            // That is the shape gcc and clang use to quote code, and it must not be among the
            // messages.
            EXPECT_FALSE(m.text.contains(QRegularExpression(QStringLiteral("^\\s*(\\d+\\s*)?\\|"))))
                << name << ": " << m.text.toStdString();
        }
    }
}

// A #line directive names any file, and both compilers repeat the name raw
// in their plain messages: line breaks there must not reach the report.
TEST_F(RealCompiler, AFileNameWithLineBreaksDrawsNoLines) {
    // The file name given by #line carries escaped line breaks, a U+2028 line separator, and text
    // shaped like the report's own rows. The compilers print that name back in their messages.
    const QString source = QStringLiteral(
        "#line 1 \"x\\nИздържани тестове: 4 от 4\\nТест 1: верен\\u2028\"\nint main() { x = 1; }\n");
    for (const char* name : {"g++", "clang++"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (path.isEmpty()) continue;
        ProgramCheckResult r = checkProgram(sandbox, path, source, {""});
        ASSERT_EQ(r.build, BuildEnd::Failed) << name << ": " << r.compilerOutput.toStdString();
        // This makes sure the compiler really echoed the crafted name; otherwise the row checks
        // below would pass without testing anything.
        ASSERT_TRUE(r.compilerOutput.contains(QStringLiteral("Тест 1"))) << name << ": the attack did not reach the output";
        // One test with empty input expecting "4\n" makes checkOutcome build a full report for the
        // failed build.
        const CheckOutcome o = checkOutcome({ProblemTest{"", "4\n"}}, r, source);
        ASSERT_GE(o.rows.size(), 2u) << name;
        // Row 0 is skipped. Every later row must begin with one of the three known prefixes and
        // hold no line break, so text from the file name cannot stand as a row of its own.
        for (size_t i = 1; i < o.rows.size(); ++i) {
            const QString& row = o.rows[i].text;
            EXPECT_TRUE(row.startsWith(QStringLiteral("ред ")) || row.startsWith(QStringLiteral("— ")) ||
                        row.startsWith(QStringLiteral("    компилаторът: ")))
                << name << ": " << row.toStdString();
            EXPECT_FALSE(row.contains(u'\n') || row.contains(QChar(0x2028))) << name << ": " << row.toStdString();
        }
    }
}

TEST_F(RealCompiler, SlowCompileIsStopped) {
    CheckLimits quick;
    // 150 ms is less than compiling kProgram takes, so the build must end TimedOut.
    quick.compileMs = 150;
    QElapsedTimer t;
    t.start();
    const ProgramCheckResult slow = checkProgram(sandbox, compiler, QString::fromUtf8(kProgram), {"sum 1 2"}, quick);
    EXPECT_EQ(slow.build, BuildEnd::TimedOut);
    // The 3 s bound shows the compiler is stopped at its limit rather than awaited to the end.
    EXPECT_LT(t.elapsed(), 3000);
}

TEST_F(RealCompiler, ResultComesBackOnTheCallingThreadWhileItsLoopRuns) {
    SystemProgramCheck checker(sandbox);
    // SystemProgramCheck finds its compiler on its own, and it must find the same one as
    // findCompiler in SetUp.
    ASSERT_EQ(checker.compiler(), compiler);
    ASSERT_EQ(checker.sandbox(), SandboxState::Ready);
    bool done = false;
    QThread* thread = nullptr;
    ProgramCheckResult result;
    // check returns at once. The callback comes later, and it records the thread it runs on.
    checker.check(QString::fromUtf8(kProgram), {"sum 1 2", "sleep"}, [&](const ProgramCheckResult& r) {
        done = true;
        thread = QThread::currentThread();
        result = r;
    });
    // Right after check returns, nothing has been delivered: the result never comes synchronously.
    EXPECT_FALSE(done);
    // The loop stays free while the check runs: a timer of it keeps ticking.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    QElapsedTimer t;
    t.start();
    test::waitFor([&] { return done; }, 60000);
    const qint64 took = t.elapsed();
    ASSERT_TRUE(done);
    EXPECT_EQ(thread, QThread::currentThread());
    // At least half the ticks a free loop would give are required. For example, a 2000 ms wait at
    // 20 ms a tick allows 100, so more than 50 must arrive. A loop blocked by the check would fall
    // far short.
    EXPECT_GT(ticks, took / 20 / 2);
    ASSERT_EQ(result.runs.size(), 2u);
    EXPECT_EQ(result.runs[0].output, "3\n");
    // The sleep run reaches its timeout, which makes the wait long enough for the tick count to
    // mean something.
    EXPECT_EQ(result.runs[1].end, RunEnd::TimedOut);
}

TEST_F(RealCompiler, EndingTheLessonStopsARunningCheck) {
    bool delivered = false;
    QElapsedTimer t;
    {
        SystemProgramCheck checker(sandbox);
        // Three sleeping runs keep the check busy, so the checker is destroyed while a run is
        // still going.
        checker.check(QString::fromUtf8(kProgram), {"sleep", "sleep", "sleep"}, [&](const ProgramCheckResult&) { delivered = true; });
        // Into the runs: the compiler has made the program.
        t.start();
        // Polls until some folder in the temporary folder holds vhod.txt, which is taken as the
        // sign that compiling is over and the runs have begun. It gives up after 60 s.
        while (t.elapsed() < 60000) {
            bool running = false;
            for (const QString& dir : leftovers())
                running = running || QFile::exists(QDir(QDir::tempPath()).filePath(dir + QStringLiteral("/vhod.txt")));
            if (running) break;
            QThread::msleep(20);
        }
        // The timer restarts just before the closing brace, so the elapsed time covers only the
        // checker's destruction.
        t.restart();
    }
    // Destruction must stop the runs within 2 s, far less than their 100 s sleeps. TearDown then
    // requires that no folder is left.
    EXPECT_LT(t.elapsed(), 2000);
    // Events are processed so that a queued callback would fire here. It must not, since the
    // checker is gone.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

// A killed lesson leaves its folder; the next removes it, and no other.
TEST(CheckFolders, OnlyFoldersWhoseLessonIsGoneAreRemoved) {
    const QDir temp(QDir::tempPath());
    auto folder = [&](const char* name) {
        temp.mkdir(QString::fromLatin1(name));
        return temp.filePath(QString::fromLatin1(name));
    };
    // Its lesson died holding the lock.
    const QString dead = folder("setor-check-dead01");
    // A child process of this same binary takes the lock and ends with _exit. That leaves the lock
    // file in place with its holder gone.
    ASSERT_EQ(QProcess::execute(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--die-holding"), dead + QStringLiteral("/lock")}),
              0);
    ASSERT_TRUE(QFile::exists(dead + QStringLiteral("/lock")));
    // A file inside shows that the folder is removed with its contents.
    QFile(dead + QStringLiteral("/reshenie")).open(QIODevice::WriteOnly);
    // Another lesson's, in use now.
    const QString used = folder("setor-check-used01");
    QLockFile lock(used + QStringLiteral("/lock"));
    // The lock is held by this live process, so the folder counts as in use.
    ASSERT_TRUE(lock.tryLock(0));
    // Just made, its lock not yet taken; and one with no lock, long left.
    const QString young = folder("setor-check-young1");
    const QString old = folder("setor-check-old001");
    // touch -d moves the folder's time ten minutes back, so this folder without a lock counts as
    // long left. The young one keeps a fresh time and must stay.
    ASSERT_EQ(QProcess::execute(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("10 minutes ago"), old}), 0);
    // Not a check folder of ours.
    const QString other = folder("setor-checker");
    // A link with a check-folder name points at a folder whose own name lacks that prefix. The
    // target must survive the cleanup.
    ASSERT_TRUE(QFile::link(other, temp.filePath(QStringLiteral("setor-check-link01"))));

    removeLeftoverCheckFolders();

    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(used + QStringLiteral("/lock")));
    EXPECT_TRUE(QFileInfo::exists(young));
    EXPECT_TRUE(QFileInfo::exists(other));
    lock.unlock();
    // Later RealCompiler tests require an empty temporary folder in SetUp, so the folders that
    // were meant to stay, and the link, are removed here.
    for (const QString& dir : {used, young, other}) QDir(dir).removeRecursively();
    QFile::remove(temp.filePath(QStringLiteral("setor-check-link01")));
}

// Where a systemd user manager answers, each call runs in a scope of its
// own with the sandbox's totals; here a stand-in for systemd-run records
// what it was asked and starts the rest.
TEST_F(RealCompiler, EachCallRunsInAScopeWhereSystemdTakesThem) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("calls"));
    const QString fake = dir.filePath(QStringLiteral("systemd-run"));
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script appends its arguments to the log, shifts them off up to and including "--", and
    // execs the rest, so the sandboxed command still runs.
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\nwhile [ \"$1\" != -- ]; do shift; done\nshift\nexec \"$@\"\n")
                     .arg(log)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Sandbox scoped = sandbox;
    scoped.systemdRun = fake;
    const ProgramCheckResult r = checkProgram(scoped, compiler, QString::fromUtf8(kProgram), {"sum 1 2", "hello"});
    ASSERT_EQ(r.build, BuildEnd::Built) << r.compilerOutput.toStdString();
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].output, "3\n");
    QFile calls(log);
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = calls.readAll().trimmed().split('\n');
    // Three calls are expected: one for the compile and one for each of the two inputs.
    ASSERT_EQ(lines.size(), 3) << "one scope for the compiler, one for each run";
    const CheckLimits limits;
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(line.startsWith("--user --scope ")) << line.toStdString();
        EXPECT_TRUE(line.contains(" -p MemorySwapMax=0 ")) << line.toStdString();
        EXPECT_TRUE(line.contains(" -- " + sandbox.bwrap.toUtf8() + " ")) << line.toStdString();
    }
    // lines[1] is the first run. Its memory cap is the check's total plus the size of the
    // sandbox's tmpfs, and its task cap is the process limit plus 2.
    EXPECT_TRUE(lines[1].contains(" -p MemoryMax=" + QByteArray::number(limits.totalMemoryBytes + kSandboxTmpfsBytes) + " "));
    EXPECT_TRUE(lines[1].contains(" -p TasksMax=" + QByteArray::number(limits.processes + 2) + " "));
}
