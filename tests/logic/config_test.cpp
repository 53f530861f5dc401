// The lesson configuration file and the lesson window's message catalogue.
#include <gtest/gtest.h>

#include "data/Switches.h"
#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"
#include "services/ConfigSettings.h"
#include "services/Messages.h"
#include "support/LessonRun.h"

using namespace setor;
using namespace setor::test;

namespace {

// Each message must match byte for byte, including its "\r\n" breaks, the leading code digit and
// the trailing spaces.
const QString kMsg1 = QStringLiteral(
    "1\r\nЛипсва съответстващ конфигурационен файл  \r\nМоля, копирайте изпълнимия и коректния конфигурационен "
    "файл\r\nв основната директория на урока ");
const QString kMsg3 = QStringLiteral(
    "3\r\nИзползваният конфигурационния файл е некоректен!\r\nКодът на несъответствие е: \r\nМоля, минете през "
    "режим Настройка.");

// A lesson with 15 problem labels and point texts of known lengths.
ContentStore lessonWithProblems(const QStringList& plan = {"001 Първа точка", "002 Втора точка", "003 Трета точка"}) {
    // The index list gets its 15 labels after row 0, so it holds 16 rows. The point texts of 400,
    // 401 and 3 characters give the viewing times checked below; at rate 50, 400 gives 202.
    ContentStore s = fixtureLesson(plan);
    RowList& index = s.Kelo_Zad.Uslowie_L(0);
    for (int k = 1; k <= 15; ++k) index.add(QStringLiteral("Зад. %1").arg(k));
    s.Kelo_Dis.Podtochki(1) = QString(400, u'а');
    s.Kelo_Dis.Podtochki(2) = QString(401, u'б');
    s.Kelo_Dis.Podtochki(3) = QString(3, u'в');
    // Rows 1–15 of groups 0, 1 and 4 are set to "design", so a test can tell which rows the
    // configuration overwrote.
    for (int g : {0, 1, 4})
        for (int k = 1; k <= 15; ++k) s.Kelo_Glos.Wremena(g).setRow(k, QStringLiteral("design"));
    return s;
}

// A configuration written by the setup tool's own reader, for the lesson
// above; another identifier is scrambled in afterwards.
ConfigFile settings(const QString& lesson = QStringLiteral("TEST2D")) {
    // The file keeps 15 problems and lists 10, sets all 40 switches, and gives problem k level 1 +
    // k % 3, hint k and budget 100 + k. Each of the three points reads at rate 50.
    QString text = QStringLiteral("lesson TEST2D\nversion 105\ndate 2009-10-28\nkept 15\nlisted 10\n");
    for (int n = 1; n <= 40; ++n) text += QStringLiteral("switch %1 1\n").arg(n);
    for (int k = 1; k <= 15; ++k)
        text += QStringLiteral("problem %1 level %2 hint %3 budget %4\n").arg(k).arg(1 + k % 3).arg(k).arg(100 + k);
    for (int p = 1; p <= 3; ++p) text += QStringLiteral("point %1 rate 50\n").arg(p);
    SettingsError error;
    // The parse is checked against the lesson's own facts. On failure the offending line and
    // reason are printed.
    std::optional<ConfigFile> f = parseSettings(text, LessonFacts::of(lessonWithProblems()), nullptr, &error);
    EXPECT_TRUE(f.has_value()) << error.line << " " << error.reason.toStdString();
    // Another identifier is scrambled into record 4 after parsing, so the file stays otherwise
    // well formed and only its name is foreign.
    if (f && lesson != QStringLiteral("TEST2D")) scrambleConfigName(lesson, f->record(4));
    return f.value_or(ConfigFile{});
}

struct Started {
    explicit Started(const std::optional<QByteArray>& file, ContentStore store = lessonWithProblems())
        : run(std::move(store)) {
        if (file) run.services.files.files[QStringLiteral("TEST2D.UFG")] = *file;
        run.app.start();
    }
    Kelo& kelo() { return run.app.kelo(); }
    Kelo_n& problems() { return run.app.kelo_n(); }
    ContentStore& store() { return run.app.store(); }
    std::vector<ShownBox>& boxes() { return run.services.messageBox.shown; }
    LessonRun run;
};

// The state left when no configuration is taken: material locked, the index still at 16 rows, no
// listed problems, row 1 of times at "10", group 4 still "design", and switches 10 and 6 off.
void expectDeliveredState(Started& s) {
    EXPECT_FALSE(s.kelo().List_Ur(0).enabled());
    EXPECT_EQ(s.kelo().Text_U(1).text(), QStringLiteral("Достъпът до учебния материал е забранен!"));
    EXPECT_FALSE(s.kelo().mnu_Wyprosi->enabled());
    EXPECT_EQ(s.store().Kelo_Zad.Uslowie_L(0).count(), 16);
    EXPECT_EQ(s.problems().List_Un(1).listCount(), 0);
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(2).row(1), QStringLiteral("10"));
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(4).row(1), QStringLiteral("design"));
    EXPECT_EQ(s.problems().mnu_All_zadachi->caption(), QStringLiteral("Допълнително"));
    EXPECT_EQ(s.kelo().List_Ur(3).list(3), QStringLiteral("100"));
    EXPECT_EQ(Switch_Value(s.run.app, 10), 0);
    EXPECT_EQ(s.problems().Problem_Switch_Value(6), 0);
}

}  // namespace

// Besides a missing and an empty file, the good bytes are cut to 599 and given one extra byte.
// Each is refused with its message, and the lesson keeps its delivered state.
TEST(Config, RejectedFilesAreReportedAndChangeNothing) {
    const QByteArray good = settings().serialize();
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;
        const QString& message;
    } cases[] = {
        {"missing", std::nullopt, kMsg1},
        {"599 bytes", good.left(599), kMsg3},
        {"601 bytes", good + QByteArray(1, '\0'), kMsg3},
        {"empty", QByteArray(), kMsg3},
    };
    for (const auto& c : cases) {
        Started s(c.bytes);
        ASSERT_EQ(s.boxes().size(), 1u) << c.what;
        EXPECT_EQ(s.boxes()[0].text, c.message) << c.what;
        EXPECT_EQ(s.boxes()[0].title, QStringLiteral("Електронен урок"));
        EXPECT_EQ(s.boxes()[0].style, 272);
        EXPECT_EQ(s.kelo().List_Ur(3).list(1), QStringLiteral("бележка")) << c.what;
        expectDeliveredState(s);
        // A refused file is not archived.
        EXPECT_TRUE(s.run.services.files.archived.isEmpty()) << c.what;
    }
}

// A different case, a prefix and a Cyrillic name are all refused like a missing file. The decoded
// foreign name still lands in row 1 of List_Ur(3).
TEST(Config, ForeignIdentifierOnlyRecordsTheDecodedName) {
    for (const QString& id : {QStringLiteral("test2d"), QStringLiteral("TEST2"), QStringLiteral("ДРУГ")}) {
        Started s(settings(id).serialize());
        ASSERT_EQ(s.boxes().size(), 1u);
        EXPECT_EQ(s.boxes()[0].text, kMsg1);
        EXPECT_EQ(s.kelo().List_Ur(3).list(1), id);
        expectDeliveredState(s);
    }
}

// A name length of 16 is above the 15 characters a name keeps, and a negative kept count is out of
// range. Either alone makes kMsg3 and leaves the delivered state.
TEST(Config, MalformedFieldsRefuseTheWholeFile) {
    ConfigFile longName = settings();
    longName.record(4).NameLength = 16;
    ConfigFile negativeKept = settings();
    negativeKept.record(1).Number = -1;
    for (const ConfigFile& f : {longName, negativeKept}) {
        Started s(f.serialize());
        ASSERT_EQ(s.boxes().size(), 1u);
        EXPECT_EQ(s.boxes()[0].text, kMsg3);
        expectDeliveredState(s);
    }
}

TEST(Config, AGoodFileTailorsTheLesson) {
    ConfigFile f = settings();
    // Switch 5 set to 3 reads as 1 and switch 6 set to -2 reads as 0, as rows 5 and 6 of
    // Otgowori(2) show below.
    f.record(1).Values[4] = 3;    // switch 5: only bit 0 counts
    f.record(1).Values[5] = -2;   // switch 6
    // Levels -13 and 27 are expected back as "-3" and "7" in group 4.
    f.record(2).Values[0] = -13;  // level keeps the sign of its remainder
    f.record(2).Values[1] = 27;
    Started s(f.serialize());
    EXPECT_TRUE(s.boxes().empty());
    EXPECT_EQ(s.store().Kelo_Par.Otgowori(2).row(5), QStringLiteral("1"));
    EXPECT_EQ(s.store().Kelo_Par.Otgowori(2).row(6), QStringLiteral("0"));
    EXPECT_EQ(s.problems().List_Un(4).list(0), QStringLiteral(" "));
    EXPECT_EQ(s.problems().List_Un(4).listCount(), 41);
    EXPECT_EQ(s.problems().Problem_Switch_Value(5), 1);
    EXPECT_EQ(s.problems().Problem_Switch_Value(6), 0);
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(4).row(1), QStringLiteral("-3"));
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(4).row(2), QStringLiteral("7"));
    // Group 0 takes problem 15's hint, 15, and group 1 its budget, 100 + 15 = 115.
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(0).row(15), QStringLiteral("15"));
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(1).row(15), QStringLiteral("115"));
    EXPECT_EQ(s.kelo().List_Ur(3).list(1), QStringLiteral("TEST2D"));
    // Version 105 is listed as " 105" and shown as "1.05". The date 2009-10-28 becomes "
    // 20091028".
    EXPECT_EQ(s.kelo().List_Ur(3).list(3), QStringLiteral(" 105"));
    EXPECT_EQ(s.kelo().List_Ur(3).list(10), QStringLiteral(" 20091028"));
    EXPECT_EQ(s.kelo().caption(),
              QStringLiteral("Сетор - урочно съдържание. Тестова тема  Версия  1.05 от  20091028"));
    // Listed 10 of 15 kept.
    EXPECT_EQ(s.store().Kelo_Zad.Uslowie_L(0).row(0), QStringLiteral("10"));
    EXPECT_EQ(s.problems().List_Un(1).listCount(), 10);
    EXPECT_EQ(s.problems().List_Un(1).list(9), QStringLiteral("Зад. 10"));
    EXPECT_EQ(s.problems().mnu_All_zadachi->caption(), QStringLiteral("+ 5 задачи"));
    EXPECT_TRUE(s.problems().mnu_All_zadachi->enabled());
    EXPECT_TRUE(s.kelo().List_Ur(0).enabled());
    // The file is read and never written.
    EXPECT_EQ(s.run.services.files.reads, 1);
    EXPECT_EQ(s.run.services.files.files.size(), 1);
    EXPECT_EQ(s.run.services.files.archived, QStringList{"TEST2D.UFG"});
}

TEST(Config, KeptProblemsLimitThePerProblemRows) {
    const struct {
        int kept, listed;
        int labels;
        const char* caption;
    } cases[] = {{10, 10, 10, "+ 0 задачи"}, {10, 4, 10, "+ 6 задачи"}, {15, 15, 15, "+ 0 задачи"}, {0, 0, 0, "+ 0 задачи"}};
    for (const auto& c : cases) {
        ConfigFile f = settings();
        f.record(1).Number = c.kept;
        f.record(2).Number = c.listed;
        Started s(f.serialize());
        const RowList& index = s.store().Kelo_Zad.Uslowie_L(0);
        EXPECT_EQ(index.count() - 1, c.labels) << c.kept;
        EXPECT_EQ(s.problems().List_Un(1).listCount(), c.listed);
        EXPECT_EQ(s.problems().mnu_All_zadachi->caption(), QString::fromUtf8(c.caption));
        // Rows past the kept problems keep their design values.
        const RowList& budgets = s.store().Kelo_Glos.Wremena(1);
        // Row kept + 1 exists only when fewer than 15 are kept, and row kept only when at least
        // one is.
        if (c.kept < 15) {
            EXPECT_EQ(budgets.row(c.kept + 1), QStringLiteral("design")) << c.kept;
        }
        if (c.kept > 0) {
            EXPECT_EQ(budgets.row(c.kept), QString::number(100 + c.kept));
        }
    }
}

// A listed count above the kept one is cut to the kept 5. A negative one lists nothing and offers
// all 15.
TEST(Config, ListedBeyondKeptAddsNoEmptyProblems) {
    ConfigFile f = settings();
    f.record(1).Number = 5;
    f.record(2).Number = 2000000000;  // would otherwise hang the start
    Started s(f.serialize());
    EXPECT_EQ(s.problems().List_Un(1).listCount(), 5);
    ConfigFile g = settings();
    g.record(2).Number = -4;
    Started t(g.serialize());
    EXPECT_EQ(t.problems().List_Un(1).listCount(), 0);
    EXPECT_EQ(t.problems().mnu_All_zadachi->caption(), QStringLiteral("+ 15 задачи"));
}

// A time is characters × rate / 100 + 2. For example, 400 at 50 gives 202, 401 gives 202.5, and 3
// gives 3.5. PointTime takes them as 202, 202 and 4.
TEST(Config, ViewingTimesComeFromTheReadingRate) {
    const struct {
        int rate1, rate2, rate3;
        const char *t1, *t2, *t3;
        int16_t p1, p2, p3;
    } cases[] = {
        {50, 50, 50, "202", "202.5", "3.5", 202, 202, 4},   // 400*50/100+2; 401*50/100+2; 3*50/100+2
        {5, 5, 0, "22", "22.05", "2", 22, 22, 2},
        {-100, 0, 1, "0", "2", "2.03", 0, 2, 2},            // below zero: a point of another hour, no time today
        {32767, 5, 5, "131070", "22.05", "2.15", 32767, 22, 2},  // beyond the point table's range: held at its top
    };
    for (const auto& c : cases) {
        ConfigFile f = settings();
        f.record(5).Values[0] = int16_t(c.rate1);
        f.record(5).Values[1] = int16_t(c.rate2);
        f.record(5).Values[2] = int16_t(c.rate3);
        Started s(f.serialize());
        const RowList& times = s.store().Kelo_Glos.Wremena(2);
        EXPECT_EQ(times.row(1), QString::fromUtf8(c.t1)) << c.rate1;
        EXPECT_EQ(times.row(2), QString::fromUtf8(c.t2)) << c.rate2;
        EXPECT_EQ(times.row(3), QString::fromUtf8(c.t3)) << c.rate3;
        EXPECT_EQ(s.kelo().PointTime[1], c.p1);
        EXPECT_EQ(s.kelo().PointTime[2], c.p2);
        EXPECT_EQ(s.kelo().PointTime[3], c.p3);
    }
}

// A lesson spread over class hours: the points of another hour are covered
// from the start and marked in the plan, so the plan is covered, and
// "Задачи/Речник" released, when today's points are.
TEST(Config, PointsOfAnotherHourCountAsCoveredAndAreMarked) {
    ConfigFile f = settings();
    f.record(1).Values[15] = 0;  // switch 16: the menu waits for the whole plan
    f.record(5).Values[0] = pointForAnotherHour(50);
    f.record(5).Values[1] = pointForAnotherHour(50);
    Started s(f.serialize());
    ASSERT_TRUE(s.boxes().empty());
    Kelo& k = s.kelo();
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(2).row(1), QStringLiteral("0"));
    EXPECT_EQ(k.PointDone[0], 1);
    EXPECT_EQ(k.PointDone[1], 1);
    EXPECT_EQ(k.PointDone[3], 0);
    EXPECT_EQ(k.List_Ur(0).rowNote(0), QStringLiteral("за друг час"));
    EXPECT_EQ(k.List_Ur(0).rowNote(2), QString());
    EXPECT_FALSE(k.mnu_Wyprosi->enabled());

    // A point of another hour can be read; it starts no countdown.
    k.List_Ur(0).setListIndex(0);
    EXPECT_EQ(k.Text_U(1).text(), s.store().Kelo_Dis.Podtochki(1));
    EXPECT_TRUE(k.Text_U(1).spokenName().endsWith(QStringLiteral(", за друг час")));
    k.Point_Tick();
    EXPECT_EQ(k.PointDone[0], 1);

    // Point 3 takes 3.5 s, rounded to 4 ticks. After the fourth, nothing is left and the menu
    // opens.
    k.List_Ur(0).setListIndex(2);  // point 3: 3 characters at rate 50, 4 s
    for (int t = 0; t < 4; ++t) k.Point_Tick();
    EXPECT_EQ(k.PointDone[0], 0);
    EXPECT_TRUE(k.mnu_Wyprosi->enabled());

    // A day with none of the points: the plan is covered at once.
    for (int i = 0; i < 3; ++i) f.record(5).Values[size_t(i)] = pointForAnotherHour(50);
    Started none(f.serialize());
    EXPECT_EQ(none.kelo().PointDone[0], 0);
    EXPECT_TRUE(none.kelo().mnu_Wyprosi->enabled());
}

// Only the points the plan has get a time from the file: rows past the plan,
// and points past the file's forty, keep what the lesson delivered.
TEST(Config, ViewingTimeRowsPastThePlanKeepTheirDeliveredValues) {
    const struct {
        int points;
        QList<int> delivered;  // rows that keep their delivered value
        const char* last;      // the time of the last point that takes one
    } cases[] = {{3, {4, 5}, "3.5"}, {42, {41, 42}, "9.5"}};  // 3 characters; "Текст на ред 40", 15
    for (const auto& c : cases) {
        QStringList plan;
        // Plan labels are zero-padded to three digits, as in "007 Точка 7".
        for (int k = 1; k <= c.points; ++k) plan << QStringLiteral("%1 Точка %2").arg(k, 3, 10, QLatin1Char('0')).arg(k);
        ContentStore store = lessonWithProblems(plan);
        RowList& times = store.Kelo_Glos.Wremena(2);
        for (int row : c.delivered) times.setRow(row, QStringLiteral("доставено %1").arg(row));
        ConfigFile f = settings();
        for (int i = 0; i < 40; ++i) f.record(5).Values[size_t(i)] = 50;
        Started s(f.serialize(), std::move(store));
        ASSERT_TRUE(s.boxes().empty()) << c.points;
        const RowList& now = s.store().Kelo_Glos.Wremena(2);
        for (int row : c.delivered) EXPECT_EQ(now.row(row), QStringLiteral("доставено %1").arg(row)) << c.points;
        EXPECT_EQ(now.row(1), QStringLiteral("202")) << c.points;  // 400 characters at 50
        // The last row given a time is the plan's size, capped at the file's 40.
        EXPECT_EQ(now.row(std::min(c.points, 40)), QString::fromUtf8(c.last)) << c.points;
    }
}

TEST(Config, ProductIsFormedIn32Bits) {
    ContentStore store = lessonWithProblems();
    store.Kelo_Dis.Podtochki(1) = QString(100000, u'а');
    ConfigFile f = settings();
    f.record(5).Values[0] = 30000;  // 3e9 wraps to a negative product
    Started s(f.serialize(), std::move(store));
    // Despite the wrapped negative product, the row is expected to read "1".
    EXPECT_EQ(s.store().Kelo_Glos.Wremena(2).row(1), QStringLiteral("1"));
}

// A name of six characters stores length 6 and descrambles back unchanged.
TEST(Config, NameScramblingRoundTripsAndHidesTheName) {
    ConfigRecord r;
    scrambleConfigName(QStringLiteral("УРОК2D"), r);
    EXPECT_EQ(r.NameLength, 6);
    EXPECT_EQ(descrambleConfigName(r, r.NameLength), QStringLiteral("УРОК2D"));
    // No byte of the stored name is left as it was, and the file does not
    // carry the name readable.
    ConfigFile f;
    scrambleConfigName(QStringLiteral("MASIVI2D"), f.record(4));
    const QByteArray plain("MASIVI2D");
    for (int p = 0; p < plain.size(); ++p) EXPECT_NE(char(f.record(4).Name[size_t(p)]), plain[p]) << p;
    const QByteArray bytes = f.serialize();
    EXPECT_FALSE(bytes.contains(plain));
    // Record 4's name field as the classroom files hold it: a change of the
    // key would make every file already written foreign to the lesson.
    EXPECT_EQ(bytes.mid(3 * ConfigRecordSize + 84, 9).toHex(), QByteArray("08a9600dd28e5c60cb"));
    // Twenty characters keep only 15.
    scrambleConfigName(QString(20, u'Я'), r);  // longer names keep 15 characters
    EXPECT_EQ(r.NameLength, 15);
}

// Codes 1 and 3 show an OK box, code 2 asks a yes/no question, and the unknown code 9 shows an
// empty text with style 0. Only the answer MsgYes gives "Yes".
TEST(Messages, CatalogueShowsExactTextsAndReportsYesOnlyForYes) {
    const struct {
        int code;
        int answer;
        const char* result;
        QString text;
        int style;
    } cases[] = {
        {1, MsgOk, "No", kMsg1, 272},
        {3, MsgOk, "No", kMsg3, 272},
        {2, MsgYes, "Yes", QStringLiteral("Желаете ли изход от урока?"), 260},
        {2, MsgNo, "No", QStringLiteral("Желаете ли изход от урока?"), 260},
        {9, MsgOk, "No", QString(), 0},
    };
    for (const auto& c : cases) {
        // Fresh services for each case, so exactly one box is recorded and the scripted answer
        // belongs to it.
        ScriptedServices s;
        Services services = s.services();
        s.messageBox.setNextAnswer(c.answer);
        EXPECT_EQ(Greska_Otgowor1(services, uint8_t(c.code)), QString::fromUtf8(c.result)) << c.code;
        ASSERT_EQ(s.messageBox.shown.size(), 1u);
        EXPECT_EQ(s.messageBox.shown[0].text, c.text);
        EXPECT_EQ(s.messageBox.shown[0].title, QStringLiteral("Електронен урок"));
        EXPECT_EQ(s.messageBox.shown[0].style, c.style);
    }
}
