#include "platform/HandOver.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <QProcess>
#else
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace setor {

HandOverResult handOver(const QString& program, const QString& folder, QString* systemReason) {
#ifdef Q_OS_WIN
    // No exec on Windows: the lesson is a process of its own and the
    // launcher ends once it has started.
    QProcess process;
    process.setProgram(program);
    process.setWorkingDirectory(folder);
    if (!QDir(folder).exists()) return HandOverResult::FolderRefused;
    if (process.startDetached()) return HandOverResult::Started;
    *systemReason = process.errorString();
    return HandOverResult::ProgramRefused;
#else
    if (!QDir::setCurrent(folder)) return HandOverResult::FolderRefused;
    const QByteArray path = QFile::encodeName(program);
    ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
    *systemReason = QString::fromLocal8Bit(std::strerror(errno));
    return HandOverResult::ProgramRefused;
#endif
}

}  // namespace setor
