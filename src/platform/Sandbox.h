#pragma once
// The sandbox "Проверка" compiles and runs a pupil's program in, on Linux:
// bubblewrap (bwrap) with a user, PID, network, IPC, UTS and cgroup
// namespace of its own, /usr read-only, a small tmpfs as the only writable
// place, and our helper setor-sandbox as its first process, which sets the
// limits and the system call filter and tells how the command ended. Where
// a systemd user manager answers, each call also runs in a scope with a
// memory and a task limit. There is no sandbox on Windows yet, and so no
// check there.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/Services.h"

namespace setor {

struct Sandbox {
    QString bwrap;
    QString helper;
    // Files under /usr that the sandbox shows empty: the lesson's own
    // executable, whose resources hold the problems' expected outputs.
    QStringList hidden;
    // bwrap 0.8 and later can forbid further user namespaces inside.
    bool disableUserns = false;
    // systemd-run, when the user's systemd manager takes scopes.
    QString systemdRun;
};

// bwrap on PATH and setor-sandbox beside the program (the build folder) or
// in ../libexec/setor (an installed tree); the running program is hidden.
// Asks bwrap and systemd: not for the user-interface thread.
Sandbox findSandbox();

// Starts an empty sandbox with the helper's limits and filter once.
SandboxState probeSandbox(const Sandbox& sandbox);

// The only writable place inside: a tmpfs of this size, the working folder.
constexpr qint64 kSandboxTmpfsBytes = 64ll << 20;

// What one call allows its command; 0 leaves a limit off.
struct SandboxLimits {
    int cpuSeconds = 0;          // each process
    qint64 memoryBytes = 0;      // each process, address space
    qint64 totalMemoryBytes = 0; // all processes together, resident
    qint64 fileBytes = 0;        // largest file written
    int files = 0;               // open files of each process
    int processes = 0;           // processes at once
};

// One call of the sandbox.
struct SandboxCall {
    enum Streams {
        Program,   // the command's output is the call's; its errors go nowhere
        Compiler,  // the command's output and errors are the call's errors,
                   // and after a clean exit the file sent is the call's output
    };
    Streams streams = Program;
    QString send;  // with Compiler: the file inside to hand out, if any
    // Host files bound read-only, each at the path inside it is paired with.
    QList<QPair<QString, QString>> files;
    // Host folders bound writable: only for what the lesson itself builds
    // there (platform/PrecompiledHeaders), never for a pupil's program.
    QList<QPair<QString, QString>> writable;
    SandboxLimits limits;
    QStringList command;
};

// The program to start and its arguments for a call: systemd-run or bwrap.
// A compiler's call gets PATH, LC_ALL=C and TMPDIR; a program's none at all.
QPair<QString, QStringList> sandboxCommand(const Sandbox& sandbox, const SandboxCall& call);

// How the helper said the command ended, from the end of its standard error.
struct SandboxEnd {
    enum Kind {
        None,    // no word from the helper: the sandbox itself failed or was stopped
        Exited,  // value: the exit code
        Signal,  // value: the signal
        Memory,  // everything together passed the memory total and was stopped
        Failed,  // the command could not be started: reason
        Ready,   // the probe went through
    } kind = None;
    int value = 0;
    QString reason;
};
SandboxEnd sandboxEnd(const QByteArray& errors);

// What the command itself wrote to standard error: the helper's last line cut off.
QByteArray withoutSandboxEnd(const QByteArray& errors);

}  // namespace setor
