/*
 * Builds the large-text window: a font-size list, the big text field, a read-only condition field
 * and a results list, the last two hidden at first. Form_Load takes the font size and the colours
 * of record list 2 of the problems window, then fits the field. Fit_Text_Field lays the parts out
 * and shares the height among them only while Edits_Answer is set, so Show_Answer_Parts must
 * follow any change to that flag. Edits in the field are copied into the problems window's answer
 * text, and a chosen size is stored in the lesson's register list.
 */
#include "auxiliary/Kelo_Zad.h"

#include <cmath>

#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"

namespace setor {

namespace {
// Of the height below the size list, in the big editor: the condition, the
// answer, and the results pane, with a gap between each two.
constexpr double kConditionShare = 0.2;
// With h = 1000 and the results pane shown, the condition gets 200, the answer 550, and the pane
// 1000 - 200 - 550 - 2 * 60 = 130.
constexpr double kAnswerShare = 0.55;
constexpr double kGap = 60;
}  // namespace

Kelo_Zad::Kelo_Zad(App& app) : Form(app, QStringLiteral("Kelo_Zad")), m_app(app) {
    setCaption(QStringLiteral("Изберете желана стойност за размер на шрифта"));
    setClientSize(11715, 6915);
    List_font = &place(add<ListBox>(QStringLiteral("List_font")), 120, 120, 1815, 330);
    // Sixteen sizes, 10 to 40 in steps of 2.
    for (int size = 10; size <= 40; size += 2) List_font->addItem(QString::number(size));
    List_font->setFontName(QStringLiteral("Arial"));
    List_font->setFontSize(12);
    List_font->setBackColor(rgb(0, 192, 0));
    List_font->setToolTip(QStringLiteral(" Изберете желан размер на шрифта"));
    List_font->onClick = [this] { List_font_Click(); };
    List_font->setCursorChooses(true);
    Uslowie_Pole = &place(add<TextBox>(QStringLiteral("Uslowie_Pole")), 120, 600, 11500, 1000);
    Uslowie_Pole->setMultiLine(true);
    Uslowie_Pole->setVerticalScroll(true);
    Uslowie_Pole->setLocked(true);
    Uslowie_Pole->setVisible(false);
    Uslowie_Pole->setSpokenName(QStringLiteral("Условие на задачата"));
    Obsho_Pole = &place(add<TextBox>(QStringLiteral("Obsho_Pole")), 120, 600, 11500, 6315);
    Obsho_Pole->setMultiLine(true);
    Obsho_Pole->setVerticalScroll(true);
    Obsho_Pole->setToolTip(Field_Tip());
    Obsho_Pole->setSpokenName(QStringLiteral("Текстът в едър шрифт"));
    Obsho_Pole->setSpokenDescription(Field_Description());
    Obsho_Pole->onChange = [this] { Obsho_Pole_Change(); };
    List_Proverka = &place(add<ListBox>(QStringLiteral("List_Proverka")), 120, 6000, 11500, 900);
    List_Proverka->setVisible(false);
    List_Proverka->setRepeatsChoice(true);
    List_Proverka->setSpokenName(QStringLiteral("Резултат от проверката"));
    List_Proverka->setToolTip(
        QStringLiteral("Резултатът от последната проверка. Enter или щракване върху ред с грешка отвежда до мястото ѝ "
                       "в програмата."));
    List_Proverka->setKeyboardAfterChoice(Obsho_Pole);
    List_Proverka->onClick = [this] { List_Proverka_Click(); };
    List_font->setKeyboardAfterChoice(Obsho_Pole);
    setClosesOnEscape(true);
}

QString Kelo_Zad::Field_Tip() { return QStringLiteral("Настройте размерите на цялата форма чрез мишката"); }

QString Kelo_Zad::Field_Description() {
    return QStringLiteral("Размерът на буквите се избира от списъка над текста.");
}

void Kelo_Zad::Form_Load() {
    Obsho_Pole->setFontSize(List_font->value(List_font->listIndex() + 1));
    const ListBox& record = m_app.kelo_n().List_Un(2);
    for (Control* c : {static_cast<Control*>(Obsho_Pole), static_cast<Control*>(Uslowie_Pole),
                       static_cast<Control*>(List_Proverka)}) {
        c->setBackColor(Colour(record.value(7)));
        c->setForeColor(Colour(record.value(11)));
    }
    setBackColor(Colour(record.value(3)));
    Fit_Text_Field();
}

void Kelo_Zad::Fit_Text_Field() {
    // Four list heights are kept for the size list above the field; the field takes the rest of
    // the form's height, or keeps its own height when the form is no taller than that reserve.
    const double reserve = roundHalfEven(List_font->height() * 4);
    double h = Obsho_Pole->height();
    if (height() > reserve) h = std::floor(height() - reserve);
    const double w = std::floor(0.95 * width());
    const double left = Obsho_Pole->left(), top = Uslowie_Pole->top();
    if (!Edits_Answer) {
        Obsho_Pole->move(left, top, w, h);
        return;
    }
    // The big editor shares the field's height among its parts; without
    // the results pane (no check in this lesson) the answer takes its room.
    const double condition = std::floor(h * kConditionShare);
    // Without the pane, with h = 1000, the answer gets 1000 - 200 - 60 = 740; it never drops below
    // one gap.
    const double answer = List_Proverka->visible() ? std::floor(h * kAnswerShare) : std::max(h - condition - kGap, kGap);
    Uslowie_Pole->move(left, top, w, condition);
    Obsho_Pole->move(left, top + condition + kGap, w, answer);
    // The pane's height is clamped to one gap, so a short form still leaves it visible.
    List_Proverka->move(left, top + condition + answer + 2 * kGap, w, std::max(h - condition - answer - 2 * kGap, kGap));
}

void Kelo_Zad::Show_Answer_Parts() {
    Uslowie_Pole->setVisible(Edits_Answer);
    // The pane shows here only when the problems window's own results list is visible.
    List_Proverka->setVisible(Edits_Answer && m_app.kelo_n().List_Proverka->visible());
    if (!Edits_Answer) {
        // Outside answer mode the field goes back to plain text, with no marked lines and its own
        // tooltip and description.
        Obsho_Pole->setCode(false);
        Obsho_Pole->setMarkedLines({});
        Obsho_Pole->setToolTip(Field_Tip());
        Obsho_Pole->setSpokenDescription(Field_Description());
    }
    Fit_Text_Field();
}

void Kelo_Zad::List_font_Click() {
    const int r = List_font->listIndex();
    const QString s = List_font->list(r);
    for (Control* c : {static_cast<Control*>(Obsho_Pole), static_cast<Control*>(Uslowie_Pole),
                       static_cast<Control*>(List_Proverka)})
        c->setFontSize(numericValue(s));
    ListBox& reg = m_app.kelo().List_Ur(1);
    // Both the size text and its list index are kept, at positions 4 and 5 of the register list.
    reg.setList(4, s);
    reg.setList(5, QString::number(r));
}

// Typed here, it is typed into the answer.
void Kelo_Zad::Obsho_Pole_Change() {
    // Outside answer mode the text typed here stays in this field alone.
    if (Edits_Answer) m_app.kelo_n().Text_Un(0).setText(Obsho_Pole->text());
}

void Kelo_Zad::List_Proverka_Click() {
    const int r = List_Proverka->listIndex();
    const auto& places = m_app.kelo_n().Check_Places;
    // A row with no matching place, such as no selection (-1), does nothing.
    if (r < 0 || r >= int(places.size())) return;
    const auto [line, column] = places[size_t(r)];
    // A line of 0 or less marks a result with no place in the program.
    if (line > 0) Obsho_Pole->placeCaret(line, column);
}

void Kelo_Zad::closeBox() { m_app.unloadKelo_Zad(); }

}  // namespace setor
