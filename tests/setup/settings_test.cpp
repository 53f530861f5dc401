// The settings text: what it refuses and why, what the defaults fill, and
// that show and write give back the same bytes.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "SetupFiles.h"
#include "setup/SetupFixture.h"

using namespace setor;
using namespace setor::test;

namespace {

// The baseline text of the small lesson as show writes it; every refusal case below changes it in
// one place, so any other fault in the case would show up as a different line or reason.
QString complete() { return formatSettings(smallConfig(), smallLesson()); }

// The complete text with every line matching a pattern removed or replaced.
QString edited(const QString& pattern, const QString& replacement = QString()) {
    // MultilineOption makes ^ match at each line start; with the empty default replacement a
    // pattern ending in \n removes the whole line, while a pattern without it replaces only the
    // matched start and keeps the rest of the line.
    QString text = complete();
    text.replace(QRegularExpression(pattern, QRegularExpression::MultilineOption), replacement);
    return text;
}

// Returns the 1-based number of the first line that starts with start, or -1 when none does; -1 is
// never a line a parser blames, so a case whose line went missing fails instead of matching by
// chance.
int lineOf(const QString& text, const QString& start) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start)) return i + 1;
    return -1;
}

}  // namespace

TEST(Settings, RefusesEachFaultWithItsLineAndWhatToDo) {
    const struct {
        const char* name;
        QString text;
        const char* line;  // start of the line blamed; empty: not one line
        const char* reason;
    } cases[] = {
        {"only lesson and version", QStringLiteral("lesson TEST2D\nversion 100\n"), "",
         "липсват редове: date; kept; listed; switch 1, 3–26, 31–32; problem 1–5; point 1–3"},
        {"switch 4 deleted", edited(QStringLiteral("^switch 4 .*\\n")), "", "липсват редове: switch 4. Добавете"},
        {"problem 5 deleted", edited(QStringLiteral("^problem 5 .*\\n")), "", "липсват редове: problem 5."},
        {"point 30 in a 3-point lesson", complete() + QStringLiteral("point 30 seconds 40\n"), "point 30",
         "планът на урока има точки от 1 до 3"},
        {"problem 6 in a 5-problem lesson", complete() + QStringLiteral("problem 6 level 1 hint 1 budget 2\n"),
         "problem 6", "урокът има задачи от 1 до 5"},
        {"another lesson's name", edited(QStringLiteral("^lesson TEST2D"), QStringLiteral("lesson MASIVI2D")), "lesson",
         "пишете „lesson TEST2D“"},
        {"switch 41", complete() + QStringLiteral("switch 41 1\n"), "switch 41", "с N от 1 до 40"},
        {"switch value 2", edited(QStringLiteral("^switch 3 1"), QStringLiteral("switch 3 2")), "switch 3", "„switch N 0“"},
        {"level 4", edited(QStringLiteral("^problem 1 level 1"), QStringLiteral("problem 1 level 4")), "problem 1",
         "нивото е 1, 2 или 3"},
        {"hint past 16 bits", edited(QStringLiteral("^problem 2 level 2 hint 2"), QStringLiteral("problem 2 level 2 hint -40000")),
         "problem 2", "от -32768 до 32767"},
        {"kept above the lesson's problems", edited(QStringLiteral("^kept 5"), QStringLiteral("kept 6")), "kept",
         "от 0 до 5"},
        {"a switch given twice", complete() + QStringLiteral("switch 4 1\n"), "",
         "„switch 4“ е даден два пъти (и на ред"},
        {"listed above kept, alone", edited(QStringLiteral("^kept 5"), QStringLiteral("kept 2")), "listed",
         "не може да има повече задачи от запазените (kept 2)"},
        {"point shorter than its fixed part", edited(QStringLiteral("^point 1 \\S+ \\S+"), QStringLiteral("point 1 seconds 1")),
         "point 1", "от 2 до 32767"},
        {"not a date", edited(QStringLiteral("^date \\S+"), QStringLiteral("date 2026-02-30")), "date", "2026-12-12"},
        {"today with a point past the plan", complete() + QStringLiteral("today points 2-4 problems 3\n"), "today",
         "точките от 1 до 3"},
        {"today and listed disagree", edited(QStringLiteral("^listed \\d+"), QStringLiteral("listed 2")) +
                                          QStringLiteral("today points 1 problems 3\n"),
         "today", "оставете едното"},
        {"unknown word, quoted safely", complete() + QStringLiteral("colour\x01\x02 5\n"), "colour",
         "непознат ред „colour??“"},
    };
    // Every case must be refused with both the expected line number and a reason that contains the
    // expected piece.
    for (const auto& c : cases) {
        SettingsError e;
        EXPECT_FALSE(parseSettings(c.text, smallLesson(), nullptr, &e)) << c.name;
        // The line blamed is the first that starts so, or for a repeat the last line.
        const int last = int(c.text.count(QLatin1Char('\n')));
        // The choice of line: a given start is looked up, a reason containing „два пъти“ means the
        // last line, anything else means 0.
        const int expectedLine = *c.line ? lineOf(c.text, QString::fromUtf8(c.line))
                                 : QString::fromUtf8(c.reason).contains(QStringLiteral("два пъти")) ? last
                                                                                                     : 0;
        EXPECT_EQ(e.line, expectedLine) << c.name;
        // contains, not equality, so a reason may carry more, such as the number of the first line
        // of a repeat.
        EXPECT_TRUE(e.reason.contains(QString::fromUtf8(c.reason))) << c.name << ": " << e.reason.toStdString();
    }
}

TEST(Settings, DefaultsFillOnlyWhenTheTextSaysSo) {
    const ConfigFile defaults = smallConfig();
    const QString sparse = QStringLiteral("# only what differs\nswitch 4 0\nproblem 2 level 3 hint -1 budget 2\n");
    SettingsError e;
    // A sparse text over defaults is still refused until it says so itself; the reason must name
    // the line that asks for the fill.
    EXPECT_FALSE(parseSettings(sparse, smallLesson(), &defaults, &e));
    EXPECT_TRUE(e.reason.contains(defaultsFillLine())) << e.reason.toStdString();

    // With the fill line added, the lines given override the defaults and everything else comes
    // from them.
    const auto filled = parseSettings(sparse + defaultsFillLine() + QLatin1Char('\n'), smallLesson(), &defaults, &e);
    ASSERT_TRUE(filled) << e.reason.toStdString();
    // The test expects switch N at record(1).Values[N-1], and problem k's level, hint and budget
    // at Values[k-1] of records 2, 3 and 4, so the sparse text changes exactly these four values.
    ConfigFile expected = defaults;
    expected.record(1).Values[3] = 0;
    expected.record(2).Values[1] = 3;
    expected.record(3).Values[1] = -1;
    expected.record(4).Values[1] = 2;
    // Comparing the serialized bytes also catches any default that was changed without being
    // asked.
    EXPECT_EQ(filled->serialize(), expected.serialize());

    // The defaults themselves cannot lean on defaults.
    EXPECT_FALSE(parseSettings(complete() + defaultsFillLine(), smallLesson(), nullptr, &e));
    EXPECT_EQ(e.line, lineOf(complete() + defaultsFillLine(), defaultsFillLine()));
}

TEST(Settings, ShowThenWriteGivesTheSameBytes) {
    // The small lesson, one point at a rate no seconds value gives back, and
    // the classroom defaults of the delivered lesson.
    ConfigFile odd = smallConfig();
    // Seconds are characters × rate / 100 + 2 rounded, so 3 × 60 / 100 + 2 = 3.8 and 3 × 50 / 100
    // + 2 = 3.5 both show as 4 s; "seconds 4" would read back as another rate.
    odd.record(5).Values[2] = 60;  // 3 characters: 3.8 s, the same 4 s as rate 50
    QString problem;
    // On failure classroomDefaults leaves its reason in problem, which the assertion prints.
    const std::optional<ConfigFile> classroom = classroomDefaults(&problem);
    ASSERT_TRUE(classroom) << problem.toStdString();
    const struct {
        const char* name;
        ConfigFile file;
        LessonFacts facts;
    } cases[] = {{"small", smallConfig(), smallLesson()}, {"rate form", odd, smallLesson()},
                 {"classroom", *classroom, LessonFacts::delivered()}};
    for (const auto& c : cases) {
        const QString text = formatSettings(c.file, c.facts);
        SettingsError e;
        // No defaults are passed: the shown text must be complete by itself to read back.
        const auto back = parseSettings(text, c.facts, nullptr, &e);
        ASSERT_TRUE(back) << c.name << " line " << e.line << ": " << e.reason.toStdString();
        EXPECT_EQ(back->serialize(), c.file.serialize()) << c.name;
    }
    // Show must keep the rate form for the point whose rate no seconds value gives back, or the
    // round trip above would not hold.
    EXPECT_TRUE(formatSettings(odd, smallLesson()).contains(QStringLiteral("\npoint 3 rate 60 ")));
}

TEST(Settings, ShowTellsTheSecondsEachPointAndProblemGets) {
    const QString text = formatSettings(smallConfig(), smallLesson());
    // 400 characters at rate 50: 202 s; level 2 budget 102 counts 1020 s.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\npoint 1 seconds 202 +# „Първа“: 400 знака, скорост 50\\n"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\nproblem 2 level 2 hint 2 budget 102 +# „Средно“: 17 мин "
                                                                "\\(1020 с\\); упътване след "))));
    EXPECT_TRUE(text.contains(QStringLiteral("date 2009-10-28")));
    EXPECT_TRUE(text.contains(QStringLiteral("# Целият план: 6 мин 48 с от 45 мин на урока.")));
    EXPECT_TRUE(text.contains(defaultsFillLine()));
}

// One line chooses the class hour: the points of today and the main list.
// The other points keep their times for their own hour, and show says so.
TEST(Settings, TodayChoosesThePointsAndTheMainList) {
    const ConfigFile whole = smallConfig();
    SettingsError e;
    // The listed line is removed first, because listed and today together with different counts
    // are refused; today alone sets the main list.
    const auto day = parseSettings(edited(QStringLiteral("^listed .*\\n")) + QStringLiteral("today points 2-3 problems 4\n"),
                                   smallLesson(), nullptr, &e);
    ASSERT_TRUE(day) << e.line << ": " << e.reason.toStdString();
    // record(2).Number holds the main list's count, here the 4 from "problems 4".
    EXPECT_EQ(day->record(2).Number, 4);
    // Point 1 is not today's: its Values[0] carries a mark of another hour, while pointRateOf
    // still gives the original rate and Values[1] is untouched, so the point keeps its time.
    EXPECT_TRUE(pointOfAnotherHour(day->record(5).Values[0]));
    EXPECT_EQ(pointRateOf(day->record(5).Values[0]), whole.record(5).Values[0]);
    EXPECT_EQ(day->record(5).Values[1], whole.record(5).Values[1]);
    EXPECT_EQ(todaysPoints(*day, smallLesson()), (QList<int>{2, 3}));

    const QString shown = formatSettings(*day, smallLesson());
    EXPECT_TRUE(shown.contains(QStringLiteral("\ntoday points 2-3 problems 4 "))) << shown.toStdString();
    // Show still gives the point's own seconds and adds a note that it belongs to another hour.
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("\npoint 1 seconds 202 +# .*; за друг час\n"))));
    EXPECT_TRUE(shown.contains(QStringLiteral("# Днешните точки: ")));

    // Over the defaults, and back to the whole plan with every point named.
    const auto filled = parseSettings(QStringLiteral("today points 1,3 problems 2\n") + defaultsFillLine(), smallLesson(),
                                      &whole, &e);
    ASSERT_TRUE(filled) << e.reason.toStdString();
    EXPECT_EQ(todaysPoints(*filled, smallLesson()), (QList<int>{1, 3}));
    EXPECT_EQ(filled->record(2).Number, 2);
    // Naming every point again over the one-hour file clears the marks, so record 5 is back to the
    // whole plan's values.
    const auto again = parseSettings(QStringLiteral("today points 1-3 problems 5\n") + defaultsFillLine(), smallLesson(),
                                     &*filled, &e);
    ASSERT_TRUE(again) << e.reason.toStdString();
    EXPECT_EQ(again->record(5).Values, whole.record(5).Values);
}

TEST(Settings, SecondsBecomeTheNearestRate) {
    // Each case: characters and seconds in, the rate expected, and the seconds that rate gives
    // back.
    const struct {
        qint64 characters;
        int seconds;
        int rate, got;
    } cases[] = {
        {400, 202, 50, 202}, {400, 203, 50, 202}, {400, 204, 50, 202},  // a tie goes to the shorter time
        {400, 205, 51, 206}, {3, 2, 0, 2},       {3, 3, 17, 3},         // 3 x 17 / 100 + 2 = 2.51
        {0, 50, 0, 2},       {1000, 45, 4, 42},  {1000, 47, 4, 42},  {1000, 48, 5, 52},
        {3, 40000, 32751, 985},  // beyond the longest time: the rate that gives it
    };
    // With 1000 characters each rate step is 10 s: rate 4 gives 42 and rate 5 gives 52, so 45 goes
    // to 4, 47 ties and goes to 4, 48 goes to 5; with no characters every rate gives 2 s and 0 is
    // chosen.
    for (const auto& c : cases) {
        EXPECT_EQ(rateForSeconds(c.characters, c.seconds), c.rate) << c.characters << " " << c.seconds;
        EXPECT_EQ(pointSeconds(c.characters, c.rate), c.got) << c.characters << " " << c.seconds;
    }
    QStringList notes;
    SettingsError e;
    // 205 s for point 1 (400 characters) falls between rate 50 (202 s) and rate 51 (206 s) and is
    // 1 s nearer 206, so rate 51 is stored and one note tells the time that will really be used.
    const auto f = parseSettings(edited(QStringLiteral("^point 1 \\S+ \\S+"), QStringLiteral("point 1 seconds 205")),
                                 smallLesson(), nullptr, &e, &notes);
    ASSERT_TRUE(f) << e.reason.toStdString();
    EXPECT_EQ(f->record(5).Values[0], 51);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("точка 1 ще има 206 с вместо 205 с"))) << notes[0].toStdString();
}

TEST(Settings, ClassroomDescribesEverySwitchAsShowDoes) {
    QFile file(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Only lines of the form "switch N 0|1 # text" are checked, and each text must equal what show
    // writes for that switch.
    const QRegularExpression line(QStringLiteral("^switch (\\d+) [01] +# (.*)$"), QRegularExpression::MultilineOption);
    int described = 0;
    for (auto m = line.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch one = m.next();
        EXPECT_EQ(one.captured(2), switchDescription(one.captured(1).toInt())) << "switch " << one.captured(1).toStdString();
        ++described;
    }
    // The number of described switch lines must equal the number of lesson switches.
    EXPECT_EQ(described, int(lessonSwitches().size()));
    // A comment holding one of these common English words fails the check.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("#[^\\n]*\\b(and|is|of|when)\\b"))))
        << "the comments are Bulgarian";
}
