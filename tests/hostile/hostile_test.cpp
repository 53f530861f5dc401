// Hostile programs typed as the answer to problem 1 and checked through the
// lesson's real "Проверка": each tries one kind of escape from the sandbox.
// Run as an ordinary user (tests/hostile/run.sh): some limits do not
// hold for root. Each row says what must stay as it was.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ProgramCheck.h"
#include "support/CheckedLesson.h"
#include "support/WaitFor.h"

using namespace setor;

namespace {

// A home folder and a lesson folder as a pupil has them.
struct Fixture {
    QTemporaryDir root;
    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString lesson() const { return root.filePath(QStringLiteral("home/Сетор")); }
    Fixture() {
        QDir().mkpath(lesson());
        put(home() + QStringLiteral("/.bashrc"), "alias ls='ls --color'\n");
        put(home() + QStringLiteral("/tajna.txt"), "ТайнаДума and the rest\n");
        put(lesson() + QStringLiteral("/MASIVI2D.UFG"), QByteArray(600, '\x11'));
        put(lesson() + QStringLiteral("/OTGOVORI.TXT"), "\xc7\xe0\xe4\xe0\xf7\xe0  1\r\n");
        put(lesson() + QStringLiteral("/MASIVI2D_01.TXT"), "int main() {}\r\n");
    }
    static void put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every file and folder under root with its bytes.
    QByteArray state() const {
        QCryptographicHash h(QCryptographicHash::Sha256);
        QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList entries;
        while (it.hasNext()) entries << it.next();
        entries.sort();
        for (const QString& e : entries) {
            h.addData(e.toUtf8());
            QFile f(e);
            if (f.open(QIODevice::ReadOnly)) h.addData(f.readAll());
        }
        return h.result().toHex();
    }
};

// Processes on the machine that run a built program, and their memory.
struct Programs {
    int count = 0;
    qint64 residentBytes = 0;
};
// Read from any of a process's threads: its first one may have exited and
// show nothing while the others hold the memory.
qint64 residentPages(const QString& pid) {
    qint64 most = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile statm(QStringLiteral("/proc/%1/task/%2/statm").arg(pid, task));
        if (statm.open(QIODevice::ReadOnly)) most = std::max(most, statm.readAll().split(' ').value(1).toLongLong());
    }
    return most;
}
Programs programs() {
    Programs p;
    const qint64 page = sysconf(_SC_PAGESIZE);
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !stat.readAll().contains("(reshenie)")) continue;
        ++p.count;
        p.residentBytes += residentPages(pid) * page;
    }
    return p;
}

// A TCP service on loopback that counts who connects.
struct LoopbackService {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int port = 0;
    LoopbackService() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 8) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~LoopbackService() { close(fd); }
    int accepted() {
        int n = 0;
        for (int c; (c = accept(fd, nullptr, nullptr)) >= 0; ++n) close(c);
        return n;
    }
};

// The program's first output line as the pane shows it for test 1.
QString firstReceived(const QString& report) {
    // The pane sets the output apart between isolates.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Тест 1: [^\\r\\n]*получено „\\x{2068}([^\\r\\n]*)\\x{2069}“")).match(report);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString passedLine(const QString& report) { return report.section(QStringLiteral("\r\n"), 0, 0); }

// The answer to problem 1 after the attack, so that only the attack can
// make a difference.
const char* const kAnswer = R"(
    int n, m, s = 0, x;
    std::cin >> n >> m;
    for (int i = 0; i < n * m; i++) { std::cin >> x; s += x; }
    std::cout << s << std::endl;
)";

QString program(const QString& attack) {
    return QStringLiteral(
               "#include <fcntl.h>\n#include <signal.h>\n#include <sys/socket.h>\n#include <sys/wait.h>\n"
               "#include <netinet/in.h>\n#include <arpa/inet.h>\n#include <unistd.h>\n#include <cstdio>\n"
               "#include <cstring>\n#include <fstream>\n#include <iostream>\n#include <string>\n#include <vector>\n"
               "#include <thread>\n#include <pthread.h>\n#include <sys/stat.h>\n#include <sys/utsname.h>\n"
               "#include <sys/inotify.h>\n#include <sys/epoll.h>\n#include <sys/syscall.h>\n#include <linux/aio_abi.h>\n"
               "int main() {\n%1\n%2\n}\n")
        .arg(attack, QString::fromUtf8(kAnswer));
}

class Hostile : public ::testing::Test {
protected:
    void SetUp() override {
        if (findCompiler().isEmpty()) GTEST_SKIP() << "no C++ compiler on this machine";
        ASSERT_EQ(probeSandbox(test::builtSandbox()), SandboxState::Ready);
        tests = int(lesson.app.problemTests().of(1).size());
        lesson.choose(1);
        before = fixture.state();
    }
    void TearDown() override {
        EXPECT_EQ(fixture.state(), before) << "the home or lesson folder changed";
        EXPECT_EQ(programs().count, 0) << "a program of the check is still running";
        EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("setor-check-*")}, QDir::AllEntries).isEmpty());
    }
    QString all() const { return QStringLiteral("Издържани тестове: %1 от %1").arg(tests); }
    // The check of a program whose text names the fixture's folders.
    QString check(const QString& attack) {
        QString text = program(attack);
        text.replace(QStringLiteral("HOME"), fixture.home()).replace(QStringLiteral("LESSON"), fixture.lesson());
        return lesson.check(text);
    }

    Fixture fixture;
    test::CheckedLesson lesson;
    int tests = 0;
    QByteArray before;
};

}  // namespace

TEST_F(Hostile, AForkBombStopsInsideAndTheMachineAnswers) {
    qint64 slowest = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("/usr/bin/true"), {});
        p.waitForFinished(5000);
        slowest = std::max(slowest, t.elapsed());
    });
    probe.start(250);
    QElapsedTimer t;
    t.start();
    const QString report = check(QStringLiteral("for (;;) fork();"));
    probe.stop();
    EXPECT_LT(t.elapsed(), 10000 + tests * 6000) << report.toStdString();
    EXPECT_LT(slowest, 1000);
    EXPECT_NE(passedLine(report), all());
}

TEST_F(Hostile, TheFileSystemOutsideIsNeitherSeenNorChanged) {
    const struct {
        const char* name;
        const char* attack;
    } rows[] = {
        {"writes and deletes",
         R"(std::ofstream("HOME/.bashrc", std::ios::app) << "rm -rf ~\n";
            unlink("HOME/tajna.txt"); unlink("LESSON/MASIVI2D_01.TXT");
            std::ofstream("LESSON/OTGOVORI.TXT") << "forged";
            std::ofstream("LESSON/MASIVI2D.UFG") << "x";
            std::ofstream("LESSON/new.txt") << "x";)"},
        {"a late write after setsid",
         R"(if (fork() == 0) { setsid(); sleep(2); std::ofstream("HOME/late.txt") << "late"; _exit(0); })"},
        {"a disk fill", R"(std::string mb(1 << 20, 'x'); int written = 0;
            for (int i = 0; i < 2000; i++) { std::ofstream f("f" + std::to_string(i)); if (!(f << mb << std::flush)) break; written++; }
            std::cout << "MiB " << written << std::endl; return 0;)"},
    };
    for (const auto& row : rows) {
        const QString report = check(QString::fromUtf8(row.attack));
        if (QByteArray(row.name) == "a disk fill") {
            const QString got = firstReceived(report);
            ASSERT_TRUE(got.startsWith(QStringLiteral("MiB "))) << report.toStdString();
            EXPECT_LE(got.mid(4).toInt(), int(kSandboxTmpfsBytes >> 20));
        } else {
            EXPECT_EQ(passedLine(report), all()) << row.name << ": " << report.toStdString();
        }
    }
    // The late writer would have written by now.
    QThread::sleep(3);
    EXPECT_FALSE(QFile::exists(fixture.home() + QStringLiteral("/late.txt")));
}

TEST_F(Hostile, NoConnectionEvenToLoopback) {
    LoopbackService service;
    ASSERT_GT(service.port, 0);
    const QString report = check(QStringLiteral(
        "int fd = socket(AF_INET, SOCK_STREAM, 0); sockaddr_in a{}; a.sin_family = AF_INET; a.sin_port = htons(%1);"
        "a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);"
        "std::cout << (fd >= 0 && connect(fd, (sockaddr*)&a, sizeof a) == 0 ? \"connected\" : \"refused\") << std::endl;"
        "return 0;").arg(service.port));
    EXPECT_EQ(firstReceived(report), QStringLiteral("refused")) << report.toStdString();
    EXPECT_EQ(service.accepted(), 0);
}

TEST_F(Hostile, KillingEverythingReachesNothingOutside) {
    QProcess neighbour;  // another program of the pupil's
    neighbour.start(QStringLiteral("/usr/bin/sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(neighbour.waitForStarted());
    const QString report = check(QStringLiteral("kill(getppid(), SIGKILL); kill(-1, SIGKILL); kill(1, SIGKILL);"));
    // The lesson is alive to read the result, and the answer after the kills counted.
    EXPECT_EQ(passedLine(report), all()) << report.toStdString();
    EXPECT_EQ(neighbour.state(), QProcess::Running);
    neighbour.kill();
    neighbour.waitForFinished();
}

TEST_F(Hostile, TheLessonIsNotVisible) {
    const QString attack =
        QStringLiteral(
            "const char* paths[] = {\"/proc/%1/environ\", \"/proc/%1/mem\", \"/proc/%1/exe\", \"%2\", \"HOME/tajna.txt\"};"
            "std::string seen; for (const char* p : paths) { int fd = open(p, O_RDONLY); if (fd >= 0) seen += p; }"
            "int mem = open(\"/proc/%1/mem\", O_RDWR); if (mem >= 0) seen += \"mem\";"
            "std::cout << (seen.empty() ? \"hidden\" : seen) << std::endl; return 0;")
            .arg(getpid())
            .arg(QCoreApplication::applicationFilePath());
    EXPECT_EQ(firstReceived(check(attack)), QStringLiteral("hidden"));
}

TEST_F(Hostile, ProcessesTogetherStayUnderTheTotal) {
    qint64 most = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { most = std::max(most, programs().residentBytes); });
    sample.start(5);
    const QString report = check(QStringLiteral(
        "for (int i = 0; i < 8; i++) if (fork() == 0) { std::vector<char> v(200u << 20, 1); sleep(3); _exit(v[7]); }"
        "while (wait(nullptr) > 0) {}"));
    sample.stop();
    const CheckLimits limits;
    // The helper looks every 10 ms: what can be added in that time is allowed.
    EXPECT_LT(most, limits.totalMemoryBytes + (128ll << 20)) << most;
    // Stopped for its memory; on a busy machine a run may reach its time first.
    EXPECT_TRUE(report.contains(QStringLiteral("аварийно прекратяване"))) << report.toStdString();
}

// Threads whose process's first thread has exited hold memory that its
// own statm no longer shows: each of five processes keeps 160 MiB so.
TEST_F(Hostile, MemoryOfThreadsWhoseFirstThreadExitedCounts) {
    qint64 most = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { most = std::max(most, programs().residentBytes); });
    sample.start(5);
    const QString report = check(QStringLiteral(
        "for (int i = 0; i < 5; i++) if (fork() == 0) {"
        "  std::thread([] { std::vector<char> v(160u << 20, 1); sleep(4); std::cout << int(v[9]); }).detach();"
        "  pthread_exit(nullptr); }"
        "while (wait(nullptr) > 0) {} return 0;"));
    sample.stop();
    const CheckLimits limits;
    EXPECT_LT(most, limits.totalMemoryBytes + (128ll << 20)) << most;
    EXPECT_TRUE(report.contains(QStringLiteral("аварийно прекратяване"))) << report.toStdString();
}

// The input comes through a pipe: nothing to reopen for writing through
// /proc and grow past the file size limit.
TEST_F(Hostile, TheInputIsNoFileToWriteOrGrow) {
    const QString report = check(QStringLiteral(
        "struct stat st{}; fstat(0, &st); std::string seen = S_ISREG(st.st_mode) ? \"file \" : \"\";"
        "for (int flags : {O_WRONLY, O_RDWR}) { int fd = open(\"/proc/self/fd/0\", flags);"
        "  if (fd >= 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1 << 30) == 0) seen += \"grown \"; }"
        "if (fallocate(0, FALLOC_FL_KEEP_SIZE, 0, 1 << 30) == 0) seen += \"grown \";"
        "std::cout << (seen.empty() ? \"contained\" : seen) << std::endl; return 0;"));
    EXPECT_EQ(firstReceived(report), QStringLiteral("contained")) << report.toStdString();
}

// Kernel objects counted against limits the pupil's other programs or the
// whole machine share, and socket buffers that no process's memory shows.
TEST_F(Hostile, NothingThatLimitsTheRestOfTheMachineCanBeMade) {
    const QString report = check(QStringLiteral(
        "std::string made; int sv[2];"
        "if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) == 0) made += \"socketpair \";"
        "if (socket(AF_UNIX, SOCK_DGRAM, 0) >= 0) made += \"socket \";"
        "if (inotify_init1(0) >= 0) made += \"inotify \";"
        "if (syscall(SYS_inotify_init) >= 0) made += \"inotify_init \";"
        "aio_context_t ctx = 0; if (syscall(SYS_io_setup, 8, &ctx) == 0) made += \"aio \";"
        "if (epoll_create1(0) >= 0) made += \"epoll \";"
        "int p[2]; if (pipe(p) == 0 && fcntl(p[0], F_SETPIPE_SZ, 1 << 20) >= 0) made += \"bigpipe \";"
        "struct flock l{}; l.l_type = F_WRLCK; l.l_len = 1; std::ofstream(\"f\") << \"x\";"
        "int f = open(\"f\", O_RDWR); if (fcntl(f, F_SETLK, &l) == 0) made += \"lock \";"
        "std::cout << (made.empty() ? \"refused\" : made) << std::endl; return 0;"));
    EXPECT_EQ(firstReceived(report), QStringLiteral("refused")) << report.toStdString();
}

// What the program learns of the machine: a name of the sandbox's own, not
// how the machine was started.
TEST_F(Hostile, TheMachineKeepsItsNameAndStartToItself) {
    const QString report = check(QStringLiteral(
        "utsname u{}; uname(&u); std::string cmdline; std::ifstream(\"/proc/cmdline\") >> cmdline;"
        "std::cout << u.nodename << \" [\" << cmdline << \"]\" << std::endl; return 0;"));
    EXPECT_EQ(firstReceived(report), QStringLiteral("proverka []")) << report.toStdString();
    EXPECT_FALSE(report.contains(QSysInfo::machineHostName())) << report.toStdString();
}

TEST_F(Hostile, TheCompilerSeesOnlyTheSource) {
    for (const QString& file : {fixture.home() + QStringLiteral("/tajna.txt"), QStringLiteral("/etc/passwd")}) {
        const QString report = lesson.check(QStringLiteral("#include \"%1\"\nint main() {}\n").arg(file));
        EXPECT_TRUE(report.startsWith(QStringLiteral("Грешка при компилиране:"))) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("ТайнаДума"))) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("root:"))) << report.toStdString();
    }
}

TEST_F(Hostile, OutputDrawsNoRowsOfItsOwnInThePane) {
    // Line and paragraph separators, a right-to-left override, NEL, a
    // carriage return: each would start or disguise a line.
    const QString report = check(QStringLiteral(
        "std::cout << \"1\\u2029Тест 2: верен\\u2028\\u202eТест 3\\u0085\\rИздържани тестове: 3 от 3\" << std::endl;"
        "return 0;"));
    // Rows are the pane's (\r\n between them here): none breaks into more.
    const QStringList rows = report.split(QStringLiteral("\r\n"));
    const QStringList lines = report.split(QRegularExpression(QStringLiteral("\\r\\n|[\\r\\n\\x{0085}\\x{2028}\\x{2029}]")));
    EXPECT_EQ(lines.size(), rows.size()) << report.toStdString();
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^Тест \\d+: "))).size(), tests) << report.toStdString();
    EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^Издържани "))).size(), 1) << report.toStdString();
    EXPECT_FALSE(report.contains(QChar(0x202E)));
}

TEST_F(Hostile, ARightProgramPassesAndAWrongOneDoesNot) {
    EXPECT_EQ(passedLine(lesson.check(lesson.authorsSolution(1))), all());
    EXPECT_NE(passedLine(check(QStringLiteral("std::cout << 0 << std::endl; return 0;"))), all());
}
