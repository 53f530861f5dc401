#include "auxiliary/Kelo_Zad.h"

#include <cmath>

#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"

namespace setor {

Kelo_Zad::Kelo_Zad(App& app) : Form(app, QStringLiteral("Kelo_Zad")), m_app(app) {
    setCaption(QStringLiteral("Изберете желана стойност за размер на шрифта"));
    setClientSize(11715, 6915);
    List_font = &place(add<ListBox>(QStringLiteral("List_font")), 120, 120, 1815, 330);
    for (int size = 10; size <= 40; size += 2) List_font->addItem(QString::number(size));
    List_font->setFontName(QStringLiteral("Arial"));
    List_font->setFontSize(12);
    List_font->setBackColor(rgb(0, 192, 0));
    List_font->setToolTip(QStringLiteral(" Изберете желан размер на шрифта"));
    List_font->onClick = [this] { List_font_Click(); };
    List_font->setCursorChooses(true);
    Obsho_Pole = &place(add<TextBox>(QStringLiteral("Obsho_Pole")), 120, 600, 11500, 6315);
    Obsho_Pole->setMultiLine(true);
    Obsho_Pole->setVerticalScroll(true);
    Obsho_Pole->setToolTip(QStringLiteral("Настройте размерите на цялата форма чрез мишката"));
    Obsho_Pole->setSpokenName(QStringLiteral("Текстът в едър шрифт"));
    Obsho_Pole->setSpokenDescription(QStringLiteral("Размерът на буквите се избира от списъка над текста."));
    List_font->setKeyboardAfterChoice(Obsho_Pole);
    setClosesOnEscape(true);
}

void Kelo_Zad::Form_Load() {
    Obsho_Pole->setFontSize(List_font->value(List_font->listIndex() + 1));
    const ListBox& record = m_app.kelo_n().List_Un(2);
    Obsho_Pole->setBackColor(Colour(record.value(7)));
    Obsho_Pole->setForeColor(Colour(record.value(11)));
    setBackColor(Colour(record.value(3)));
    Fit_Text_Field();
}

void Kelo_Zad::Fit_Text_Field() {
    const double reserve = roundHalfEven(List_font->height() * 4);
    double h = Obsho_Pole->height();
    if (height() > reserve) h = std::floor(height() - reserve);
    Obsho_Pole->move(Obsho_Pole->left(), Obsho_Pole->top(), std::floor(0.95 * width()), h);
}

void Kelo_Zad::List_font_Click() {
    const int r = List_font->listIndex();
    const QString s = List_font->list(r);
    Obsho_Pole->setFontSize(numericValue(s));
    ListBox& reg = m_app.kelo().List_Ur(1);
    reg.setList(4, s);
    reg.setList(5, QString::number(r));
}

void Kelo_Zad::closeBox() { m_app.unloadKelo_Zad(); }

}  // namespace setor
