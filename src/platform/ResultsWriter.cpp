/*
 * Writes each results file into its folders through FolderWriter, one detached thread per folder,
 * and supplies the machine, user, clock and class-folder facts that SystemResults reports. submit
 * and waitWritten reach the thread only through the shared State, under its mutex and condition
 * variable. The thread keeps its own reference to State, so State outlives the FolderWriter that
 * made it. SystemResults always makes a lesson writer, and a class writer only for a non-empty
 * class folder; finish waits on each in turn.
 */
#include "platform/ResultsWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/SystemServices.h"
#include "services/ClassFolder.h"

#ifdef _WIN32
#include <QSettings>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace setor {

using Clock = std::chrono::steady_clock;

// Shared by a writer and its thread: a single pending file, whose name and bytes a newer submit
// overwrites, plus the retry backoff.
struct FolderWriter::State {
    QString folder;
    std::chrono::milliseconds firstRetry;
    std::mutex mutex;
    std::condition_variable changed;
    QString name;
    QByteArray bytes;
    bool pending = false;
    bool writing = false;
    bool stop = false;
    std::chrono::milliseconds retry{0};
    Clock::time_point retryAt{};

    // The writer thread's loop. It holds the lock except while writing, so submit never waits on a
    // folder that hangs.
    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (stop) return;
            if (!pending) {
                changed.wait(lock);
                continue;
            }
            // A folder that refused waits its turn, whatever new files come.
            if (Clock::now() < retryAt) {
                changed.wait_until(lock, retryAt);
                continue;
            }
            const QString path = folder + QLatin1Char('/') + name;
            // Copies the bytes and clears pending before unlocking, so that a submit made during
            // the write is seen as newer.
            const QByteArray taken = bytes;
            pending = false;
            writing = true;
            lock.unlock();
            const bool ok = SystemFiles().writeAtomic(path, taken, nullptr);
            lock.lock();
            writing = false;
            if (ok) {
                retry = std::chrono::milliseconds(0);
            } else {
                // Puts the failed file back only when nothing newer arrived meanwhile: the newest
                // file always wins.
                if (!pending) {
                    bytes = taken;
                    pending = true;
                }
                // With retryMs 2000, successive failures wait 2, 4, 8, 16 and 32 s, then 60 s each
                // time after; a success resets the wait.
                retry = std::min<std::chrono::milliseconds>(
                    retry.count() ? retry * 2 : firstRetry, std::chrono::milliseconds(60000));
                retryAt = Clock::now() + retry;
            }
            // Wakes waitWritten, whose predicate checks pending and writing.
            changed.notify_all();
        }
    }
};

FolderWriter::FolderWriter(QString folder, int retryMs) : m_state(std::make_shared<State>()) {
    m_state->folder = QDir::fromNativeSeparators(folder);
    m_state->firstRetry = std::chrono::milliseconds(retryMs);
    // The lambda holds its own shared_ptr, which keeps State alive after the writer is destroyed.
    std::thread([state = m_state] { state->run(); }).detach();
}

FolderWriter::~FolderWriter() {
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        // The thread sees stop only when it next holds the lock; one stuck in writeAtomic ends
        // only after that returns.
        m_state->stop = true;
    }
    m_state->changed.notify_all();
}

void FolderWriter::submit(const QString& fileName, const QByteArray& bytes) {
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->name = fileName;
        m_state->bytes = bytes;
        m_state->pending = true;
    }
    m_state->changed.notify_all();
}

bool FolderWriter::waitWritten(int ms) {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    // A folder waiting to be tried again is tried now: this is the last chance.
    m_state->retryAt = Clock::now();
    m_state->changed.notify_all();
    // False when, after ms, a file is still pending or being written, including one put back after
    // a failure.
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(ms),
                                     [this] { return !m_state->pending && !m_state->writing; });
}

std::optional<QString> machineClassFolder() {
#ifdef _WIN32
    const QSettings settings(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Setor"), QSettings::NativeFormat);
    const QVariant value = settings.value(QStringLiteral("ClassFolder"));
    if (!value.isValid()) return std::nullopt;
    return value.toString();
#else
    QFile file(QStringLiteral("/etc/setor/class-folder"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Reads at most 64 KiB of the file.
    return classFolderFromFile(file.read(64 * 1024));
#endif
}

QString lessonClassFolder() {
    std::optional<QString> environment;
    // An unset variable stays nullopt, which is distinct from one set to empty text.
    if (qEnvironmentVariableIsSet("SETOR_CLASS_DIR")) environment = qEnvironmentVariable("SETOR_CLASS_DIR");
    std::optional<QString> lessonFile;
    QFile file(classFolderFileName());
    if (file.open(QIODevice::ReadOnly)) lessonFile = classFolderFromFile(file.read(64 * 1024));
    return chooseClassFolder(environment, lessonFile, machineClassFolder());
}

SystemResults::SystemResults(const QString& lessonFolder, const QString& classFolder)
    : m_lesson(lessonFolder, 2000) {
    // 2000 and 5000 are the first retry waits, in ms, of the lesson folder and the class folder.
    if (!classFolder.isEmpty()) m_class = std::make_unique<FolderWriter>(classFolder, 5000);
}

QString SystemResults::machineName() { return QSysInfo::machineHostName(); }

QString SystemResults::userName() {
#ifdef _WIN32
    return qEnvironmentVariable("USERNAME");
#else
    if (const passwd* entry = getpwuid(getuid())) return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

qint64 SystemResults::steadyMs() {
    // Started on the first call, so times count from then.
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

QString SystemResults::nowText() {
    const QDateTime now = QDateTime::currentDateTime();
    // Converting to its own offset makes the ISO text carry the offset, such as +03:00.
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate);
}

QString SystemResults::nowStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

qint64 SystemResults::processId() { return QCoreApplication::applicationPid(); }

void SystemResults::publish(const QString& fileName, const QByteArray& bytes) {
    m_lesson.submit(fileName, bytes);
    if (m_class) m_class->submit(fileName, bytes);
}

void SystemResults::finish() {
    // Waits about four seconds at most in all.
    m_lesson.waitWritten(3000);
    if (m_class) m_class->waitWritten(1000);
}

}  // namespace setor
