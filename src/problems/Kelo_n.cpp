/*
 * Builds the problems window: five list boxes, six multi-line text boxes, a picture, a countdown
 * label, a timer and the menus, each placed in the form's units and wired to the window's
 * handlers. The constructor only lays out and connects; Form_Load then sets the starting problem,
 * the time and the focus colouring. Choosing in List_Un(1) runs the problem handler first, then
 * refreshes the check menu and the follow view. Show_Answer_Kind decides from the store whether
 * the answer box edits code, and Text_Un_GotFocus gives the focused one of boxes 0–4 its own
 * colour.
 */
#include "problems/Kelo_n.h"

#include "data/ProblemKinds.h"
#include "data/Switches.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"

namespace setor {

namespace {
// Left, top, width and height in the units setClientSize uses, plus the tooltip, for one of the
// first five text boxes.
struct BoxDesign {
    double l, t, w, h;
    const char* tip;
};
// Entry i belongs to Text_Un(i) for i from 0 to 4; Show_Answer_Kind also reads entry 0's tooltip
// to rebuild the answer box's tooltip.
const BoxDesign kTextBoxes[5] = {
    // The answer and the solution box give the results pane its room: the
    // answer is narrower (a program's lines are short) and taller (more of
    // them show), and the solution box, empty until the time runs out, lower.
    {480, 5750, 6300, 1900, " В това поле се въвежда от обучавания отговора на поставения въпрос/задача  "},
    {3820, 1000, 7700, 1605, " Определения, дефиниции за използваната терминология  "},
    {1680, 2650, 9850, 1035, " Съдържание на въпроси/условия на задачи  "},
    {480, 4245, 11055, 1450, " Решение на задача/обяснения на въпроса  "},
    {1680, 3720, 9850, 450, " Указания за текущия въпрос/задача  "},
};
// Background of the text box that last got focus; the other boxes take the colour stored at row 7
// of List_Un(2).
const Colour kFocusColour = rgb(125, 110, 105);
}  // namespace

Kelo_n::Kelo_n(App& app) : Form(app, QStringLiteral("Kelo_n")), m_app(app) {
    setCaption(QStringLiteral("Ведан - задачи + речник"));
    setClientSize(11910, 8220);
    setBackColor(rgb(128, 0, 0));
    setWindowState(WindowState::Maximized);
    const Colour textBack = rgb(0, 128, 0);

    // Each slot is filled through set(i, ...) before any List_Un(i) is used; 0 and 1 are the
    // visible dictionary and problem list.
    for (int i = 0; i < 5; ++i) List_Un.set(i, add<ListBox>(QStringLiteral("List_Un_%1").arg(i)));
    place(List_Un(0), 3820, 50, 7700, 915).setToolTip(QStringLiteral(" Списък с използваната терминология "));
    place(List_Un(1), 480, 2650, 1125, 915)
        .setToolTip(QStringLiteral(" Изберете от списъка желан номер въпрос/задача "));
    for (int i = 0; i < 2; ++i) {
        List_Un(i).setBackColor(textBack);
        List_Un(i).setForeColor(rgb(201, 206, 206));
    }
    for (int i = 2; i < 5; ++i) {
        // Lists 2 to 4 are placed hidden, side by side at x = 120, 1220 and 2320, and filled from
        // the store; they hold data, such as the normal box colour at row 7 of list 2 and the
        // problem switches in list 4.
        place(List_Un(i), 120 + 1100 * (i - 2), 7700, 1000, 300).setVisible(false);
        for (const QString& r : app.store().Kelo_n.List_Un(i).rows()) List_Un(i).addItem(r);
    }

    // Six boxes are made, but only 0 to 4 get a design, scrolling, locking, the shared background
    // and a focus handler; box 5 is placed hidden afterwards.
    for (int i = 0; i < 6; ++i) {
        TextBox& t = add<TextBox>(QStringLiteral("Text_Un_%1").arg(i));
        t.setMultiLine(true);
        Text_Un.set(i, t);
        if (i < 5) {
            const BoxDesign& d = kTextBoxes[i];
            place(t, d.l, d.t, d.w, d.h).setToolTip(QString::fromUtf8(d.tip));
            t.setVerticalScroll(true);
            // Every designed box starts locked, the answer box included; Form_Load unlocks the
            // answer box.
            t.setLocked(true);
            t.setBackColor(textBack);
            // i is captured by value, so each box reports its own index.
            t.onGotFocus = [this, i] { Text_Un_GotFocus(i); };
        }
    }
    place(Text_Un(5), 3500, 7700, 1000, 300).setVisible(false);
    // Heard on every visit, the tooltips are long: a pupil with a screen
    // reader hears a short name first and the tooltip after it.
    List_Un(0).setSpokenName(QStringLiteral("Речник"));
    List_Un(1).setSpokenName(QStringLiteral("Задачи"));
    Text_Un(1).setSpokenName(QStringLiteral("Определение"));
    Text_Un(4).setSpokenName(QStringLiteral("Упътване"));
    // The dictionary may follow the cursor; a problem is chosen with Enter,
    // and the answer box then takes the keyboard.
    List_Un(0).setCursorChooses(true);
    List_Un(0).setKeyboardAfterChoice(&Text_Un(1));
    List_Un(1).setKeyboardAfterChoice(&Text_Un(0));

    Picture_Un.set(0, place(add<PictureBox>(QStringLiteral("Picture_Un_0")), 480, 50, 3300, 2580));
    Picture_Un(0).setBackColor(rgb(128, 0, 0));
    Picture_Un(0).setToolTip(QStringLiteral("Илюстрация към съдържанието на термините, условието/решението на задача. "
                                            "Щракнете с левия клавиш на мишката за мащаб."));
    Picture_Un(0).setSpokenName(QStringLiteral("Илюстрация"));
    Picture_Un(0).setSpokenDescription(QStringLiteral("Enter показва графиката в пълен размер."));
    Chasownik_Label.set(0, place(add<Label>(QStringLiteral("Chasownik_Label_0")), 480, 3750, 1095, 375));
    Chasownik_Label(0).setToolTip(QStringLiteral(" Оставащо време "));
    // The time left, read on demand: Tab reaches it.
    Chasownik_Label(0).setTabStop(true);
    // Current_Problem is still 0 here, so the boxes get their bare names with no problem number.
    nameProblemBoxes();

    // Created disabled: Open_From_Lesson turns it on and mnu_IzhodN_Click turns it off, so it
    // ticks only while the window is in use.
    Timer_n = &add<Timer>(QStringLiteral("Timer_n"));
    Timer_n->setInterval(100);
    Timer_n->setEnabled(false);

    List_Un(0).onClick = [this] { List_Un_Click_Term(); };
    // The order matters: the problem is switched, or the choice put back, first, so the check menu
    // and the follow view read the problem now shown.
    List_Un(1).onClick = [this] {
        List_Un_Click_Problem();
        Update_Check_Menu();
        Follow_Answer();
    };
    Text_Un(0).onChange = [this] { Follow_Answer(); };
    Picture_Un(0).onClick = [this] { Picture_Un_Click(); };
    Timer_n->onTimer = [this] { Timer_n_Timer(); };

    mnu_IzhodN = &addMenu(QStringLiteral("mnu_IzhodN"), QStringLiteral("Връщане към урока"));
    mnu_Tip_Wid = &addMenu(QStringLiteral("mnu_Tip_Wid"), QStringLiteral("Ниво/Вид на задачи"));
    mnu_Pylen_Ekran = &addMenu(QStringLiteral("mnu_Pylen_Ekran"), QStringLiteral("Фокус"));
    mnu_All_zadachi = &addMenu(QStringLiteral("mnu_All_zadachi"), QStringLiteral("Допълнително"));
    mnu_All_zadachi->setEnabled(false);
    zap_resheshenie = &addMenu(QStringLiteral("zap_resheshenie"), QStringLiteral("Запис"));
    const QString saveCaptions[3] = {QStringLiteral("Запис условие+решение"), QStringLiteral("Запис само решение"),
                                     QStringLiteral("Решение на автора")};
    // Menus are numbered 1 to 3 to match the kind Write_Solution_File takes: 1 the condition with
    // the answer, 2 the answer only, 3 the author's solution; saveCaptions is 0-based, hence i -
    // 1.
    for (int i = 1; i <= 3; ++i) {
        mnu_ZapReshen.set(i, addMenu(QStringLiteral("mnu_ZapReshen_%1").arg(i), saveCaptions[i - 1], zap_resheshenie));
        mnu_ZapReshen(i).onClick = [this, i] { mnu_ZapReshen_Click(i); };
    }
    mnu_ZapReshen(1).setVisible(false);
    mnu_IzhodN->onClick = [this] { mnu_IzhodN_Click(); };
    mnu_Tip_Wid->onClick = [this] { mnu_Tip_Wid_Click(); };
    mnu_Pylen_Ekran->onClick = [this] { mnu_Pylen_Ekran_Click(); };
    mnu_All_zadachi->onClick = [this] { mnu_All_zadachi_Click(); };
    Add_Check_Menu();
}

// Starts on problem 1: row 0 of Wremena(0) and Wremena(1) is made a copy of row 1, Remaining_Time
// starts at 10 and the answer box is unlocked. Focusing box 2 last gives the condition box the
// focus colour and empties the clipboard.
void Kelo_n::Form_Load() {
    Current_Problem = 1;
    RowList& hints = m_app.store().Kelo_Glos.Wremena(0);
    RowList& budgets = m_app.store().Kelo_Glos.Wremena(1);
    hints.setRow(0, hints.row(1));
    budgets.setRow(0, budgets.row(1));
    Remaining_Time = 10;
    Text_Un(0).setLocked(false);
    updateSpokenTime();
    Text_Un_GotFocus(2);
}

// The switches are read from the hidden rows of List_Un(4); Show_Problem asks for switch 25 before
// offering a harder problem.
int Kelo_n::Problem_Switch_Value(int n) const { return switchValueIn(List_Un(4).rows(), n); }

// The focused box stands out; the others take the record's field colour.
// Emptying the clipboard here keeps pasting out of the answer box.
void Kelo_n::Text_Un_GotFocus(int index) {
    Text_Un(index).setBackColor(kFocusColour);
    // The stored number is turned into a Colour and given to every box from 0 to 4 except the
    // focused one; box 5 is left as it is.
    const Colour normal = Colour(List_Un(2).value(7));
    for (int i = 0; i <= 4; ++i)
        if (i != index) Text_Un(i).setBackColor(normal);
    m_app.services().clipboard->clear();
    Focus_Box = uint8_t(index);
}

void Kelo_n::Show_Answer_Kind() {
    // Problems are 1-based, list rows 0-based: with row 2 selected, problem 3 is asked about. Any
    // problem that is not a tracing problem counts as a program and turns the answer box into a
    // code editor.
    const bool program = !isTracingProblem(m_app.store(), List_Un(1).listIndex() + 1);
    Text_Un(0).setCode(program);
    // The tooltip is rebuilt from the design each time, so switching between kinds never piles up
    // key help: a program gets the base text, a space and Code_Keys, any other problem the base
    // text alone.
    Text_Un(0).setToolTip(QString::fromUtf8(kTextBoxes[0].tip) + (program ? u' ' + Code_Keys() : QString()));
}

// Describes the keys CodeEditor::codeKey handles in code mode, so this text and those keys must be
// changed together.
QString Kelo_n::Code_Keys() {
    return QStringLiteral("Tab отмества реда навътре, Shift+Tab — навън. Escape и след това Tab или Ctrl+Tab преминава "
                          "към следващото поле, Ctrl+Shift+Tab — към предишното. Ctrl+G отива на ред по номер.");
}

}  // namespace setor
