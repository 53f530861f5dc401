#include "platform/Sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace setor {

namespace {

const QString kUsr = QStringLiteral("/usr/");
const QString kHelperInside = QStringLiteral("/setor/sandbox");
const QString kHostName = QStringLiteral("proverka");
const QByteArray kStatusPrefix = "\nsetor-sandbox: ";
// bwrap and the helper besides the command's own processes.
constexpr int kSandboxProcesses = 2;

#ifdef Q_OS_LINUX
// Asking bwrap and systemd: only where there is a sandbox to find.
int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    if (output) *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// bubblewrap learnt --disable-userns in 0.8.
bool knowsDisableUserns(const QString& bwrap) {
    QByteArray version;
    run(bwrap, {QStringLiteral("--version")}, &version);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)\\.(\\d+)")).match(QString::fromUtf8(version));
    return m.hasMatch() && (m.captured(1).toInt() > 0 || m.captured(2).toInt() >= 8);
}

// systemd-run, when the user's manager answers and takes a scope. A
// running manager has its private socket in the runtime folder; without
// one, asking would only make the session bus try to start it.
QString systemdRun() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/systemd/private"))) return QString();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemd-run"));
    if (program.isEmpty()) return QString();
    const int code = run(program, {QStringLiteral("--user"), QStringLiteral("--scope"), QStringLiteral("--quiet"),
                                   QStringLiteral("--collect"), QStringLiteral("--"), QStringLiteral("/usr/bin/true")});
    return code == 0 ? program : QString();
}
#endif

QStringList helperOptions(const SandboxCall& call) {
    QStringList o;
    const SandboxLimits& l = call.limits;
    const std::pair<const char*, qint64> limits[] = {
        {"--cpu", l.cpuSeconds},     {"--memory", l.memoryBytes}, {"--total-memory", l.totalMemoryBytes},
        {"--file-size", l.fileBytes}, {"--files", l.files},         {"--processes", l.processes}};
    for (const auto& [name, value] : limits)
        if (value > 0) o << QLatin1String(name) << QString::number(value);
    if (call.streams == SandboxCall::Compiler) {
        o << QStringLiteral("--output-to-errors");
        if (!call.send.isEmpty()) o << QStringLiteral("--send") << call.send;
    }
    else o << QStringLiteral("--discard-errors") << QStringLiteral("--no-environment");
    return o;
}

QStringList bwrapArguments(const Sandbox& sandbox, const SandboxCall& call) {
    QStringList a{QStringLiteral("--unshare-user"), QStringLiteral("--unshare-pid"), QStringLiteral("--unshare-net"),
                  QStringLiteral("--unshare-ipc"), QStringLiteral("--unshare-uts"),
                  QStringLiteral("--unshare-cgroup-try")};
    // A name of its own: the program learns nothing of the machine's.
    a << QStringLiteral("--hostname") << kHostName;
    if (sandbox.disableUserns) a << QStringLiteral("--disable-userns");
    // The helper is the first process: nothing inside can signal it, and
    // all inside ends with it; all ends too when the lesson does.
    a << QStringLiteral("--as-pid-1") << QStringLiteral("--die-with-parent") << QStringLiteral("--new-session")
      << QStringLiteral("--clearenv");
    // Debian's merged /usr: the top folders are links into it.
    a << QStringLiteral("--ro-bind") << QStringLiteral("/usr") << QStringLiteral("/usr");
    for (const char* top : {"bin", "lib", "lib64", "sbin"})
        a << QStringLiteral("--symlink") << QStringLiteral("usr/") + QLatin1String(top) << u'/' + QLatin1String(top);
    // All the dynamic loader wants of /etc; it finds the libraries without it too.
    a << QStringLiteral("--ro-bind-try") << QStringLiteral("/etc/ld.so.cache") << QStringLiteral("/etc/ld.so.cache");
    for (const QString& hidden : sandbox.hidden) a << QStringLiteral("--ro-bind") << QStringLiteral("/dev/null") << hidden;
    a << QStringLiteral("--proc") << QStringLiteral("/proc") << QStringLiteral("--dev") << QStringLiteral("/dev");
    // How the machine was started is no business of the program's.
    a << QStringLiteral("--ro-bind") << QStringLiteral("/dev/null") << QStringLiteral("/proc/cmdline");
    a << QStringLiteral("--size") << QString::number(kSandboxTmpfsBytes) << QStringLiteral("--tmpfs") << QStringLiteral("/tmp");
    a << QStringLiteral("--ro-bind") << sandbox.helper << kHelperInside;
    for (const auto& [outside, inside] : call.files) a << QStringLiteral("--ro-bind") << outside << inside;
    for (const auto& [outside, inside] : call.writable) a << QStringLiteral("--bind") << outside << inside;
    // The root and /dev are tmpfs too: read-only, they take nothing.
    a << QStringLiteral("--remount-ro") << QStringLiteral("/dev") << QStringLiteral("--remount-ro") << QStringLiteral("/");
    a << QStringLiteral("--chdir") << QStringLiteral("/tmp");
    if (call.streams == SandboxCall::Compiler) {
        // Plain messages, no translated quotes; the compiler finds its own parts.
        a << QStringLiteral("--setenv") << QStringLiteral("PATH") << QStringLiteral("/usr/bin:/bin")
          << QStringLiteral("--setenv") << QStringLiteral("LC_ALL") << QStringLiteral("C")
          << QStringLiteral("--setenv") << QStringLiteral("TMPDIR") << QStringLiteral("/tmp");
    }
    a << kHelperInside;
    if (call.command.isEmpty()) a << QStringLiteral("--probe");
    else a << helperOptions(call) << QStringLiteral("--") << call.command;
    return a;
}

}  // namespace

Sandbox findSandbox() {
    Sandbox s;
#ifdef Q_OS_LINUX
    s.bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("setor-sandbox"), QStringLiteral("../libexec/setor/setor-sandbox")})
        if (QFileInfo(here.filePath(candidate)).isExecutable()) {
            s.helper = QFileInfo(here.filePath(candidate)).canonicalFilePath();
            break;
        }
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (self.startsWith(kUsr)) s.hidden << self;
    if (!s.bwrap.isEmpty()) s.disableUserns = knowsDisableUserns(s.bwrap);
    s.systemdRun = systemdRun();
#endif
    return s;
}

SandboxState probeSandbox(const Sandbox& sandbox) {
#ifdef Q_OS_LINUX
    if (sandbox.bwrap.isEmpty()) return SandboxState::NoBubblewrap;
    if (sandbox.helper.isEmpty()) return SandboxState::NoHelper;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    const auto [program, arguments] = sandboxCommand(sandbox, SandboxCall{});
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return SandboxState::Refused;
    }
    return sandboxEnd(p.readAllStandardError()).kind == SandboxEnd::Ready ? SandboxState::Ready : SandboxState::Refused;
#else
    Q_UNUSED(sandbox);
    return SandboxState::Unsupported;
#endif
}

QPair<QString, QStringList> sandboxCommand(const Sandbox& sandbox, const SandboxCall& call) {
    const QStringList bwrap = bwrapArguments(sandbox, call);
    if (sandbox.systemdRun.isEmpty()) return {sandbox.bwrap, bwrap};
    // The scope holds bwrap, the helper and all they start; its memory
    // counts the tmpfs too, and none of it may go to swap.
    const SandboxLimits& l = call.limits;
    QStringList a{QStringLiteral("--user"), QStringLiteral("--scope"), QStringLiteral("--quiet"), QStringLiteral("--collect")};
    if (l.totalMemoryBytes > 0)
        a << QStringLiteral("-p") << QStringLiteral("MemoryMax=%1").arg(l.totalMemoryBytes + kSandboxTmpfsBytes)
          << QStringLiteral("-p") << QStringLiteral("MemorySwapMax=0");
    if (l.processes > 0) a << QStringLiteral("-p") << QStringLiteral("TasksMax=%1").arg(l.processes + kSandboxProcesses);
    return {sandbox.systemdRun, a << QStringLiteral("--") << sandbox.bwrap << bwrap};
}

SandboxEnd sandboxEnd(const QByteArray& errors) {
    SandboxEnd end;
    const qsizetype at = errors.lastIndexOf(kStatusPrefix);
    if (at < 0) return end;
    const QByteArray line = errors.mid(at + kStatusPrefix.size()).trimmed();
    if (line.contains('\n')) return end;  // not the last line
    const QString status = QString::fromUtf8(line);
    const QString word = status.section(u' ', 0, 0);
    const QString rest = status.section(u' ', 1);
    bool number = false;
    const int value = rest.toInt(&number);
    if (word == QLatin1String("exited") && number) end.kind = SandboxEnd::Exited;
    else if (word == QLatin1String("signal") && number) end.kind = SandboxEnd::Signal;
    else if (word == QLatin1String("memory")) end.kind = SandboxEnd::Memory;
    else if (word == QLatin1String("ready")) end.kind = SandboxEnd::Ready;
    else if (word == QLatin1String("failed")) end.kind = SandboxEnd::Failed;
    end.value = number ? value : 0;
    if (end.kind == SandboxEnd::Failed) end.reason = rest;
    return end;
}

QByteArray withoutSandboxEnd(const QByteArray& errors) {
    const qsizetype at = errors.lastIndexOf(kStatusPrefix);
    return at < 0 ? errors : errors.left(at);
}

}  // namespace setor
