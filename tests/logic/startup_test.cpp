// The lesson window's start-up over small fixture lessons.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "auxiliary/Kelo_Glos.h"
#include "data/Switches.h"
#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"
#include "support/LessonRun.h"

using namespace setor;
using namespace setor::test;

namespace {
// Reads the plan as the user sees it. Each visible row holds only the title, with the three-digit
// code and its blank removed, so "001 Първа" shows as "Първа".
QStringList visiblePlan(Kelo& k) { return k.List_Ur(0).rows().rows(); }
}  // namespace

// The fixture rows are stored as 003, 001, 002 but appear ordered by their code. Each row keeps
// its own title. Switch 10 is the one that opens the plan and the main text.
TEST(StartUp, PlanIsShownInCodeOrderAndTextsStayWithTheirRows) {
    LessonRun run(fixtureLesson({"003 Трета", "001 Първа", "002 Втора"}));
    setSwitch(run.app.store(), 10, 1);
    run.app.start();
    Kelo& k = run.app.kelo();
    EXPECT_EQ(visiblePlan(k), (QStringList{"Първа", "Втора", "Трета"}));
    // PointDone[0] starts equal to PointCount. The writing-phase tests show it dropping by one for
    // each point that is covered.
    EXPECT_EQ(k.PointCount, 3);
    EXPECT_EQ(k.PointDone[0], 3);
    EXPECT_EQ(k.Text_U(0).text(), QStringLiteral("Тестова тема"));
    // A listIndex of -1 means no row is chosen after start-up, so no point has started its
    // countdown yet.
    EXPECT_EQ(k.List_Ur(0).listIndex(), -1);
    EXPECT_TRUE(k.visible());
    EXPECT_EQ(k.windowState(), WindowState::Maximized);
}

// "002 " has a code but an empty title. It is still counted in PointCount and PointDone[0], but it
// gets no visible row, so the plan shows two rows for three points.
TEST(StartUp, PlaceholderCountsAsAPointButIsNotShown) {
    LessonRun run(fixtureLesson({"001 Първа", "002 ", "003 Трета"}));
    run.app.start();
    Kelo& k = run.app.kelo();
    EXPECT_EQ(visiblePlan(k), (QStringList{"Първа", "Трета"}));
    EXPECT_EQ(k.PointCount, 3);
    EXPECT_EQ(k.PointDone[0], 3);
}

TEST(StartUp, OnePointPlan) {
    LessonRun run(fixtureLesson({"001 Единствена"}));
    run.app.start();
    Kelo& k = run.app.kelo();
    EXPECT_EQ(k.PointCount, 1);
    EXPECT_EQ(k.PointDone[0], 1);
    EXPECT_EQ(visiblePlan(k), QStringList{"Единствена"});
    // The horizontal ribbon's 11000 twips are divided by the point count. With one point that
    // gives 11000; with three points the writing-phase tests expect 11000 / 3 = 3666.
    EXPECT_EQ(k.Ribbon_Geometry.Horizontal_Step, 11000);
}

// Row k of Wremena(2) holds point k's seconds. The rows are rounded half to even: 10.5 becomes 10,
// 11.5 becomes 12 and 202.4 becomes 202.
TEST(StartUp, PointTimesAreRoundedHalfToEven) {
    ContentStore store = fixtureLesson();
    RowList& times = store.Kelo_Glos.Wremena(2);
    times.setRow(1, "10.5");
    times.setRow(2, "11.5");
    times.setRow(3, "202.4");
    LessonRun run(std::move(store));
    run.app.start();
    Kelo& k = run.app.kelo();
    // PointTime[0] holds the position of the chosen point. It is 0 here because nothing has been
    // chosen yet.
    EXPECT_EQ(k.PointTime[0], 0);
    EXPECT_EQ(k.PointTime[1], 10);
    EXPECT_EQ(k.PointTime[2], 12);
    EXPECT_EQ(k.PointTime[3], 202);
    // A PointDone of 0 means the point is not covered yet.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(k.PointDone[i], 0);
}

// Row 3 of List_Ur(3) is read as a number and divided by 100, then written by decimalWithSign. A
// non-negative value gets a leading blank, which makes the double space after "Версия". For
// example, "105" becomes 1.05, shown as " 1.05". Text that is not a number reads as 0, and "-250"
// becomes "-2.5" with no blank. Row 10 is appended unchanged after " от ".
TEST(StartUp, CaptionIsComposedExactly) {
    const struct {
        const char* versionRow;
        const char* dateRow;
        const char* expectedTail;
    } cases[] = {
        {"100", "2026/12/12", "  Версия  1 от 2026/12/12"},
        {"105", "2009/10/28", "  Версия  1.05 от 2009/10/28"},
        {"96", " 20091028", "  Версия  0.96 от  20091028"},
        {"без номер", "", "  Версия  0 от "},
        {"-250", "x", "  Версия -2.5 от x"},
    };
    for (const auto& c : cases) {
        ContentStore store = fixtureLesson();
        store.Kelo.List_Ur(3).setRow(3, QString::fromUtf8(c.versionRow));
        store.Kelo.List_Ur(3).setRow(10, QString::fromUtf8(c.dateRow));
        LessonRun run(std::move(store));
        run.app.start();
        EXPECT_EQ(run.app.kelo().caption(),
                  QStringLiteral("Сетор - урочно съдържание. Тестова тема") + QString::fromUtf8(c.expectedTail))
            << c.versionRow;
    }
}

// Row 0 of Spi_GR(3) chooses the start picture. A row worth 0 gives the blank picture and a
// PictureSource of 0. Any other tested value gives source 1 and the graphic at PictureNumber;
// "2.9" behaves like "1" for the source.
TEST(StartUp, StartPicture) {
    const struct {
        const char* row;
        bool blank;
        int source;
    } cases[] = {{"0", true, 0}, {"1", false, 1}, {"2.9", false, 1}};
    for (const auto& c : cases) {
        ContentStore store = fixtureLesson();
        store.Kelo_Gra.Spi_GR(3).setRow(0, QString::fromUtf8(c.row));
        LessonRun run(std::move(store));
        run.app.start();
        Kelo& k = run.app.kelo();
        // The blank picture is recognised by comparing it with the store's own blank() reference.
        EXPECT_EQ(k.Picture_Ur(0).picture() == run.app.store().blank(), c.blank) << c.row;
        EXPECT_EQ(k.PictureSource, c.source) << c.row;
        if (!c.blank) {
            EXPECT_EQ(k.Picture_Ur(0).picture(), run.app.store().Kelo_Gra.Grafika_G(int(k.PictureNumber)));
        }
    }
}

// A default LessonRun uses the delivered switch rows. With them the plan, the dictionary, the
// problem list and most menus start disabled, while the exit item and the author items stay
// usable.
TEST(StartUp, DeliveredSwitchesLeaveTheLessonLocked) {
    LessonRun run;
    run.app.start();
    Kelo& k = run.app.kelo();
    Kelo_n& n = run.app.kelo_n();
    EXPECT_FALSE(k.List_Ur(0).enabled());
    EXPECT_EQ(k.Text_U(1).text(), QStringLiteral("Достъпът до учебния материал е забранен!"));
    EXPECT_FALSE(n.List_Un(0).enabled());
    EXPECT_EQ(n.Text_Un(1).text(), QStringLiteral("Достъпът до речника е забранен!"));
    EXPECT_FALSE(k.mnu_Wyprosi->enabled());
    EXPECT_FALSE(k.mnu_Fokus->enabled());
    EXPECT_FALSE(k.mnu_Cwqt->enabled());
    EXPECT_TRUE(k.Izhod->enabled());
    EXPECT_FALSE(n.List_Un(1).enabled());
    EXPECT_FALSE(n.Chasownik_Label(0).visible());
    EXPECT_FALSE(k.Shape_Lenta(0).visible());
    EXPECT_FALSE(n.mnu_ZapReshen(1).visible());
    EXPECT_FALSE(n.mnu_ZapReshen(2).enabled());
    EXPECT_FALSE(run.app.kelo_Glos().Wremena(3).enabled());
    EXPECT_FALSE(run.app.kelo_Glos().Wremena(5).enabled());
    // Of the nine information items, only item 2 is enabled under the delivered switches.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(k.Sydyrv_pla(i).enabled(), i == 2) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(k.awtori(i).enabled());
    // The term list is filled even while the dictionary is refused.
    EXPECT_EQ(n.List_Un(0).rows().rows(), (QStringList{"масив", "индекс"}));
    // Row 2 of List_Ur(1) acts as a working register. It holds "0" here, and the next test reads
    // it as the remembered term.
    EXPECT_EQ(k.List_Ur(1).list(2), QStringLiteral("0"));
}

// Every switch is turned on, so every locked control opens. The exception is information item 6,
// whose text Dopyln_M(6) is emptied to show that an empty text disables its item by itself.
TEST(StartUp, AllSwitchesOnOpenEverything) {
    ContentStore store = fixtureLesson();
    allSwitchesOn(store);
    store.Kelo_Dis.Dopyln_M(6) = QString();  // an empty text still disables its item
    LessonRun run(std::move(store));
    run.app.start();
    Kelo& k = run.app.kelo();
    Kelo_n& n = run.app.kelo_n();
    EXPECT_TRUE(k.List_Ur(0).enabled());
    EXPECT_EQ(k.Text_U(1).text(), QStringLiteral("Съдържание на избраната точка/подточка от урока\r\n"));
    EXPECT_TRUE(k.mnu_Wyprosi->enabled());
    EXPECT_TRUE(k.mnu_Fokus->enabled());
    EXPECT_TRUE(n.mnu_ZapReshen(1).visible());
    EXPECT_TRUE(n.mnu_ZapReshen(1).enabled());
    EXPECT_TRUE(n.List_Un(0).enabled());
    // The remembered term (row 1 of the working register, "0") is selected and shown.
    EXPECT_EQ(n.List_Un(0).listIndex(), 0);
    EXPECT_EQ(n.Text_Un(1).text(), QStringLiteral("Статия за масив"));
    EXPECT_EQ(n.Term_Index, 1);
    // StripSeconds is the time of point 1, which is 10 in the fixture. The vertical ribbon's 5000
    // twips divided by 10 seconds give the Vertical_Step of 500.
    EXPECT_EQ(k.StripSeconds, 10);
    EXPECT_EQ(k.Ribbon_Geometry.Vertical_Step, 500);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(k.Sydyrv_pla(i).enabled(), i != 6) << i;
    // Switch 14 enables "Допълнително".
    EXPECT_TRUE(n.mnu_All_zadachi->enabled());
}

// Each switch read at start-up, turned off alone with every other switch on:
// exactly the controls it governs change, so two switch numbers swapped in
// the code show up here.
TEST(StartUp, EachSwitchOffAloneChangesExactlyItsOwnControls) {
    using Probe = std::pair<QString, std::function<QString(App&)>>;
    // Turns a bool into "0" or "1", so every probe's reading can be compared as text.
    const auto on = [](bool b) { return QString::number(b); };
    // Each probe is a named reading taken after start-up. The state of one run becomes a map from
    // probe name to its reading, so any two runs can be compared name by name.
    std::vector<Probe> probes = {
        {"problem list enabled", [&](App& a) { return on(a.kelo_n().List_Un(1).enabled()); }},
        {"countdown shown", [&](App& a) { return on(a.kelo_n().Chasownik_Label(0).visible()); }},
        {"term list enabled", [&](App& a) { return on(a.kelo_n().List_Un(0).enabled()); }},
        {"term chosen", [&](App& a) { return QString::number(a.kelo_n().List_Un(0).listIndex()); }},
        {"definition", [&](App& a) { return a.kelo_n().Text_Un(1).text(); }},
        {"colour menu enabled", [&](App& a) { return on(a.kelo().mnu_Cwqt->enabled()); }},
        {"difficulty list enabled", [&](App& a) { return on(a.kelo_Glos().Wremena(3).enabled()); }},
        {"solution-type list enabled", [&](App& a) { return on(a.kelo_Glos().Wremena(5).enabled()); }},
        {"plan enabled", [&](App& a) { return on(a.kelo().List_Ur(0).enabled()); }},
        {"main text", [&](App& a) { return a.kelo().Text_U(1).text(); }},
        {"answer-only save enabled", [&](App& a) { return on(a.kelo_n().mnu_ZapReshen(2).enabled()); }},
        {"condition save shown", [&](App& a) { return on(a.kelo_n().mnu_ZapReshen(1).visible()); }},
        {"vertical ribbon shown",
         [&](App& a) { return on(a.kelo().Shape_Lenta(0).visible()) + on(a.kelo().Shape_Lenta(1).visible()); }},
        {"lesson focus enabled", [&](App& a) { return on(a.kelo().mnu_Fokus->enabled()); }},
        {"problems focus enabled", [&](App& a) { return on(a.kelo_n().mnu_Pylen_Ekran->enabled()); }},
        {"tasks menu enabled", [&](App& a) { return on(a.kelo().mnu_Wyprosi->enabled()); }},
        {"additional problems enabled", [&](App& a) { return on(a.kelo_n().mnu_All_zadachi->enabled()); }},
    };
    // Adds one probe for each of the nine information items.
    for (int i = 1; i <= 9; ++i)
        probes.push_back({QStringLiteral("information item %1 enabled").arg(i),
                          [i, &on](App& a) { return on(a.kelo().Sydyrv_pla(i).enabled()); }});
    // Builds a fresh lesson with every switch on and turns off only the switch numbered off. An
    // off value of 0 turns none off, which gives the baseline used below.
    const auto startWith = [&](int off) {
        ContentStore store = fixtureLesson();
        allSwitchesOn(store);
        if (off) setSwitch(store, off, 0);
        LessonRun run(std::move(store));
        run.app.start();
        std::map<QString, QString> state;
        for (const auto& [name, probe] : probes) state[name] = probe(run.app);
        return state;
    };
    // The all-on state is the reference every case is compared against.
    const std::map<QString, QString> allOn = startWith(0);
    const auto item = [](int i) { return QStringLiteral("information item %1 enabled").arg(i); };
    // For each switch, the probes expected to differ from all-on. Switches 2 and 12 change none of
    // these probes. Switches 19 to 23 each govern two items, s - 16 and s - 14; for example,
    // switch 19 governs items 3 and 5.
    const struct {
        int off;
        QStringList changed;
    } cases[] = {
        {1, {"problem list enabled"}},
        {2, {}},
        {3, {"countdown shown"}},
        {4, {"term list enabled", "term chosen", "definition"}},
        {7, {"colour menu enabled"}},
        {8, {"difficulty list enabled"}},
        {9, {item(1)}},
        {10, {"plan enabled", "main text"}},
        {11, {"answer-only save enabled"}},
        {12, {}},
        {13, {"vertical ribbon shown"}},
        {14, {"additional problems enabled"}},
        {15, {"condition save shown"}},
        {16, {"tasks menu enabled"}},
        {19, {item(3), item(5)}},
        {20, {item(4), item(6)}},
        {21, {item(5), item(7)}},
        {22, {item(6), item(8)}},
        {23, {item(7), item(9)}},
        {24, {"lesson focus enabled", "problems focus enabled"}},
        {26, {"solution-type list enabled"}},
    };
    // std::map iterates in key order, so the list of changed names comes out sorted. That is why
    // the expected list is sorted before the two are compared.
    for (const auto& c : cases) {
        const std::map<QString, QString> state = startWith(c.off);
        QStringList changed;
        for (const auto& [name, value] : state)
            if (value != allOn.at(name)) changed << name;
        QStringList expected = c.changed;
        expected.sort();
        EXPECT_EQ(changed, expected) << "switch " << c.off << " off";
    }
}

// An item from 3 to 9 stays enabled only when both of its governing switches are on. Item 5
// depends on both 19 and 21, so turning 19 off disables it even while 21 is on. Items 1 and 2 do
// not depend on these switches.
TEST(StartUp, InformationItemsFollowTheirSwitchPairs) {
    // Each case: switches 19..23 and the items left enabled (texts all present, switch 9 on).
    const struct {
        int s19, s20, s21, s22, s23;
        QList<int> enabled;
    } cases[] = {
        {1, 1, 1, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 1, 1, 1, 1, {1, 2, 4, 6, 7, 8, 9}},  // 19 off disables 5 although 21 is on
        {1, 0, 1, 1, 1, {1, 2, 3, 5, 7, 8, 9}},
        {1, 1, 0, 1, 1, {1, 2, 3, 4, 6, 8, 9}},
        {1, 1, 1, 0, 1, {1, 2, 3, 4, 5, 7, 9}},
        {1, 1, 1, 1, 0, {1, 2, 3, 4, 5, 6, 8}},
        {0, 0, 0, 0, 0, {1, 2}},
    };
    for (const auto& c : cases) {
        ContentStore store = fixtureLesson();
        allSwitchesOn(store);
        // values[i] is written to switch 19 + i, so the struct's fields map onto switches 19 to 23
        // in order.
        const int values[5] = {c.s19, c.s20, c.s21, c.s22, c.s23};
        for (int i = 0; i < 5; ++i) setSwitch(store, 19 + i, values[i]);
        LessonRun run(std::move(store));
        run.app.start();
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(run.app.kelo().Sydyrv_pla(i).enabled(), c.enabled.contains(i))
                << "item " << i << " with 19..23 = " << c.s19 << c.s20 << c.s21 << c.s22 << c.s23;
    }
}

// Switch n is row n of Otgowori(2), and only that row's first character counts. "1 - няма" reads
// as 1, while " 1" reads as 0 because it starts with a blank.
TEST(StartUp, SwitchReadingRules) {
    LessonRun run;
    RowList& sw = run.app.store().Kelo_Par.Otgowori(2);
    sw.setRow(5, "1 - няма");
    sw.setRow(6, "0");
    sw.setRow(7, " 1");
    EXPECT_EQ(Switch_Value(run.app, 5), 1);
    EXPECT_EQ(Switch_Value(run.app, 6), 0);
    EXPECT_EQ(Switch_Value(run.app, 7), 0);
    // With 41 rows the last index is 40, so switch 41 lies past the end and reads as an empty row
    // worth 0.
    ASSERT_EQ(sw.count(), 41);
    EXPECT_EQ(Switch_Value(run.app, 41), 0);
    // Changing the row after the first read must change the next reading, which shows the value is
    // not cached.
    sw.setRow(5, "0");  // read afresh, no cache
    EXPECT_EQ(Switch_Value(run.app, 5), 0);
}

// Services report the drive type. The save item zap_resheshenie is enabled only for removable and
// fixed drives; unknown, network, CD-ROM and RAM drives leave it disabled.
TEST(StartUp, SavingIsDisabledOffRemovableAndFixedDrives) {
    const struct {
        int drive;
        bool enabled;
    } cases[] = {{DriveUnknown, false}, {DriveRemovable, true}, {DriveFixed, true},
                 {DriveNetwork, false}, {DriveCdRom, false},    {DriveRam, false}};
    for (const auto& c : cases) {
        LessonRun run;
        run.services.drive.type = c.drive;
        run.app.start();
        EXPECT_EQ(run.app.kelo_n().zap_resheshenie->enabled(), c.enabled) << c.drive;
    }
}

// start() loads the problems window too but leaves it hidden. Its counters already hold the first
// problem and a remaining time of 10.
TEST(StartUp, ProblemsWindowLoadsHiddenBeforeTheLessonIsShown) {
    LessonRun run;
    run.app.start();
    Kelo_n& n = run.app.kelo_n();
    EXPECT_FALSE(n.visible());
    EXPECT_EQ(n.Current_Problem, 1);
    EXPECT_EQ(n.Remaining_Time, 10);
    EXPECT_FALSE(n.Text_Un(0).locked());
    EXPECT_EQ(n.Focus_Box, 2);
    EXPECT_EQ(n.Text_Un(2).backColor(), rgb(125, 110, 105));
    EXPECT_EQ(n.Text_Un(0).backColor(), 32768);
    // EXPECT_GE rather than EXPECT_EQ, because start-up may clear the clipboard more than once.
    EXPECT_GE(run.services.clipboard.clears, 1);  // starting empties the clipboard
}
