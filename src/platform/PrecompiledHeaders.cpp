#include "platform/PrecompiledHeaders.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/ProgramCheck.h"

namespace setor {

const QString kPrecompiledInside = QStringLiteral("/setor/pch");

namespace {

// The headers: what a program includes, and the file beside which g++ looks.
struct Header {
    const char* include;
    const char* built;
};
constexpr Header kHeaders[] = {{"bits/stdc++.h", "bits/stdc++.h.gch"}, {"iostream", "iostream.gch"}};

const QString kBuildingInside = QStringLiteral("/setor/pch-build");
const QString kBuildingSuffix = QStringLiteral(".building-");
// Raised for these headers: bits/stdc++.h's is about 100 MB and takes some
// 330 MB of memory to build.
constexpr qint64 kBuildMemory = 1ll << 30;
constexpr qint64 kBuildFileSize = 512ll << 20;
constexpr int kBuildProcesses = 32;
constexpr int kBuildMs = 180000;
// A folder left half built by a lesson that was stopped.
constexpr qint64 kAbandonedSeconds = 3600;

bool isGcc(const QString& compiler) {
    const QString name = QFileInfo(compiler).fileName();
    return name.contains(QLatin1String("g++")) && !name.contains(QLatin1String("clang"));
}

QString versionOf(const QString& compiler) {
    QProcess p;
    p.start(compiler, {QStringLiteral("-dumpfullversion"), QStringLiteral("-dumpmachine")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

bool writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Older versions' headers and folders a stopped lesson left go.
void removeOthers(const QString& root, const QString& keep) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& f : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (f.fileName() == keep || f.isSymLink()) continue;
        if (f.fileName().contains(kBuildingSuffix) && f.lastModified().secsTo(now) < kAbandonedSeconds) continue;
        QDir(f.filePath()).removeRecursively();
    }
}

}  // namespace

PrecompiledHeaders::PrecompiledHeaders(QString root) : m_root(std::move(root)) {}

QString PrecompiledHeaders::defaultRoot() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("setor/pch"));
}

// The compiler's version, where it lies and when it was installed, and the
// flags: headers built by another compiler or with other flags are useless.
QString PrecompiledHeaders::keyOf(const QString& compiler) {
    if (compiler == m_compiler) return m_key;
    m_compiler = compiler;
    m_key.clear();
    const QFileInfo file(QFileInfo(compiler).canonicalFilePath());
    const QString version = versionOf(compiler);
    if (!isGcc(compiler) || m_root.isEmpty() || version.isEmpty() || !file.exists()) return m_key;
    const QString identity = QStringList{QStringLiteral("1"), file.filePath(), QString::number(file.size()),
                                         QString::number(file.lastModified().toSecsSinceEpoch()), version,
                                         compilerFlags(compiler).join(u' ')}
                                 .join(u'\n');
    m_key = QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
    return m_key;
}

QString PrecompiledHeaders::folder(const QString& compiler) {
    const QString key = keyOf(compiler);
    if (key.isEmpty()) return QString();
    const QDir dir(QDir(m_root).filePath(key));
    for (const Header& h : kHeaders)
        if (!QFileInfo(dir.filePath(QLatin1String(h.built))).isFile()) return QString();
    return dir.path();
}

bool PrecompiledHeaders::build(const QString& compiler, const SandboxRunner& run, const std::atomic<bool>* cancelled) {
    if (!folder(compiler).isEmpty()) return true;
    const QString key = keyOf(compiler);
    if (key.isEmpty() || !QDir().mkpath(m_root)) return false;
    removeOthers(m_root, key);
    // Built apart and then put in place whole: a compile never sees half of it.
    QTemporaryDir building(QDir(m_root).filePath(key + kBuildingSuffix + QStringLiteral("XXXXXX")));
    if (!building.isValid() || !QDir(building.path()).mkpath(QStringLiteral("bits"))) return false;
    for (const Header& h : kHeaders) {
        if (cancelled && cancelled->load()) return false;
        // A header of our own that includes the real one: the compiler finds it as any program would.
        const QString source = QStringLiteral("include-%1.h").arg(&h - kHeaders);
        if (!writeText(building.filePath(source), QByteArray("#include <") + h.include + ">\n")) return false;
        SandboxCall call;
        call.streams = SandboxCall::Compiler;
        call.writable = {{building.path(), kBuildingInside}};
        call.limits.memoryBytes = kBuildMemory;
        call.limits.totalMemoryBytes = kBuildMemory;
        call.limits.fileBytes = kBuildFileSize;
        call.limits.processes = kBuildProcesses;
        call.command = QStringList{compiler} + compilerFlags(compiler)
                       << QStringLiteral("-x") << QStringLiteral("c++-header") << kBuildingInside + u'/' + source
                       << QStringLiteral("-o") << kBuildingInside + u'/' + QLatin1String(h.built);
        if (!run(call, kBuildMs)) return false;
        QFile::remove(building.filePath(source));
    }
    building.setAutoRemove(false);
    const QString final = QDir(m_root).filePath(key);
    // Another lesson of this user may have put its own in place meanwhile.
    if (!QDir().rename(building.path(), final)) {
        QDir(building.path()).removeRecursively();
        return !folder(compiler).isEmpty();
    }
    return true;
}

void PrecompiledHeaders::use(SandboxCall& call, const QString& folder) const {
    call.files.append({folder, kPrecompiledInside});
    // Searched before the system's folders: g++ takes "iostream.gch" there
    // for <iostream>, or ignores it when it does not fit.
    call.command.insert(1, QStringLiteral("-I") + kPrecompiledInside);
}

bool PrecompiledHeaders::failedOnThem(const QString& compilerOutput) {
    return compilerOutput.contains(QLatin1String("PCH")) || compilerOutput.contains(QLatin1String(".gch"));
}

}  // namespace setor
