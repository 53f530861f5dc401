/*
 * Builds a form with one control of each kind at fixed positions, in units of 15 per pixel at 96
 * DPI (7500 / 15 = 500 px). Each control's event handler only counts or records what fired, so a
 * test drives real widgets and then reads the counters. TestApp creates the form through touch()
 * on the first call to form(). hasForm() asks without creating it, and unload() removes it. A test
 * can point destroyed at a flag to see the form's destructor run.
 */
#pragma once
// A form with one control of each kind, and an application that creates it
// on first touch, for driving the front end with real widgets.
#include <tuple>
#include <vector>

#include "platform/Application.h"

namespace setor::test {

class TestApp;

class TestForm : public Form {
public:
    explicit TestForm(Application& app) : Form(app, QStringLiteral("Frm_Test")) {
        setCaption(QStringLiteral("Проба"));
        setClientSize(7500, 5250);  // 500 x 350 px at 96 DPI
        line.setToolTip(QStringLiteral(" Отговор"));
        memo.setMultiLine(true);
        memo.setVerticalScroll(true);
        label.setCaption(QStringLiteral("План"));
        for (const char* row : {"Едно", "Две", "Три", "Четири"}) list.addItem(QString::fromUtf8(row));
        // The timer starts disabled, so ticks counts only what a test turns on. The popup menu and
        // the working list start hidden.
        timer.setEnabled(false);
        mnuPopup.setVisible(false);
        workList.setVisible(false);
        workList.addItem(QStringLiteral("Скрит ред"));

        list.onClick = [this] { ++listClicks; };
        line.onGotFocus = [this] { ++gotFocus; };
        memo.onGotFocus = [this] { ++gotFocus; };
        label.onClick = [this] { ++labelClicks; };
        picture.onClick = [this] { ++pictureClicks; };
        optA.onClick = [this] { ++optionClicks; };
        optB.onClick = [this] { ++optionClicks; };
        // Records the slider value at each scroll event, in order.
        slider.onScroll = [this] { scrolls.push_back(slider.value()); };
        mnuOpen.onClick = [this] { ++opened; };
        popA.onClick = [this] { ++popupChoices; };
        timer.onTimer = [this] { ++ticks; };
    }
    // The flag pointed to must outlive the form.
    ~TestForm() override {
        if (destroyed) *destroyed = true;
    }

    // Member initializers run before the constructor body, so every control exists when the body
    // sets its properties and handlers.
    TextBox& line = place(add<TextBox>(QStringLiteral("Text_Un_0")), 150, 150, 3000, 375);
    TextBox& memo = place(add<TextBox>(QStringLiteral("Text_Un_1")), 150, 600, 3000, 1500);
    Label& label = place(add<Label>(QStringLiteral("Label_U_0")), 3300, 150, 1500, 375);
    PictureBox& picture = place(add<PictureBox>(QStringLiteral("Picture_Ur_0")), 3300, 600, 1500, 1500);
    Shape& shape = place(add<Shape>(QStringLiteral("Shape_Lenta_0")), 4950, 150, 750, 750);
    ListBox& list = place(add<ListBox>(QStringLiteral("List_Ur_0")), 150, 2250, 3000, 1500);
    OptionButton& optA = place(add<OptionButton>(QStringLiteral("Option_0"), 1), 3300, 2250, 1500, 300);
    OptionButton& optB = place(add<OptionButton>(QStringLiteral("Option_1"), 1), 3300, 2700, 300, 300);
    Slider& slider = place(add<Slider>(QStringLiteral("Slider1")), 150, 3900, 3000, 450);
    // A working list, as the lesson keeps its registers in: never shown.
    ListBox& workList = place(add<ListBox>(QStringLiteral("List_Ur_1")), 3300, 3300, 1500, 600);
    // The timer is added without a place, having no position on the form.
    Timer& timer = add<Timer>(QStringLiteral("Timer1"));
    Menu& mnuFile = addMenu(QStringLiteral("mnu_File"), QStringLiteral("&Файл"));
    Menu& mnuOpen = addMenu(QStringLiteral("mnu_Open"), QStringLiteral("&Отвори"), &mnuFile);
    Menu& mnuQuit = addMenu(QStringLiteral("mnu_Quit"), QStringLiteral("Изход"), &mnuFile);
    Menu& mnuPopup = addMenu(QStringLiteral("mnu_Popup"), QStringLiteral("Popup"));
    Menu& popA = addMenu(QStringLiteral("pop_A"), QStringLiteral("Избор А"), &mnuPopup);

    // A control made after the form came, as a control array's new member is.
    Label& addLateLabel() { return place(add<Label>(QStringLiteral("Label_Late")), 150, 4500, 1500, 300); }

    int listClicks = 0, gotFocus = 0, labelClicks = 0, pictureClicks = 0, optionClicks = 0;
    int opened = 0, popupChoices = 0, ticks = 0, resizes = 0, closeBoxes = 0;
    std::vector<int> scrolls;
    // Each entry holds the button, x and y passed to Form_MouseDown.
    std::vector<std::tuple<int, double, double>> mouseDowns;
    bool keepOpenOnCloseBox = false;
    bool* destroyed = nullptr;

    // Every close-box request is counted. With keepOpenOnCloseBox set, the base handler is skipped
    // and the form stays open.
    void closeBox() override {
        ++closeBoxes;
        if (!keepOpenOnCloseBox) Form::closeBox();
    }

protected:
    void Form_Resize() override { ++resizes; }
    void Form_MouseDown(int button, double x, double y) override { mouseDowns.emplace_back(button, x, y); }
};

class TestApp : public Application {
public:
    TestApp() : Application(Services{}) {}
    TestForm& form() { return touch(m_form, *this); }
    bool hasForm() const { return bool(m_form); }
    void unload() { unloadForm(m_form); }

private:
    std::unique_ptr<TestForm> m_form;
};

}  // namespace setor::test
