#include "platform/SystemServices.h"

#include <QClipboard>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#elif defined(__linux__)
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#endif

namespace setor {

// ---- Clipboard

// Giving an X clipboard up costs a round trip to the server each time, ten
// times a second. So the lesson keeps both the clipboard and the selection
// itself, empty: while it owns them nothing else can be on them, as whoever
// copies takes them over, which Qt learns from the server's own events
// without asking. A tick that finds them so costs nothing; one that finds
// them taken over, or a copy made inside the lesson (Qt reports it as a
// change), takes them back empty.
//
// Putting new content on deletes what was there, so it is done from the
// event loop, never inside the call that asks: whoever is reading the old
// content (a paste, another program's request) has finished by then. The
// empty content is an empty text, not data without any format, on which
// Qt 6.4's text boxes, ours or another program's, crash when pasting.
SystemClipboard::SystemClipboard() {
    m_changes = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard || mode == QClipboard::Selection) m_empty[mode] = false;
    });
}

SystemClipboard::~SystemClipboard() { QObject::disconnect(m_changes); }

void SystemClipboard::clear() {
    if (m_queued || (isEmpty(QClipboard::Clipboard) && isEmpty(QClipboard::Selection))) return;
    m_queued = true;
    QMetaObject::invokeMethod(
        &m_receiver,
        [this] {
            m_queued = false;
            keepEmpty(QClipboard::Clipboard);
            keepEmpty(QClipboard::Selection);
        },
        Qt::QueuedConnection);
}

// On X11 a middle click pastes the selection: it goes too. Elsewhere there
// is none, and so nothing to empty.
bool SystemClipboard::isEmpty(QClipboard::Mode mode) const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return true;
    const bool owned = mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
    return owned && m_empty[mode];
}

void SystemClipboard::keepEmpty(QClipboard::Mode mode) {
    if (isEmpty(mode)) return;
    auto* empty = new QMimeData;
    empty->setText(QString());
    // Its change signal comes before the call returns.
    QGuiApplication::clipboard()->setMimeData(empty, mode);
    m_empty[mode] = true;
}

// ---- Fonts

QStringList SystemFonts::screenFonts() { return QFontDatabase::families(); }

// ---- Files

bool SystemFiles::exists(const QString& path) { return QFileInfo::exists(path); }

qint64 SystemFiles::size(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

void SystemFiles::setArchiveOnly(const QString& path) {
#ifdef _WIN32
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(native.utf16()), FILE_ATTRIBUTE_ARCHIVE);
#else
    // No read-only, hidden or system attributes here; the permission bits
    // are the teacher's own choice and stay as they are.
    Q_UNUSED(path);
#endif
}

std::optional<QByteArray> SystemFiles::readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

namespace {

void clearSystemError() {
#ifdef _WIN32
    SetLastError(0);
#endif
    errno = 0;
}

int systemError() {
#ifdef _WIN32
    return int(GetLastError());
#else
    return errno;
#endif
}

FileErrorKind kindOfSystemError(int code) {
#ifdef _WIN32
    return fileErrorKindOfWindows(static_cast<unsigned long>(code));
#else
    return fileErrorKindOfErrno(code);
#endif
}

// Why a write into this file failed. The folder's own state comes first: it
// is a fact, while the error number may have been overwritten on Qt's way
// out, or Qt refused on its own and set none.
FileErrorKind writeFailureKind(const QString& file, qint64 size, int code) {
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists() || !folder.isDir()) return FileErrorKind::FolderMissing;
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.isReadOnly()) return FileErrorKind::ReadOnlyMedium;
    if (!folder.isWritable() || (info.exists() && !info.isWritable())) return FileErrorKind::NoPermission;
    const FileErrorKind kind = kindOfSystemError(code);
    if (kind != FileErrorKind::Other) return kind;
    if (storage.isValid() && storage.bytesAvailable() < size) return FileErrorKind::DiskFull;
    return FileErrorKind::Other;
}

}  // namespace

bool SystemFiles::writeAtomic(const QString& path, const QByteArray& bytes, FileError* error) {
    QSaveFile file(path);
    const auto fail = [&] {
        const int code = systemError();
        file.cancelWriting();
        if (error) {
            const QString absolute = absolutePath(path);
            error->kind = writeFailureKind(absolute, bytes.size(), code);
            error->code = code;
            error->path = QDir::toNativeSeparators(absolute);
        }
        return false;
    };
    clearSystemError();
    // Unbuffered: a full disk must fail the write itself. A buffered write
    // would only fail in the flush at commit, and this Qt then puts an empty
    // file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
    if (file.write(bytes) != bytes.size()) return fail();
    if (!file.commit()) return fail();
    return true;
}

QString SystemFiles::absolutePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The user's documents folder, else the home folder: somewhere a teacher
// finds a log that the lesson folder refused.
QString SystemFiles::fallbackFolder() {
    QString first;
    for (auto where : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(where);
        if (folder.isEmpty()) continue;
        if (QDir().mkpath(folder) && QFileInfo(folder).isWritable()) return folder;
        if (first.isEmpty()) first = folder;
    }
    return first;
}

// ---- Drive type

int driveTypeOf(const FileSystemFacts& f) {
    static const char* const networkTypes[] = {"nfs",   "nfs4",       "cifs",          "smb3",        "smbfs",
                                               "ncpfs", "afs",        "ceph",          "glusterfs",   "9p",
                                               "coda",  "fuse.sshfs", "fuse.curlftpfs", "fuse.davfs2", "davfs",
                                               "fuse.glusterfs", "fuse.rclone", "fuse.s3fs"};
    for (const char* t : networkTypes)
        if (f.type == QLatin1String(t)) return DriveNetwork;
    if (f.type == QLatin1String("iso9660") || f.type == QLatin1String("udf")) return DriveCdRom;
    if (f.type == QLatin1String("tmpfs") || f.type == QLatin1String("ramfs")) return DriveRam;

    // The same families by the kernel's magic numbers, when no name was found.
    switch (f.magic) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x564C:      // NCP
    case 0x5346414F:  // AFS
    case 0x00C36400:  // Ceph
    case 0x73757245:  // Coda
    case 0x01021997:  // 9p
        return DriveNetwork;
    case 0x9660:      // ISO 9660
    case 0x15013346:  // UDF
        return DriveCdRom;
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
        return DriveRam;
    default: break;
    }
    if (f.removable == 1) return DriveRemovable;
    // A disk that says it is fixed, or none found (an overlay in a
    // container): the program runs from a local disk.
    return DriveFixed;
}

int driveTypeFromWindows(unsigned int t) {
    // GetDriveType: 0 unknown, 1 no root, 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 RAM disk.
    switch (t) {
    case 2: return DriveRemovable;
    case 3: return DriveFixed;
    case 4: return DriveNetwork;
    case 5: return DriveCdRom;
    case 6: return DriveRam;
    default: return DriveUnknown;
    }
}

FileErrorKind fileErrorKindOfErrno(int err) {
    switch (err) {
    case EACCES:
    case EPERM: return FileErrorKind::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:  // over the user's quota: full as far as the pupil can tell
#endif
        return FileErrorKind::DiskFull;
    case EROFS: return FileErrorKind::ReadOnlyMedium;
    case ENOENT:
    case ENOTDIR: return FileErrorKind::FolderMissing;
    default: return FileErrorKind::Other;
    }
}

FileErrorKind fileErrorKindOfWindows(unsigned long err) {
    switch (err) {
    case 5:    // ERROR_ACCESS_DENIED
    case 32:   // ERROR_SHARING_VIOLATION: another program holds the file
        return FileErrorKind::NoPermission;
    case 39:   // ERROR_HANDLE_DISK_FULL
    case 112:  // ERROR_DISK_FULL
        return FileErrorKind::DiskFull;
    case 19:   // ERROR_WRITE_PROTECT
        return FileErrorKind::ReadOnlyMedium;
    case 3:    // ERROR_PATH_NOT_FOUND
    case 15:   // ERROR_INVALID_DRIVE
        return FileErrorKind::FolderMissing;
    default: return FileErrorKind::Other;
    }
}

#ifdef _WIN32
static_assert(ERROR_ACCESS_DENIED == 5 && ERROR_SHARING_VIOLATION == 32 && ERROR_HANDLE_DISK_FULL == 39 &&
              ERROR_DISK_FULL == 112 && ERROR_WRITE_PROTECT == 19 && ERROR_PATH_NOT_FOUND == 3 &&
              ERROR_INVALID_DRIVE == 15);
static_assert(DRIVE_REMOVABLE == 2 && DRIVE_FIXED == 3 && DRIVE_REMOTE == 4 && DRIVE_CDROM == 5 && DRIVE_RAMDISK == 6);
#endif

#ifdef __linux__
namespace {

// The type name of the mount whose device is dev, from /proc/self/mountinfo.
QString mountType(dev_t dev) {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray device = QByteArray::number(major(dev)) + ':' + QByteArray::number(minor(dev));
    // Fields: id parent major:minor root mount-point options [optional...] - type source super-options
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields[2] != device) continue;
        const qsizetype dash = fields.indexOf("-");
        if (dash >= 0 && dash + 1 < fields.size()) return QString::fromUtf8(fields[dash + 1]);
    }
    return {};
}

// The removable flag of the disk that holds dev: a partition's own folder in
// /sys has none, its disk's folder one level up has it.
int removableFlag(dev_t dev) {
    const QString link = QStringLiteral("/sys/dev/block/%1:%2").arg(major(dev)).arg(minor(dev));
    QDir dir(QFileInfo(link).canonicalFilePath());
    if (dir.path().isEmpty() || !dir.exists()) return -1;
    for (int level = 0; level < 2; ++level) {
        QFile flag(dir.filePath(QStringLiteral("removable")));
        if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1" ? 1 : 0;
        if (!dir.cdUp()) break;
    }
    return -1;
}

}  // namespace
#endif

int SystemDrive::currentDriveType() {
#ifdef _WIN32
    return driveTypeFromWindows(GetDriveTypeW(nullptr));  // null: the current directory's root
#elif defined(__linux__)
    FileSystemFacts facts;
    struct statfs fs {};
    if (statfs(".", &fs) == 0) facts.magic = uint64_t(uint32_t(fs.f_type));
    struct stat st {};
    if (stat(".", &st) == 0) {
        facts.type = mountType(st.st_dev);
        facts.removable = removableFlag(st.st_dev);
    }
    return driveTypeOf(facts);
#else
    return DriveFixed;
#endif
}

}  // namespace setor
