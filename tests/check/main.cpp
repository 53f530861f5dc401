// Checks with the real compiler. Temporary folders go to a private folder
// of this run, so that each test can see that a check leaves nothing behind.
#include <QCoreApplication>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv) {
    // "--die-holding LOCK": a lesson that dies in the middle of a check,
    // its folder's lock still taken.
    if (argc == 3 && std::string(argv[1]) == "--die-holding") {
        QCoreApplication app(argc, argv);
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return 1;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    // Precompiled headers only as a test builds them.
    qputenv("XDG_CACHE_HOME", (tmp.path() + QStringLiteral("/cache")).toLocal8Bit());
    return RUN_ALL_TESTS();
}
