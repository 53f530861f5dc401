/*
 * Reads and writes the setup tool's files and turns every failure into a Bulgarian sentence for
 * the user. Reading checks for a folder, a missing file, size and permission before any bytes are
 * taken. A configuration file is told apart from a settings text by containing NUL bytes. Writes
 * go through QSaveFile, so an existing file stays as it was unless the whole new one is committed.
 * writeConfigFile also refuses to replace a file that is plainly not a configuration file. The
 * class folder is kept in a separate file in the configuration file's folder, written or removed
 * by its own function.
 */
#include "SetupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "services/ClassFolder.h"
#include "services/ConfigSettings.h"

namespace setor {

namespace {
// Far above any settings text; a larger file was given by mistake.
constexpr qint64 kLargestRead = 4 * 1024 * 1024;

// Paths in messages use the platform's separators and are quoted.
QString shown(const QString& path) { return quoted(QDir::toNativeSeparators(path)); }
}  // namespace

// The checks run in order: folder, missing file, too large, unreadable. Each returns no bytes and
// a reason, and only a file that passes all of them is read whole.
ReadResult readWholeFile(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) return {std::nullopt, QStringLiteral("%1 е папка, а не файл").arg(shown(path))};
    if (!info.exists()) return {std::nullopt, QStringLiteral("няма файл %1").arg(shown(path))};
    // The size limit keeps a large file given by mistake from being read into memory.
    if (info.size() > kLargestRead)
        return {std::nullopt, QStringLiteral("%1 е твърде голям (%2 байта), за да е файл на урока").arg(shown(path)).arg(info.size())};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("нямате право да четете %1").arg(shown(path))};
    return {file.readAll(), QString()};
}

// The defaults are a settings text in the Qt resource, parsed against the delivered lesson. When
// the parser reports a line number, the message names that line.
std::optional<ConfigFile> classroomDefaults(QString* problem) {
    QFile resource(QStringLiteral(":/setup/classroom.settings"));
    if (!resource.open(QIODevice::ReadOnly)) {
        if (problem) *problem = QStringLiteral("настройките по подразбиране липсват в програмата");
        return std::nullopt;
    }
    SettingsError error;
    std::optional<ConfigFile> file = parseSettings(QString::fromUtf8(resource.readAll()), LessonFacts::delivered(), nullptr, &error);
    if (!file && problem)
        *problem = error.line > 0 ? QStringLiteral("настройките по подразбиране на програмата, ред %1: %2").arg(error.line).arg(error.reason)
                                  : QStringLiteral("настройките по подразбиране на програмата: %1").arg(error.reason);
    return file;
}

// Requires both the exact configuration size and at least one NUL byte, so a text file of that
// size is not taken for one.
bool looksLikeConfigFile(const QByteArray& bytes) { return bytes.size() == ConfigFileSize && bytes.contains('\0'); }

// An empty file skips the text test and is left to configFaultText.
ConfigRead readConfigFile(const QString& path, const LessonFacts& facts) {
    const ReadResult read = readWholeFile(path);
    if (!read.bytes) return {std::nullopt, read.problem};
    const QByteArray& bytes = *read.bytes;
    // Nonempty bytes without any NUL are taken as settings text. The message gives the write
    // command that turns such a text into a configuration file named as the lesson expects.
    if (!bytes.isEmpty() && !bytes.contains('\0'))
        return {std::nullopt,
                QStringLiteral("%1 е текстов файл, а не конфигурационен файл на урока. Ако в него има настройки, "
                               "конфигурационният файл се записва от него с: setor-setup write %2 %3")
                    .arg(shown(path), QDir::toNativeSeparators(path), facts.fileName())};
    // configFaultText judges the bytes for this lesson's stem. An empty result means the file is
    // accepted and parsed.
    const QString fault = configFaultText(bytes, facts.stem);
    if (!fault.isEmpty()) return {std::nullopt, QStringLiteral("%1: %2").arg(shown(path), fault)};
    return {ConfigFile::parse(bytes), QString()};
}

// Every refusal sets the reason through fail and returns false without touching the disk.
bool writeConfigFile(const QString& path, const ConfigFile& file, QString* problem) {
    auto fail = [&](const QString& reason) {
        if (problem) *problem = reason;
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir()) return fail(QStringLiteral("%1 е папка; посочете име на файл в нея").arg(shown(path)));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) return fail(QStringLiteral("няма папка %1").arg(shown(info.absolutePath())));
    if (info.exists()) {
        // Arguments given in the wrong order must not cost a teacher a text
        // file or anything else; a damaged configuration file may be replaced.
        const ReadResult old = readWholeFile(path);
        // A nonempty existing file without NUL bytes is text and is never replaced.
        if (old.bytes && !old.bytes->isEmpty() && !old.bytes->contains('\0'))
            return fail(QStringLiteral("%1 съществува и е текстов файл, не конфигурационен; няма да бъде заменен").arg(shown(path)));
        // Any other existing file is replaced only if it has the configuration size or an .ufg
        // suffix in any case. For example, a 40-byte notes.dat is refused, while a damaged x.UFG
        // of any size may be replaced.
        if (info.size() != ConfigFileSize && info.suffix().compare(QStringLiteral("ufg"), Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("%1 съществува и не е конфигурационен файл (%2 байта); няма да бъде заменен")
                            .arg(shown(path))
                            .arg(info.size()));
    }
    // Writability of the folder is checked after the checks on the existing file, so a refusal
    // about that file is reported first.
    if (!folder.isWritable()) return fail(QStringLiteral("нямате право да пишете в папката %1").arg(shown(info.absolutePath())));
    QSaveFile out(path);
    const QByteArray bytes = file.serialize();
    // The text is read from a temporary file that QSaveFile renames only on commit. A failed open,
    // short write or failed commit therefore leaves the previous file intact, as the message says.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail(QStringLiteral("записът на %1 не успя (дискът може да е пълен или само за четене); "
                                   "предишният файл остава непроменен")
                        .arg(shown(path)));
    return true;
}

namespace {
// The class folder file sits in the configuration file's folder under classFolderFileName().
QString classFolderPath(const QString& configPath) {
    return QFileInfo(configPath).absoluteDir().filePath(classFolderFileName());
}
}  // namespace

// A file that is missing or cannot be opened gives nullopt. At most 64 KiB are read and handed to
// classFolderFromFile.
std::optional<QString> readClassFolder(const QString& configPath) {
    QFile file(classFolderPath(configPath));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return classFolderFromFile(file.read(64 * 1024));
}

// nullopt means the file should not exist: this succeeds when there is no file or it was removed.
// Otherwise the bytes from classFolderFileBytes are written whole through QSaveFile.
bool writeClassFolder(const QString& configPath, const std::optional<QString>& folder, QString* problem) {
    const QString path = classFolderPath(configPath);
    if (!folder) {
        if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
        if (problem) *problem = QStringLiteral("%1 не може да бъде изтрит").arg(shown(path));
        return false;
    }
    QSaveFile out(path);
    const QByteArray bytes = classFolderFileBytes(*folder);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit()) return true;
    if (problem) *problem = QStringLiteral("записът на %1 не успя").arg(shown(path));
    return false;
}

}  // namespace setor
