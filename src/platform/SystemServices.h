#pragma once
// The real services: the system's clipboard, fonts, files and drives.
// QtCore and QtGui only; operating-system calls stay in the .cpp.
#include <QClipboard>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <cstdint>

#include "platform/Services.h"

namespace setor {

class SystemClipboard : public ClipboardService {
public:
    // Needs the application object to exist.
    SystemClipboard();
    ~SystemClipboard() override;
    SystemClipboard(const SystemClipboard&) = delete;
    SystemClipboard& operator=(const SystemClipboard&) = delete;
    // Empties the clipboard and, where there is one (X11), the selection
    // that a middle click pastes, as soon as the event loop is back.
    void clear() override;

private:
    bool isEmpty(QClipboard::Mode mode) const;
    void keepEmpty(QClipboard::Mode mode);

    QMetaObject::Connection m_changes;
    QObject m_receiver;  // the emptying queued goes with it
    bool m_queued = false;
    // Whether the lesson's own empty content is what it last put there, by
    // mode: clipboard, selection.
    bool m_empty[2] = {false, false};
};

class SystemFonts : public FontService {
public:
    QStringList screenFonts() override;
};

class SystemFiles : public FileService {
public:
    bool exists(const QString& path) override;
    qint64 size(const QString& path) override;
    void setArchiveOnly(const QString& path) override;
    std::optional<QByteArray> readAll(const QString& path) override;
    bool writeAtomic(const QString& path, const QByteArray& bytes, FileError* error) override;
    QString absolutePath(const QString& path) override;
    QString fallbackFolder() override;
};

class SystemDrive : public DriveService {
public:
    int currentDriveType() override;
};

// What Linux tells about the file system that holds a folder.
struct FileSystemFacts {
    uint64_t magic = 0;  // statfs f_type
    QString type;        // the mount table's type name: "ext4", "nfs4", "fuse.sshfs"
    int removable = -1;  // the disk's removable flag: 1, 0, or -1 when no disk was found
};

// Drive type code (DriveType) for those facts. Nothing known means a local disk.
int driveTypeOf(const FileSystemFacts& facts);

// Drive type code for a value of the Windows GetDriveType function.
int driveTypeFromWindows(unsigned int windowsDriveType);

// Kind of a failed write for an errno value, and for a Windows GetLastError
// value; Other for a number that names none of the kinds.
FileErrorKind fileErrorKindOfErrno(int err);
FileErrorKind fileErrorKindOfWindows(unsigned long err);

}  // namespace setor
