#pragma once
// The real ResultsService: the results file goes into the lesson folder
// and the class folder, each from a thread of its own, so that a class
// folder that is gone, full, read-only or hanging (a network share) never
// holds up the lesson or its own copy. A failed write is tried again
// later, silently, with the newest file.
#include <QString>
#include <memory>
#include <optional>

#include "platform/Services.h"

namespace setor {

// Writes the newest file it was given into one folder, on its own thread.
class FolderWriter {
public:
    // retryMs: the wait after a failure, doubled after each one up to a minute.
    FolderWriter(QString folder, int retryMs);
    // Does not wait for the thread: it may be stuck in a folder that hangs.
    ~FolderWriter();
    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;

    void submit(const QString& fileName, const QByteArray& bytes);
    // Waits at most ms for the newest file to be written; whether it was.
    bool waitWritten(int ms);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The machine's own class folder setting, made by an administrator: the
// file /etc/setor/class-folder on Linux, the registry value ClassFolder
// under HKEY_LOCAL_MACHINE\SOFTWARE\Setor (the MSI's CLASSFOLDER) on Windows.
std::optional<QString> machineClassFolder();
// The class folder of the lesson in the current folder.
QString lessonClassFolder();

class SystemResults : public ResultsService {
public:
    // An empty classFolder: the lesson folder only.
    SystemResults(const QString& lessonFolder, const QString& classFolder);
    QString machineName() override;
    QString userName() override;
    qint64 steadyMs() override;
    QString nowText() override;
    QString nowStamp() override;
    qint64 processId() override;
    void publish(const QString& fileName, const QByteArray& bytes) override;
    void finish() override;

private:
    FolderWriter m_lesson;
    std::unique_ptr<FolderWriter> m_class;
};

}  // namespace setor
