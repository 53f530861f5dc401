// The writing phase: point times, ribbons, the plan lock and the release of
// "Задачи/Речник", driven tick by tick.
#include <gtest/gtest.h>

#include "auxiliary/Kelo_Zad.h"
#include "lesson/Kelo.h"
#include "lesson/Kelo_Gra.h"
#include "problems/Kelo_n.h"
#include "support/LessonRun.h"

using namespace setor;
using namespace setor::test;

namespace {

// Starts a fixture lesson with every switch on. The tweak is applied to the store before start(),
// so start-up reads the changed rows.
struct Lesson {
    explicit Lesson(std::function<void(ContentStore&)> tweak = {}, const QStringList& plan = {"001 Първа", "002 Втора", "003 Трета"}) {
        ContentStore store = fixtureLesson(plan);
        allSwitchesOn(store);
        if (tweak) tweak(store);
        run = std::make_unique<LessonRun>(std::move(store));
        run->app.start();
    }
    Kelo& k() { return run->app.kelo(); }
    // Timer1 ticks ten times per second; three seconds leave TickCount at 30.
    void seconds(int n) {
        for (int i = 0; i < 10 * n; ++i) k().Timer1->tick();
    }
    // Choosing a row goes through setListIndex, so the lesson's choice handler has already run
    // when this returns.
    void choose(int row) { k().List_Ur(0).setListIndex(row); }
    std::unique_ptr<LessonRun> run;
};

// Writes the given texts into Wremena(2) rows 1, 2 and 3, the viewing times of points 1 to 3.
void setTimes(ContentStore& s, std::initializer_list<const char*> times) {
    int k = 1;
    for (const char* t : times) s.Kelo_Glos.Wremena(2).setRow(k++, QString::fromUtf8(t));
}

}  // namespace

// Before any point is chosen, each tick only counts and clears the clipboard: 30 clears in three
// seconds. The ribbon does not move and point 1 keeps its 10 seconds.
TEST(WritingPhase, TicksBeforeAnyChoiceOnlyCountAndClearTheClipboard) {
    Lesson l;
    const int before = l.run->services.clipboard.clears;
    const double top = l.k().Shape_Lenta(1).top();
    l.seconds(3);
    EXPECT_EQ(l.k().TickCount, 30);
    EXPECT_EQ(l.run->services.clipboard.clears - before, 30);
    EXPECT_EQ(l.k().Shape_Lenta(1).top(), top);
    EXPECT_EQ(l.k().PointTime[1], 10);
}

// Steps are truncated, so the last step absorbs the remainder. Shape_Lenta(1) rises by one step a
// second from top 5500, and its height grows from 15 by the same amount.
TEST(WritingPhase, RibbonStepsAreWholeNumbers) {
    // 5000 twips over 30 seconds: 166 a step, 20 left after 30 steps.
    Lesson l([](ContentStore& s) { setTimes(s, {"30", "12", "14"}); });
    l.choose(0);
    EXPECT_EQ(l.k().StripSeconds, 30);
    EXPECT_EQ(l.k().Ribbon_Geometry.Vertical_Step, 166);
    l.seconds(30);
    EXPECT_EQ(l.k().Ribbon_Geometry.Bar0_Height, 20);
    EXPECT_EQ(l.k().Shape_Lenta(0).height(), 20);
    EXPECT_EQ(l.k().Shape_Lenta(1).top(), 5500 - 30 * 166);
    EXPECT_EQ(l.k().Shape_Lenta(1).height(), 15 + 30 * 166);
    // 11000 twips over 3 points: 3666 a step.
    EXPECT_EQ(l.k().Ribbon_Geometry.Horizontal_Step, 3666);
    EXPECT_EQ(l.k().Shape_Lenta(3).width(), 15 + 3666);
    EXPECT_EQ(l.k().Shape_Lenta(2).left(), 360 + 3666);
}

// Switch 17 off keeps the plan locked while a point is timed.
TEST(WritingPhase, WholePlanCoveredPointByPoint) {
    Lesson l([](ContentStore& s) {
        setSwitch(s, 17, 0);
        setTimes(s, {"2", "3", "1"});
    });
    Kelo& k = l.k();
    for (int row = 0; row < 3; ++row) {
        l.choose(row);
        EXPECT_FALSE(k.List_Ur(0).enabled()) << row;  // locked while the point is timed
        // Each point is covered when its time runs out. PointDone[0] then drops by one, going 2,
        // 1, 0 across the three points.
        l.seconds(k.PointTime[size_t(row + 1)]);
        EXPECT_EQ(k.PointDone[size_t(row + 1)], 1);
        EXPECT_EQ(k.PointDone[0], 2 - row);
        // The plan is released, and the vertical ribbon hidden, only on the following second.
        l.seconds(1);
        EXPECT_TRUE(k.List_Ur(0).enabled()) << row;  // released on the next second
        EXPECT_FALSE(k.Shape_Lenta(0).visible());
    }
    // After three points, 11000 - 3 * 3666 = 2 twips of red remain. That is under 10, so the red
    // part is hidden.
    EXPECT_EQ(k.Ribbon_Geometry.Horizontal_Ticks, 3);
    EXPECT_EQ(k.Shape_Lenta(3).width(), 15 + 3 * 3666);
    // 11000 - 3*3666 = 2 twips of red remain, below 10: hidden.
    EXPECT_FALSE(k.Shape_Lenta(2).visible());
    EXPECT_TRUE(k.mnu_Wyprosi->enabled());
    EXPECT_EQ(k.Label_U(1).toolTip().left(19), QStringLiteral(" Лявата (зелената) "));
}

// Switch 16 on and 13 off keep the tasks menu enabled throughout. Switch 13 on disables it only
// while a point is being timed. Switch 16 off keeps it disabled until the whole plan is covered.
TEST(WritingPhase, TasksMenuFollowsSwitches13And16) {
    const struct {
        int s13, s16;
        bool atStart, whileTiming, afterFirstPoint, afterPlan;
    } cases[] = {
        {0, 1, true, true, true, true},
        {0, 0, false, false, false, true},
        {1, 1, true, false, true, true},
        {1, 0, false, false, false, true},
    };
    for (const auto& c : cases) {
        Lesson l([&](ContentStore& s) {
            setSwitch(s, 13, c.s13);
            setSwitch(s, 16, c.s16);
            setTimes(s, {"2", "2", "2"});
        });
        Kelo& k = l.k();
        EXPECT_EQ(k.mnu_Wyprosi->enabled(), c.atStart) << c.s13 << c.s16;
        l.choose(0);
        l.seconds(1);
        EXPECT_EQ(k.mnu_Wyprosi->enabled(), c.whileTiming) << c.s13 << c.s16;
        l.seconds(2);
        EXPECT_EQ(k.mnu_Wyprosi->enabled(), c.afterFirstPoint) << c.s13 << c.s16;
        for (int row = 1; row < 3; ++row) {
            l.choose(row);
            l.seconds(3);
        }
        EXPECT_EQ(k.mnu_Wyprosi->enabled(), c.afterPlan) << c.s13 << c.s16;
    }
}

// Point 1 is left after 5 of its 14 seconds. With switch 18 off, choosing it again restarts it at
// 14. With switch 18 on, it resumes at the 9 that remained.
TEST(WritingPhase, ChosenAgainResumesOrRestarts) {
    for (int s18 : {0, 1}) {
        Lesson l([&](ContentStore& s) {
            setSwitch(s, 18, s18);
            setTimes(s, {"14", "12", "10"});
        });
        l.choose(0);
        l.seconds(5);
        // Leaving a point before it is covered works only because switch 17 is on in this lesson.
        l.choose(1);  // possible because switch 17 is on
        l.choose(0);
        EXPECT_EQ(l.k().PointTime[1], s18 == 0 ? 14 : 9);
        EXPECT_EQ(l.k().StripSeconds, s18 == 0 ? 14 : 9);
    }
}

// Choosing an already covered point shows it again with no countdown. The plan still locks, but
// only until the next second.
TEST(WritingPhase, CoveredPointLocksThePlanForAtMostOneSecond) {
    Lesson l([](ContentStore& s) {
        setSwitch(s, 17, 0);
        setTimes(s, {"1", "5", "5"});
    });
    l.choose(0);
    l.seconds(2);
    ASSERT_TRUE(l.k().List_Ur(0).enabled());
    l.choose(1);
    l.seconds(5);
    l.seconds(1);
    l.choose(0);  // covered: shown again, no countdown
    EXPECT_FALSE(l.k().List_Ur(0).enabled());
    EXPECT_EQ(l.k().PointTime[1], 0);
    l.seconds(1);
    EXPECT_TRUE(l.k().List_Ur(0).enabled());
}

// Times of 0, negative or empty all become one second. One second gives a Vertical_Step equal to
// the whole 5000 twips, and each point is covered within two seconds.
TEST(WritingPhase, ZeroOrNegativeTimeGivesOneSecond) {
    Lesson l([](ContentStore& s) { setTimes(s, {"0", "-4", ""}); });
    for (int row = 0; row < 3; ++row) {
        l.choose(row);
        EXPECT_EQ(l.k().StripSeconds, 1);
        EXPECT_EQ(l.k().Ribbon_Geometry.Vertical_Step, 5000);
        l.seconds(2);
        EXPECT_EQ(l.k().PointDone[size_t(row + 1)], 1) << row;
    }
    EXPECT_EQ(l.k().PointDone[0], 0);
}

// With switch 19 off, both parts of the horizontal ribbon hide as soon as the first point is
// covered.
TEST(WritingPhase, WithoutSwitch19TheHorizontalRibbonHidesAtTheFirstCoveredPoint) {
    Lesson l([](ContentStore& s) {
        setSwitch(s, 19, 0);
        setTimes(s, {"1", "1", "1"});
    });
    EXPECT_TRUE(l.k().Shape_Lenta(2).visible());
    EXPECT_TRUE(l.k().Shape_Lenta(3).visible());
    l.choose(0);
    l.seconds(1);
    EXPECT_FALSE(l.k().Shape_Lenta(2).visible());
    EXPECT_FALSE(l.k().Shape_Lenta(3).visible());
}

// A picture row is read only up to its leading number: "2 (диаграма)" gives 2 and "няма" gives 0.
// A picture number of 0 shows the blank picture and leaves PictureSource unchanged.
TEST(PlanNavigation, ChoiceShowsItsOwnRowsTextAndPicture) {
    Lesson l([](ContentStore& s) {
        s.Kelo_Gra.Spi_GR(3).setRow(2, "2 (диаграма)");  // read leniently
        s.Kelo_Gra.Spi_GR(3).setRow(3, "няма");
    });
    Kelo& k = l.k();
    l.choose(1);
    EXPECT_EQ(k.Text_U(1).text(), QStringLiteral("Текст на ред 2"));
    EXPECT_EQ(k.PictureNumber, 2);
    EXPECT_EQ(k.Picture_Ur(0).picture(), l.run->app.store().Kelo_Gra.Grafika_G(2));
    // PointTime[0] holds the visible position of the chosen point, which is 2 for row 1.
    EXPECT_EQ(k.PointTime[0], 2);
    l.seconds(1);
    l.choose(2);
    EXPECT_EQ(k.PictureNumber, 0);
    EXPECT_EQ(k.Picture_Ur(0).picture(), l.run->app.store().blank());
    EXPECT_EQ(k.PictureSource, 1);  // left as it was
}

// Stored out of code order, a point's text and picture come from its own
// stored row and its time from its visible position.
TEST(PlanNavigation, PlanStoredOutOfCodeOrderKeepsEachPointsOwnTextPictureAndTime) {
    // Stored rows are 003, 001, 002, so stored row 2 ("001 Первая") is shown first. The text and
    // picture come from the stored row. The time comes from Wremena(2) at the visible position,
    // which holds the fixture's 10, 12 and 14.
    Lesson l(
        [](ContentStore& s) {
            setSwitch(s, 18, 1);
            s.Kelo_Gra.Spi_GR(3).setRow(1, "1");
            s.Kelo_Gra.Spi_GR(3).setRow(2, "2");
            s.Kelo_Gra.Spi_GR(3).setRow(3, "0");
        },
        {"003 Трета", "001 Първа", "002 Втора"});
    Kelo& k = l.k();
    ASSERT_EQ(k.List_Ur(0).rows().rows(), (QStringList{"Първа", "Втора", "Трета"}));
    const ContentStore& store = l.run->app.store();
    const struct {
        int row;           // visible row chosen
        const char* text;  // of its stored row
        int picture;       // 0: the blank picture
        int seconds;       // row k of the viewing times, k its position
    } cases[] = {{0, "Текст на ред 2", 2, 10}, {1, "Текст на ред 3", 0, 12}, {2, "Текст на ред 1", 1, 14}};
    for (const auto& c : cases) {
        // Taking a snapshot first lets the loop check that one second reduces only the chosen
        // position's time.
        const std::array<int16_t, 51> before = k.PointTime;
        l.choose(c.row);
        const int position = c.row + 1;
        EXPECT_EQ(k.Text_U(1).text(), QString::fromUtf8(c.text)) << c.row;
        EXPECT_EQ(k.Picture_Ur(0).picture(), c.picture ? store.Kelo_Gra.Grafika_G(c.picture) : store.blank()) << c.row;
        EXPECT_EQ(k.StripSeconds, c.seconds) << c.row;
        l.seconds(1);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(k.PointTime[size_t(p)], p == position ? c.seconds - 1 : before[size_t(p)]) << c.row << " " << p;
    }
}

// A visible title is matched by the ending of each stored row. "Цикли" matches both rows, and the
// later row 2 supplies the text and picture.
TEST(PlanNavigation, LastMatchingRowWins) {
    Lesson l([](ContentStore& s) { s.Kelo_Gra.Spi_GR(3).setRow(2, "2"); },
             {"001 Цикли", "002 Вложени Цикли"});
    l.choose(0);  // "Цикли" is the ending of the later row
    EXPECT_EQ(l.k().Text_U(1).text(), QStringLiteral("Текст на ред 2"));
    EXPECT_EQ(l.k().PictureNumber, 2);
}

// With switch 10 off, choosing a row does nothing: no point is recorded and the refusal text
// stays.
TEST(PlanNavigation, NothingHappensWithoutTheMaterialSwitch) {
    Lesson l([](ContentStore& s) { setSwitch(s, 10, 0); });
    l.k().List_Ur(0).setListIndex(1);
    EXPECT_EQ(l.k().PointTime[0], 0);
    EXPECT_EQ(l.k().Text_U(1).text(), QStringLiteral("Достъпът до учебния материал е забранен!"));
}

// The full-size view stays closed only when the box exceeds the picture by 15 twips in both
// directions. 4515x3015 stays closed, while 4515x3000 opens. When open, the view measures the
// picture plus 100 twips each way.
TEST(Pictures, FullSizeViewOpensOnlyWhenThePictureDoesNotFit) {
    // G1 is 300x200 px: 4500x3000 twips.
    const struct {
        double boxW, boxH;
        bool opens;
    } cases[] = {{1545, 2160, true}, {4500, 4000, true}, {4515, 3015, false}, {4515, 3000, true}};
    for (const auto& c : cases) {
        Lesson l;
        Kelo& k = l.k();
        k.Picture_Ur(0).move(150, 2520, c.boxW, c.boxH);
        k.Picture_Ur_Click();
        Kelo_Gra& view = l.run->app.kelo_Gra();
        EXPECT_EQ(view.visible(), c.opens) << c.boxW << "x" << c.boxH;
        if (c.opens) {
            EXPECT_EQ(view.width(), 4600);
            EXPECT_EQ(view.height(), 3100);
            EXPECT_EQ(view.Grafika_G(0).width(), 4500);
            EXPECT_EQ(view.Grafika_G(0).picture(), l.run->app.store().Kelo_Gra.Grafika_G(1));
        }
    }
}

// A point without a picture never opens the enlarged view. The first author item switches
// PictureSource to 2, and its enlarged picture comes from Grafika_W(2) instead of Grafika_G.
TEST(Pictures, BlankPictureIsNeverEnlargedAndSponsorIsAFixedPicture) {
    Lesson l([](ContentStore& s) { s.Kelo_Gra.Spi_GR(3).setRow(1, "0"); });
    Kelo& k = l.k();
    k.Picture_Ur_Click();  // the start picture opens
    ASSERT_TRUE(l.run->app.kelo_Gra().visible());
    l.run->app.kelo_Gra().hide();
    l.choose(0);           // a point without a picture
    k.Picture_Ur_Click();
    EXPECT_FALSE(l.run->app.kelo_Gra().visible());
    k.awtori(1).click();   // "Спонсор"
    EXPECT_EQ(k.PictureSource, 2);
    EXPECT_EQ(k.Text_U(1).text(), QStringLiteral("Автори 1"));
    k.Picture_Ur_Click();
    EXPECT_EQ(l.run->app.kelo_Gra().Grafika_G(0).picture(), l.run->app.store().Kelo_Gra.Grafika_W(2));
    EXPECT_EQ(l.run->app.kelo_Gra().width(), 3100);
}

// An information text replaces the main text but leaves the picture and the countdown alone. Of
// point 1's 5 seconds, 2 + 1 have passed, which leaves 2.
TEST(InformationMenus, TextsReplaceTheMainTextAndKeepThePlanState) {
    Lesson l([](ContentStore& s) { setTimes(s, {"5", "5", "5"}); });
    Kelo& k = l.k();
    l.choose(0);
    l.seconds(2);
    const PictureRef before = k.Picture_Ur(0).picture();
    k.Sydyrv_pla(5).click();  // "Цел на урока" with a blank information picture
    EXPECT_EQ(k.Text_U(1).text(), QStringLiteral("Информация 5"));
    EXPECT_EQ(k.Picture_Ur(0).picture(), before);
    l.seconds(1);
    EXPECT_EQ(k.PointTime[1], 2);  // the point keeps counting down
    k.awtori(3).click();
    EXPECT_EQ(k.Text_U(1).text(), QStringLiteral("Автори 3"));
}

// Mouse button 1 clears nothing. Button 2 clears the clipboard exactly once, after its popup.
TEST(InformationMenus, RightClickOnTheSurfaceOnlyEmptiesTheClipboardAfterThePopup) {
    Lesson l;
    const int before = l.run->services.clipboard.clears;
    l.k().mouseDown(1, 100, 100);
    EXPECT_EQ(l.run->services.clipboard.clears, before);
    l.k().mouseDown(2, 100, 100);
    EXPECT_EQ(l.run->services.clipboard.clears, before + 1);
}

// The focus view takes its font size from row 4 of List_Ur(1) and the size list's index from row
// 5. Closing the view writes both rows back, so reopening restores 24.
TEST(FocusView, ShowsTheMainTextReadOnlyAtTheRememberedSize) {
    Lesson l;
    Kelo& k = l.k();
    l.choose(0);
    k.mnu_Fokus->click();
    Kelo_Zad& z = l.run->app.kelo_Zad();
    EXPECT_TRUE(z.visible());
    EXPECT_TRUE(z.Obsho_Pole->locked());
    EXPECT_EQ(z.Obsho_Pole->text(), QStringLiteral("Текст на ред 1"));
    EXPECT_EQ(z.Obsho_Pole->fontSize(), 10);  // first opening: row 0, "10"
    EXPECT_EQ(k.List_Ur(1).list(4), QStringLiteral("10"));
    z.List_font->setListIndex(7);
    EXPECT_EQ(z.Obsho_Pole->fontSize(), 24);
    z.closeBox();
    // purgeUnloaded drops the closed form, so the second mnu_Fokus click builds a new Kelo_Zad.
    l.run->app.purgeUnloaded();
    EXPECT_FALSE(l.run->app.hasKelo_Zad());
    EXPECT_EQ(k.List_Ur(1).list(4), QStringLiteral("24"));
    EXPECT_EQ(k.List_Ur(1).list(5), QStringLiteral("7"));
    k.mnu_Fokus->click();
    EXPECT_EQ(l.run->app.kelo_Zad().Obsho_Pole->fontSize(), 24);
}

// The cases run in order on one window, so each resize starts from the previous one. The field's
// width is 95% of the window width, truncated: 12345 gives 11727. Its left and top stay at 120 and
// 600.
TEST(FocusView, TextFieldFollowsTheWindowSize) {
    Lesson l;
    Kelo_Zad& z = l.run->app.kelo_Zad();
    const struct {
        double w, h, fieldW, fieldH;
    } cases[] = {{12345, 6000, 11727, 4680}, {10000, 1320, 9500, 4680}, {10000, 1000, 9500, 4680}, {8000, 1321, 7600, 1}};
    for (const auto& c : cases) {
        z.userResize(c.w, c.h, c.w, c.h);
        EXPECT_EQ(z.Obsho_Pole->width(), c.fieldW) << c.w << "x" << c.h;
        EXPECT_EQ(z.Obsho_Pole->height(), c.fieldH) << c.w << "x" << c.h;
        EXPECT_EQ(z.Obsho_Pole->left(), 120);
        EXPECT_EQ(z.Obsho_Pole->top(), 600);
    }
}

// Doubling the lesson window's width from 11880 to 23760 doubles every shown control's left and
// width in both windows. Their tops and heights stay the same because the height is unchanged.
TEST(Layout, ResizeScalesBothWindowsAndRestores) {
    Lesson l;
    Kelo& k = l.k();
    Kelo_n& n = l.run->app.kelo_n();
    std::vector<Control*> laid = {&k.Text_U(0), &k.Text_U(1), &n.Text_Un(0), &n.Text_Un(4), &k.Label_U(2),
                                  &n.Chasownik_Label(0), &k.Picture_Ur(0), &n.Picture_Un(0), &k.List_Ur(0),
                                  &n.List_Un(1), &k.Shape_Lenta(0), &k.Shape_Lenta(3)};
    std::vector<std::array<double, 4>> design;
    for (Control* c : laid) design.push_back({c->left(), c->top(), c->width(), c->height()});
    k.userResize(23760, 8190, 23760, 8190);
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_NEAR(laid[i]->left(), 2 * design[i][0], 0.01) << laid[i]->name().toStdString();
        EXPECT_NEAR(laid[i]->width(), 2 * design[i][2], 0.01) << laid[i]->name().toStdString();
        EXPECT_NEAR(laid[i]->top(), design[i][1], 0.01) << laid[i]->name().toStdString();
        EXPECT_NEAR(laid[i]->height(), design[i][3], 0.01) << laid[i]->name().toStdString();
    }
    EXPECT_EQ(k.Text_U(2).left(), 120);  // hidden controls never move
    // The problems window's layout follows the lesson window's size, so resizing the problems
    // window itself moves nothing.
    n.userResize(5000, 4000, 5000, 4000);  // the problems window's own size changes nothing
    EXPECT_NEAR(n.Text_Un(0).left(), 960, 0.01);
    // Returning to the design size brings every control back to its design geometry.
    k.userResize(11880, 8190, 11880, 8190);
    for (size_t i = 0; i < laid.size(); ++i) {
        EXPECT_NEAR(laid[i]->left(), design[i][0], 0.01);
        EXPECT_NEAR(laid[i]->top(), design[i][1], 0.01);
        EXPECT_NEAR(laid[i]->width(), design[i][2], 0.01);
        EXPECT_NEAR(laid[i]->height(), design[i][3], 0.01);
    }
}
