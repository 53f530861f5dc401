// The command line as a teacher meets it: Bulgarian messages that say what
// to do, arguments in the wrong order recognised, nothing half written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "SetupCommands.h"
#include "SetupFiles.h"
#include "setup/SetupFixture.h"

using namespace setor;
using namespace setor::test;

namespace {

// Settings file in the source tree, used as known-good input wherever a test only needs some valid
// file for write to turn into a configuration.
const QString kClassroom = QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings");

// Runs the command once, in the constructor, and keeps what it printed to standard output and to
// standard error, with its exit code. These tests expect 0 on success, 1 on a refusal and 2 for a
// command that is not understood.
struct Command {
    explicit Command(const QStringList& args) {
        // Both streams write into the member strings and are destroyed when the constructor ends,
        // which flushes them, so out and err are complete before any test reads them.
        QTextStream o(&out), e(&err);
        code = runSetupCommand(args, o, e);
    }
    int code = 0;
    QString out, err;
};

// No English from the system and no raw bytes reach the teacher.
void expectReadable(const QString& message) {
    // Each phrase is a fragment that would appear only if a system or internal English message
    // were passed through instead of a Bulgarian one.
    for (const char* english : {"No such file", "Permission denied", "expected", "nothing was written"})
        EXPECT_FALSE(message.contains(QLatin1String(english))) << message.toStdString();
    // Every character must be printable or a newline, so bytes copied from a binary file into a
    // message fail here.
    for (const QChar c : message) EXPECT_TRUE(c.isPrint() || c == u'\n') << message.toStdString();
}

}  // namespace

TEST(Command, WritesAndShowsTheClassroomConfiguration) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MASIVI2D.UFG"));
    // Order is write SETTINGS TARGET; the swapped-order case below relies on this order being
    // checked.
    const Command written({QStringLiteral("write"), kClassroom, path});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    EXPECT_EQ(written.out, QStringLiteral("Записан е „%1“.\n").arg(path));
    EXPECT_TRUE(written.err.isEmpty()) << written.err.toStdString();
    const Command show({QStringLiteral("show"), path});
    ASSERT_EQ(show.code, 0);
    // The leading newline makes each fragment match only at the start of a line of the shown text.
    EXPECT_TRUE(show.out.contains(QStringLiteral("\nlesson MASIVI2D ")));
    EXPECT_TRUE(show.out.contains(QStringLiteral("\npoint 23 seconds ")));
    EXPECT_TRUE(show.out.contains(QStringLiteral("\nswitch 32 1 ")));
}

TEST(Command, RefusalsAreBulgarianSayWhatToDoAndWriteNothing) {
    QTemporaryDir dir;
    const QString ufg = dir.filePath(QStringLiteral("MASIVI2D.UFG"));
    // A real configuration file is written first, so the "arguments swapped" case has one to put
    // in the settings position.
    ASSERT_EQ(Command({QStringLiteral("write"), kClassroom, ufg}).code, 0);
    // Kept so that, after every refusal, the configuration file can be checked byte for byte as
    // untouched.
    const QByteArray config = bytesOf(ufg);
    const QString mine = dir.filePath(QStringLiteral("mine.settings"));
    // Has no date, kept or listed lines, so it is refused as incomplete; it is also the existing
    // text file that the "text file as output" case must not overwrite.
    put(mine, "lesson MASIVI2D\nversion 100\n");
    const QString picture = dir.filePath(QStringLiteral("picture.jpg"));
    // The length is given as 18 because the bytes contain zeros, which would otherwise end the
    // literal early; the "show a picture" case expects exactly "18 байта".
    put(picture, QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x02\x1b[31m", 18));
    // Its folder "new" does not exist; after all the cases it must still not exist, so no refusal
    // may create the file on the way.
    const QString target = dir.filePath(QStringLiteral("new/MASIVI2D.UFG"));

    // name labels a failing case, args are passed to the command, says is a fragment the error
    // output must contain.
    const struct {
        const char* name;
        QStringList args;
        const char* says;
    } cases[] = {
        {"arguments swapped", {QStringLiteral("write"), ufg, mine},
         "е конфигурационен файл на урока, а тук се очаква текстовият файл с настройки"},
        {"a picture as settings", {QStringLiteral("write"), picture, target}, "не е текстов файл с настройки"},
        {"missing settings", {QStringLiteral("write"), dir.filePath(QStringLiteral("none.settings")), target}, "няма файл"},
        {"lines missing", {QStringLiteral("write"), mine, target}, "mine.settings: липсват редове: date; kept; listed;"},
        {"text file as output", {QStringLiteral("write"), kClassroom, mine}, "съществува и е текстов файл"},
        {"show a settings file", {QStringLiteral("show"), kClassroom},
         "е текстов файл, а не конфигурационен файл на урока. Ако в него има настройки, конфигурационният файл се "
         "записва от него с: setor-setup write"},
        {"show a picture", {QStringLiteral("show"), picture}, "файлът има 18 байта"},
        {"show a folder", {QStringLiteral("show"), dir.path()}, "е папка, а не файл"},
    };
    for (const auto& c : cases) {
        const Command r(c.args);
        EXPECT_EQ(r.code, 1) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << c.name << ": " << r.err.toStdString();
        expectReadable(r.err);
        // Only write refusals end with "Нищо не е записано."; show never writes, so it is not
        // checked for that line.
        if (c.args[0] == u"write") {
            EXPECT_TRUE(r.err.endsWith(QStringLiteral("Нищо не е записано.\n"))) << c.name;
        }
    }
    // Together with the next two checks, this proves every refusal left each file on disk exactly
    // as it was.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(bytesOf(ufg), config);
    EXPECT_EQ(bytesOf(mine), QByteArray("lesson MASIVI2D\nversion 100\n"));
}

TEST(Command, WarnsWhatTheLessonWillNotReadButStillWrites) {
    QTemporaryDir dir;
    // Any name other than MASIVI2D.UFG is accepted with a warning, because the lesson opens only
    // that name.
    const QString other = dir.filePath(QStringLiteral("class-b.UFG"));
    const Command r({QStringLiteral("write"), kClassroom, other});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("урокът чете само файл с име MASIVI2D.UFG"))) << r.err.toStdString();

    // A value outside the settings' limits, written by someone else: shown, and named.
    QByteArray bytes = bytesOf(other);
    // Level 7 is outside the settings' limits, so write could never produce it; the bytes are
    // edited directly to mimic another tool.
    bytes[100] = 7;  // record 2 begins with the level of problem 1
    const QString odd = dir.filePath(QStringLiteral("MASIVI2D.UFG"));
    put(odd, bytes);
    const Command show({QStringLiteral("show"), odd});
    EXPECT_EQ(show.code, 0);
    // show prints the stored level 7 unchanged; the hint 120 and budget 240 are the classroom
    // settings' values for problem 1.
    EXPECT_TRUE(show.out.contains(QStringLiteral("\nproblem 1 level 7 hint 120 budget 240 ")));
    // The warning on standard error names both the stored level and the level 3 the counter treats
    // it as, while the exit code stays 0.
    EXPECT_TRUE(show.err.contains(QStringLiteral("задача 1: ниво 7; броячът го брои за ниво 3"))) << show.err.toStdString();
}

TEST(Command, UsageIsBulgarian) {
    const Command help({QStringLiteral("help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("setor-setup write НАСТРОЙКИ MASIVI2D.UFG")));
    // A misspelt command gets code 2, and the message repeats the arguments joined by a space
    // before the usage text.
    const Command wrong({QStringLiteral("writ"), QStringLiteral("a")});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("setor-setup: не разбирам „writ a“.\nУпотреба:")));
}

// "class-folder PATH" goes into KLAS.TXT beside the written file, which
// stays the lesson's 600 bytes; show gives the line back.
TEST(Command, ClassFolderLineWritesItsOwnFile) {
    QTemporaryDir dir;
    const QString ufg = dir.filePath(QStringLiteral("MASIVI2D.UFG"));
    const QString klas = dir.filePath(QStringLiteral("KLAS.TXT"));
    const QString settings = dir.filePath(QStringLiteral("class.settings"));
    // The appended line holds a folder path followed by two spaces and a # comment, which must not
    // reach KLAS.TXT.
    put(settings, bytesOf(kClassroom) + "class-folder \\\\\xD0\xA3\xD0\xA7\xD0\x98\xD0\xA2\xD0\x95\xD0\x9B\\Setor  # the teacher's share\n");
    const Command written({QStringLiteral("write"), settings, ufg});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    // The class-folder line goes only into KLAS.TXT; the configuration file keeps its 600 bytes.
    EXPECT_EQ(bytesOf(ufg).size(), 600);
    // The lambda writes the same settings without the class-folder line, so equal bytes prove the
    // line changes nothing in the configuration file.
    EXPECT_EQ(bytesOf(ufg), [&] {
        const QString plain = dir.filePath(QStringLiteral("plain.UFG"));
        EXPECT_EQ(Command({QStringLiteral("write"), kClassroom, plain}).code, 0);
        return bytesOf(plain);
    }());
    // KLAS.TXT holds only the path and a newline; the trailing comment was dropped.
    EXPECT_EQ(QString::fromUtf8(bytesOf(klas)), QStringLiteral("\\\\УЧИТЕЛ\\Setor\n"));
    const Command show({QStringLiteral("show"), ufg});
    // show reads KLAS.TXT back into a class-folder line that also carries a comment.
    EXPECT_TRUE(show.out.contains(QStringLiteral("\nclass-folder \\\\УЧИТЕЛ\\Setor  #")));
    // Written back, the shown text names the same folder.
    put(settings, show.out.toUtf8());
    ASSERT_EQ(Command({QStringLiteral("write"), settings, ufg}).code, 0);
    EXPECT_EQ(QString::fromUtf8(bytesOf(klas)), QStringLiteral("\\\\УЧИТЕЛ\\Setor\n"));

    // Without the line the file stays; with it twice nothing is written.
    ASSERT_EQ(Command({QStringLiteral("write"), kClassroom, ufg}).code, 0);
    // Writing settings without a class-folder line leaves an existing KLAS.TXT in place rather
    // than deleting it.
    EXPECT_TRUE(QFile::exists(klas));
    put(settings, bytesOf(kClassroom) + "class-folder /a\nclass-folder /b\n");
    const Command twice({QStringLiteral("write"), settings, ufg});
    // A duplicated class-folder line is a refusal with code 1, and the earlier check shows
    // KLAS.TXT keeps its previous folder.
    EXPECT_EQ(twice.code, 1);
    EXPECT_TRUE(twice.err.contains(QStringLiteral("„class-folder“ е даден два пъти"))) << twice.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(bytesOf(klas)), QStringLiteral("\\\\УЧИТЕЛ\\Setor\n"));
}
