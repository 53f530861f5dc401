// Leaving the lesson with its answers log, and saving solutions: the only
// files the program writes, in Windows-1251 with CR LF.
#include <QDir>
#include <gtest/gtest.h>

#include "platform/Codec1251.h"
#include "auxiliary/Kelo_Zad.h"
#include "problems/Kelo_n.h"
#include "services/Messages.h"
#include "support/ProblemLesson.h"

using namespace setor;
using namespace setor::test;

namespace {
QByteArray cp(const QString& s) { return toCp1251(s); }
// Each written log starts with this line, even when no answer qualifies: the switch cases expect a
// log holding only the heading.
const QString kHeading = QStringLiteral("Има въведен текст по следните задачи:\r\n");

// A ProblemRun over eight default problems; the optional tweak changes the content store before
// the run starts, which is how the switch cases set switches 12 and 31.
struct Leaving : ProblemRun {
    explicit Leaving(std::function<void(ContentStore&)> tweak = {})
        : ProblemRun(std::vector<ProblemSpec>(8), std::move(tweak)) {}
    // Answers for the log are kept in row `problem` of list 3, so the tests fill that row directly
    // instead of typing in an editor.
    void answer(int problem, const QString& text) { n().List_Un(3).setList(problem, text); }
    // Queues the button the next message box will return, then presses "Изход"; the result is
    // whether the application ended.
    bool exitWith(int button) {
        boxes().setNextAnswer(button);
        k().Izhod->click();
        return run->app.ended();
    }
    MemoryFiles& files() { return run->services.files; }
};
}  // namespace

// With No, exactly one box is shown (the exit question) and neither log name appears in the file
// store.
TEST(Exit, NoKeepsTheLessonGoingAndWritesNothing) {
    Leaving l;
    l.answer(2, QStringLiteral("cout << a[i][j];"));
    EXPECT_FALSE(l.exitWith(MsgNo));
    ASSERT_EQ(l.boxes().shown.size(), 1u);
    EXPECT_EQ(l.boxes().shown[0].text, QStringLiteral("Желаете ли изход от урока?"));
    EXPECT_EQ(l.boxes().shown[0].style, 260);
    EXPECT_FALSE(l.files().exists(QStringLiteral("OTGOVORI.TXT")));
    EXPECT_FALSE(l.files().exists(QStringLiteral("OTGOVORI_TEKST.TXT")));
}

// Only answers longer than five characters are logged: the five-character answer to problem 3 is
// missing. Each entry is a "Задача" line, the answer as typed with its own CR LF, then CR LF.
TEST(Exit, LogListsAnswersLongerThanFiveCharacters) {
    Leaving l;
    l.answer(2, QStringLiteral("int s = 0;\r\ns += a[i][j];"));
    l.answer(3, QStringLiteral("12345"));  // exactly 5: left out
    l.answer(5, QStringLiteral("123456"));
    l.answer(7, QStringLiteral("Край 😀"));
    EXPECT_TRUE(l.exitWith(MsgYes));
    const QByteArray expected = cp(kHeading + QStringLiteral("Задача  2\r\nint s = 0;\r\ns += a[i][j];\r\n") +
                                   QStringLiteral("Задача  5\r\n123456\r\n") + QStringLiteral("Задача  7\r\nКрай ?\r\n"));
    EXPECT_EQ(l.files().files.value(QStringLiteral("OTGOVORI_TEKST.TXT")), expected);
}

// Row 8 is logged because eight problems are kept; rows 9 and 97 hold long text but fall past the
// kept problems and are ignored.
TEST(Exit, AnswerInARowPastTheKeptProblemsStaysOutOfTheLog) {
    Leaving l;  // eight kept problems
    l.answer(8, QStringLiteral("последна задача"));
    l.answer(9, QStringLiteral("ред след задачите"));
    l.answer(97, QStringLiteral("последен ред на списъка"));
    EXPECT_TRUE(l.exitWith(MsgYes));
    EXPECT_EQ(l.files().files.value(QStringLiteral("OTGOVORI_TEKST.TXT")),
              cp(kHeading + QStringLiteral("Задача  8\r\nпоследна задача\r\n")));
}

// From the table: switch 12 at 0 writes no log; with both switches at 1 a fixed drive gets
// OTGOVORI.TXT; switch 31 at 0 on a removable drive gets OTGOVORI_TEKST.TXT; CD-ROM, network and
// unknown drives get none.
TEST(Exit, SwitchesAndDriveDecideWhetherAndWhereTheLogGoes) {
    const struct {
        int s12, s31, drive;
        const char* file;  // nullptr: no log
    } cases[] = {{1, 1, DriveFixed, "OTGOVORI.TXT"},      {1, 0, DriveRemovable, "OTGOVORI_TEKST.TXT"},
                 {0, 1, DriveFixed, nullptr},             {1, 1, DriveCdRom, nullptr},
                 {1, 1, DriveNetwork, nullptr},           {1, 1, DriveUnknown, nullptr}};
    for (const auto& c : cases) {
        Leaving l([&](ContentStore& s) {
            setSwitch(s, 12, c.s12);
            setSwitch(s, 31, c.s31);
        });
        // The drive type is set after construction but before leaving, so only the exit step reads
        // it.
        l.run->services.drive.type = c.drive;
        EXPECT_TRUE(l.exitWith(MsgYes));
        if (c.file) {
            // No answers were given, so a written log is the heading alone.
            EXPECT_EQ(l.files().files.value(QString::fromUtf8(c.file)), cp(kHeading)) << c.file;
        } else {
            EXPECT_TRUE(l.files().files.isEmpty()) << c.s12 << c.drive;
        }
    }
}

// The write in the lesson folder fails as read-only, so the log goes to the fallback folder under
// the same name; the second box (after the exit question) reports the lesson path, the reason and
// the new place.
TEST(Exit, RefusedLogGoesToTheUsersFolderAndSaysWhereAndWhy) {
    Leaving l;
    l.files().refuse(QStringLiteral("OTGOVORI_TEKST.TXT"), FileErrorKind::ReadOnlyMedium);
    l.files().fallback = QStringLiteral("/home/ученик");
    l.answer(1, QStringLiteral("моят отговор"));
    EXPECT_TRUE(l.exitWith(MsgYes));
    EXPECT_EQ(l.files().files.value(QStringLiteral("/home/ученик/OTGOVORI_TEKST.TXT")),
              cp(kHeading + QStringLiteral("Задача  1\r\nмоят отговор\r\n")));
    ASSERT_EQ(l.boxes().shown.size(), 2u);
    // The place written is told as the system writes paths.
    EXPECT_EQ(l.boxes().shown[1].text,
              QStringLiteral("Дневникът с отговорите не можа да бъде записан в папката на урока:\r\n"
                             "/lesson/OTGOVORI_TEKST.TXT\r\nПричина: носителят е само за четене.\r\n"
                             "Записан е тук:\r\n") +
                  QDir::toNativeSeparators(QStringLiteral("/home/ученик/OTGOVORI_TEKST.TXT")));
    // This report only informs: it has a single OK button and does not ask again.
    EXPECT_EQ(l.boxes().shown[1].style, MsgStyleOkOnly | MsgStyleInformation);
}

// When the log can go nowhere, the user hears where and why and chooses:
// No (the default) keeps the lesson and every answer, Yes leaves without it.
TEST(Exit, LogThatCanGoNowhereAsksWhetherToLeaveWithoutIt) {
    // The lesson-folder part of the message, shared by every case below; each case adds either the
    // user-folder attempt or the note that no such folder exists.
    const QString kNowhere = QStringLiteral(
        "Дневникът с отговорите не може да бъде записан.\r\nВ папката на урока:\r\n"
        "/lesson/OTGOVORI_TEKST.TXT\r\nПричина: дискът е пълен.\r\n");
    const QString kAsk = QStringLiteral(
        "Докато урокът е отворен, всички отговори се пазят.\r\nЖелаете ли изход от урока без дневника?");
    const struct {
        const char* what;
        bool closeBox;  // leaving by the window's close box instead of "Изход"
        bool fallback;  // the user has a folder of their own (which refuses too)
        // With 0 only the exit answer is queued, so the second box returns its default.
        int answer;     // to "leave without the log?"; 0: the default
        bool ended;
        QString text;
    } cases[] = {
        {"No by default", false, true, 0, false,
         kNowhere + QStringLiteral("В папката на потребителя:\r\n/home/ученик/OTGOVORI_TEKST.TXT\r\n"
                                   "Причина: няма разрешение за запис.\r\n") + kAsk},
        {"Yes", false, true, MsgYes, true, {}},
        {"close box, No", true, true, MsgNo, false, {}},
        {"close box, Yes", true, true, MsgYes, true, {}},
        {"no folder of the user's own", false, false, MsgNo, false,
         kNowhere + QStringLiteral("Потребителят няма своя папка, в която да бъде записан.\r\n") + kAsk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Leaving l;
        l.files().refuse(QStringLiteral("OTGOVORI_TEKST.TXT"), FileErrorKind::DiskFull);
        if (c.fallback) {
            l.files().fallback = QStringLiteral("/home/ученик");
            l.files().refuse(QStringLiteral("/home/ученик/OTGOVORI_TEKST.TXT"), FileErrorKind::NoPermission);
        }
        l.answer(3, QStringLiteral("for (int i = 0; i < n; ++i)"));
        // The first queued answer goes to the exit question, the second to the "leave without the
        // log?" question.
        l.boxes().setNextAnswer(MsgYes);  // "Желаете ли изход от урока?"
        if (c.answer) l.boxes().setNextAnswer(c.answer);
        if (c.closeBox) l.k().closeBox();
        else l.k().Izhod->click();
        ASSERT_EQ(l.boxes().shown.size(), 2u);
        // Both the button and the close box lead to the same Yes/No exclamation box with the
        // second button, No, as default.
        EXPECT_EQ(l.boxes().shown[1].style, MsgStyleYesNo | MsgStyleExclamation | MsgStyleDefaultButton2);
        // Cases with an empty text check only the outcome, not the wording.
        if (!c.text.isEmpty()) {
            EXPECT_EQ(l.boxes().shown[1].text, c.text);
        }
        EXPECT_EQ(l.run->app.ended(), c.ended);
        // Nothing is written in any case: the lesson folder and the user's folder both refused.
        EXPECT_TRUE(l.files().files.isEmpty());
        if (c.ended) continue;
        // Still open, with every answer: once the folder takes files again,
        // leaving writes them all.
        EXPECT_TRUE(l.k().visible());
        // Clearing failWrites lifts the refusals set up by refuse.
        l.files().failWrites.clear();
        EXPECT_TRUE(l.exitWith(MsgYes));
        EXPECT_EQ(l.files().files.value(QStringLiteral("OTGOVORI_TEKST.TXT")),
                  cp(kHeading + QStringLiteral("Задача  3\r\nfor (int i = 0; i < n; ++i)\r\n")));
    }
}

// Each reason is chosen by kind; only Other puts the numeric code into the text, and None gives
// "unknown reason" whatever the code.
TEST(FileErrors, ReasonsAreGivenInBulgarian) {
    const struct {
        FileErrorKind kind;
        int code;
        const char* reason;
    } cases[] = {
        {FileErrorKind::NoPermission, 13, "няма разрешение за запис"},
        {FileErrorKind::DiskFull, 28, "дискът е пълен"},
        {FileErrorKind::ReadOnlyMedium, 30, "носителят е само за четене"},
        {FileErrorKind::FolderMissing, 2, "папката не съществува"},
        {FileErrorKind::Other, 5, "грешка при запис с код 5"},
        {FileErrorKind::None, 0, "неизвестна причина"},
    };
    for (const auto& c : cases) {
        FileError error;
        error.kind = c.kind;
        error.code = c.code;
        EXPECT_EQ(fileErrorReason(error), QString::fromUtf8(c.reason)) << c.reason;
    }
}

// The close box asks the same exit question; after No the window stays visible and can be closed
// again.
TEST(Exit, CloseBoxTakesTheExitWayWithItsQuestion) {
    Leaving l;
    l.boxes().setNextAnswer(MsgNo);
    l.k().closeBox();
    EXPECT_FALSE(l.run->app.ended());
    EXPECT_TRUE(l.k().visible());
    l.boxes().setNextAnswer(MsgYes);
    l.k().closeBox();
    EXPECT_TRUE(l.run->app.ended());
}

// Saving kind 1 writes the condition heading, the condition lines and then the solution; kind 2
// writes the solution alone; kind 3 writes an empty file until the time-out. Each save overwrites
// TEST2D_01.TXT, named after problem 1.
TEST(Saving, ThreeKindsWriteExactBytes) {
    ProblemRun p(std::vector<ProblemSpec>(12));
    p.open();
    p.n().Text_Un(0).userEdit(QStringLiteral("int s = 0;\r\nfor (...)"));
    const QString file = QStringLiteral("TEST2D_01.TXT");
    p.n().mnu_ZapReshen(1).click();
    EXPECT_EQ(p.run->services.files.files.value(file),
              cp(QStringLiteral("Условие на задачата:\r\n\r\nУсловие 1.1\r\nУсловие 1.2Представено решение:\r\nint s = 0;\r\nfor (...)")));
    p.n().mnu_ZapReshen(2).click();  // replaces, never appends
    EXPECT_EQ(p.run->services.files.files.value(file), cp(QStringLiteral("int s = 0;\r\nfor (...)")));
    p.n().mnu_ZapReshen(3).click();  // before the time-out: empty
    EXPECT_EQ(p.run->services.files.files.value(file), QByteArray());
}

// What is typed in the big editor is the answer: saving and the answers log
// write it byte for byte as if it had been typed in the answer box.
TEST(Saving, BigEditorsTextIsSavedAndLoggedAsTyped) {
    // Text typed in the full-screen editor (Obsho_Pole) is expected to reach the answer once that
    // window is closed.
    Leaving l;
    l.open();
    l.n().Text_Un(0).gotFocus();
    l.n().mnu_Pylen_Ekran->click();
    const QString program = QStringLiteral("int main() {\r\n    int a[2][2];\r\n    cout << \"Сума\";\r\n}");
    l.run->app.kelo_Zad().Obsho_Pole->userEdit(program);
    l.run->app.kelo_Zad().closeBox();
    // Saving kind 2 writes the program exactly, with its CR LF line breaks and Cyrillic.
    l.n().mnu_ZapReshen(2).click();
    EXPECT_EQ(l.files().files.value(QStringLiteral("TEST2D_01.TXT")), cp(program));
    // mnu_IzhodN is used on the problem window before leaving the lesson through exitWith.
    l.n().mnu_IzhodN->click();
    EXPECT_TRUE(l.exitWith(MsgYes));
    EXPECT_EQ(l.files().files.value(QStringLiteral("OTGOVORI_TEKST.TXT")),
              cp(kHeading + QStringLiteral("Задача  1\r\n") + program + QStringLiteral("\r\n")));
}

// Problem 12 has a budget of 0 and problem switch 6 is off, so asking for its solution after one
// tick writes the refusal text instead.
TEST(Saving, RefusedSolutionAndFileNames) {
    ProblemRun p(std::vector<ProblemSpec>{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {.budget = 0}});
    p.setProblemSwitch(6, 0);
    p.open();
    p.boxes().setNextAnswer(MsgYes);
    // List index 11 is the twelfth problem; the queued Yes answers the box this selection brings
    // up.
    p.n().List_Un(1).setListIndex(11);
    p.ticks(1);
    p.n().mnu_ZapReshen(3).click();
    EXPECT_EQ(p.run->services.files.files.value(QStringLiteral("TEST2D_12.TXT")),
              cp(QStringLiteral("Нямате достъп за раглеждане на решението!")));
    const struct {
        int n;
        const char* two;
    } names[] = {{1, "01"}, {9, "09"}, {10, "10"}, {12, "12"}, {99, "99"}, {105, "05"}, {0, "00"}};
    // twoDigitNumber keeps the last two digits with a leading zero: 105 gives "05", 0 gives "00".
    for (const auto& c : names) EXPECT_EQ(Kelo_n::twoDigitNumber(c.n), QString::fromUtf8(c.two)) << c.n;
}

// With switch 1 at 0 the problem list starts disabled and the first save enables it.
TEST(Saving, FirstSaveEnablesTheProblemList) {
    ProblemRun p(std::vector<ProblemSpec>(2), [](ContentStore& s) { setSwitch(s, 1, 0); });
    EXPECT_FALSE(p.n().List_Un(1).enabled());
    p.open();
    p.n().mnu_ZapReshen(2).click();
    EXPECT_TRUE(p.n().List_Un(1).enabled());
}

TEST(Saving, FailedSaveSaysSoAndKeepsThePreviousFile) {
    ProblemRun p(std::vector<ProblemSpec>(2));
    p.open();
    const QString file = QStringLiteral("TEST2D_01.TXT");
    p.n().Text_Un(0).userEdit(QStringLiteral("първи запис"));
    p.n().mnu_ZapReshen(2).click();
    // From here writes to TEST2D_01.TXT fail as Other with code 5.
    p.run->services.files.refuse(file, FileErrorKind::Other, 5);
    p.n().Text_Un(0).userEdit(QStringLiteral("втори запис"));
    p.n().mnu_ZapReshen(2).click();
    // The failed save leaves the bytes of the first save in place.
    EXPECT_EQ(p.run->services.files.files.value(file), cp(QStringLiteral("първи запис")));
    ASSERT_EQ(p.boxes().shown.size(), 1u);
    EXPECT_EQ(p.boxes().shown[0].text,
              QStringLiteral("Решението не можа да бъде записано във файла\r\n/lesson/TEST2D_01.TXT\r\n"
                             "Причина: грешка при запис с код 5.\r\n"
                             "Написаното остава в прозореца; ако файлът вече е съществувал, той е непроменен."));
    // A single box reports the failure, and the editor keeps the unsaved second text.
    EXPECT_EQ(p.boxes().shown[0].style, 272);
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("втори запис"));
}
