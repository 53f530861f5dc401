// The launcher's choices: which lesson folder, where the default settings
// are, and preparing the folder without ever touching a teacher's file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "launcher/Launcher.h"
#include "services/ConfigSettings.h"

namespace setor::test {
namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates any missing parent folders first, so callers can write straight into nested paths; a
// failed open is a fatal assertion that ends only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Sets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    // The old value and whether the variable existed are both captured before it is overwritten,
    // because qgetenv returns an empty array both for an unset variable and for one set to empty.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    // Restores the old value if there was one and unsets the variable otherwise, so a variable
    // that did not exist before the test does not linger as an empty one.
    ~EnvironmentVariable() { m_had ? void(qputenv(m_name, m_old)) : void(qunsetenv(m_name)); }

private:
    // Only the pointer is kept, so the name must outlive this object; every caller here passes a
    // string literal.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Both paths come from build-time macros, so the tests read the repository's own default settings
// and run the built setup program.
const QString kSettings = QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings");
const QString kSetup = QStringLiteral(SETOR_SETUP_PROGRAM);

// A folder from the root: "/srv/9a" here, "C:/srv/9a" on Windows (the
// current drive).
QString fromRoot(const char* path) { return QDir::rootPath() + QLatin1String(path); }

// The first three checks show the order of precedence; a trailing slash on the environment value
// is dropped, and a relative argument is resolved against the current directory with "klas/../9b"
// reduced to "<current>/9b".
TEST(LauncherFolder, ArgumentBeforeEnvironmentBeforeDefault) {
    QString error;
    EXPECT_EQ(chooseLessonFolder({fromRoot("srv/9a")}, fromRoot("srv/env"), &error), fromRoot("srv/9a"));
    EXPECT_EQ(chooseLessonFolder({}, fromRoot("srv/env/"), &error), fromRoot("srv/env"));
    EXPECT_EQ(chooseLessonFolder({}, QString(), &error), defaultLessonFolder());
    EXPECT_EQ(chooseLessonFolder({QStringLiteral("klas/../9b")}, QString(), &error), QDir::current().filePath(QStringLiteral("9b")));
    EXPECT_TRUE(error.isEmpty());

    // More than one folder is refused: the result is empty and the error carries the usage line.
    EXPECT_TRUE(chooseLessonFolder({QStringLiteral("/a"), QStringLiteral("/b")}, QString(), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("setor-launcher [--setup] [ПАПКА]"))) << error.toStdString();
}

// The menu entry's second action opens the setup window on the same folder.
TEST(LauncherFolder, SetupOptionIsTakenOutBeforeTheFolder) {
    // takeLaunchTarget removes "--setup" from the list in place, so only the folder is left for
    // chooseLessonFolder.
    QStringList arguments{QStringLiteral("--setup"), QStringLiteral("/srv/9a")};
    EXPECT_EQ(takeLaunchTarget(arguments), LaunchTarget::Setup);
    EXPECT_EQ(arguments, QStringList{QStringLiteral("/srv/9a")});
    QStringList plain{QStringLiteral("/srv/9a")};
    EXPECT_EQ(takeLaunchTarget(plain), LaunchTarget::Lesson);
    EXPECT_EQ(plain, QStringList{QStringLiteral("/srv/9a")});
}

// "Сетор" goes into the desktop's documents folder when there is one, into
// the home folder otherwise.
TEST(LauncherFolder, DefaultFollowsTheDocumentsFolder) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows names the documents folder itself; tests/windows/msi.sh checks Documents\\Сетор";
#endif
    // HOME and XDG_CONFIG_HOME point into a temporary folder, so the real user's folders are never
    // consulted; the two guards restore them when the test ends.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const EnvironmentVariable homeVariable("HOME", home.path().toLocal8Bit());
    const EnvironmentVariable configVariable("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString userDirs = home.filePath(QStringLiteral(".config/user-dirs.dirs"));
    const QDir h(home.path());

    EXPECT_EQ(defaultLessonFolder(), h.filePath(QStringLiteral("Сетор"))) << "no documents folder at all";

    // The desktop's file names a documents folder that does not exist yet, so the default must
    // stay in the home folder.
    writeFile(userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/Документи\"\n");
    EXPECT_EQ(defaultLessonFolder(), h.filePath(QStringLiteral("Сетор"))) << "a documents folder that is not there";

    ASSERT_TRUE(h.mkdir(QStringLiteral("Документи")));
    EXPECT_EQ(defaultLessonFolder(), h.filePath(QStringLiteral("Документи/Сетор")));

    // With the desktop's file gone, an existing folder named "Documents" is still found.
    QFile::remove(userDirs);
    ASSERT_TRUE(h.mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(defaultLessonFolder(), h.filePath(QStringLiteral("Documents/Сетор"))) << "the usual name without the desktop's file";
}

// With bin at "<root>/usr/bin", the installed copy is looked for at "<root>/usr/share/setor" and
// wins over a copy beside the program once both exist; with neither, the result is empty.
TEST(LauncherSettings, InstalledTreeThenBesideTheProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir r(root.path());
    const QString bin = r.filePath(QStringLiteral("usr/bin"));
    ASSERT_TRUE(r.mkpath(QStringLiteral("usr/bin")));
    EXPECT_TRUE(findDefaultSettings(bin).isEmpty());

    writeFile(r.filePath(QStringLiteral("usr/bin/classroom.settings")), "beside");
    EXPECT_EQ(findDefaultSettings(bin), r.filePath(QStringLiteral("usr/bin/classroom.settings")));

    writeFile(r.filePath(QStringLiteral("usr/share/setor/classroom.settings")), "installed");
    EXPECT_EQ(findDefaultSettings(bin), r.filePath(QStringLiteral("usr/share/setor/classroom.settings")));
}

// Each test gets its own empty temporary folder, and the error string starts empty.
class LauncherPrepare : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString config(const QString& folder) const { return QDir(folder).filePath(configFileName()); }
    QTemporaryDir dir;
    QString error;
};

TEST_F(LauncherPrepare, FirstStartCreatesTheFolderWithTheDefaultConfiguration) {
    const QString folder = path(QStringLiteral("Документи/Сетор"));
    // The folder's parent does not exist either, so preparation must create the whole chain.
    ASSERT_TRUE(prepareLessonFolder(folder, kSetup, kSettings, &error)) << error.toStdString();
    EXPECT_EQ(configFileName(), QStringLiteral("MASIVI2D.UFG"));

    SettingsError parseError;
    // The expected content is the default settings parsed and serialized again, not the raw bytes
    // of the file.
    const auto expected = parseSettings(QString::fromUtf8(readFile(kSettings)), &parseError);
    ASSERT_TRUE(expected) << parseError.reason.toStdString();
    EXPECT_EQ(readFile(config(folder)), expected->serialize());
}

TEST_F(LauncherPrepare, ATeachersConfigurationIsNeverTouched) {
    const QString folder = path(QStringLiteral("Сетор"));
    // Not even a broken one: the lesson itself says what is wrong with it.
    writeFile(config(folder), "the teacher's own");
    // A setup program that cannot run shows that none was started.
    ASSERT_TRUE(prepareLessonFolder(folder, path(QStringLiteral("no-setup")), kSettings, &error)) << error.toStdString();
    // The configuration is compared byte for byte, so even rewriting it with the same meaning
    // would fail.
    EXPECT_EQ(readFile(config(folder)), QByteArray("the teacher's own"));
}

TEST_F(LauncherPrepare, FailuresAreToldAndLeaveNoFile) {
    // A plain file standing where a parent folder belongs makes the folder impossible to create.
    writeFile(path(QStringLiteral("a-file")), "x");
    const QString blocked = path(QStringLiteral("a-file/Сетор"));
    EXPECT_FALSE(prepareLessonFolder(blocked, kSetup, kSettings, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("„%1“ не може да бъде създадена").arg(QDir::toNativeSeparators(blocked))))
        << error.toStdString();

    const QString folder = path(QStringLiteral("Сетор"));
    writeFile(path(QStringLiteral("bad.settings")), "no settings here\n");
    error.clear();
    // Settings that do not parse must fail without leaving a half-written configuration behind.
    EXPECT_FALSE(prepareLessonFolder(folder, kSetup, path(QStringLiteral("bad.settings")), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Настройката на урока не може да бъде записана в „%1“.\n")
                                     .arg(QDir::toNativeSeparators(config(folder)))))
        << error.toStdString();
    EXPECT_GT(error.count(u'\n'), 0) << "the setup program's own reason follows";
    EXPECT_FALSE(QFile::exists(config(folder)));

    error.clear();
    // A setup program path that does not exist must be reported as a failure to start.
    EXPECT_FALSE(prepareLessonFolder(folder, path(QStringLiteral("no-setup")), kSettings, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("не може да бъде стартирана"))) << error.toStdString();

    error.clear();
    // An empty settings path, as when no default settings were found, must name the expected
    // settings file in the error.
    EXPECT_FALSE(prepareLessonFolder(folder, kSetup, QString(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("classroom.settings"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(config(folder)));
}

}  // namespace
}  // namespace setor::test
