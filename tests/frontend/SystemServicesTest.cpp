// The real services on this system: clipboard, files and drive type.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/SystemServices.h"

namespace setor::test {
namespace {

TEST(SystemClipboardTest, ClearEmptiesClipboardAndSelection) {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->setText(QStringLiteral("решение"), QClipboard::Clipboard);
    if (cb->supportsSelection()) cb->setText(QStringLiteral("решение"), QClipboard::Selection);
    ASSERT_EQ(cb->text(QClipboard::Clipboard), QStringLiteral("решение"));
    SystemClipboard().clear();
    EXPECT_TRUE(cb->text(QClipboard::Clipboard).isEmpty());
    if (cb->supportsSelection()) {
        EXPECT_TRUE(cb->text(QClipboard::Selection).isEmpty());
    }
}

class SystemFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    static void write(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
    SystemFiles files;
};

TEST_F(SystemFilesTest, WritesReadsAndMeasures) {
    const QString p = path(QStringLiteral("answers.log"));
    EXPECT_FALSE(files.exists(p));
    EXPECT_EQ(files.size(p), -1);
    EXPECT_FALSE(files.readAll(p).has_value());
    QString error;
    ASSERT_TRUE(files.writeAtomic(p, QByteArray("\xcf\xf0\xe8\xec\xe5\xf0\r\n", 8), &error)) << error.toStdString();
    EXPECT_TRUE(files.exists(p));
    EXPECT_EQ(files.size(p), 8);
    EXPECT_EQ(files.readAll(p).value(), QByteArray("\xcf\xf0\xe8\xec\xe5\xf0\r\n", 8));
    // A shorter new content replaces the file whole.
    ASSERT_TRUE(files.writeAtomic(p, "ok", &error));
    EXPECT_EQ(files.readAll(p).value(), QByteArray("ok"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}

TEST_F(SystemFilesTest, FailedWriteNamesTheFileAndLeavesTheOldOne) {
    QString error;
    const QString missing = path(QStringLiteral("no-such-folder/answers.log"));
    EXPECT_FALSE(files.writeAtomic(missing, "new", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("answers.log"))) << error.toStdString();
    EXPECT_GT(error.size(), QStringLiteral("answers.log").size() + 4);

    // The new copy cannot be made beside a file whose name leaves no room for
    // a temporary name; the old file must stay as it was, even for root.
    const QString longName = path(QString(250, QLatin1Char('a')));
    write(longName, "old");
    error.clear();
    EXPECT_FALSE(files.writeAtomic(longName, "new", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(files.readAll(longName).value(), QByteArray("old"));
}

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
    EXPECT_EQ(QFile::permissions(p) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser), readOnly);
#endif
}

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
    for (const Case& c : cases)
        EXPECT_EQ(driveTypeOf(c.facts), c.code) << std::hex << c.facts.magic << " " << c.facts.type.toStdString();
}

TEST(DriveTypeTest, WindowsDriveTypesGiveTheDriveCode) {
    const int expected[] = {DriveUnknown, DriveUnknown, DriveRemovable, DriveFixed, DriveNetwork, DriveCdRom, DriveRam, DriveUnknown};
    for (unsigned int t = 0; t < 8; ++t) EXPECT_EQ(driveTypeFromWindows(t), expected[t]) << t;
}

TEST(DriveTypeTest, CurrentDriveIsDetermined) {
    const int code = SystemDrive().currentDriveType();
    EXPECT_GE(code, DriveRemovable);
    EXPECT_LE(code, DriveRam);
}

}  // namespace
}  // namespace setor::test
