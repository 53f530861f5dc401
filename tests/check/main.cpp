// Checks with the real compiler. Temporary folders go to a private folder
// of this run, so that each test can see that a check leaves nothing behind.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    if (!tmp.isValid()) return 1;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    return RUN_ALL_TESTS();
}
