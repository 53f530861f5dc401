// The colour and font dialog and "Запис".
#include <gtest/gtest.h>

#include "auxiliary/Kelo_Zad.h"
#include "presentation/Cwiat.h"
#include "support/ProblemLesson.h"

using namespace setor;
using namespace setor::test;

namespace {
// Fixture for the dialog tests, with one default problem. open() clicks the k() menu item mnu_Cwqt
// and returns the app's Cwiat. record() is n().List_Un(2), and the tests read the dialog's values
// back from its rows.
struct Dialog : ProblemRun {
    Dialog() : ProblemRun(std::vector<ProblemSpec>(1)) {}
    Cwiat& open() {
        k().mnu_Cwqt->click();
        return run->app.cwiat();
    }
    ListBox& record() { return n().List_Un(2); }
};
}  // namespace

TEST(Appearance, DeliveredDesignOpensWithTheWindowColour) {
    Dialog d;
    Cwiat& c = d.open();
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.caption(), QStringLiteral("Формиране на цвят/избор на шрифт"));
    // Target 0 opens at red 128 with green and blue 0, which matches the picture box's rgb(128, 0,
    // 0) checked below.
    EXPECT_EQ(c.Slider1(0).value(), 128);
    EXPECT_EQ(c.Slider1(1).value(), 0);
    EXPECT_EQ(c.Slider1(2).value(), 0);
    EXPECT_EQ(c.picColor->backColor(), rgb(128, 0, 0));
    EXPECT_EQ(c.Label_ST(0).caption(), QStringLiteral("R"));
    EXPECT_EQ(c.Label_Cv(3).caption(), QStringLiteral("Цвят"));
    EXPECT_EQ(c.List_font(0).list(c.List_font(0).listIndex()), QStringLiteral("Times New Roman"));
    EXPECT_EQ(c.List_font(1).list(c.List_font(1).listIndex()), QStringLiteral("12"));
    // Record row 3 already holds the same red value 128 as soon as the dialog opens.
    EXPECT_EQ(d.record().list(3), QStringLiteral("128"));
}

TEST(Appearance, TargetsSlidersAndTheCodeLine) {
    Dialog d;
    Cwiat& c = d.open();
    // Choosing target 1 loads its stored code 32768, which is 0x8000: red 0, green 32768 / 256 =
    // 128, blue 0. So slider 1 reads 128 and the label gives the code in decimal and, after /H, in
    // hex.
    c.Option1(1).click();
    EXPECT_EQ(c.Slider1(1).value(), 128);
    EXPECT_EQ(c.Label_Cv(3).caption(), QStringLiteral("Цвят в 10/16-тичен код = 32768 /H8000"));
    EXPECT_EQ(d.record().list(7), QStringLiteral("32768"));
    // Moving green to 255 gives the code 255 × 256 = 65280 (0xFF00). Record row 9 takes the slider
    // value, row 7 takes the new code, and Text_Cv(0) shows the colour.
    c.Slider1(1).userMove(255);
    EXPECT_EQ(d.record().list(9), QStringLiteral("255"));
    EXPECT_EQ(d.record().list(7), QStringLiteral("65280"));
    EXPECT_EQ(c.Text_Cv(0).backColor(), 65280);
    EXPECT_EQ(c.Label_ST(1).caption(), QStringLiteral("255"));
    // Back on target 0, sliders 1 and 2 are set to 128 and then slider 0 is moved by the user,
    // giving 128 + 128·256 + 128·65536 = 8421504, or 0x808080.
    c.Option1(0).click();
    c.Slider1(1).setValue(128);
    c.Slider1(2).setValue(128);
    c.Slider1(0).userMove(128);
    EXPECT_EQ(c.Label_Cv(3).caption(), QStringLiteral("Цвят в 10/16-тичен код = 8421504 /H808080"));
    int r, g, b;
    // cwetowe_RGB splits a code into red from the low byte, then green and blue from the next two
    // bytes, so 8421504 gives 128 for each.
    Cwiat::cwetowe_RGB(8421504, r, g, b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{128, 128, 128}));
    Cwiat::cwetowe_RGB(int32_t(0x80000005), r, g, b);  // a system colour splits into its low bytes
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{5, 0, 0}));
}

TEST(Appearance, SaveAppliesGreenToTheTextControlsOnly) {
    Dialog d;
    Cwiat& c = d.open();
    c.Option1(1).click();
    c.Slider1(1).userMove(255);
    // Saving closes the dialog; after purgeUnloaded the app no longer reports a Cwiat.
    c.mnu_zapis->click();
    d.run->app.purgeUnloaded();
    EXPECT_FALSE(d.run->app.hasCwiat());
    const Colour green = rgb(0, 255, 0);
    // Target 1's green reaches both Text_U boxes, List_Ur(0), the problem text window's Obsho_Pole
    // and Text_Un 0 to 4.
    for (Control* t : std::initializer_list<Control*>{&d.k().Text_U(0), &d.k().Text_U(1), &d.k().List_Ur(0),
                                                      d.run->app.kelo_Zad().Obsho_Pole})
        EXPECT_EQ(t->backColor(), green) << t->name().toStdString();
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(d.n().Text_Un(i).backColor(), green);
    // Text_Un(5), List_Un(1) and the window's own background keep their colours; the background
    // stays at target 0's rgb(128, 0, 0).
    EXPECT_NE(d.n().Text_Un(5).backColor(), green);
    EXPECT_NE(d.n().List_Un(1).backColor(), green);
    EXPECT_EQ(d.k().backColor(), rgb(128, 0, 0));
}

TEST(Appearance, FontAndSizeGoToAllEightTextControls) {
    Dialog d;
    d.k().mnu_Fokus->click();
    // Size 24 is set in the problem text window before the dialog opens, so the last check can
    // show that saving leaves Obsho_Pole at it.
    d.run->app.kelo_Zad().List_font->setListIndex(7);  // 24 in the problem text window
    Cwiat& c = d.open();
    c.List_font(0).setListIndex(0);  // Arial
    c.List_font(1).setListIndex(2);  // 10
    // The font choices reach record rows 1 and 2 at once, before any save.
    EXPECT_EQ(d.record().list(1), QStringLiteral("Arial"));
    EXPECT_EQ(d.record().list(2), QStringLiteral("10"));
    c.mnu_zapis->click();
    // The eight controls are the two Text_U boxes, List_Ur(0) and Text_Un 0 to 4.
    std::vector<Control*> eight = {&d.k().Text_U(0), &d.k().Text_U(1), &d.k().List_Ur(0)};
    for (int i = 0; i <= 4; ++i) eight.push_back(&d.n().Text_Un(i));
    for (Control* t : eight) {
        EXPECT_EQ(t->fontName(), QStringLiteral("Arial")) << t->name().toStdString();
        EXPECT_EQ(t->fontSize(), 10) << t->name().toStdString();
    }
    EXPECT_EQ(d.run->app.kelo_Zad().Obsho_Pole->fontSize(), 24);
}

TEST(Appearance, CancelAppliesNothingAndReopeningRefreshesTheRows) {
    Dialog d;
    Cwiat& c = d.open();
    c.Option1(1).click();
    c.Slider1(2).userMove(200);
    c.mnu_Otkaz->click();
    d.run->app.purgeUnloaded();
    EXPECT_EQ(d.record().list(10), QStringLiteral("200"));  // edited rows stay in the record
    // Text_U(0) keeps rgb(0, 128, 0), the stored 32768, which shows that cancelling applied
    // nothing.
    EXPECT_EQ(d.k().Text_U(0).backColor(), rgb(0, 128, 0));
    // Reopening reloads the rows from the stored colours: row 7 returns to 32768, and row 10,
    // which took target 1's blue, returns to 0.
    Cwiat& again = d.open();
    EXPECT_EQ(d.record().list(7), QStringLiteral("32768"));
    EXPECT_EQ(d.record().list(10), QStringLiteral("0"));
    EXPECT_EQ(again.Slider1(0).value(), 128);
}

TEST(Appearance, SecondOpeningBringsTheDialogForwardWithoutReloading) {
    Dialog d;
    Cwiat& c = d.open();
    c.Option1(2).click();
    c.Slider1(0).userMove(77);
    // Opening while the dialog is already up returns the same instance, with its slider and chosen
    // target as the user left them.
    Cwiat& same = d.open();
    EXPECT_EQ(&same, &c);
    EXPECT_EQ(c.Slider1(0).value(), 77);
    EXPECT_EQ(c.currentTarget, 2);
}

TEST(Appearance, SaveWithoutChangesResetsFocusColouring) {
    Dialog d;
    d.open();
    // gotFocus gives Text_Un(3) the focus colour; a save with nothing changed puts back target 1's
    // 32768, which is rgb(0, 128, 0).
    d.n().Text_Un(3).gotFocus();
    ASSERT_EQ(d.n().Text_Un(3).backColor(), rgb(125, 110, 105));
    d.run->app.cwiat().mnu_zapis->click();
    EXPECT_EQ(d.n().Text_Un(3).backColor(), rgb(0, 128, 0));
}
