#pragma once
// Scripted services for tests: a message box that records what it showed
// and answers from a queue, a clipboard that counts, files that can fail.
#include <QMap>
#include <deque>
#include <functional>

#include "platform/Services.h"
#include "support/Printers.h"

namespace setor::test {

struct ShownBox {
    QString text;
    QString title;
    int style;
};

class ScriptedMessageBox : public MessageBoxService {
public:
    int show(const QString& text, const QString& title, int style) override;
    // The next answers, in order; an empty queue answers the default button.
    void setNextAnswer(int button) { answers.push_back(button); }
    // Runs while a box is open, as the rest of the program would see it.
    std::function<void()> onShow;
    std::vector<ShownBox> shown;
    std::deque<int> answers;
};

class CountingClipboard : public ClipboardService {
public:
    void clear() override { ++clears; }
    int clears = 0;
};

class FixedFonts : public FontService {
public:
    QStringList screenFonts() override { return fonts; }
    QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New")};
};

class FixedDrive : public DriveService {
public:
    int currentDriveType() override { return type; }
    int type = DriveFixed;
};

// Files held in memory. A path listed in failWrites refuses to be written,
// for the reason given there; fallback is the user's own folder.
class MemoryFiles : public FileService {
public:
    bool exists(const QString& path) override { return files.contains(path); }
    qint64 size(const QString& path) override { return files.contains(path) ? files[path].size() : -1; }
    void setArchiveOnly(const QString& path) override { archived.append(path); }
    std::optional<QByteArray> readAll(const QString& path) override;
    bool writeAtomic(const QString& path, const QByteArray& bytes, FileError* error) override;
    QString absolutePath(const QString& path) override {
        return path.startsWith(QLatin1Char('/')) ? path : QStringLiteral("/lesson/") + path;
    }
    QString fallbackFolder() override { return fallback; }
    void refuse(const QString& path, FileErrorKind kind, int code = 0) {
        failWrites[path].kind = kind;
        failWrites[path].code = code;
    }
    QMap<QString, QByteArray> files;
    QMap<QString, FileError> failWrites;
    QString fallback;
    QStringList archived;
    int reads = 0;
};

// A compiler and runner that answer as the test says: at once with answer
// when it is set, otherwise when the test calls finish().
class ScriptedProgramCheck : public ProgramCheckService {
public:
    QString compiler() override { return compilerPath; }
    SandboxState sandbox() override { return sandboxState; }
    void check(const QString& source, const std::vector<QByteArray>& inputs,
               std::function<void(const ProgramCheckResult&)> finished) override;
    // Hands the waiting check its result, as the event loop would.
    void finish(const ProgramCheckResult& result);
    bool waiting() const { return bool(m_finished); }
    QString compilerPath = QStringLiteral("/usr/bin/g++");
    SandboxState sandboxState = SandboxState::Ready;
    std::optional<ProgramCheckResult> answer;
    QStringList sources;                          // of every check, in order
    std::vector<std::vector<QByteArray>> inputs;  // of every check, in order

private:
    std::function<void(const ProgramCheckResult&)> m_finished;
};

// A results service on a clock the test moves; keeps every file published.
class RecordedResults : public ResultsService {
public:
    QString machineName() override { return QStringLiteral("PC-07"); }
    QString userName() override { return QStringLiteral("ученик"); }
    qint64 steadyMs() override { return clockMs; }
    QString nowText() override { return QStringLiteral("2026-03-02T08:%1+02:00").arg(clockMs / 1000 % 60, 2, 10, QLatin1Char('0')); }
    QString nowStamp() override { return QStringLiteral("20260302-0800"); }
    qint64 processId() override { return 4242; }
    void publish(const QString& fileName, const QByteArray& bytes) override { published.push_back({fileName, bytes}); }
    void finish() override { ++finished; }
    qint64 clockMs = 0;
    std::vector<std::pair<QString, QByteArray>> published;
    int finished = 0;
};

// One set of scripted services, wired into a Services value.
struct ScriptedServices {
    ScriptedMessageBox messageBox;
    CountingClipboard clipboard;
    FixedFonts fonts;
    FixedDrive drive;
    MemoryFiles files;
    ScriptedProgramCheck programCheck;
    RecordedResults results;
    Services services() { return Services{&messageBox, &clipboard, &fonts, &drive, &files, &programCheck, &results}; }
};

}  // namespace setor::test
