// The problems window: choosing problems, the countdown, hints, solutions,
// the dictionary, and the lists of all problems.
#include <cmath>
#include <gtest/gtest.h>

#include "auxiliary/Kelo_Glos.h"
#include "auxiliary/Kelo_Zad.h"
#include "lesson/Kelo_Gra.h"
#include "problems/Scramble.h"
#include "support/ProblemLesson.h"

using namespace setor;
using namespace setor::test;

namespace {
const QString kHintHead = QStringLiteral("Имате достъп до допълнително упътване за въпроса\r\n\r\n");
const QString kRefusal = QStringLiteral("Нямате достъп за раглеждане на решението!");
const QString kSolution1 = QStringLiteral("\r\nint main() {\r\n} // 1");
std::vector<ProblemSpec> plain(int n) { return std::vector<ProblemSpec>(size_t(n)); }
}  // namespace

TEST(Problems, OpeningShowsProblemOneAndReturningRestoresTheLesson) {
    ProblemRun p(plain(2));
    p.open();
    EXPECT_FALSE(p.k().visible());
    EXPECT_FALSE(p.k().Timer1->enabled());
    EXPECT_TRUE(p.n().visible());
    EXPECT_TRUE(p.n().Timer_n->enabled());
    EXPECT_EQ(p.n().List_Un(1).listIndex(), 0);
    EXPECT_EQ(p.n().Text_Un(2).text(), QStringLiteral("\r\nУсловие 1.1\r\nУсловие 1.2"));
    EXPECT_EQ(p.k().List_Ur(1).list(2), QStringLiteral("1"));
    EXPECT_TRUE(p.boxes().shown.empty());
    p.ticks(30);
    p.n().Text_Un(0).userEdit(QStringLiteral("int a[3][4];"));
    p.n().mnu_IzhodN->click();
    EXPECT_TRUE(p.k().visible());
    EXPECT_TRUE(p.k().Timer1->enabled());
    EXPECT_FALSE(p.n().visible());
    EXPECT_FALSE(p.n().Timer_n->enabled());
    EXPECT_EQ(p.n().List_Un(3).list(1), QStringLiteral("int a[3][4];"));
    p.open();  // the countdown goes on where it stood; the answer is still there
    EXPECT_NEAR(p.n().Remaining_Time, 17, 1e-9);
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("int a[3][4];"));
}

TEST(Problems, CloseBoxReturnsToTheLessonKeepingTheAnswer) {
    ProblemRun p(plain(1));
    p.open();
    p.n().Text_Un(0).userEdit(QStringLiteral("отговор"));
    p.n().closeBox();
    EXPECT_TRUE(p.k().visible());
    EXPECT_FALSE(p.n().visible());
    EXPECT_EQ(p.n().List_Un(3).list(1), QStringLiteral("отговор"));
}

TEST(Problems, OpeningWithAnEmptyListKeepsTheDictionaryReachable) {
    ProblemRun p(plain(0));
    p.open();
    EXPECT_TRUE(p.n().visible());
    EXPECT_EQ(p.n().List_Un(1).listIndex(), -1);
    p.ticks(5);
    EXPECT_TRUE(p.n().Text_Un(3).text().isEmpty());
    p.n().List_Un(0).setListIndex(1);
    EXPECT_EQ(p.n().Text_Un(1).text(), QStringLiteral("Статия за индекс"));
}

TEST(Problems, AnswerNoToSwitchingSendsTheSelectionBack) {
    ProblemRun p(plain(3));
    p.open();
    p.n().List_Un(1).setListIndex(1);  // no question: Yes is not the default... answered below
    ASSERT_EQ(p.boxes().shown.size(), 1u);
    EXPECT_EQ(p.boxes().shown[0].text, QStringLiteral("Да премина ли към друга задача?"));
    EXPECT_EQ(p.boxes().shown[0].style, 260);
    ASSERT_EQ(p.n().Current_Problem, 1);  // the scripted box answered its default, No
    EXPECT_EQ(p.n().List_Un(1).listIndex(), 0);
    p.n().Text_Un(0).userEdit(QStringLiteral("първа задача"));
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(2);
    EXPECT_EQ(p.n().Current_Problem, 3);
    EXPECT_EQ(p.n().List_Un(3).list(1), QStringLiteral("първа задача"));
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral(" "));
    // From problem 3, No goes back to problem 3, shown again with its answer.
    p.n().Text_Un(0).userEdit(QStringLiteral("трета"));
    bool timerStoppedDuringQuestion = false;
    p.boxes().onShow = [&] { timerStoppedDuringQuestion = !p.n().Timer_n->enabled(); };
    p.boxes().setNextAnswer(MsgNo);
    p.n().List_Un(1).setListIndex(0);
    EXPECT_TRUE(timerStoppedDuringQuestion);
    EXPECT_TRUE(p.n().Timer_n->enabled());
    EXPECT_EQ(p.n().List_Un(1).listIndex(), 2);
    EXPECT_EQ(p.n().Current_Problem, 3);
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("трета"));
}

TEST(Problems, HarderProblemAsksUnderSwitch25) {
    ProblemRun p({{}, {.level = 2}, {.level = 3}});
    p.setProblemSwitch(25, 1);
    p.open();
    p.n().Text_Un(0).userEdit(QStringLiteral("моят отговор"));
    p.boxes().setNextAnswer(MsgYes);  // switch
    p.boxes().setNextAnswer(MsgNo);   // not confident
    p.n().List_Un(1).setListIndex(1);
    ASSERT_EQ(p.boxes().shown.size(), 2u);
    EXPECT_EQ(p.boxes().shown[1].text, QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?"));
    EXPECT_EQ(p.n().List_Un(1).listIndex(), 0);
    EXPECT_EQ(p.n().Current_Problem, 1);
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("моят отговор"));
    EXPECT_EQ(p.n().List_Un(3).list(2), QStringLiteral(" "));  // untouched
}

// Declining a switch puts the row back without a new choice: nothing more
// is asked, nothing is shown again, the problem still shown keeps its
// answer, its boxes, its lock and its countdown. (Sent back by a new choice,
// a problem above level 1 used to ask its own question again, twice.)
TEST(Problems, DecliningASwitchIsNoNewChoice) {
    const QString kSwitch = QStringLiteral("Да премина ли към друга задача?");
    const QString kHard = QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?");
    const struct {
        const char* name;
        int from;                 // the problem shown, above level 1 except problem 1
        bool timedOut;            // its time ran out: answer box locked, solution shown
        int to;                   // the row chosen
        std::vector<int> answers;
        std::vector<QString> asked;
    } cases[] = {
        {"No to switching away from a harder problem", 2, false, 0, {MsgNo}, {kSwitch}},
        {"No to another harder problem, from a harder one", 2, false, 2, {MsgYes, MsgNo}, {kSwitch, kHard}},
        {"No to a harder problem, from one whose time ran out", 1, true, 2, {MsgYes, MsgNo}, {kSwitch, kHard}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProblemRun p({{.budget = 1}, {.level = 2}, {.level = 3}});
        p.setProblemSwitch(25, 1);
        p.open();
        if (c.from != 1) {
            p.boxes().setNextAnswer(MsgYes);
            p.boxes().setNextAnswer(MsgYes);
            p.n().List_Un(1).setListIndex(c.from - 1);
        }
        p.ticks(c.timedOut ? 12 : 10);
        ASSERT_EQ(p.n().Current_Problem, c.from);
        ASSERT_EQ(p.n().Text_Un(0).locked(), c.timedOut);
        ASSERT_EQ(p.n().Text_Un(3).text().isEmpty(), !c.timedOut);
        p.n().Text_Un(0).userEdit(QStringLiteral("моят отговор"));
        const QString answer = p.n().Text_Un(0).text();
        const QString condition = p.n().Text_Un(2).text(), solution = p.n().Text_Un(3).text();
        const QString declinedAnswer = p.n().List_Un(3).list(c.to + 1);
        const double left = p.n().Remaining_Time;
        int choices = 0;
        const auto handler = p.n().List_Un(1).onClick;
        p.n().List_Un(1).onClick = [&] {
            ++choices;
            handler();
        };
        p.boxes().shown.clear();
        for (int a : c.answers) p.boxes().setNextAnswer(a);

        p.n().List_Un(1).setListIndex(c.to);

        std::vector<QString> asked;
        for (const auto& box : p.boxes().shown) asked.push_back(box.text);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(choices, 1);  // the pupil's own, none for putting the row back
        EXPECT_EQ(p.n().List_Un(1).listIndex(), c.from - 1);
        EXPECT_EQ(p.n().Current_Problem, c.from);
        EXPECT_EQ(p.k().List_Ur(1).list(2), QString::number(c.from));
        EXPECT_EQ(p.n().Text_Un(0).text(), answer);
        EXPECT_EQ(p.n().Text_Un(0).locked(), c.timedOut);
        EXPECT_EQ(p.n().Text_Un(2).text(), condition);
        EXPECT_EQ(p.n().Text_Un(3).text(), solution);
        EXPECT_EQ(p.n().List_Un(3).list(c.to + 1), declinedAnswer);
        EXPECT_TRUE(p.n().Timer_n->enabled());
        EXPECT_EQ(p.n().Remaining_Time, left);
        if (!c.timedOut) {
            p.ticks(1);
            EXPECT_NEAR(p.n().Remaining_Time, left - 0.1, 1e-9);
        }
    }
}

TEST(Countdown, LevelOneProblemShowsItsHintOnTheFortiethTick) {
    ProblemRun p(std::vector<ProblemSpec>{{.level = 1, .budget = 20, .hint = 5}});
    p.open();
    EXPECT_EQ(p.n().Remaining_Time, 20);
    p.ticks(1);
    EXPECT_EQ(p.n().Chasownik_Label(0).caption(), QStringLiteral("19"));
    p.ticks(38);
    EXPECT_TRUE(p.n().Text_Un(4).text().isEmpty());
    p.ticks(1);
    EXPECT_EQ(p.n().Text_Un(4).text(), kHintHead + QStringLiteral("Упътване 1"));
    EXPECT_EQ(p.n().Chasownik_Label(0).caption(), QStringLiteral("15"));
    EXPECT_EQ(p.store().Kelo_Glos.Wremena(1).row(1), QStringLiteral("20"));
    EXPECT_EQ(p.store().Kelo_Glos.Wremena(0).row(1), QStringLiteral("0"));
}

TEST(Countdown, LevelsScaleTheBudgetButNotTheElapsedTime) {
    const struct {
        int level, budget, hint;
        double start;
        double hintBelow;  // remaining time under which the hint comes; negative: never
    } cases[] = {{2, 20, 1, 200, 11}, {3, 1, 0, 1000, 2}, {2, 20, 3, -1, -1}};
    for (const auto& c : cases) {
        ProblemRun p(std::vector<ProblemSpec>{{.level = c.level, .budget = c.budget, .hint = c.hint}});
        p.open();
        if (c.start > 0) {
            EXPECT_EQ(p.n().Remaining_Time, c.start);
        }
        int ticks = 0;
        while (p.n().Text_Un(4).text().isEmpty() && !p.n().Text_Un(0).locked() && ticks < 20000) {
            p.ticks(1);
            ++ticks;
        }
        if (c.hintBelow > 0) {
            EXPECT_FALSE(p.n().Text_Un(4).text().isEmpty()) << c.level;
            EXPECT_LT(p.n().Remaining_Time, c.hintBelow);
            EXPECT_GT(p.n().Remaining_Time, c.hintBelow - 0.11);
        } else {
            // 10 x delay above the budget: the time runs out before the hint.
            EXPECT_TRUE(p.n().Text_Un(0).locked());
            EXPECT_EQ(p.n().Text_Un(4).text(), QString());
        }
    }
}

// The last decrement leaves the time a hair below 0 for one tick before the
// time-out; the label says 0 then, never "-1".
TEST(Countdown, LabelNeverShowsANegativeNumberBeforeTheTimeRunsOut) {
    ProblemRun p(std::vector<ProblemSpec>{{.level = 1, .budget = 1, .hint = 100}});
    p.open();
    p.ticks(10);
    EXPECT_EQ(p.n().Chasownik_Label(0).caption(), QStringLiteral("0"));
    EXPECT_FALSE(p.n().Text_Un(0).locked());
    p.ticks(1);
    EXPECT_LT(p.n().Remaining_Time, 0);
    EXPECT_EQ(p.n().Chasownik_Label(0).caption(), QStringLiteral("0"));
    EXPECT_FALSE(p.n().Text_Un(0).locked());
    p.ticks(1);
    EXPECT_TRUE(p.n().Text_Un(0).locked());
    EXPECT_EQ(p.n().Text_Un(3).text(), kSolution1);
    EXPECT_EQ(p.store().Kelo_Glos.Wremena(1).row(1), QStringLiteral("0"));
    EXPECT_EQ(p.store().Kelo_Glos.Wremena(0).row(1), QStringLiteral("0"));
    EXPECT_EQ(p.n().Text_Un(4).text(), QString());  // not added at the time-out
    const double left = p.n().Remaining_Time;
    p.ticks(5);  // idle: the solution box holds text
    EXPECT_EQ(p.n().Remaining_Time, left);
}

TEST(Countdown, ZeroBudgetRefusedSolutionAndLockedProblemShownAgain) {
    ProblemRun p({{}, {.budget = 0}});
    p.setProblemSwitch(6, 0);
    p.open();
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(1);
    p.ticks(1);  // budget 0 and the box left unlocked: out at once
    EXPECT_TRUE(p.n().Text_Un(0).locked());
    EXPECT_EQ(p.n().Text_Un(3).text(), kRefusal);
    // Shown again while locked ("Допълнително" selects it again): the next
    // tick shows hint and solution.
    p.n().mnu_All_zadachi_Click();
    EXPECT_EQ(p.n().List_Un(1).listIndex(), 1);
    EXPECT_EQ(p.boxes().shown.size(), 1u);  // the switch to it, nothing since
    EXPECT_TRUE(p.n().Text_Un(0).locked());  // budget row "0" leaves the lock as it was
    EXPECT_TRUE(p.n().Text_Un(3).text().isEmpty());
    p.ticks(1);
    EXPECT_EQ(p.n().Text_Un(4).text(), kHintHead + QStringLiteral("Упътване 2"));
    EXPECT_EQ(p.n().Text_Un(3).text(), QStringLiteral("\r\nint main() {\r\n} // 2"));
    EXPECT_EQ(p.n().Chasownik_Label(0).caption(), QString());
}

TEST(Countdown, SolutionIsRefusedOnlyAfterTheFirstProblemWithSwitch6Off) {
    const struct {
        int switch6, problem;
        bool refused;
    } cases[] = {{0, 1, false}, {0, 2, true}, {1, 1, false}, {1, 2, false}};
    for (const auto& c : cases) {
        ProblemRun p({{.budget = 0}, {.budget = 0}});
        p.setProblemSwitch(6, c.switch6);
        p.open();
        if (c.problem == 2) {
            p.boxes().setNextAnswer(MsgYes);
            p.n().List_Un(1).setListIndex(1);
        }
        p.ticks(1);
        EXPECT_TRUE(p.n().Text_Un(0).locked());
        EXPECT_EQ(p.n().Text_Un(3).text(),
                  c.refused ? kRefusal : QStringLiteral("\r\nint main() {\r\n} // %1").arg(c.problem))
            << "switch 6 = " << c.switch6 << ", problem " << c.problem;
    }
}

// Without the hint switch no hint comes while counting, nor at the time-out;
// shown again while locked, the problem gets its hint with the solution.
TEST(Countdown, HintSwitchOffHoldsTheHintUntilTheLockedProblemIsShownAgain) {
    ProblemRun p({{.budget = 2, .hint = 0}, {}}, [](ContentStore& s) { setSwitch(s, 5, 0); });
    p.open();
    for (int t = 0; t < 30 && !p.n().Text_Un(0).locked(); ++t) {
        p.ticks(1);
        ASSERT_EQ(p.n().Text_Un(4).text(), QString()) << "tick " << t;
    }
    ASSERT_TRUE(p.n().Text_Un(0).locked());
    EXPECT_EQ(p.n().Text_Un(3).text(), kSolution1);
    p.ticks(5);
    EXPECT_EQ(p.n().Text_Un(4).text(), QString());
    p.n().mnu_All_zadachi_Click();  // selects problem 1 again: shown again
    ASSERT_EQ(p.n().List_Un(1).listIndex(), 0);
    EXPECT_EQ(p.n().Text_Un(3).text(), QString());
    p.ticks(1);
    EXPECT_EQ(p.n().Text_Un(4).text(), kHintHead + QStringLiteral("Упътване 1"));
    EXPECT_EQ(p.n().Text_Un(3).text(), kSolution1);
}

TEST(Countdown, FocusHighlightsTheBoxAndEmptiesTheClipboard) {
    ProblemRun p(plain(1));
    p.open();
    const int before = p.run->services.clipboard.clears;
    p.n().Text_Un(0).gotFocus();
    EXPECT_EQ(p.n().Text_Un(0).backColor(), rgb(125, 110, 105));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.n().Text_Un(i).backColor(), 32768);
    EXPECT_EQ(p.n().Focus_Box, 0);
    EXPECT_EQ(p.run->services.clipboard.clears, before + 1);
    p.ticks(3);
    EXPECT_EQ(p.run->services.clipboard.clears, before + 4);
}

TEST(Hints, ScrambledTextsAreUnscrambledUnderSwitch31) {
    ProblemRun p({{.budget = 0}}, [](ContentStore& s) {
        RowList& rows = s.Kelo_Zad.Uslowie_L(1);
        for (int i = 0; i < rows.count(); ++i) rows.setRow(i, scrambleRow(rows.row(i)));
        rows.setRow(3, QStringLiteral("x"));  // one stored character: an empty line
    });
    p.setProblemSwitch(31, 1);
    p.open();
    EXPECT_EQ(p.n().Text_Un(2).text(), QStringLiteral("\r\nУсловие 1.1\r\n"));
    p.ticks(1);
    EXPECT_EQ(p.n().Text_Un(3).text(), kSolution1);
    p.n().Text_Un(4).setText(QString());
    p.n().Show_Hint();
    EXPECT_EQ(p.n().Text_Un(4).text(), kHintHead + QStringLiteral("Друго упътване 1"));
    p.n().Show_Hint();  // shown once per showing
    EXPECT_EQ(p.n().Text_Un(4).text(), kHintHead + QStringLiteral("Друго упътване 1"));
    EXPECT_EQ(p.n().Fn_Decrypt(QString()), QString());
}

TEST(Hints, ScramblingIsTheInverseOfUnscrambling) {
    for (const QString& row : {QStringLiteral("for (int i = 0; i < n; ++i)"), QStringLiteral("Сума на елементите"),
                               QString(), QStringLiteral("   "), QStringLiteral("a[i][j] = a[j][i]; // №")}) {
        const QString stored = scrambleRow(row);
        ASSERT_FALSE(stored.isNull()) << row.toStdString();
        EXPECT_EQ(unscrambleRow(stored), row);
        EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
        if (row.size() > 3) {
            EXPECT_FALSE(stored.contains(row));
        }
    }
    EXPECT_TRUE(scrambleRow(QStringLiteral("😀")).isNull());  // would not survive
}

TEST(Dictionary, TermsShowTheirArticleAndPicture) {
    ProblemRun p(std::vector<ProblemSpec>{{.picture = 1, .solutionPicture = 0}});
    p.open();
    p.n().List_Un(0).setListIndex(1);
    EXPECT_EQ(p.n().Text_Un(1).text(), QStringLiteral("Статия за индекс"));
    EXPECT_EQ(p.n().Term_Index, 2);
    EXPECT_EQ(p.k().List_Ur(1).list(1), QStringLiteral("1"));
    EXPECT_EQ(p.n().Picture_Un(0).picture(), p.store().Kelo_Gra.Grafika_G(2));
    p.n().List_Un(0).setListIndex(0);  // row 0 is term 1, without a picture
    EXPECT_EQ(p.n().Text_Un(1).text(), QStringLiteral("Статия за масив"));
    EXPECT_EQ(p.n().Picture_Un(0).picture(), p.store().blank());
    p.n().Picture_Un_Click();
    EXPECT_FALSE(p.run->app.kelo_Gra().visible());
}

TEST(Dictionary, PictureClickEnlargesWhatWasShownLast) {
    ProblemRun p(std::vector<ProblemSpec>{{.budget = 1, .picture = 1, .solutionPicture = 0}});
    p.open();
    p.n().List_Un(0).setListIndex(1);  // a term with picture 2 (50x40 px) fits the box
    p.n().Picture_Un_Click();
    EXPECT_FALSE(p.run->app.kelo_Gra().visible());
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(0);
    p.n().Show_Problem();  // the problem's picture 1, 300x200 px, is larger than the box
    p.n().Picture_Un(0).move(480, 50, 3300, 2580);
    p.n().Picture_Un_Click();
    Kelo_Gra& view = p.run->app.kelo_Gra();
    ASSERT_TRUE(view.visible());
    EXPECT_EQ(view.width(), 4500 + 100);
    EXPECT_EQ(view.height(), 3000 + 150);
    EXPECT_EQ(p.n().Zoom_Picture_Number, QStringLiteral("1"));
    p.ticks(12);  // the solution has no picture of its own: the problem's is enlarged
    EXPECT_EQ(p.n().Picture_Mode, 2);
    EXPECT_EQ(p.n().Picture_Un(0).picture(), p.store().blank());
}

TEST(Dictionary, FocusViewIsEditableOnlyForTheAnswer) {
    ProblemRun p(plain(1));
    p.open();
    p.n().mnu_Pylen_Ekran->click();  // the load treats the condition box as focused
    Kelo_Zad& z = p.run->app.kelo_Zad();
    EXPECT_TRUE(z.Obsho_Pole->locked());
    EXPECT_EQ(z.Obsho_Pole->text(), p.n().Text_Un(2).text());
    EXPECT_FALSE(z.Uslowie_Pole->visible());
    EXPECT_FALSE(z.List_Proverka->visible());
    EXPECT_FALSE(z.Obsho_Pole->code());
}

// "Фокус" on the answer is the big editor: the answer itself, with the
// condition above it and the results pane below; what is typed in either
// window shows in the other at once, the time-out locks both, and nothing
// typed there is lost when it closes.
TEST(Dictionary, BigEditorEditsTheAnswerItself) {
    ProblemRun p(std::vector<ProblemSpec>{{.budget = 2, .hint = 100}, {}});
    p.setProblemSwitch(32, 1);
    p.open();
    p.n().Text_Un(0).userEdit(QStringLiteral("int main()"));
    p.n().Text_Un(0).gotFocus();
    p.n().mnu_Pylen_Ekran->click();
    Kelo_Zad& z = p.run->app.kelo_Zad();
    EXPECT_FALSE(z.Obsho_Pole->locked());
    EXPECT_TRUE(z.Obsho_Pole->code());
    EXPECT_EQ(z.Obsho_Pole->text(), QStringLiteral("int main()"));
    EXPECT_TRUE(z.Uslowie_Pole->visible());
    EXPECT_TRUE(z.Uslowie_Pole->locked());
    EXPECT_EQ(z.Uslowie_Pole->text(), p.n().Text_Un(2).text());
    EXPECT_TRUE(z.List_Proverka->visible());
    // The three parts share the field's room, one under the other.
    EXPECT_LT(z.Uslowie_Pole->top() + z.Uslowie_Pole->height(), z.Obsho_Pole->top());
    EXPECT_LT(z.Obsho_Pole->top() + z.Obsho_Pole->height(), z.List_Proverka->top());
    EXPECT_GT(z.Obsho_Pole->height(), z.Uslowie_Pole->height());

    z.Obsho_Pole->userEdit(QStringLiteral("int main() {\r\n    return 0;\r\n}"));
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("int main() {\r\n    return 0;\r\n}"));
    p.n().Text_Un(0).userEdit(QStringLiteral("int main() {}"));
    EXPECT_EQ(z.Obsho_Pole->text(), QStringLiteral("int main() {}"));
    z.Obsho_Pole->userEdit(QStringLiteral("int main() { return 1; }"));
    z.closeBox();
    EXPECT_FALSE(p.run->app.hasKelo_Zad());
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("int main() { return 1; }"));

    // Open again: the time runs out and locks both views.
    p.n().mnu_Pylen_Ekran->click();
    Kelo_Zad& again = p.run->app.kelo_Zad();
    EXPECT_EQ(again.Obsho_Pole->text(), QStringLiteral("int main() { return 1; }"));
    p.ticks(25);
    EXPECT_TRUE(p.n().Text_Un(0).locked());
    EXPECT_TRUE(again.Obsho_Pole->locked());
    again.Obsho_Pole->userEdit(QStringLiteral("too late"));
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("int main() { return 1; }"));
    // Another problem: the view follows the answer box to it.
    p.boxes().setNextAnswer(MsgYes);
    p.n().List_Un(1).setListIndex(1);
    EXPECT_EQ(p.n().List_Un(3).list(1), QStringLiteral("int main() { return 1; }"));
    EXPECT_FALSE(again.Obsho_Pole->locked());
    EXPECT_EQ(again.Uslowie_Pole->text(), p.n().Text_Un(2).text());
    again.Obsho_Pole->userEdit(QStringLiteral("answer 2"));
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("answer 2"));
}

// Where the lesson checks no programs there is no results pane: the answer
// takes its room in the big editor too.
TEST(Dictionary, BigEditorWithoutChecksHasNoPane) {
    ProblemRun p(plain(1));
    p.setProblemSwitch(32, 0);
    p.open();
    EXPECT_FALSE(p.n().List_Proverka->visible());
    p.n().Text_Un(0).gotFocus();
    p.n().mnu_Pylen_Ekran->click();
    Kelo_Zad& z = p.run->app.kelo_Zad();
    EXPECT_TRUE(z.Uslowie_Pole->visible());
    EXPECT_FALSE(z.List_Proverka->visible());
    // The field's whole height (the window's less four size-list heights) ends with the answer.
    EXPECT_EQ(z.Obsho_Pole->top() + z.Obsho_Pole->height(), 600 + std::floor(z.height() - 4 * 330));
}

// The lesson window's "Фокус" on an open big editor shows its own text, and
// nothing it holds gets into the answer.
TEST(Dictionary, LessonFocusEndsTheBigEditor) {
    ProblemRun p(plain(1));
    p.open();
    p.n().Text_Un(0).userEdit(QStringLiteral("моят отговор"));
    p.n().Text_Un(0).gotFocus();
    p.n().mnu_Pylen_Ekran->click();
    Kelo_Zad& z = p.run->app.kelo_Zad();
    p.k().Text_U(1).setText(QStringLiteral("текст на точката"));
    p.k().mnu_Fokus->click();
    EXPECT_FALSE(z.Edits_Answer);
    EXPECT_TRUE(z.Obsho_Pole->locked());
    EXPECT_FALSE(z.Obsho_Pole->code());
    EXPECT_FALSE(z.Uslowie_Pole->visible());
    EXPECT_FALSE(z.List_Proverka->visible());
    EXPECT_EQ(z.Obsho_Pole->text(), QStringLiteral("текст на точката"));
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("моят отговор"));
}

// The problems window's "Фокус" opens the problem text window at the size the
// pupil chose last, in whichever window that was.
TEST(Dictionary, FocusViewOpensAtTheRememberedSize) {
    const struct {
        int row;
        const char* size;
    } cases[] = {{0, "10"}, {7, "24"}, {15, "40"}};
    for (const auto& c : cases) {
        ProblemRun p(plain(1));
        p.k().mnu_Fokus->click();
        Kelo_Zad* z = &p.run->app.kelo_Zad();
        z->List_font->setListIndex(c.row);
        z->closeBox();
        p.run->app.purgeUnloaded();
        ASSERT_FALSE(p.run->app.hasKelo_Zad());
        p.open();
        p.n().Text_Un(0).gotFocus();
        p.n().mnu_Pylen_Ekran->click();
        z = &p.run->app.kelo_Zad();
        EXPECT_EQ(z->List_font->listIndex(), c.row);
        EXPECT_EQ(z->Obsho_Pole->fontSize(), QString::fromUtf8(c.size).toDouble()) << c.size;
        EXPECT_EQ(p.k().List_Ur(1).list(4), QString::fromUtf8(c.size));
    }
}

TEST(ProblemLists, LevelAndTypeRowsChooseTheirProblem) {
    std::vector<ProblemSpec> twelve(12);
    twelve[4] = {.level = 2, .type = "сума"};
    ProblemRun p(twelve);
    p.open();
    p.n().mnu_Tip_Wid->click();
    Kelo_Glos& g = p.run->app.kelo_Glos();
    EXPECT_TRUE(g.visible());
    EXPECT_EQ(g.Wremena(3).listCount(), 12);
    EXPECT_EQ(g.Wremena(3).list(4), QStringLiteral("Сложност 2 за задача 5"));
    EXPECT_EQ(g.Wremena(5).list(4), QStringLiteral("сума за задача 5"));
    EXPECT_EQ(g.Wremena(3).list(6), QStringLiteral("Сложност 1 за задача 7"));
    EXPECT_EQ(g.Wremena(3).listIndex(), -1);
    const struct {
        int list, row, chosen;
    } cases[] = {{3, 4, 4}, {5, 11, 11}, {3, 6, 6}};
    for (const auto& c : cases) {
        p.n().mnu_Tip_Wid->click();
        p.boxes().setNextAnswer(MsgYes);
        g.Wremena(c.list).setListIndex(c.row);
        EXPECT_FALSE(g.visible());
        EXPECT_EQ(p.k().List_Ur(1).list(2), QString::number(c.chosen + 1));
        EXPECT_EQ(p.n().List_Un(1).listIndex(), c.chosen);
    }
}

// A choice in the times-and-types window is a choice in the problem list: a
// different problem starts its own budget, the current one and "No" keep the
// countdown where it stood.
TEST(ProblemLists, ChoiceThereCountsTheChosenProblemsOwnTime) {
    const struct {
        const char* what;
        int firstBudget;   // 3: problem 1's time runs out before the choice
        int row;           // chosen in the difficulty list
        int answer;        // to "Да премина ли към друга задача?"; 0: not asked
        int shown;         // problem shown afterwards
        double remaining;  // its time left right after the choice
    } cases[] = {
        {"another problem", 20, 1, MsgYes, 2, 50},
        {"another problem after a time-out", 3, 1, MsgYes, 2, 50},
        {"the current problem", 20, 0, 0, 1, 16},
        {"No to the switch", 20, 1, MsgNo, 1, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProblemRun p({{.budget = c.firstBudget, .hint = 100}, {.budget = 50, .hint = 100}});
        p.open();
        p.ticks(40);
        p.n().mnu_Tip_Wid->click();
        if (c.answer) p.boxes().setNextAnswer(c.answer);
        p.run->app.kelo_Glos().Wremena(3).setListIndex(c.row);
        EXPECT_EQ(p.boxes().shown.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(p.n().Current_Problem, c.shown);
        EXPECT_EQ(p.n().List_Un(1).listIndex(), c.shown - 1);
        EXPECT_EQ(p.k().List_Ur(1).list(2), QString::number(c.shown));
        EXPECT_NEAR(p.n().Remaining_Time, c.remaining, 1e-9);
        // The chosen problem counts down; its budget is not taken away.
        p.ticks(1);
        EXPECT_FALSE(p.n().Text_Un(0).locked());
        EXPECT_NEAR(p.n().Remaining_Time, c.remaining - 0.1, 1e-9);
        EXPECT_EQ(p.store().Kelo_Glos.Wremena(1).row(c.shown), QString::number(c.shown == 1 ? c.firstBudget : 50));
    }
}

TEST(ProblemLists, EmptyLevelRowLeavesTwoSpaces) {
    ProblemRun p(plain(1), [](ContentStore& s) { s.Kelo_Glos.Wremena(4).setRow(1, QString()); });
    p.n().mnu_Tip_Wid->click();
    EXPECT_EQ(p.run->app.kelo_Glos().Wremena(3).list(0), QStringLiteral("Сложност  за задача 1"));
}

TEST(ProblemLists, AdditionalProblemsKeepTheCurrentOneWithoutAQuestion) {
    ProblemRun p(plain(4));
    ListBox& list = p.n().List_Un(1);
    list.clear();
    list.addItem(QStringLiteral("Зад. 1"));
    list.addItem(QStringLiteral("Зад. 2"));
    p.open();
    p.boxes().setNextAnswer(MsgYes);
    list.setListIndex(1);
    p.n().Text_Un(0).userEdit(QStringLiteral("втора"));
    p.ticks(7);
    const size_t asked = p.boxes().shown.size();
    p.n().mnu_All_zadachi->setEnabled(true);
    p.n().mnu_All_zadachi->click();
    EXPECT_EQ(list.listCount(), 4);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(p.boxes().shown.size(), asked);
    EXPECT_EQ(p.n().Text_Un(0).text(), QStringLiteral("втора"));
    EXPECT_NEAR(p.n().Remaining_Time, 19.3, 1e-9);
    EXPECT_FALSE(p.n().mnu_All_zadachi->enabled());
    EXPECT_EQ(p.n().mnu_All_zadachi->caption(), QStringLiteral("+0 задачи"));
}
