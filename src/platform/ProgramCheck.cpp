#include "platform/ProgramCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "platform/PrecompiledHeaders.h"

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

const QString kSourceName = checkedSourceName();
const QString kProgramName = QStringLiteral("reshenie");
const QString kLockName = QStringLiteral("lock");
const QString kFolderPrefix = QStringLiteral("setor-check-");
// Inside the sandbox: the compiler works in /tmp, the program lies apart.
const QString kSourceInside = QStringLiteral("/tmp/reshenie.cpp");
const QString kBuiltInside = QStringLiteral("/tmp/reshenie");
const QString kProgramInside = QStringLiteral("/setor/reshenie");

// The compiler may take this much memory, all its processes together:
// enough for any lesson program, and a classroom machine is not driven
// into swapping by a template that explodes.
constexpr qint64 kCompilerMemory = 1ll << 30;
constexpr qint64 kCompilerFileSize = 64ll << 20;
constexpr int kCompilerProcesses = 32;
constexpr qint64 kProgramFileSize = 1ll << 20;
constexpr int kProgramFiles = 64;
// What the compiler says is kept up to this much, and its last line always.
constexpr qint64 kErrorsKept = 64ll << 10;
// Folders this young may still be getting their lock.
constexpr qint64 kFolderGraceSeconds = 60;
// The lesson's first screen comes before the check's preparations.
constexpr int kSetupDelayMs = 3000;

#ifdef Q_OS_UNIX
// Every descriptor above 2 closes when bwrap starts. Marking them rather
// than closing them keeps the descriptor through which the process launcher
// reports a failed start.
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

// bwrap (or systemd-run, which becomes bwrap) in its own process group,
// without core dumps, and gone with the lesson: the sandbox goes with
// bwrap. Runs between fork and exec.
void contain(QProcess& process) {
#ifdef Q_OS_UNIX
    process.setChildProcessModifier([] {
        setpgid(0, 0);
#ifdef Q_OS_LINUX
        prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        closeInheritedFilesOnExec();
    });
#else
    Q_UNUSED(process);
#endif
}

#ifdef Q_OS_LINUX
// The sandbox's first process, a child of bwrap: killed from outside, it
// takes everything in the sandbox with it.
void killChildren(qint64 pid) {
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& child : children.readAll().split(' '))
        if (const qint64 c = child.trimmed().toLongLong(); c > 0) ::kill(pid_t(c), SIGKILL);
}
#endif

// Stops the sandbox and bwrap, also after bwrap itself has ended. bwrap
// ends once everything in the sandbox has gone.
void stopAll(QProcess& process, qint64 pid) {
#ifdef Q_OS_LINUX
    // Again and again: stopped just after its start, bwrap may not have
    // made the sandbox yet, and would make it after one look.
    QElapsedTimer waited;
    waited.start();
    while (pid > 0 && process.state() != QProcess::NotRunning && waited.elapsed() < 2000) {
        killChildren(pid);
        process.waitForFinished(20);
    }
#endif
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
    QByteArray errors;
    bool late = false;
    bool tooMuch = false;
    bool cancelled = false;
};

// Standard error is kept from its start and, past the limit, its end: the
// helper's last line is always there.
void keepErrors(QByteArray& kept, const QByteArray& more) {
    kept += more;
    if (kept.size() > 2 * kErrorsKept) kept = kept.left(kErrorsKept) + "\n" + kept.right(kErrorsKept / 16);
}

// Reads the process's output until it ends, passes the output limit, runs
// out of time or the check is cancelled; then stops it.
Watched watch(QProcess& process, int wallMs, qint64 outputBytes, const std::atomic<bool>* cancelled) {
    Watched w;
    const qint64 pid = process.processId();
    QElapsedTimer clock;
    clock.start();
    auto readAll = [&] {
        w.output += process.readAllStandardOutput();
        keepErrors(w.errors, process.readAllStandardError());
    };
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
        readAll();
        if (w.output.size() > outputBytes) {
            w.tooMuch = true;
            break;
        }
    }
    stopAll(process, pid);
    readAll();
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

void removeFolder(const QString& path) {
    makeRemovable(path);
    QDir(path).removeRecursively();
}

// The lesson's private folder of one check: the source and the built
// program. Its lock says the lesson is still using it.
class WorkFolder {
public:
    WorkFolder()
        : m_dir(QDir(QDir::tempPath()).filePath(kFolderPrefix + QStringLiteral("XXXXXX"))),
          m_lock(m_dir.filePath(kLockName)) {
        m_dir.setAutoRemove(false);
        m_lock.setStaleLockTime(0);
        m_locked = m_dir.isValid() && m_lock.tryLock(0);
    }
    ~WorkFolder() {
        if (!m_dir.isValid()) return;
        m_lock.unlock();
        removeFolder(m_dir.path());
    }
    bool valid() const { return m_locked; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QLockFile m_lock;
    bool m_locked = false;
};

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.setPermissions(permissions) &&
           f.write(bytes) == bytes.size() && f.flush();
}

// Starts one call of the sandbox.
bool startIn(QProcess& process, const Sandbox& sandbox, const SandboxCall& call, int ms) {
    contain(process);
    const auto [program, arguments] = sandboxCommand(sandbox, call);
    process.start(program, arguments);
    return process.waitForStarted(ms);
}

ProgramCheckResult compile(const Sandbox& sandbox, const QString& compiler, const WorkFolder& folder,
                           const CheckLimits& limits, const std::atomic<bool>* cancelled, const QString& headers) {
    ProgramCheckResult result;
    SandboxCall call;
    call.streams = SandboxCall::Compiler;
    call.send = kBuiltInside;
    call.files = {{folder.path(kSourceName), kSourceInside}};
    call.limits.memoryBytes = kCompilerMemory;
    call.limits.totalMemoryBytes = kCompilerMemory;
    call.limits.fileBytes = kCompilerFileSize;
    call.limits.processes = kCompilerProcesses;
    call.command = QStringList{compiler} + compilerFlags(compiler) << QStringLiteral("-o") << kProgramName << kSourceName;
    if (!headers.isEmpty()) PrecompiledHeaders().use(call, headers);
    QProcess cc;
    cc.setStandardInputFile(QProcess::nullDevice());
    if (!startIn(cc, sandbox, call, limits.compileMs)) {
        result.build = BuildEnd::NoSandbox;
        return result;
    }
    const Watched w = watch(cc, limits.compileMs, kCompilerFileSize, cancelled);
    const SandboxEnd end = sandboxEnd(w.errors);
    result.compilerOutput = QString::fromUtf8(withoutSandboxEnd(w.errors));
    if (w.late) result.build = BuildEnd::TimedOut;
    else if (end.kind == SandboxEnd::None && !w.cancelled) result.build = BuildEnd::NoSandbox;
    else if (end.kind == SandboxEnd::Failed && end.reason.startsWith(compiler)) result.build = BuildEnd::NoCompiler;
    else if (w.cancelled || w.tooMuch || end.kind != SandboxEnd::Exited || end.value != 0 || w.output.isEmpty())
        result.build = BuildEnd::Failed;
    else if (!writeFile(folder.path(kProgramName), w.output, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        result.build = BuildEnd::NoWorkFolder;
    return result;
}

// Runs the built program on one input. When it cannot, failure says why.
ProgramRun run(const Sandbox& sandbox, const WorkFolder& folder, const QByteArray& input, const CheckLimits& limits,
               const std::atomic<bool>* cancelled, BuildEnd* failure) {
    ProgramRun r;
    SandboxCall call;
    call.files = {{folder.path(kProgramName), kProgramInside}};
    call.limits = {limits.cpuSeconds, limits.memoryBytes, limits.totalMemoryBytes, kProgramFileSize, kProgramFiles,
                   limits.processes};
    call.command = {kProgramInside};
    // The input comes through a pipe: a file would be the program's to
    // reopen for writing through /proc/self/fd/0 and to grow without limit.
    QProcess p;
    if (!startIn(p, sandbox, call, limits.wallMs)) {
        *failure = BuildEnd::NoSandbox;
        return r;
    }
    p.write(input);
    p.closeWriteChannel();
    const Watched w = watch(p, limits.wallMs, limits.outputBytes, cancelled);
    const SandboxEnd end = sandboxEnd(w.errors);
    r.output = w.output;
    if (w.late) {
        r.end = RunEnd::TimedOut;
    } else if (w.tooMuch) {
        r.end = RunEnd::OutputLimit;
    } else if (w.cancelled) {
        r.end = RunEnd::Crashed;
    } else {
        switch (end.kind) {
        case SandboxEnd::Exited: r.exitCode = end.value; break;
#ifdef Q_OS_UNIX
        case SandboxEnd::Signal:
            // The processor-time limit sends SIGXCPU, and SIGKILL past its hard value.
            r.end = (end.value == SIGXCPU || end.value == SIGKILL) ? RunEnd::TimedOut : RunEnd::Crashed;
            break;
#endif
        case SandboxEnd::Failed: *failure = BuildEnd::CannotRun; break;
        case SandboxEnd::None:
            // The sandbox never came up, or went down with no word.
            if (w.errors.startsWith("bwrap:")) *failure = BuildEnd::NoSandbox;
            r.end = RunEnd::Crashed;
            break;
        default: r.end = RunEnd::Crashed; break;
        }
    }
    return r;
}

}  // namespace

QStringList compilerFlags(const QString& compiler) {
    // -O2 as contest judges use it: a pupil's correct program is not failed
    // for being slow unoptimised. -w: the pupil is told the errors alone.
    // g++ writes its messages as JSON, in which nothing a program's text
    // puts into a file name or a message can start a line of its own;
    // clang++ has no such form, and is told to leave out source excerpts.
    // -pipe keeps the compiler's own temporary files out of the tmpfs.
    const bool clang = QFileInfo(compiler).fileName().contains(QLatin1String("clang"));
    return {QStringLiteral("-std=c++17"), QStringLiteral("-O2"), QStringLiteral("-w"),
            clang ? QStringLiteral("-fno-caret-diagnostics") : QStringLiteral("-fdiagnostics-format=json"),
            QStringLiteral("-pipe")};
}

QString findCompiler() {
    for (const QString& name : {QStringLiteral("g++"), QStringLiteral("clang++")}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty()) continue;
#ifdef Q_OS_LINUX
        if (!QFileInfo(path).canonicalFilePath().startsWith(QStringLiteral("/usr/"))) continue;
#endif
        return path;
    }
    return QString();
}

bool runSandboxCall(const Sandbox& sandbox, const SandboxCall& call, int ms, const std::atomic<bool>* cancelled) {
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    if (!startIn(p, sandbox, call, ms)) return false;
    const Watched w = watch(p, ms, kCompilerFileSize, cancelled);
    const SandboxEnd end = sandboxEnd(w.errors);
    return !w.late && !w.cancelled && end.kind == SandboxEnd::Exited && end.value == 0;
}

ProgramCheckResult checkProgram(const Sandbox& sandbox, const QString& compiler, const QString& source,
                                const std::vector<QByteArray>& inputs, const CheckLimits& limits,
                                const std::atomic<bool>* cancelled) {
    ProgramCheckResult result;
    if (compiler.isEmpty()) {
        result.build = BuildEnd::NoCompiler;
        return result;
    }
    if (sandbox.bwrap.isEmpty() || sandbox.helper.isEmpty()) {
        result.build = BuildEnd::NoSandbox;
        return result;
    }
    const WorkFolder folder;
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!folder.valid() || !writeFile(folder.path(kSourceName), text.toUtf8(), QFile::ReadOwner | QFile::WriteOwner)) {
        result.build = BuildEnd::NoWorkFolder;
        return result;
    }
    const QString headers = PrecompiledHeaders().folder(compiler);
    result = compile(sandbox, compiler, folder, limits, cancelled, headers);
    // Headers that do not fit are passed over by the compiler; ones it cannot read, not.
    if (!headers.isEmpty() && result.build == BuildEnd::Failed && PrecompiledHeaders::failedOnThem(result.compilerOutput))
        result = compile(sandbox, compiler, folder, limits, cancelled, QString());
    if (result.build != BuildEnd::Built) return result;
    for (const QByteArray& input : inputs) {
        if (cancelled && cancelled->load()) break;
        BuildEnd failure = BuildEnd::Built;
        result.runs.push_back(run(sandbox, folder, input, limits, cancelled, &failure));
        if (failure != BuildEnd::Built) {
            result.build = failure;
            result.runs.clear();
            break;
        }
    }
    return result;
}

void removeLeftoverCheckFolders() {
    const QDir temp(QDir::tempPath());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& dir : temp.entryInfoList({kFolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (dir.isSymLink()) continue;
#ifdef Q_OS_UNIX
        if (dir.ownerId() != getuid()) continue;
#endif
        const QString lockPath = QDir(dir.filePath()).filePath(kLockName);
        if (!QFileInfo::exists(lockPath) && dir.lastModified().secsTo(now) < kFolderGraceSeconds) continue;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;  // its lesson is still there
        removeFolder(dir.filePath());
    }
}

SystemProgramCheck::SystemProgramCheck() {
    QTimer::singleShot(kSetupDelayMs, &m_receiver, [this] { startSetup(); });
}

SystemProgramCheck::SystemProgramCheck(const Sandbox& sandbox) : m_givenSandbox(sandbox) {
    QTimer::singleShot(kSetupDelayMs, &m_receiver, [this] { startSetup(); });
}

SystemProgramCheck::~SystemProgramCheck() {
    m_cancelled = true;
    if (m_worker.joinable()) m_worker.join();
    if (m_headersBuild.joinable()) m_headersBuild.join();
    if (m_pending.valid()) m_pending.wait();
}

void SystemProgramCheck::startSetup() {
    if (m_setup || m_pending.valid()) return;
    m_pending = std::async(std::launch::async, [given = m_givenSandbox] {
        removeLeftoverCheckFolders();
        Setup s;
        s.sandbox = given ? *given : findSandbox();
        s.state = probeSandbox(s.sandbox);
        s.compiler = findCompiler();
        return s;
    });
}

const SystemProgramCheck::Setup& SystemProgramCheck::setup() {
    if (!m_setup) {
        startSetup();
        m_setup = m_pending.get();
        buildPrecompiledHeaders(*m_setup);
    }
    return *m_setup;
}

// Once a machine, on a thread of its own: checks until then compile without.
void SystemProgramCheck::buildPrecompiledHeaders(const Setup& s) {
    if (s.state != SandboxState::Ready || s.compiler.isEmpty()) return;
    m_headersBuild = std::thread([this, s] {
        PrecompiledHeaders().build(s.compiler, [&](const SandboxCall& call, int ms) {
            return runSandboxCall(s.sandbox, call, ms, &m_cancelled);
        }, &m_cancelled);
    });
}

QString SystemProgramCheck::compiler() { return setup().compiler; }

SandboxState SystemProgramCheck::sandbox() { return setup().state; }

void SystemProgramCheck::check(const QString& source, const std::vector<QByteArray>& inputs,
                               std::function<void(const ProgramCheckResult&)> finished) {
    // The previous check has handed its result back: its thread is ending.
    if (m_worker.joinable()) m_worker.join();
    const Setup& s = setup();
    m_worker = std::thread([this, s, source, inputs, finished = std::move(finished)] {
        ProgramCheckResult result;
        if (s.state == SandboxState::Ready) result = checkProgram(s.sandbox, s.compiler, source, inputs, {}, &m_cancelled);
        else result.build = BuildEnd::NoSandbox;
        if (m_cancelled) return;
        QMetaObject::invokeMethod(
            &m_receiver, [finished, result] { finished(result); }, Qt::QueuedConnection);
    });
}

}  // namespace setor
