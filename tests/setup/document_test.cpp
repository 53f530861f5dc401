// The document the setup window edits: opening a folder or a file, values
// held to their limits, saving through the command line's writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include "SetupCommands.h"
#include "SetupDocument.h"
#include "SetupFiles.h"
#include "setup/SetupFixture.h"

using namespace setor;
using namespace setor::test;

namespace {

// Returns the built-in classroom defaults; if none can be made the test is marked failed with the
// reported problem, and an empty ConfigFile lets it go on.
ConfigFile classroom() {
    QString problem;
    const std::optional<ConfigFile> f = classroomDefaults(&problem);
    EXPECT_TRUE(f) << problem.toStdString();
    return f.value_or(ConfigFile{});
}

// Runs a command and discards standard output; standard error is handed back only when a pointer
// is given.
int run(const QStringList& args, QString* err = nullptr) {
    QString o, e;
    QTextStream out(&o), errs(&e);
    const int code = runSetupCommand(args, out, errs);
    if (err) *err = e;
    return code;
}

}  // namespace

TEST(Document, AnEmptyFolderSavesWhatWriteMakesOfTheClassroomSettings) {
    QTemporaryDir dir;
    SetupDocument doc(LessonFacts::delivered(), classroom());
    // A folder without the lesson's file is not a problem: opened is false and problem is empty,
    // while the path is set to MASIVI2D.UFG in that folder.
    const SetupDocument::Opened opened = doc.openFolder(dir.path());
    EXPECT_FALSE(opened.opened);
    EXPECT_TRUE(opened.problem.isEmpty());
    EXPECT_EQ(doc.path(), dir.filePath(QStringLiteral("MASIVI2D.UFG")));
    // With nothing on disk yet, the document counts as modified, so saving is needed before the
    // file exists.
    EXPECT_TRUE(doc.isModified()) << "nothing is on disk yet";
    EXPECT_FALSE(QFile::exists(doc.path()));

    QString problem;
    // Saving writes the file and clears the modified flag.
    ASSERT_TRUE(doc.save(&problem)) << problem.toStdString();
    EXPECT_FALSE(doc.isModified());
    const QString written = dir.filePath(QStringLiteral("written.UFG"));
    // The same classroom settings written by the command line must give identical bytes, so the
    // document's defaults and write agree.
    ASSERT_EQ(run({QStringLiteral("write"), QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"), written}), 0);
    EXPECT_EQ(bytesOf(doc.path()), bytesOf(written));
    // ConfigFileSize is the 600 bytes that configFaultText demands in rules_test.
    EXPECT_EQ(bytesOf(doc.path()).size(), ConfigFileSize);
}

// Each case is opened in its own folder with defaults whose version is 777, so doc.version() shows
// whether the defaults were taken in place of the file.
TEST(Document, AnUnusableFileIsReportedLeftAloneAndReplacedByTheDefaults) {
    ConfigFile foreign = smallConfig();
    scrambleConfigName(QStringLiteral("ДРУГ"), foreign.record(4));
    ConfigFile longName = smallConfig();
    // 200 is above the largest name length a file may hold, so the file is refused.
    longName.record(4).NameLength = 200;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"short", smallConfig().serialize().left(599), "599 байта"},
        {"foreign", foreign.serialize(), "файлът е за урок „ДРУГ“"},
        {"length byte", longName.serialize(), "дължината на името на урока във файла е 200"},
        {"settings text", QByteArray("lesson TEST2D\nversion 100\n"), "е текстов файл"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TEST2D.UFG"));
        put(path, c.bytes);
        ConfigFile defaults = smallConfig();
        defaults.record(3).Number = 777;
        SetupDocument doc(smallLesson(), defaults);
        const SetupDocument::Opened opened = doc.openFolder(dir.path());
        EXPECT_FALSE(opened.opened) << c.name;
        EXPECT_TRUE(opened.problem.contains(QString::fromUtf8(c.says))) << c.name << ": " << opened.problem.toStdString();
        EXPECT_EQ(doc.version(), 777) << c.name;
        EXPECT_TRUE(doc.isModified());
        // Refusing a file never overwrites it; only an explicit save would.
        EXPECT_EQ(bytesOf(path), c.bytes) << "nothing is written until the teacher saves";

        // Opened on purpose, the same file leaves the document as it was.
        doc.setVersion(778);
        // An explicit open of a refused file fails without resetting the document: the edited
        // version 778 stays.
        EXPECT_FALSE(doc.open(path).opened);
        EXPECT_EQ(doc.version(), 778);
    }
}

TEST(Document, EditsStayWithinTheLimits) {
    SetupDocument doc(smallLesson(), smallConfig());
    // changed is expected on every effective edit, fileChanged only when the modified state first
    // turns on.
    QSignalSpy changed(&doc, &SetupDocument::changed);
    QSignalSpy fileChanged(&doc, &SetupDocument::fileChanged);
    // Setting a value the document already holds emits nothing and does not mark it modified.
    doc.setLevel(1, 1);  // already so: nothing changes
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(doc.isModified());
    // Levels are held to 1 to 3, so 7 becomes 3 and 0 below becomes 1.
    doc.setLevel(1, 7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(fileChanged.count(), 1) << "the first change marks the document changed";
    EXPECT_EQ(doc.level(1), 3);
    doc.setLevel(1, 0);
    EXPECT_EQ(doc.level(1), 1);
    // Budgets are capped at kMaxSeconds.
    doc.setBudget(2, 40000);
    EXPECT_EQ(doc.budget(2), kMaxSeconds);
    // Negative hint delays are kept down to kMinHintDelay, below which they are clamped.
    doc.setHintDelay(2, -3);  // below zero brings a level 2 or 3 hint forward
    EXPECT_EQ(doc.hintDelay(2), -3);
    doc.setHintDelay(2, -40000);
    EXPECT_EQ(doc.hintDelay(2), kMinHintDelay);
    // Problem numbers past the lesson's five are ignored: the sixth slot of record 2 stays 0.
    doc.setLevel(6, 2);  // the lesson has five problems
    EXPECT_EQ(doc.file().record(2).Values[5], 0);
    // kept and listed are capped at the lesson's five problems, and listed is lowered whenever
    // kept drops below it.
    doc.setKept(50);
    EXPECT_EQ(doc.kept(), 5);
    doc.setListed(9);
    EXPECT_EQ(doc.listed(), 5);
    doc.setKept(2);
    EXPECT_EQ(doc.listed(), 2) << "the main list shrinks with the kept problems";
    EXPECT_EQ(doc.place(2), QStringLiteral("основен списък"));
    EXPECT_EQ(doc.place(3), QStringLiteral("не е в урока"));
    // The time is set through a rate, so only certain second counts are reachable and a request
    // snaps to the nearest one.
    doc.setPointSeconds(1, 205);  // 400 characters: the nearest time is 206 s at rate 51
    EXPECT_EQ(doc.pointRate(1), 51);
    EXPECT_EQ(doc.pointSeconds(1), 206);
    doc.setPointSeconds(3, 1);  // below the fixed 2 s
    EXPECT_EQ(doc.pointSeconds(3), 2);
    // The date is stored as a yyyymmdd number, here 20261212.
    doc.setDate(QDate(2026, 12, 12));
    EXPECT_EQ(doc.file().record(4).Number, 20261212);
    // Negative versions become 0.
    doc.setVersion(-5);
    EXPECT_EQ(doc.version(), 0);
    EXPECT_TRUE(doc.caption().endsWith(QStringLiteral("Версия  0 от  20261212")));
    // Still 1 after many edits, confirming fileChanged fires only on the first change.
    EXPECT_EQ(fileChanged.count(), 1);
    EXPECT_TRUE(doc.isModified());
    // Whatever the edits, the document's file passes the same limit check that rules_test
    // exercises.
    EXPECT_TRUE(valuesOutOfLimits(doc.file(), smallLesson()).isEmpty());
}

TEST(Document, ALevelChangedIsReadBackByShow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MASIVI2D.UFG"));
    // The classroom file is written first so that openFolder finds and opens it, leaving the
    // document unmodified.
    ASSERT_EQ(run({QStringLiteral("write"), QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"), path}), 0);
    SetupDocument doc(LessonFacts::delivered(), classroom());
    ASSERT_TRUE(doc.openFolder(dir.path()).opened);
    EXPECT_FALSE(doc.isModified());
    ASSERT_EQ(doc.level(16), 2);
    doc.setLevel(16, 3);  // the delay of -19 s is multiplied by 1000 now
    EXPECT_TRUE(doc.hintMoment(16).endsWith(QStringLiteral("след края на урока"))) << doc.hintMoment(16).toStdString();
    QString problem;
    ASSERT_TRUE(doc.save(&problem)) << problem.toStdString();

    QString shown, err;
    QTextStream out(&shown), errs(&err);
    ASSERT_EQ(runSetupCommand({QStringLiteral("show"), path}, out, errs), 0) << err.toStdString();
    // Only the level changed: the stored delay -19 and budget 48 are written back exactly as they
    // were.
    EXPECT_TRUE(shown.contains(QStringLiteral("\nproblem 16 level 3 hint -19 budget 48 "))) << shown.toStdString();
}

TEST(Document, OutOfLimitValuesAreReportedAndTheFileKeptUntilSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TEST2D.UFG"));
    ConfigFile odd = smallConfig();
    // Level 9 is outside the limits; the file still opens, unlike the refused files above.
    odd.record(2).Values[0] = 9;
    put(path, odd.serialize());
    SetupDocument doc(smallLesson(), smallConfig());
    const SetupDocument::Opened opened = doc.open(path);
    ASSERT_TRUE(opened.opened);
    // adjusted lists each value brought within limits, in the same wording as valuesOutOfLimits.
    EXPECT_EQ(opened.adjusted, QStringList{QStringLiteral("задача 1: ниво 9; броячът го брои за ниво 3")});
    EXPECT_EQ(doc.level(1), 3);
    // The document holds level 3 while the file still says 9, so it counts as modified and the
    // file is left unchanged.
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(bytesOf(path), odd.serialize());
}

TEST(Document, SavingNeverReplacesATextFileAndFailsWhole) {
    QTemporaryDir dir;
    SetupDocument doc(smallLesson(), smallConfig());
    const QString text = dir.filePath(QStringLiteral("notes.settings"));
    put(text, "lesson TEST2D\n");
    QString problem;
    // saveAs refuses to overwrite a text file, leaves it as it was and keeps the document's
    // previous path.
    EXPECT_FALSE(doc.saveAs(text, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("текстов файл"))) << problem.toStdString();
    EXPECT_EQ(bytesOf(text), QByteArray("lesson TEST2D\n"));
    EXPECT_NE(doc.path(), text);

    // A damaged configuration file may be replaced.
    const QString damaged = dir.filePath(QStringLiteral("TEST2D.UFG"));
    // A 599-byte file is a damaged configuration file, not text, so saveAs may replace it with the
    // full 600 bytes.
    put(damaged, smallConfig().serialize().left(599));
    ASSERT_TRUE(doc.saveAs(damaged, &problem)) << problem.toStdString();
    EXPECT_EQ(bytesOf(damaged), smallConfig().serialize());

    // A target in a missing folder fails with a message that starts with "няма папка".
    EXPECT_FALSE(doc.saveAs(dir.filePath(QStringLiteral("no/such/folder/TEST2D.UFG")), &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("няма папка"))) << problem.toStdString();
}
