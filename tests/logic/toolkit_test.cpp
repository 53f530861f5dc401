// The forms toolkit behaviours the lesson relies on.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/TextNumber.h"
#include "support/ScriptedServices.h"

using namespace setor;

namespace {

// A minimal form that registers one control of each kind through add/addMenu. Each handler only
// records what it saw, so the tests can count or inspect what the toolkit triggered.
class TestForm : public Form {
public:
    explicit TestForm(Application& app) : Form(app, QStringLiteral("TestForm")) {
        list = &add<ListBox>(QStringLiteral("List_0"));
        list->onClick = [this] { clicks.push_back(list->listIndex()); };
        slider = &add<Slider>(QStringLiteral("Slider_0"));
        slider->onScroll = [this] { ++scrolls; };
        // Both option buttons are given the same 0. The group test below expects this to make them
        // exclude each other.
        a = &add<OptionButton>(QStringLiteral("Option_0"), 0);
        b = &add<OptionButton>(QStringLiteral("Option_1"), 0);
        menu = &addMenu(QStringLiteral("mnu_Top"), QStringLiteral("Горе"));
        // Passing menu as the last argument makes item a child of mnu_Top; items() later returns
        // exactly this one child.
        item = &addMenu(QStringLiteral("mnu_Item"), QStringLiteral("Точка"), menu);
        item->onClick = [this] { ++menuClicks; };
        timer = &add<Timer>(QStringLiteral("Timer_0"));
        timer->onTimer = [this] { ++ticks; };
    }
    ListBox* list;
    Slider* slider;
    OptionButton *a, *b;
    Menu *menu, *item;
    Timer* timer;
    std::vector<int> clicks;
    int scrolls = 0, menuClicks = 0, ticks = 0, loads = 0;

protected:
    // Counts loads, which lets the tests check that Form_Load runs once for each form instance.
    void Form_Load() override { ++loads; }
};

// touch() creates the form on first access and reuses it afterwards. unloadForm() resets the
// pointer, so the next access builds and loads a new form.
class TestApp : public Application {
public:
    explicit TestApp(Services s) : Application(s) {}
    TestForm& form() { return touch(m_form, *this); }
    bool exists() const { return bool(m_form); }
    void unload() { unloadForm(m_form); }

private:
    std::unique_ptr<TestForm> m_form;
};

// Each test gets new scripted services and an application with no form yet.
struct Toolkit : ::testing::Test {
    test::ScriptedServices services;
    TestApp app{services.services()};
};

}  // namespace

// Touching the form a second time must not load it again. After an unload, the new instance has
// its own load count of 1.
TEST_F(Toolkit, FormComesIntoBeingOnFirstTouchAndLoadsOnce) {
    EXPECT_FALSE(app.exists());
    TestForm& f = app.form();
    EXPECT_TRUE(app.exists());
    EXPECT_EQ(f.loads, 1);
    app.form();
    EXPECT_EQ(f.loads, 1);
    EXPECT_FALSE(f.visible());
    app.unload();
    EXPECT_FALSE(app.exists());
    EXPECT_EQ(app.form().loads, 1);  // a fresh form, loaded afresh
}

// Choosing a different row runs onClick before setListIndex returns. Choosing the same row runs
// nothing, and clear() leaves -1 without running the handler.
TEST_F(Toolkit, SettingADifferentRowRunsTheChoiceHandlerBeforeReturning) {
    ListBox& l = *app.form().list;
    for (const char* r : {"а", "б", "в"}) l.addItem(QString::fromUtf8(r));
    std::vector<int>& clicks = app.form().clicks;
    // Replaces the constructor's handler with one that captures this list and vector by reference.
    // The recorded values are the same, but they no longer depend on the form's own lambda.
    l.onClick = [&] { clicks.push_back(l.listIndex()); };
    l.setListIndex(1);
    ASSERT_EQ(clicks, std::vector<int>{1});  // already ran when the setter returned
    l.setListIndex(1);                       // the same row runs nothing
    EXPECT_EQ(clicks.size(), 1u);
    l.setListIndex(2);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    l.clear();
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_EQ(clicks.size(), 2u);  // emptying selects nothing and runs nothing
}

// Inside the handler listIndex() already holds the new row. Setting another row from within the
// handler nests a second call, so seen records 3 and then 0.
TEST_F(Toolkit, HandlerSeesTheNewSelectionAndMaySetItAgain) {
    ListBox& l = *app.form().list;
    for (int i = 0; i < 4; ++i) l.addItem(QString::number(i));
    std::vector<int> seen;
    l.onClick = [&] {
        seen.push_back(l.listIndex());
        if (l.listIndex() == 3) l.setListIndex(0);  // a handler that sends the selection back
    };
    l.setListIndex(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 0}));
    EXPECT_EQ(l.listIndex(), 0);
}

// With sorting on, rows are compared without regard to case. Leading blanks sort first, then
// digits, then Latin, then Cyrillic. So "abc" comes before "ABD", "Бор" before "бук", and "ябълка"
// before "Ясен".
TEST_F(Toolkit, SortedListOrdersCaseInsensitivelyWithCyrillic) {
    ListBox& l = *app.form().list;
    l.setSorted(true);
    const QString fixed = QString(21, u' ') + QStringLiteral("подреждане");
    for (const QString& r : {fixed, QStringLiteral("003 Трета"), QStringLiteral("Ясен"), QStringLiteral("бук"),
                             QStringLiteral("Бор"), QStringLiteral("001 Първа"), QStringLiteral("ябълка"),
                             QStringLiteral("abc"), QStringLiteral("ABD")})
        l.addItem(r);
    const QStringList expected = {fixed,           QStringLiteral("001 Първа"), QStringLiteral("003 Трета"),
                                  QStringLiteral("abc"), QStringLiteral("ABD"),  QStringLiteral("Бор"),
                                  QStringLiteral("бук"), QStringLiteral("ябълка"), QStringLiteral("Ясен")};
    EXPECT_EQ(l.rows().rows(), expected);
}

// Reading past the end gives an empty string worth 0. Writing past the end grows the list with
// empty rows: setRow(3) on one row gives four.
TEST_F(Toolkit, ReadingPastTheEndYieldsEmptyTextWorthZero) {
    RowList r({QStringLiteral("a")});
    EXPECT_EQ(r.row(40), QString());
    EXPECT_EQ(r.value(40), 0.0);
    r.setRow(3, QStringLiteral("x"));
    EXPECT_EQ(r.count(), 4);
    EXPECT_EQ(r.row(2), QString());
}

// setValue changes the position without running onScroll. userMove clamps to 255 and runs onScroll
// once.
TEST_F(Toolkit, SliderReportsUserMovesOnly) {
    Slider& s = *app.form().slider;
    s.setValue(128);
    EXPECT_EQ(s.value(), 128);
    EXPECT_EQ(app.form().scrolls, 0);
    s.userMove(300);
    EXPECT_EQ(s.value(), 255);
    EXPECT_EQ(app.form().scrolls, 1);
}

TEST_F(Toolkit, OptionButtonsOfAGroupExcludeEachOther) {
    TestForm& f = app.form();
    f.a->setValue(true);
    f.b->click();
    EXPECT_FALSE(f.a->value());
    EXPECT_TRUE(f.b->value());
}

// A disabled menu item or timer ignores click() and tick(), so each counter stays at the one call
// made while it was enabled.
TEST_F(Toolkit, DisabledMenusAndTimersRunNothing) {
    TestForm& f = app.form();
    f.item->click();
    f.item->setEnabled(false);
    f.item->click();
    EXPECT_EQ(f.menuClicks, 1);
    EXPECT_EQ(f.menu->items(), std::vector<Menu*>{f.item});
    f.timer->tick();
    f.timer->setEnabled(false);
    f.timer->tick();
    EXPECT_EQ(f.ticks, 1);
}

// Positions and sizes keep their fractional twips unrounded.
TEST_F(Toolkit, GeometryIsKeptExactlyInTwips) {
    ListBox& l = *app.form().list;
    l.move(1150.5, 1200.25, 10000.125, 1199.75);
    EXPECT_DOUBLE_EQ(l.left(), 1150.5);
    EXPECT_DOUBLE_EQ(l.top(), 1200.25);
    EXPECT_DOUBLE_EQ(l.width(), 10000.125);
    EXPECT_DOUBLE_EQ(l.height(), 1199.75);
}

// Leading blanks and tabs are skipped, and the number stops at the first character it cannot use.
// So "12abc" is 12, "1e" is 1, and "3E1x" is 30. A sign must touch the digits: "- 5", "+" and "-"
// are all 0.
TEST(NumberHelpers, NumericValueOfARow) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0},           {"   ", 0},        {"abc", 0},     {"42", 42},        {"  17 секунди", 17},
                 {"-3", -3},        {"2.75", 2.75},    {"202.5", 202.5}, {"1 - няма", 1}, {".5", 0.5},
                 {"12abc", 12},     {"1e3", 1000},     {"1e", 1},      {"+8", 8},         {"- 5", 0},
                 {"0 - ", 0},       {"\t9", 9},
                 // Whole numbers are read without strtod up to 15 digits; longer
                 // ones, and any with a point or an exponent, go through it.
                 {"007", 7},        {"-0", 0},         {"12.", 12},    {"12e2", 1200},    {"3E1x", 30},
                 {"999999999999999", 999999999999999.0}, {"9007199254740993", 9007199254740992.0},
                 {"-123456789012345678", -123456789012345678.0},
                 {"12345678901234567890", 12345678901234567890.0}, {"+", 0}, {"-", 0}, {"+2.5", 2.5}, {"-.5", -0.5}};
    // The long values are compared with the nearest double. For example, 9007199254740993 reads as
    // 9007199254740992.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

#ifdef __linux__
// Qt takes the user's locale at start; a Bulgarian one writes decimals with a
// comma, and the rows' numbers must still read with a point.
TEST(NumberHelpers, NumericValueReadsAPointUnderACommaLocale) {
    // localedef builds the locale inside the temporary directory. LOCPATH then points the C
    // library at that directory, so the system locales are not needed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString made = dir.filePath(QStringLiteral("bg_BG.UTF-8"));
    if (QProcess::execute(QStringLiteral("localedef"), {"-i", "bg_BG", "-f", "UTF-8", made}) != 0)
        GTEST_SKIP() << "localedef could not make bg_BG.UTF-8 (Debian's locales package)";
    const QByteArray oldPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "bg_BG.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // The readings are taken while the comma locale is active. The locale and LOCPATH are put back
    // before any check runs.
    const double point = numericValue(QStringLiteral("2.75"));
    const double exponent = numericValue(QStringLiteral("1.5e2"));
    std::setlocale(LC_NUMERIC, before.c_str());
    if (oldPath.isNull()) qunsetenv("LOCPATH");
    else qputenv("LOCPATH", oldPath);
    EXPECT_DOUBLE_EQ(point, 2.75);
    EXPECT_DOUBLE_EQ(exponent, 150);
}
#endif

// Exact halves go to the even neighbour, negatives included: -2.5 gives -2. Values off the half
// round normally, so 2.5001 gives 3 and -2.6 gives -3.
TEST(NumberHelpers, RoundHalfToEven) {
    const double cases[][2] = {{0.5, 0},  {1.5, 2},   {2.5, 2},    {3.5, 4},   {2.4999, 2}, {2.5001, 3},
                               {-0.5, 0}, {-1.5, -2}, {-2.5, -2},  {202, 202}, {10.4, 10},  {-2.6, -3}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c[0]), c[1]) << c[0];
}

// decimalWithSign writes a blank where a non-negative value would have no sign, while decimalText
// omits it. Neither adds trailing zeros.
TEST(NumberHelpers, DecimalTextWithALeadingBlank) {
    const struct {
        double v;
        const char* withSign;
        const char* plain;
    } cases[] = {{1, " 1", "1"},          {1.05, " 1.05", "1.05"}, {0, " 0", "0"},   {-3, "-3", "-3"},
                 {0.96, " 0.96", "0.96"}, {20091028, " 20091028", "20091028"}, {202.5, " 202.5", "202.5"},
                 {-2.25, "-2.25", "-2.25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(decimalWithSign(c.v), QString::fromUtf8(c.withSign)) << c.v;
        EXPECT_EQ(decimalText(c.v), QString::fromUtf8(c.plain)) << c.v;
    }
    EXPECT_EQ(formatHash0(0), QStringLiteral("0"));
    EXPECT_EQ(formatHash0(255), QStringLiteral("255"));
    // hexUpper writes uppercase hex without leading zeros. A negative int32 comes out as its eight
    // two's-complement digits.
    EXPECT_EQ(hexUpper(8421504), QStringLiteral("808080"));
    EXPECT_EQ(hexUpper(32768), QStringLiteral("8000"));
    EXPECT_EQ(hexUpper(int32_t(0x80000005)), QStringLiteral("80000005"));
}

// The countdown's check of what its label shows, without building the text.
TEST(NumberHelpers, IsDecimalTextAgreesWithDecimalText) {
    // isDecimalText must be true for exactly the text decimalText would build. This includes -0.0,
    // which shares 0's text.
    const double values[] = {0, -0.0, 7, -3, 10, 59, 60, 100, 2.5, -2.25, 1.05, 999999999999999, 1e15, -1e15, 1e300};
    for (double v : values) EXPECT_TRUE(isDecimalText(decimalText(v), v)) << v;
    // Texts that differ from decimalText in any way must be rejected. That covers padding, a sign,
    // zero-padding, trailing zeros, exponent form and the full-width digit "６".
    const struct {
        const char* text;
        double v;
    } differ[] = {{"", 0},   {"", 5},   {"05", 5},   {"5 ", 5},   {" 5", 5},     {"-5", 5},  {"5", -5},
                  {"12", 123}, {"123", 12}, {"-0", 0}, {"5.0", 5}, {"2.50", 2.5}, {"1e15", 1e15}, {"６", 6}};
    for (const auto& c : differ) EXPECT_FALSE(isDecimalText(QString::fromUtf8(c.text), c.v)) << c.text << " " << c.v;
}

// Only the first character counts, and only when it is a digit. "7" gives 7, while " 1" and "x1"
// give 0.
TEST(NumberHelpers, SwitchRowsCountOnlyTheirFirstCharacter) {
    const struct {
        const char* row;
        int value;
    } cases[] = {{"1 - няма", 1}, {"0", 0}, {" 1", 0}, {"", 0}, {"x1", 0}, {"7", 7}, {"0 - ", 0}};
    for (const auto& c : cases) EXPECT_EQ(firstDigitValue(QString::fromUtf8(c.row)), c.value) << c.row;
}
