#pragma once
// Compiling a pupil's C++ program and running it on test inputs, contained:
// a fresh private temporary folder, argument lists and never a shell, limits
// on time, memory and output, an empty environment for the program, no
// inherited files. The folder is removed on every path.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/Services.h"

namespace setor {

struct CheckLimits {
    int compileMs = 10000;
    int cpuSeconds = 2;                    // per run
    qint64 memoryBytes = 256ll << 20;      // per run, address space
    qint64 outputBytes = 64ll << 10;       // per run, standard output
    // A program that sleeps or waits uses no processor time: it is stopped
    // after this much wall-clock time.
    int wallMs = 5000;
};

// The flags a check compiles with, before "-o reshenie reshenie.cpp".
QStringList compilerFlags(const QString& compiler);

// g++ or clang++ on PATH; on Windows first a MinGW g++.exe beside the
// program. Empty when there is none.
QString findCompiler();

// Compiles source with compiler and runs it on each input, blocking. Stops
// early, with what it has, once cancelled is set.
ProgramCheckResult checkProgram(const QString& compiler, const QString& source, const std::vector<QByteArray>& inputs,
                                const CheckLimits& limits = {}, const std::atomic<bool>* cancelled = nullptr);

// The real service: one check at a time on a worker thread, its result
// handed back through the event loop of the thread that made the service.
class SystemProgramCheck : public ProgramCheckService {
public:
    SystemProgramCheck() = default;
    // Stops a running check and waits for it; its result is not delivered.
    ~SystemProgramCheck() override;
    QString compiler() override;
    void check(const QString& source, const std::vector<QByteArray>& inputs,
               std::function<void(const ProgramCheckResult&)> finished) override;

private:
    QObject m_receiver;
    std::thread m_worker;
    std::atomic<bool> m_cancelled{false};
    std::optional<QString> m_compiler;
};

}  // namespace setor
