#include "platform/ProgramCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/close_range.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#endif

namespace setor {

namespace {

const QString kSourceName = QStringLiteral("reshenie.cpp");
#ifdef Q_OS_WIN
const QString kProgramName = QStringLiteral("reshenie.exe");
#else
const QString kProgramName = QStringLiteral("reshenie");
#endif
const QString kInputName = QStringLiteral("vhod.txt");

// The compiler may take this much memory: enough for any lesson program, and
// a classroom machine is not driven into swapping by a template that explodes.
constexpr qint64 kCompilerMemory = 1ll << 30;
constexpr qint64 kCompilerFileSize = 64ll << 20;
constexpr qint64 kProgramFileSize = 1ll << 20;

#ifdef Q_OS_UNIX
// Runs in the child between fork and exec: async-signal-safe calls only.
void setLimit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit l{soft, hard};
    setrlimit(resource, &l);
}

// Every descriptor above 2 closes when the program starts. Marking them
// rather than closing them keeps the descriptor through which the process
// launcher reports a failed start.
void closeInheritedFilesOnExec() {
#if defined(Q_OS_LINUX) && defined(__NR_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    if (syscall(__NR_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const int last = int(std::min<rlim_t>(files.rlim_cur, 65536));
    for (int fd = 3; fd < last; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}
#endif

struct ChildLimits {
    int cpuSeconds = 0;  // 0: none
    qint64 memoryBytes = 0;
    qint64 fileBytes = 0;
};

// The process starts from an argument list, in its own process group so
// that whatever it starts can be stopped with it, with no core dump.
void contain(QProcess& process, const ChildLimits& limits) {
#ifdef Q_OS_UNIX
    process.setChildProcessModifier([limits] {
        setpgid(0, 0);
#ifdef Q_OS_LINUX
        // Should the lesson itself be killed, the child goes with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        setLimit(RLIMIT_CORE, 0, 0);
        if (limits.cpuSeconds > 0) setLimit(RLIMIT_CPU, rlim_t(limits.cpuSeconds), rlim_t(limits.cpuSeconds + 1));
        if (limits.memoryBytes > 0) setLimit(RLIMIT_AS, rlim_t(limits.memoryBytes), rlim_t(limits.memoryBytes));
        if (limits.fileBytes > 0) setLimit(RLIMIT_FSIZE, rlim_t(limits.fileBytes), rlim_t(limits.fileBytes));
        closeInheritedFilesOnExec();
    });
#else
    Q_UNUSED(process);
    Q_UNUSED(limits);
#endif
}

// Stops the process and everything it started in its group, also after the
// process itself has ended. pid is the process's, taken when it started.
void stopAll(QProcess& process, qint64 pid) {
#ifdef Q_OS_UNIX
    if (pid > 0) ::kill(-pid_t(pid), SIGKILL);
#else
    Q_UNUSED(pid);
#endif
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

struct Watched {
    QByteArray output;
    bool late = false;
    bool tooMuch = false;
    bool cancelled = false;
};

// Reads the process's output until it ends, passes the output limit, runs
// out of time or the check is cancelled; then stops it and its group.
Watched watch(QProcess& process, int wallMs, qint64 outputBytes, const std::atomic<bool>* cancelled) {
    Watched w;
    const qint64 pid = process.processId();
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        if (cancelled && cancelled->load()) {
            w.cancelled = true;
            break;
        }
        const qint64 left = wallMs - clock.elapsed();
        if (left <= 0) {
            w.late = true;
            break;
        }
        const int slice = int(std::min<qint64>(left, 50));
        if (!process.waitForReadyRead(slice) && process.state() != QProcess::NotRunning)
            process.waitForFinished(slice);  // output closed, still running
        w.output += process.readAllStandardOutput();
        if (w.output.size() > outputBytes) {
            w.tooMuch = true;
            break;
        }
    }
    stopAll(process, pid);
    w.output += process.readAllStandardOutput();
    if (w.output.size() > outputBytes) {
        w.tooMuch = true;
        w.output.truncate(int(outputBytes));
    }
    return w;
}

// A folder the program made unreadable is opened again before removal, so
// that nothing stays behind.
void makeRemovable(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString dir = it.next();
        if (!QFileInfo(dir).isSymLink()) makeRemovable(dir);
    }
}

class WorkFolder {
public:
    WorkFolder() : m_dir(QDir(QDir::tempPath()).filePath(QStringLiteral("setor-check-XXXXXX"))) {
        m_dir.setAutoRemove(false);
    }
    ~WorkFolder() {
        if (!m_dir.isValid()) return;
        makeRemovable(m_dir.path());
        m_dir.remove();
    }
    bool valid() const { return m_dir.isValid(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// What the compiler needs to find its own parts, and nothing else.
QProcessEnvironment compilerEnvironment(const QString& folder) {
    const QProcessEnvironment parent = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), parent.value(QStringLiteral("PATH")));
#ifdef Q_OS_WIN
    env.insert(QStringLiteral("SystemRoot"), parent.value(QStringLiteral("SystemRoot")));
    env.insert(QStringLiteral("TEMP"), QDir::toNativeSeparators(folder));
    env.insert(QStringLiteral("TMP"), QDir::toNativeSeparators(folder));
#else
    env.insert(QStringLiteral("TMPDIR"), folder);
    // Plain messages: no translated quotes, no colours.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
#endif
    return env;
}

ProgramCheckResult compile(const QString& compiler, const WorkFolder& folder, const CheckLimits& limits,
                           const std::atomic<bool>* cancelled) {
    ProgramCheckResult result;
    QProcess cc;
    cc.setWorkingDirectory(folder.path());
    cc.setProcessEnvironment(compilerEnvironment(folder.path()));
    cc.setProcessChannelMode(QProcess::MergedChannels);
    cc.setStandardInputFile(QProcess::nullDevice());
    contain(cc, {0, kCompilerMemory, kCompilerFileSize});
    cc.start(compiler, compilerFlags(compiler) << QStringLiteral("-o") << kProgramName << kSourceName);
    if (!cc.waitForStarted(limits.compileMs)) {
        result.build = BuildEnd::NoCompiler;
        return result;
    }
    const Watched w = watch(cc, limits.compileMs, limits.outputBytes, cancelled);
    result.compilerOutput = QString::fromUtf8(w.output);
    if (w.late) result.build = BuildEnd::TimedOut;
    else if (w.cancelled || cc.exitStatus() != QProcess::NormalExit || cc.exitCode() != 0 ||
             !QFileInfo::exists(folder.path(kProgramName)))
        result.build = BuildEnd::Failed;
    return result;
}

// Runs the built program on one input. When it cannot, failure says why.
ProgramRun run(const WorkFolder& folder, const QByteArray& input, const CheckLimits& limits,
               const std::atomic<bool>* cancelled, BuildEnd* failure) {
    ProgramRun r;
    if (!writeFile(folder.path(kInputName), input)) {
        *failure = BuildEnd::NoWorkFolder;
        return r;
    }
    QProcess p;
    p.setWorkingDirectory(folder.path());
    p.setProcessEnvironment(QProcessEnvironment());  // nothing inherited
    p.setStandardInputFile(folder.path(kInputName));
    p.setStandardErrorFile(QProcess::nullDevice());
    contain(p, {limits.cpuSeconds, limits.memoryBytes, kProgramFileSize});
    p.start(folder.path(kProgramName), {});
    if (!p.waitForStarted(limits.wallMs)) {
        *failure = BuildEnd::CannotRun;
        return r;
    }
    const Watched w = watch(p, limits.wallMs, limits.outputBytes, cancelled);
    r.output = w.output;
    r.exitCode = p.exitCode();
    if (w.late) {
        r.end = RunEnd::TimedOut;
    } else if (w.tooMuch) {
        r.end = RunEnd::OutputLimit;
    } else if (w.cancelled) {
        r.end = RunEnd::Crashed;
    } else if (p.exitStatus() == QProcess::CrashExit) {
#ifdef Q_OS_UNIX
        // The processor-time limit sends SIGXCPU, and SIGKILL past its hard value.
        r.end = (r.exitCode == SIGXCPU || r.exitCode == SIGKILL) ? RunEnd::TimedOut : RunEnd::Crashed;
#else
        r.end = RunEnd::Crashed;
#endif
    }
    return r;
}

}  // namespace

QStringList compilerFlags(const QString& compiler) {
    // -O2 as contest judges use it: a pupil's correct program is not failed
    // for being slow unoptimised. -w and no source excerpts: the pupil is
    // told the errors themselves, in a message box without a fixed-width
    // font. -pipe keeps the compiler's own temporary files out of the folder.
    const bool clang = QFileInfo(compiler).fileName().contains(QLatin1String("clang"));
    return {QStringLiteral("-std=c++17"), QStringLiteral("-O2"), QStringLiteral("-w"),
            clang ? QStringLiteral("-fno-caret-diagnostics") : QStringLiteral("-fno-diagnostics-show-caret"),
            QStringLiteral("-pipe")};
}

QString findCompiler() {
#ifdef Q_OS_WIN
    const QDir beside(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("mingw64/bin/g++.exe"), QStringLiteral("mingw32/bin/g++.exe"),
                                     QStringLiteral("g++.exe")})
        if (QFileInfo(beside.filePath(candidate)).isExecutable()) return beside.filePath(candidate);
#endif
    for (const QString& name : {QStringLiteral("g++"), QStringLiteral("clang++")}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) return path;
    }
    return QString();
}

ProgramCheckResult checkProgram(const QString& compiler, const QString& source, const std::vector<QByteArray>& inputs,
                                const CheckLimits& limits, const std::atomic<bool>* cancelled) {
    ProgramCheckResult result;
    if (compiler.isEmpty()) {
        result.build = BuildEnd::NoCompiler;
        return result;
    }
    const WorkFolder folder;
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!folder.valid() || !writeFile(folder.path(kSourceName), text.toUtf8())) {
        result.build = BuildEnd::NoWorkFolder;
        return result;
    }
    result = compile(compiler, folder, limits, cancelled);
    if (result.build != BuildEnd::Built) return result;
    for (const QByteArray& input : inputs) {
        if (cancelled && cancelled->load()) break;
        BuildEnd failure = BuildEnd::Built;
        result.runs.push_back(run(folder, input, limits, cancelled, &failure));
        if (failure != BuildEnd::Built) {
            result.build = failure;
            result.runs.clear();
            break;
        }
    }
    return result;
}

SystemProgramCheck::~SystemProgramCheck() {
    m_cancelled = true;
    if (m_worker.joinable()) m_worker.join();
}

QString SystemProgramCheck::compiler() {
    if (!m_compiler) m_compiler = findCompiler();
    return *m_compiler;
}

void SystemProgramCheck::check(const QString& source, const std::vector<QByteArray>& inputs,
                               std::function<void(const ProgramCheckResult&)> finished) {
    // The previous check has handed its result back: its thread is ending.
    if (m_worker.joinable()) m_worker.join();
    m_worker = std::thread([this, compiler = compiler(), source, inputs, finished = std::move(finished)] {
        const ProgramCheckResult result = checkProgram(compiler, source, inputs, {}, &m_cancelled);
        if (m_cancelled) return;
        QMetaObject::invokeMethod(
            &m_receiver, [finished, result] { finished(result); }, Qt::QueuedConnection);
    });
}

}  // namespace setor
