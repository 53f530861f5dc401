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
    // Precompiled headers only as this run builds them, apart from the
    // temporary folder, in which a check must leave nothing.
    QTemporaryDir cache;
    QTemporaryDir tmp;
    if (!tmp.isValid() || !cache.isValid()) return 1;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    return RUN_ALL_TESTS();
}
