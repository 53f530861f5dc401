#pragma once
// Watches a class folder from a thread of its own: a folder on a network
// share may answer slowly or not at all, and the window must not wait for
// it. Every second it lists the results files and reads again only those
// whose size or time changed; the window gets what changed.
#include <QHash>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <vector>

#include "ClassRows.h"

namespace setor {

class ClassScanWorker : public QObject {
    Q_OBJECT
public:
    explicit ClassScanWorker(QString folder) : m_folder(std::move(folder)) {}

public Q_SLOTS:
    void start(int intervalMs);
    void scan();
    void saveNames(const QByteArray& bytes);

Q_SIGNALS:
    // Files new or changed, files gone, and whether the folder answered.
    void scanned(const std::vector<setor::ResultsEntry>& changed, const QStringList& gone, bool folderOk);
    void namesRead(const setor::PupilNames& names);
    void namesSaved(bool ok);

private:
    QString m_folder;
    QTimer* m_timer = nullptr;
    QHash<QString, std::pair<qint64, qint64>> m_seen;  // name -> size, time
    qint64 m_namesStamp = -1;
};

// Owns the worker's thread; the thread is left behind, not waited for, when
// the folder hangs at the end.
class ClassScanner : public QObject {
    Q_OBJECT
public:
    ClassScanner(const QString& folder, int intervalMs, QObject* parent = nullptr);
    ~ClassScanner() override;
    void saveNames(const PupilNames& names);

Q_SIGNALS:
    void scanned(const std::vector<setor::ResultsEntry>& changed, const QStringList& gone, bool folderOk);
    void namesRead(const setor::PupilNames& names);
    void namesSaved(bool ok);

private:
    QThread* m_thread;
    ClassScanWorker* m_worker;
};

}  // namespace setor
