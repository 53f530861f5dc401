#pragma once
// Compiling a pupil's C++ program and running it on test inputs, each
// compile and each run in a sandbox of its own (platform/Sandbox.h): it sees
// only /usr, the source or the built program, and its input; it writes only
// to a small tmpfs; it has limits on time, memory, processes, files and
// output, and no network. Where no sandbox can be had there is no check.
// The lesson's private folder for the check is removed on every path, and a
// folder a killed lesson left is removed when the next one starts.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

#include "platform/Sandbox.h"
#include "platform/Services.h"

namespace setor {

struct CheckLimits {
    int compileMs = 10000;
    int cpuSeconds = 2;                    // each process of a run
    qint64 memoryBytes = 256ll << 20;      // each process of a run, address space
    qint64 totalMemoryBytes = 512ll << 20; // all processes of a run together, resident
    int processes = 32;                    // a run's processes at once
    qint64 outputBytes = 64ll << 10;       // a run's standard output
    // A program that sleeps or waits uses no processor time: it is stopped
    // after this much wall-clock time.
    int wallMs = 5000;
};

// The flags a check compiles with, before "-o reshenie reshenie.cpp".
QStringList compilerFlags(const QString& compiler);

// g++, else clang++, on PATH; on Linux only one under /usr, the part of the
// machine the sandbox shows. Empty when there is none.
QString findCompiler();

// Compiles source with compiler and runs it on each input, blocking. Stops
// early, with what it has, once cancelled is set. The compile uses the
// precompiled headers of platform/PrecompiledHeaders.h where they are built.
ProgramCheckResult checkProgram(const Sandbox& sandbox, const QString& compiler, const QString& source,
                                const std::vector<QByteArray>& inputs, const CheckLimits& limits = {},
                                const std::atomic<bool>* cancelled = nullptr);

// Runs one call of the sandbox to its end within ms, blocking; true when its
// command exited 0.
bool runSandboxCall(const Sandbox& sandbox, const SandboxCall& call, int ms, const std::atomic<bool>* cancelled = nullptr);

// Removes this user's check folders whose lesson is gone.
void removeLeftoverCheckFolders();

// The real service: one check at a time on a worker thread, its result
// handed back through the event loop of the thread that made the service.
// A few seconds after it is made (or when first asked), it removes left-over
// folders, finds the compiler and tries the sandbox, away from that thread.
class SystemProgramCheck : public ProgramCheckService {
public:
    SystemProgramCheck();
    // With this sandbox rather than the one beside the program.
    explicit SystemProgramCheck(const Sandbox& sandbox);
    // Stops a running check and waits for it; its result is not delivered.
    ~SystemProgramCheck() override;
    QString compiler() override;
    SandboxState sandbox() override;
    void check(const QString& source, const std::vector<QByteArray>& inputs,
               std::function<void(const ProgramCheckResult&)> finished) override;

private:
    struct Setup {
        Sandbox sandbox;
        SandboxState state = SandboxState::Unsupported;
        QString compiler;
    };
    void startSetup();
    const Setup& setup();
    void buildPrecompiledHeaders(const Setup& s);

    QObject m_receiver;
    std::optional<Sandbox> m_givenSandbox;
    std::future<Setup> m_pending;
    std::optional<Setup> m_setup;
    std::thread m_worker;
    std::thread m_headersBuild;
    std::atomic<bool> m_cancelled{false};
};

}  // namespace setor
