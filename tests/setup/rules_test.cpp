// What the setup tool tells a teacher about the lesson's rules: when a hint
// comes, what the switches do together, which values a file may not hold.
#include <gtest/gtest.h>

#include "problems/CountdownRule.h"
#include "setup/SetupFixture.h"
#include "support/ProblemLesson.h"

using namespace setor;
using namespace setor::test;

namespace {

// One countdown: level, hint delay and budget as stored in the file; tick on which the hint
// appears, 0 if never; counter value shown on that tick; and the sentence shown to the teacher.
struct HintCase {
    const char* name;
    int level, hint, budget;
    long long tick;  // 0: never
    int label;
    const char* text;
};

// The numbers show ten ticks per second, with the countdown running budget seconds at level 1, ten
// times the budget at level 2 and a thousand times at level 3. Example: level 2, budget 48 gives
// 480 s; tick 4410 is 441 s, about 92%, with 39 s left and 38 shown.
const HintCase kHintCases[] = {
    {"level1_hint_after_a_quarter", 1, 5, 20, 40, 15, "след 4 с (20% от отброяването), броячът показва 15"},
    {"level1_no_delay_comes_at_once", 1, 0, 20, 1, 19, "веднага, броячът показва 19"},
    {"level1_delay_past_the_budget", 1, 25, 20, 0, 0, "никога"},
    {"level2_delay_1_in_the_last_39_s", 2, 1, 48, 4410, 38, "след 7 мин 21 с (92% от отброяването), броячът показва 38"},
    {"level2_long_delay_never", 2, 5, 48, 0, 0, "никога"},
    {"level2_delay_just_within", 2, 1, 10, 991, 0, "след 1 мин 39 с (99% от отброяването), броячът показва 0"},
    // Below zero the multiplied delay brings the hint to the middle.
    {"level2_negative_delay_at_half", 2, -24, 60, 2990, 300, "след 4 мин 59 с (50% от отброяването), броячът показва 300"},
    {"level2_delay_far_below_zero_at_once", 2, -60, 60, 1, 599, "веднага, броячът показва 599"},
    {"level3_no_delay_last_2_s", 3, 0, 1, 9980, 1, "след 16 мин 38 с (100% от отброяването), броячът показва 1"},
    {"level3_delay_minus_1_at_half_of_2000_s", 3, -1, 2, 9971, 1002, "след 16 мин 37 с (50% от отброяването), броячът показва 1002"},
    {"level3_delay_minus_1_with_budget_1_at_once", 3, -1, 1, 1, 999, "веднага, броячът показва 999"},
    {"level3_any_delay_never", 3, 1, 60, 0, 0, "никога"},
    {"no_budget_never", 1, 0, 0, 0, 0, "никога"},
};

// Makes gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintMomentTest : public ::testing::TestWithParam<HintCase> {};

}  // namespace

// The moment shown to the teacher is the tick on which the problems window
// itself shows the hint.
TEST_P(HintMomentTest, MatchesTheRealCountdown) {
    const HintCase& c = GetParam();
    // The predicted moment is checked first, then compared with an actual run of the problem
    // below.
    const std::optional<HintMoment> m = hintMoment(c.level, c.hint, c.budget);
    if (c.tick == 0) {
        EXPECT_FALSE(m.has_value());
    } else {
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->tick, c.tick);
        EXPECT_EQ(m->labelShown, c.label);
        // These countdowns are short enough for the moment to be exact; only very long ones are
        // approximate.
        EXPECT_FALSE(m->approximate);
    }
    EXPECT_EQ(hintMomentText(c.level, c.hint, c.budget, true), QString::fromUtf8(c.text));
    // With switch 5 off, the text is "never" for every case, whatever the level, delay or budget.
    EXPECT_EQ(hintMomentText(c.level, c.hint, c.budget, false), QStringLiteral("никога (ключ 5 е изключен)"));

    // One problem with the case's level, budget and hint delay, opened so its countdown starts.
    ProblemRun p(std::vector<ProblemSpec>{{.level = c.level, .budget = c.budget, .hint = c.hint}});
    p.open();
    long long tick = 0;
    // Steps one tick at a time until Text_Un(4) holds text or Text_Un(0) is locked; for the
    // "never" cases only the lock can end the loop.
    while (p.n().Text_Un(4).text().isEmpty() && !p.n().Text_Un(0).locked()) {
        p.ticks(1);
        ++tick;
    }
    if (c.tick == 0) {
        EXPECT_TRUE(p.n().Text_Un(4).text().isEmpty());
    } else {
        EXPECT_EQ(tick, c.tick);
        // On the hint's tick, Chasownik_Label(0) must show the counter value that hintMoment
        // predicted.
        EXPECT_EQ(p.n().Chasownik_Label(0).caption(), QString::number(c.label));
    }
}

// gtest test names must be unique and made of letters, digits and underscores, which is why the
// case names use underscores.
INSTANTIATE_TEST_SUITE_P(Levels, HintMomentTest, ::testing::ValuesIn(kHintCases),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST(Rules, VeryLongCountdownsAreComputedAndSaidToBeApproximate) {
    // Level 3 with 2000 s: 20 million ticks; the hint is due below 2001 s left.
    const std::optional<HintMoment> m = hintMoment(3, 0, 2000);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->approximate);
    // The hint comes once fewer than 2001 s are left, after 1,997,999 s, that is 19,979,990 ticks
    // plus one.
    EXPECT_EQ(m->tick, (2'000'000 - 2001) * 10 + 1);
    EXPECT_EQ(m->labelShown, 2000);
    // 1,997,999 s is about 554.9997 hours, which is shown as 554 h 59 min and marked "около".
    EXPECT_TRUE(hintMomentText(3, 0, 2000, true).startsWith(QStringLiteral("след около 554 ч 59 мин")));
    EXPECT_TRUE(hintMomentText(3, 0, 2000, true).endsWith(QStringLiteral("след края на урока")));
    // At level 3 any positive delay means the hint never comes, as in the level3_any_delay_never
    // case.
    EXPECT_FALSE(hintMoment(3, 3, 2000));
}

TEST(Rules, SwitchesThatActTogetherSaySo) {
    // Only when both flags are on does the note speak of the menu being forbidden while a point's
    // time runs; with the first flag alone the text is the same as with both off.
    EXPECT_EQ(tasksMenuNote(false, true), QStringLiteral("„Задачи/Речник“ е достъпно през целия урок."));
    EXPECT_EQ(tasksMenuNote(true, false), tasksMenuNote(false, false));
    EXPECT_TRUE(tasksMenuNote(true, true).contains(QStringLiteral("забранено е, докато тече времето на точка")));

    // Indexed directly by switch number; switches 19, 20, 22 and 23 are on, and 21 is off.
    std::array<bool, 41> on{};
    for (int n = 19; n <= 23; ++n) on[size_t(n)] = true;
    on[21] = false;
    // Item 5 needs 19 and 21, item 7 needs 21 and 23.
    EXPECT_EQ(informationItemsNote(on),
              QStringLiteral("Достъпни: „Държавни образователни изисквания“, „Продължителност на урока“, "
                             "„Междупредметни връзки“, „Необходими пособия“, „Ход на урока“. Забранени: „Цел на урока“, "
                             "„Вътрешно предметни връзки“."));
    // The build flag and the delivered problems must agree, and the note for the opposite flag
    // warns of unreadable files.
    EXPECT_TRUE(deliveryMatches(bool(SETOR_PROBLEMS_SCRAMBLED)));
    EXPECT_TRUE(deliveryNote(!SETOR_PROBLEMS_SCRAMBLED).contains(QStringLiteral("нечетими")));
    // Each of these switches has a non-empty note on what it does together with others; switch 2
    // has no entry at all, while switch 32 has one.
    for (int n : {13, 16, 19, 20, 21, 22, 23, 31}) EXPECT_STRNE(switchInfo(n)->together, "") << n;
    EXPECT_EQ(switchInfo(2), nullptr);
    EXPECT_NE(switchInfo(32), nullptr);
}

TEST(Rules, ValuesOutsideTheLimitsAreNamedAndBroughtToTheirNearestMeaning) {
    ConfigFile f = smallConfig();
    f.record(1).Values[4] = 3;    // switch 5: the lesson reads bit 0
    f.record(1).Number = 50;      // kept
    f.record(2).Number = 60;      // listed
    f.record(2).Values[0] = 7;    // level 7 counts as level 3
    f.record(2).Values[1] = 0;    // level 0 counts as level 1
    f.record(2).Values[2] = 12;   // the last digit: level 2
    f.record(3).Values[4] = -5;   // hint delay below zero: a hint brought forward, within the limits
    f.record(4).Values[3] = -5;   // budget
    f.record(5).Values[1] = -4;   // rate 3 kept for another hour, within the limits
    f.record(4).Number = 0;       // not a date
    const QStringList named = valuesOutOfLimits(f, smallLesson());
    // Eight values are out of limits: switch 5, kept, listed, the three levels, the budget and the
    // date. The negative hint delay and rate are within limits and not named.
    EXPECT_EQ(named.size(), 8) << named.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("задача 1: ниво 7; броячът го брои за ниво 3")));
    EXPECT_TRUE(named.contains(QStringLiteral("ключ 5 е 3; урокът чете от него само 0 или 1 (тук 1)")));

    // The third argument supplies values that cannot be derived from the bad one, such as the date
    // 20091028 in place of 0.
    bringIntoLimits(f, smallLesson(), smallConfig());
    EXPECT_TRUE(valuesOutOfLimits(f, smallLesson()).isEmpty());
    // Switch 5 keeps only bit 0 of 3, giving 1; kept and listed come back to 5.
    EXPECT_EQ(f.record(1).Values[4], 1);
    EXPECT_EQ(f.record(1).Number, 5);
    EXPECT_EQ(f.record(2).Number, 5);
    EXPECT_EQ(f.record(2).Values[0], 3);
    EXPECT_EQ(f.record(2).Values[1], 1);
    // Level 12 is taken by its last digit, 2; the budget -5 becomes 0.
    EXPECT_EQ(f.record(2).Values[2], 2);
    EXPECT_EQ(f.record(4).Values[3], 0);
    // Values within the limits, even negative ones, are left exactly as they were.
    EXPECT_EQ(f.record(3).Values[4], -5);
    EXPECT_EQ(f.record(5).Values[1], -4);
    EXPECT_EQ(f.record(4).Number, 20091028);
}

TEST(Rules, RefusedFilesSayWhatIsWrong) {
    const ConfigFile good = smallConfig();
    ConfigFile longName = good, foreign = good, negative = good;
    // 16 is one more than the largest name length allowed, 15.
    longName.record(4).NameLength = 16;
    scrambleConfigName(QStringLiteral("ДРУГ"), foreign.record(4));
    // A negative count of kept problems is refused outright, not brought within limits.
    negative.record(1).Number = -1;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"599 bytes", good.serialize().left(599), "файлът има 599 байта, а конфигурационният файл на урока има точно 600"},
        {"empty", QByteArray(), "файлът има 0 байта"},
        {"name length", longName.serialize(), "дължината на името на урока във файла е 16, а може да е най-много 15"},
        {"foreign", foreign.serialize(), "файлът е за урок „ДРУГ“, а този урок е „TEST2D“"},
        {"negative kept", negative.serialize(), "броят на запазените задачи във файла е -1"},
        {"good", good.serialize(), ""},
    };
    for (const auto& c : cases) {
        const QString text = configFaultText(c.bytes, QStringLiteral("TEST2D"));
        // An empty expectation means the bytes are acceptable, so configFaultText must return an
        // empty text.
        if (*c.says) {
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.says))) << c.name << ": " << text.toStdString();
        } else {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        }
    }
}
