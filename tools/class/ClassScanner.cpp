/*
 * Polls a class folder on a worker thread and hands the results to an owner on the caller's
 * thread. ClassScanner creates a QThread, moves a ClassScanWorker onto it and forwards the
 * worker's three signals as its own. The worker's timer calls scan() every interval. scan()
 * compares each results file's size and modification time with the previous pass and re-reads only
 * the files that differ. The names file is tracked by one stamp and parsed again when that stamp
 * changes, and saving names is posted to the worker thread so the caller does not wait on the
 * folder.
 */
#include "ClassScanner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setor {

// Runs on the worker thread through invokeMethod, so the timer is created there and fires in that
// thread's event loop. The direct scan() fills the table at once instead of after one interval.
void ClassScanWorker::start(int intervalMs) {
    m_timer = new QTimer(this);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &ClassScanWorker::scan);
    m_timer->start();
    scan();
}

void ClassScanWorker::scan() {
    const QDir dir(m_folder);
    if (!dir.exists()) {
        // Returns before m_seen or the names stamp is touched, so when the folder answers again
        // only files that changed in the meantime are reported.
        Q_EMIT scanned({}, {}, false);
        return;
    }
    std::vector<ResultsEntry> changed;
    QHash<QString, std::pair<qint64, qint64>> now;
    const QFileInfoList files = dir.entryInfoList({QLatin1Char('*') + resultsExtension()},
                                                  QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : files) {
        // A file counts as changed when its size or its millisecond time differs. A name not yet
        // in m_seen gets the default {-2, -2}, which no real size can match, so a new file is
        // always read.
        const std::pair<qint64, qint64> stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
        now.insert(info.fileName(), stamp);
        if (m_seen.value(info.fileName(), {-2, -2}) != stamp) changed.push_back(readResultsEntry(m_folder, info.fileName()));
    }
    QStringList gone;
    // Names that were listed on the last pass but are missing now are reported as gone. Replacing
    // m_seen afterwards means each one is reported only once.
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        if (!now.contains(it.key())) gone << it.key();
    m_seen = now;

    const QFileInfo namesInfo(dir.filePath(namesFileName()));
    // Time XOR size folds both into one value, and -1 marks an absent names file, so removing the
    // file also counts as a change.
    const qint64 stamp = namesInfo.exists() ? namesInfo.lastModified().toMSecsSinceEpoch() ^ namesInfo.size() : -1;
    if (stamp != m_namesStamp) {
        m_namesStamp = stamp;
        QFile names(namesInfo.filePath());
        // Only a regular file that is not a symlink is opened, and at most 1 MiB of it is parsed.
        // Otherwise an empty PupilNames is emitted.
        const bool plain = namesInfo.isFile() && !namesInfo.isSymLink();
        Q_EMIT namesRead(plain && names.open(QIODevice::ReadOnly) ? parseNames(names.read(1024 * 1024)) : PupilNames());
    }
    Q_EMIT scanned(changed, gone, true);
}

// The only file the view writes into the class folder.
void ClassScanWorker::saveNames(const QByteArray& bytes) {
    Q_EMIT namesSaved(saveWhole(QDir(m_folder).filePath(namesFileName()), bytes));
}

ClassScanner::ClassScanner(const QString& folder, int intervalMs, QObject* parent)
    : QObject(parent), m_thread(new QThread), m_worker(new ClassScanWorker(folder)) {
    // Registering these types lets them travel through the queued connections that cross the
    // thread boundary.
    qRegisterMetaType<std::vector<setor::ResultsEntry>>();
    qRegisterMetaType<setor::PupilNames>();
    m_worker->moveToThread(m_thread);
    connect(m_worker, &ClassScanWorker::scanned, this, &ClassScanner::scanned);
    connect(m_worker, &ClassScanWorker::namesRead, this, &ClassScanner::namesRead);
    connect(m_worker, &ClassScanWorker::namesSaved, this, &ClassScanner::namesSaved);
    // The worker has no parent, so this deleteLater, tied to the thread's end, is what frees it.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
    // Posting start() instead of calling it makes the timer get created on the worker thread.
    QMetaObject::invokeMethod(m_worker, [w = m_worker, intervalMs] { w->start(intervalMs); });
}

ClassScanner::~ClassScanner() {
    // After this, the worker's signals no longer reach the object being destroyed.
    disconnect(m_worker, nullptr, this, nullptr);
    // quit() ends the thread's event loop once the current slot returns. The wait below gives it
    // 500 ms.
    m_thread->quit();
    // A worker stuck in a folder that does not answer is left to end with the
    // program; one that stops in time is cleaned up.
    if (m_thread->wait(500)) delete m_thread;
}

void ClassScanner::saveNames(const PupilNames& names) {
    // The names are formatted on the caller's thread and the bytes are captured by value, so the
    // worker does not touch the caller's PupilNames. The outcome comes back through namesSaved.
    QMetaObject::invokeMethod(m_worker, [w = m_worker, bytes = formatNames(names)] { w->saveNames(bytes); });
}

}  // namespace setor
