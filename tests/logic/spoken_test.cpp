// What a pupil with a screen reader is told by the lesson itself: points
// covered, the menu released, the last minute, the hint and the time-out,
// each once; and what the main text and the countdown are called.
#include <gtest/gtest.h>

#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"
#include "support/ProblemLesson.h"
#include "support/SpokenLog.h"

using namespace setor;
using namespace setor::test;

namespace {

struct PlanRun {
    explicit PlanRun(int switch16) {
        ContentStore store = fixtureLesson({"001 1. Първа", "002 2. Втора"});
        allSwitchesOn(store);
        setSwitch(store, 16, switch16);
        setSwitch(store, 17, 0);
        store.Kelo_Glos.Wremena(2).setRow(1, QStringLiteral("2"));
        store.Kelo_Glos.Wremena(2).setRow(2, QStringLiteral("1"));
        run = std::make_unique<LessonRun>(std::move(store));
        run->app.start();
        log = std::make_unique<SpokenLog>(run->app);
    }
    Kelo& k() { return run->app.kelo(); }
    void seconds(int n) {
        for (int i = 0; i < 10 * n; ++i) k().Timer1->tick();
    }
    std::unique_ptr<LessonRun> run;
    std::unique_ptr<SpokenLog> log;
};

}  // namespace

TEST(Spoken, EachPointCoveredAndTheMenuReleasedAreSaidOnce) {
    const QString kMenu = QStringLiteral(" Менюто „Задачи/Речник“ е достъпно.");
    const struct {
        int switch16;
        QStringList first, second;
    } cases[] = {
        // Held until the whole plan is covered.
        {0, {QStringLiteral("Точка 1 е премината.")},
         {QStringLiteral("Точка 2 е премината. Целият план е преминат.") + kMenu}},
        // Released after every point: held again while the next one runs.
        {1, {QStringLiteral("Точка 1 е премината.") + kMenu},
         {QStringLiteral("Точка 2 е премината. Целият план е преминат.") + kMenu}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switch16);
        PlanRun p(c.switch16);
        EXPECT_EQ(p.k().Text_U(1).spokenName(), QStringLiteral("Текст на точката"));
        p.k().List_Ur(0).setListIndex(0);
        EXPECT_EQ(p.k().Text_U(1).spokenName(), QStringLiteral("Точка 1: Първа"));
        p.seconds(1);
        EXPECT_EQ(p.log->take(), QStringList());
        p.seconds(3);  // covered, and the seconds after it say nothing more
        EXPECT_EQ(p.log->take(), c.first);
        p.k().List_Ur(0).setListIndex(1);
        EXPECT_EQ(p.k().Text_U(1).spokenName(), QStringLiteral("Точка 2: Втора"));
        p.seconds(3);
        EXPECT_EQ(p.log->take(), c.second);
        // A covered point chosen again is not covered again.
        p.k().List_Ur(0).setListIndex(0);
        p.seconds(3);
        EXPECT_EQ(p.log->take(), QStringList());
    }
}

TEST(Spoken, TheInformationTextIsCalledByItsMenu) {
    PlanRun p(0);
    p.k().Sydyrv_pla(5).click();
    EXPECT_EQ(p.k().Text_U(1).spokenName(), QStringLiteral("Цел на урока"));
    p.k().awtori(2).click();
    EXPECT_EQ(p.k().Text_U(1).spokenName(), QStringLiteral("Автор на урока"));
}

// The countdown speaks by itself at the last minute and at the last ten
// seconds; on demand its name tells the time left, never below 0.
TEST(Spoken, TheCountdownSaysTheLastMinuteAndTheTimeOut) {
    ProblemRun p(std::vector<ProblemSpec>{{.level = 1, .budget = 65, .hint = 100}});
    SpokenLog log(p.run->app);
    p.open();
    const Label& clock = p.n().Chasownik_Label(0);
    EXPECT_EQ(p.n().Text_Un(0).spokenName(), QStringLiteral("Отговор на задача 1"));
    EXPECT_EQ(p.n().Text_Un(2).spokenName(), QStringLiteral("Условие на задача 1"));
    p.ticks(1);
    EXPECT_EQ(clock.spokenName(), QStringLiteral("Оставащо време: 1 мин. 4 с"));
    // Ticks until something is said; what the clock was called then.
    int ticks = 0;
    QString calledThen;
    const auto untilSaid = [&] {
        for (ticks = 1; ticks <= 1000; ++ticks) {
            p.ticks(1);
            const QStringList said = log.take();
            if (!said.isEmpty()) {
                calledThen = clock.spokenName();
                return said;
            }
            EXPECT_FALSE(clock.spokenName().contains(u'-'));
        }
        return QStringList();
    };
    EXPECT_EQ(untilSaid(), QStringList{QStringLiteral("Остава една минута.")});
    EXPECT_EQ(calledThen, QStringLiteral("Оставащо време: 1 мин. 0 с"));
    EXPECT_EQ(untilSaid(), QStringList{QStringLiteral("Остават 10 секунди.")});
    EXPECT_EQ(calledThen, QStringLiteral("Оставащо време: 10 с"));
    EXPECT_NEAR(ticks, 500, 1);
    EXPECT_EQ(untilSaid(), QStringList{QStringLiteral(
                               "Времето за задача 1 изтече. Полето за отговор е заключено. Показано е авторското решение.")});
    EXPECT_EQ(calledThen, QStringLiteral("Оставащо време: изтекло"));
    EXPECT_TRUE(p.n().Text_Un(0).locked());
    p.ticks(20);
    EXPECT_EQ(log.take(), QStringList());
}

TEST(Spoken, TheHintAndARefusedSolutionAreSaid) {
    ProblemRun p({{}, {.level = 1, .budget = 3, .hint = 1}});
    p.setProblemSwitch(6, 0);
    SpokenLog log(p.run->app);
    p.open();
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(1);
    EXPECT_EQ(p.n().Text_Un(0).spokenName(), QStringLiteral("Отговор на задача 2"));
    int hintAt = 0;
    for (int t = 1; t <= 40 && !p.n().Text_Un(0).locked(); ++t) {
        p.ticks(1);
        if (!p.n().Text_Un(4).text().isEmpty() && !hintAt) hintAt = t;
    }
    ASSERT_GT(hintAt, 0);
    EXPECT_EQ(log.take(), (QStringList{QStringLiteral("Показано е упътване към задачата."),
                                       QStringLiteral("Времето за задача 2 изтече. Полето за отговор е заключено. "
                                                      "Авторското решение не е достъпно.")}));
    // Shown again while locked, it gets its hint and solution, said once.
    p.n().mnu_All_zadachi_Click();
    p.ticks(3);
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("Показани са упътването и авторското решение.")});
}
