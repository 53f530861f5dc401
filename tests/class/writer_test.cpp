// The results file on its way to a class folder that is missing, read-only
// or full: the lesson never waits, the newest file gets there once the
// folder takes files again, and a file already there is never damaged.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

#include "platform/ResultsWriter.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace setor;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Waits for the file to hold bytes; bounded by a time measured here.
bool arrives(const QString& path, const QByteArray& bytes, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (contents(path) == bytes) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A small file system of its own, so that it can fill up and turn
// read-only while the writer works; only root may mount one.
struct SmallDisk {
    explicit SmallDisk(const QString& at) : path(at) {
#ifndef _WIN32
        mounted = geteuid() == 0 && mount("tmpfs", at.toUtf8().constData(), "tmpfs", 0, "size=64k") == 0;
#endif
    }
    ~SmallDisk() {
#ifndef _WIN32
        if (mounted) umount2(path.toUtf8().constData(), MNT_DETACH);
#endif
    }
    bool remount(bool readOnly) {
#ifndef _WIN32
        return mount("tmpfs", path.toUtf8().constData(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=64k") == 0;
#else
        Q_UNUSED(readOnly);
        return false;
#endif
    }
    QString path;
    bool mounted = false;
};

}  // namespace

TEST(ResultsWriter, FolderThatAppearsLaterGetsTheNewestFile) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("class"));
    FolderWriter writer(folder, 50);
    QElapsedTimer t;
    t.start();
    writer.submit(QStringLiteral("a.setor.json"), "first");
    writer.submit(QStringLiteral("a.setor.json"), "second");
    EXPECT_LT(t.elapsed(), 100);  // handed over, not written, by the caller
    EXPECT_FALSE(writer.waitWritten(200));
    writer.submit(QStringLiteral("a.setor.json"), "third");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(arrives(folder + QStringLiteral("/a.setor.json"), "third"));
    EXPECT_TRUE(writer.waitWritten(2000));
}

TEST(ResultsWriter, FolderRemovedMidLessonTakesTheFileWhenBack) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("class"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FolderWriter writer(folder, 50);
    writer.submit(QStringLiteral("a.setor.json"), "one");
    ASSERT_TRUE(arrives(folder + QStringLiteral("/a.setor.json"), "one"));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writer.submit(QStringLiteral("a.setor.json"), "two");
    EXPECT_FALSE(writer.waitWritten(200));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(arrives(folder + QStringLiteral("/a.setor.json"), "two"));
}

TEST(ResultsWriter, ReadOnlyAndFullFoldersKeepTheOldFileWhole) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("class"));
    ASSERT_TRUE(QDir().mkpath(folder));
    SmallDisk disk(folder);
    if (!disk.mounted) GTEST_SKIP() << "mounting a small file system needs root";
    const QString file = folder + QStringLiteral("/a.setor.json");
    FolderWriter writer(folder, 50);
    writer.submit(QStringLiteral("a.setor.json"), "kept");
    ASSERT_TRUE(arrives(file, "kept"));

    ASSERT_TRUE(disk.remount(true));
    writer.submit(QStringLiteral("a.setor.json"), "while read-only");
    EXPECT_FALSE(writer.waitWritten(300));
    EXPECT_EQ(contents(file), "kept");
    ASSERT_TRUE(disk.remount(false));
    EXPECT_TRUE(arrives(file, "while read-only"));

    // Full: a file larger than what is left fails whole.
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(60 * 1024, 'x'));
    filler.close();
    const QByteArray big(16 * 1024, 'b');
    writer.submit(QStringLiteral("a.setor.json"), big);
    EXPECT_FALSE(writer.waitWritten(300));
    EXPECT_EQ(contents(file), "while read-only");
    ASSERT_TRUE(QFile::remove(filler.fileName()));
    EXPECT_TRUE(arrives(file, big));
}

TEST(ResultsWriter, EndOfLessonDoesNotWaitLongForAClassFolderThatIsGone) {
    QTemporaryDir lesson;
    QTemporaryDir root;
    SystemResults results(lesson.path(), root.filePath(QStringLiteral("gone")));
    results.publish(QStringLiteral("r.setor.json"), "final");
    QElapsedTimer t;
    t.start();
    results.finish();
    EXPECT_LT(t.elapsed(), 2500);
    EXPECT_EQ(contents(lesson.filePath(QStringLiteral("r.setor.json"))), "final");
}
