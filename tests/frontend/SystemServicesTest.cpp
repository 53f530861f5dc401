// The real services on this system: clipboard, files and drive type.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

#ifdef __linux__
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/StartThread.h"
#include "platform/SystemServices.h"

namespace setor::test {
namespace {

// Both clipboard modes get the text first, so an empty result afterwards can only come from
// clear(). The selection is touched only where the platform has one. processEvents() lets queued
// clipboard changes be handled before the text is read back.
TEST(SystemClipboardTest, ClearEmptiesClipboardAndSelection) {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->setText(QStringLiteral("решение"), QClipboard::Clipboard);
    if (cb->supportsSelection()) cb->setText(QStringLiteral("решение"), QClipboard::Selection);
    ASSERT_EQ(cb->text(QClipboard::Clipboard), QStringLiteral("решение"));
    SystemClipboard lesson;
    lesson.clear();
    QGuiApplication::processEvents();
    EXPECT_TRUE(cb->text(QClipboard::Clipboard).isEmpty());
    if (cb->supportsSelection()) {
        EXPECT_TRUE(cb->text(QClipboard::Selection).isEmpty());
    }
}

// The worker id is captured by reference and written on the other thread, so it may be read only
// after finish() has waited for that thread. A default id would mean the work never ran.
TEST(StartThreadTest, DoesItsWorkOnAThreadOfItsOwn) {
    std::thread::id worker;
    StartThread beside([&worker] { worker = std::this_thread::get_id(); });
    ASSERT_TRUE(beside.started());
    beside.finish();
    EXPECT_NE(worker, std::thread::id());
    EXPECT_NE(worker, std::this_thread::get_id());
    beside.finish();  // waiting again, and the destructor's wait, find the thread gone
#ifndef _WIN32
    // Fontconfig, loaded on the thread, serves Qt's fonts after it.
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
#endif
}

// finish() rethrows what the work threw, but only on the first call, so a second finish() or the
// destructor's wait does not throw again.
TEST(StartThreadTest, WhatTheWorkThrewComesBackFromFinish) {
    StartThread beside([] { throw std::runtime_error("no lesson"); });
    EXPECT_THROW(beside.finish(), std::runtime_error);
    EXPECT_NO_THROW(beside.finish());  // told once
}

// Each test gets a fresh temporary folder, removed with the fixture. SetUp stops the test at once
// if the folder could not be made, so path() always names a place inside a real folder.
class SystemFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // QIODevice::WriteOnly truncates an existing file, so the file holds exactly the given bytes
    // afterwards.
    static void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
    SystemFiles files;
};

// A missing file gives false, -1 and an empty optional rather than an error. The eight written
// bytes, including CR LF, must read back unchanged, so no text conversion happens on the way.
TEST_F(SystemFilesTest, WritesReadsAndMeasures) {
    const QString p = path(QStringLiteral("answers.log"));
    EXPECT_FALSE(files.exists(p));
    EXPECT_EQ(files.size(p), -1);
    EXPECT_FALSE(files.readAll(p).has_value());
    FileError error;
    ASSERT_TRUE(files.writeAtomic(p, QByteArray("\xcf\xf0\xe8\xec\xe5\xf0\r\n", 8), &error)) << error.code;
    EXPECT_TRUE(files.exists(p));
    EXPECT_EQ(files.size(p), 8);
    EXPECT_EQ(files.readAll(p).value(), QByteArray("\xcf\xf0\xe8\xec\xe5\xf0\r\n", 8));
    // A shorter new content replaces the file whole.
    ASSERT_TRUE(files.writeAtomic(p, "ok", &error));
    // Had the file been overwritten in place, it would read "ok" followed by the six old bytes,
    // and size would still be 8.
    EXPECT_EQ(files.readAll(p).value(), QByteArray("ok"));
    // QDir::Hidden also counts dot-named entries, so a leftover temporary copy would make the
    // count 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}

// The error's path is compared in native separators, so on Windows it must carry backslashes even
// though the test builds it with slashes.
TEST_F(SystemFilesTest, FailedWriteNamesTheFileAndLeavesTheOldOne) {
    FileError error;
    const QString missing = path(QStringLiteral("no-such-folder/answers.log"));
    EXPECT_FALSE(files.writeAtomic(missing, "new", &error));
    EXPECT_EQ(error.kind, FileErrorKind::FolderMissing);
    EXPECT_EQ(error.path, QDir::toNativeSeparators(missing));

    // The new copy cannot be made beside a file whose name leaves no room for
    // a temporary name: no kind a user could act on, so the system's number
    // is given. The old file must stay as it was, even for root.
    const QString longName = path(QString(250, QLatin1Char('a')));
    write(longName, "old");
    // The error is reset so the kind and code checked below come from this call, not from the
    // FolderMissing failure above.
    error = FileError();
    EXPECT_FALSE(files.writeAtomic(longName, "new", &error));
    EXPECT_EQ(error.kind, FileErrorKind::Other);
#ifdef __linux__
    EXPECT_EQ(error.code, ENAMETOOLONG);
#endif
    EXPECT_EQ(files.readAll(longName).value(), QByteArray("old"));
}

// The mapping functions are pure, so both tables run on every platform. An errno of 0 falls to
// Other, like any number without its own kind.
TEST(FileErrorKinds, SystemNumbersGiveTheKind) {
    const struct {
        int err;
        FileErrorKind kind;
    } errnos[] = {{EACCES, FileErrorKind::NoPermission}, {EPERM, FileErrorKind::NoPermission},
                  {ENOSPC, FileErrorKind::DiskFull},
#ifdef EDQUOT  // no quotas on Windows
                  {EDQUOT, FileErrorKind::DiskFull},
#endif
                  {EROFS, FileErrorKind::ReadOnlyMedium}, {ENOENT, FileErrorKind::FolderMissing},
                  {ENOTDIR, FileErrorKind::FolderMissing}, {EIO, FileErrorKind::Other},
                  {ENAMETOOLONG, FileErrorKind::Other},  {0, FileErrorKind::Other}};
    for (const auto& c : errnos) EXPECT_EQ(fileErrorKindOfErrno(c.err), c.kind) << "errno " << c.err;
    // GetLastError: access denied, sharing violation, disk full (two), write
    // protected, path not found, no such drive, and a CRC error.
    const struct {
        unsigned long err;
        FileErrorKind kind;
    } windows[] = {{5, FileErrorKind::NoPermission},  {32, FileErrorKind::NoPermission},
                   {39, FileErrorKind::DiskFull},      {112, FileErrorKind::DiskFull},
                   {19, FileErrorKind::ReadOnlyMedium}, {3, FileErrorKind::FolderMissing},
                   {15, FileErrorKind::FolderMissing}, {23, FileErrorKind::Other}};
    for (const auto& c : windows) EXPECT_EQ(fileErrorKindOfWindows(c.err), c.kind) << "GetLastError " << c.err;
}

#ifdef __linux__
// The real service meets each refusal a classroom machine can give. Some
// need root (a mount, or a user the folder refuses); without it they skip.
struct Refusal {
    const char* name;
    FileErrorKind kind;
};

// Each parameter names one refusal. The case is set up on the real file system, and the service
// must report that kind while leaving the old file intact.
class WriteRefusal : public ::testing::TestWithParam<Refusal> {
protected:
    // TearDown runs before the fixture's members are destroyed, so the mount is gone before
    // QTemporaryDir tries to remove the folder under it.
    void TearDown() override {
        if (!mounted.isEmpty()) QProcess::execute(QStringLiteral("umount"), {mounted});
    }
    // This is true only if the program started, finished within 60 seconds, and exited normally
    // with code 0. A missing program fails here, and the callers turn that into a skip.
    static bool run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    // Writes as a user the folder does not belong to; the kind comes back
    // as the helper process's exit code.
    static FileErrorKind writeAsAnotherUser(const QString& file) {
        // In the child, the group is dropped before the user, because after setuid a non-root
        // process can no longer change its group. _exit ends the child without running the copied
        // test process's exit handlers or destructors.
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
            FileError error;
            _exit(SystemFiles().writeAtomic(file, "new", &error) ? 101 : int(error.kind));
        }
        int status = 0;
        // A failed fork, a failed wait or a child killed by a signal all report None, which never
        // equals the expected kind.
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return FileErrorKind::None;
        return FileErrorKind(WEXITSTATUS(status));
    }
    QTemporaryDir dir;
    QString mounted;
};

TEST_P(WriteRefusal, GivesItsKindAndKeepsTheOldFile) {
    ASSERT_TRUE(dir.isValid());
    // Root ignores folder permission bits, and only root can mount, so being root changes how each
    // case is set up.
    const bool root = geteuid() == 0;
    QString folder = dir.filePath(QStringLiteral("урок"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QString file = folder + QStringLiteral("/OTGOVORI.TXT");
    auto writeOld = [&] {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    };
    // At 64 KiB the new content is far larger than the under-4096 bytes the DiskFull filler leaves
    // free.
    const QByteArray bytes(64 * 1024, 'x');
    SystemFiles files;
    FileError error;
    switch (GetParam().kind) {
    case FileErrorKind::FolderMissing:
        // With the folder gone there is no old file to check, so this case returns before the
        // final comparison.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        EXPECT_FALSE(files.writeAtomic(file, bytes, &error));
        EXPECT_EQ(error.kind, FileErrorKind::FolderMissing);
        EXPECT_EQ(error.code, ENOENT);
        return;
    case FileErrorKind::NoPermission:
        writeOld();
        // The folder becomes r-x for everyone, so entries can be created in it by no one but root.
        // The temporary folder above is created as 0700, so other-execute is added to let another
        // user reach the folder.
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
        if (root) {
            EXPECT_EQ(writeAsAnotherUser(file), FileErrorKind::NoPermission);
        } else {
            EXPECT_FALSE(files.writeAtomic(file, bytes, &error));
            EXPECT_EQ(error.kind, FileErrorKind::NoPermission);
        }
        break;
    case FileErrorKind::ReadOnlyMedium:
        if (!root) GTEST_SKIP() << "a read-only mount needs root";
        writeOld();
        // Bind-mounting the folder onto itself and then remounting that bind read-only makes only
        // this folder read-only. mounted is set between the two steps, so TearDown unmounts even
        // if the remount skips.
        if (!run(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder})) GTEST_SKIP() << "no bind mounts here";
        mounted = folder;
        if (!run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder}))
            GTEST_SKIP() << "no read-only remounts here";
        EXPECT_FALSE(files.writeAtomic(file, bytes, &error));
        EXPECT_EQ(error.kind, FileErrorKind::ReadOnlyMedium);
        break;
    case FileErrorKind::DiskFull: {
        if (!root) GTEST_SKIP() << "a small disk of its own needs root";
        // A 512 KiB image holds an ext2 file system small enough to fill quickly.
        const QString image = dir.filePath(QStringLiteral("disk.img"));
        {
            QFile img(image);
            ASSERT_TRUE(img.open(QIODevice::WriteOnly));
            ASSERT_TRUE(img.resize(512 * 1024));
        }
        if (!run(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"), image}))
            GTEST_SKIP() << "mkfs.ext2 is not available";
        if (!run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, folder}))
            GTEST_SKIP() << "no loop mounts here";
        mounted = folder;
        // The old file is written after mounting so it lives on the small disk. Written before, it
        // would be hidden under the mount.
        writeOld();
        QFile fill(folder + QStringLiteral("/fill"));
        // Unbuffered makes each write reach the file system at once. The loop therefore stops at
        // the first short or failed write, leaving less than one 4096-byte block free.
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, '\0');
        while (fill.write(block) == block.size()) {
        }
        fill.close();
        EXPECT_FALSE(files.writeAtomic(file, bytes, &error));
        EXPECT_EQ(error.kind, FileErrorKind::DiskFull);
        break;
    }
    default: FAIL() << "no such case";
    }
    // Every case that reaches here must have left the old three bytes untouched.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// The lambda names each instance by its Refusal name, so a failure reads as, for example,
// …/DiskFull.
INSTANTIATE_TEST_SUITE_P(RealFiles, WriteRefusal,
                         ::testing::Values(Refusal{"FolderMissing", FileErrorKind::FolderMissing},
                                           Refusal{"NoPermission", FileErrorKind::NoPermission},
                                           Refusal{"ReadOnlyMedium", FileErrorKind::ReadOnlyMedium},
                                           Refusal{"DiskFull", FileErrorKind::DiskFull}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });
#endif

// The current folder is process-wide, so it is restored before the checks that follow. The path
// "./sub/../config.dat" must collapse even though sub does not exist.
TEST_F(SystemFilesTest, AbsolutePathAndAttributes) {
    const QString p = path(QStringLiteral("config.dat"));
    write(p, "x");
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(files.absolutePath(QStringLiteral("config.dat")), QDir(dir.path()).absoluteFilePath("config.dat"));
    EXPECT_EQ(files.absolutePath(QStringLiteral("./sub/../config.dat")),
              QDir(dir.path()).absoluteFilePath("config.dat"));
    EXPECT_TRUE(files.exists(QStringLiteral("config.dat")));
    QDir::setCurrent(saved);
#ifndef _WIN32
    // Without such attributes the teacher's permissions stay untouched.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(p, readOnly));
    files.setArchiveOnly(p);
    // The user bits are masked out so only the stored owner, group and other bits are compared
    // with what was set.
    EXPECT_EQ(QFile::permissions(p) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser), readOnly);
#endif
}

// The same magic can give different codes: the type name or the third fact decides. For example,
// ext4 with 0 is fixed and with 1 removable, and fuse.sshfs is network while fuseblk with 1 is
// removable. An unknown magic with no name falls back to fixed.
TEST(DriveTypeTest, FileSystemFactsGiveTheDriveCode) {
    struct Case {
        FileSystemFacts facts;
        int code;
    };
    const Case cases[] = {
        {{0xEF53, QStringLiteral("ext4"), 0}, DriveFixed},
        {{0xEF53, QStringLiteral("ext4"), 1}, DriveRemovable},
        {{0x4D44, QStringLiteral("vfat"), 1}, DriveRemovable},
        {{0x6969, QStringLiteral("nfs4"), -1}, DriveNetwork},
        {{0xFF534D42, QStringLiteral("cifs"), -1}, DriveNetwork},
        {{0xFE534D42, QString(), -1}, DriveNetwork},
        {{0x65735546, QStringLiteral("fuse.sshfs"), -1}, DriveNetwork},
        {{0x65735546, QStringLiteral("fuseblk"), 1}, DriveRemovable},  // NTFS on a stick
        {{0x9660, QStringLiteral("iso9660"), 1}, DriveCdRom},
        {{0x15013346, QString(), 1}, DriveCdRom},
        {{0x01021994, QStringLiteral("tmpfs"), -1}, DriveRam},
        {{0x858458F6, QString(), -1}, DriveRam},
        {{0x794C7630, QStringLiteral("overlay"), -1}, DriveFixed},  // a container: a local disk
        {{0, QString(), -1}, DriveFixed},
    };
    // The magic is printed in hex so a failing case can be matched with its row.
    for (const Case& c : cases)
        EXPECT_EQ(driveTypeOf(c.facts), c.code) << std::hex << c.facts.magic << " " << c.facts.type.toStdString();
}

TEST(DriveTypeTest, WindowsDriveTypesGiveTheDriveCode) {
    const int expected[] = {DriveUnknown, DriveUnknown, DriveRemovable, DriveFixed, DriveNetwork, DriveCdRom, DriveRam, DriveUnknown};
    // The index t is passed as a Windows drive type. Values 0, 1 and 7 all give DriveUnknown.
    for (unsigned int t = 0; t < 8; ++t) EXPECT_EQ(driveTypeFromWindows(t), expected[t]) << t;
}

#ifdef __linux__
// The mount table's type of the file system mounted exactly at a folder.
QString mountTypeAt(const QString& folder) {
    // Each /proc/mounts line is split on spaces into device, mount point, type and so on. The
    // folder is compared with the second field and the type taken from the third. An unreadable
    // table or a folder that is not a mount point gives an empty string.
    QFile mounts(QStringLiteral("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) return {};
    QString type;
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() > 2 && QString::fromUtf8(f[1]) == folder) type = QString::fromUtf8(f[2]);  // the last mount wins
    }
    return type;
}

// The current folder decides: a RAM disk is told apart from the disk the
// tests were built on, so a service that answers one fixed code fails.
TEST(DriveTypeTest, CurrentFolderGivesItsOwnDriveType) {
    // The disk folder sits under the source tree rather than the system temporary folder, which
    // may itself be a RAM disk. The current folder is restored before any check or skip, because
    // GTEST_SKIP returns at once.
    const QString saved = QDir::currentPath();
    QTemporaryDir onDisk(QStringLiteral(SETOR_SOURCE_DIR "/drive-test-XXXXXX"));
    ASSERT_TRUE(onDisk.isValid());
    ASSERT_TRUE(QDir::setCurrent(onDisk.path()));
    const int disk = SystemDrive().currentDriveType();
    const bool ramShm = mountTypeAt(QStringLiteral("/dev/shm")) == QLatin1String("tmpfs");
    // -1 marks no comparison, for no tmpfs at /dev/shm or a failed change of folder.
    const int shm = ramShm && QDir::setCurrent(QStringLiteral("/dev/shm")) ? SystemDrive().currentDriveType() : -1;
    QDir::setCurrent(saved);
    EXPECT_TRUE(disk == DriveFixed || disk == DriveRemovable) << disk;
    if (!ramShm) GTEST_SKIP() << "no RAM disk at /dev/shm to compare with";
    EXPECT_EQ(shm, DriveRam);
}
#endif

#ifdef _WIN32
// GetDriveTypeW for the current folder's drive: the temporary folder on a
// fixed disk, and a folder on a drive that tests/windows/unit.sh declares to
// Wine as a CD-ROM, told apart.
TEST(DriveTypeTest, CurrentFolderGivesItsOwnDriveType) {
    const QString saved = QDir::currentPath();
    QTemporaryDir onDisk;
    ASSERT_TRUE(onDisk.isValid());
    ASSERT_TRUE(QDir::setCurrent(onDisk.path()));
    const int disk = SystemDrive().currentDriveType();
    const QString cdrom = qEnvironmentVariable("SETOR_TEST_CDROM");
    // -1 marks no CD-ROM folder named or one that cannot be entered. The folder is restored before
    // the checks, since a skip returns at once.
    const int cd = !cdrom.isEmpty() && QDir::setCurrent(cdrom) ? SystemDrive().currentDriveType() : -1;
    QDir::setCurrent(saved);
    EXPECT_EQ(disk, DriveFixed);
    if (cdrom.isEmpty()) GTEST_SKIP() << "no folder on a CD-ROM drive named in SETOR_TEST_CDROM";
    EXPECT_EQ(cd, DriveCdRom) << cdrom.toStdString();
}
#endif

}  // namespace
}  // namespace setor::test
