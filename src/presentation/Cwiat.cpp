/*
 * Builds the colour and font dialog: a picture box for the resulting colour, three 0–255 sliders
 * with letter and value labels, four option buttons that pick what the colour is for, font-name
 * and font-size lists, a sample text box, and the "Запис" and "Отказ" menus. Every handler is
 * wired through a lambda that captures the control's index, so each array of controls reports
 * which member fired to one shared method. Nine Label_Cv labels are created first, and only then
 * placed one by one by index.
 */
#include "presentation/Cwiat.h"

#include "lesson/App.h"

namespace setor {

Cwiat::Cwiat(App& app) : Form(app, QStringLiteral("Cwiat")), m_app(app) {
    setCaption(QStringLiteral("Формиране на цвят/избор на шрифт"));
    setClientSize(5535, 4710);
    setBackColor(rgb(128, 128, 128));
    setCentred(true);
    setBorderStyle(BorderStyle::FixedDialog);

    picColor = &place(add<PictureBox>(QStringLiteral("picColor")), 240, 120, 5055, 915);
    picColor->setToolTip(QStringLiteral("Получен изходен цвят"));

    // All nine labels must exist before any is placed, because later steps fetch them by index:
    // 0–2 for the slider letters, 3 for the colour value, 4 for the size caption and 5–8 for the
    // target captions.
    for (int i = 0; i <= 8; ++i) Label_Cv.set(i, add<Label>(QStringLiteral("Label_Cv_%1").arg(i)));
    place(Label_Cv(3), 795, 1150, 4020, 255).setCaption(QStringLiteral("Цвят"));
    Label_Cv(3).setToolTip(QStringLiteral("Показва цифровата стойност на формирания цвят в 16-ична бройна система "));
    // Four shared row tops: the three sliders use the first three, and the four option buttons use
    // all four. For example, option 3 and its caption sit at 3000.
    const double rowTops[4] = {1560, 2040, 2520, 3000};
    const QString rgbLetters[3] = {QStringLiteral("Ч"), QStringLiteral("З"), QStringLiteral("С")};
    const QString rgbWords[3] = {QStringLiteral("Червено"), QStringLiteral("Зелено"), QStringLiteral("Синьо")};
    const QString sliderTips[3] = {QStringLiteral("Промяна на стойн остта на червената съставка "),
                                   QStringLiteral("Промяна на стойн остта на зелената съставка "),
                                   QStringLiteral("Промяна на стойн остта на синята съставка ")};
    const QString valueTips[3] = {QStringLiteral("Цифрова стойност на червения цвят в обхвата [0 - 255] "),
                                  QStringLiteral("Цифрова стойност на зеления цвят в обхвата [0 - 255] "),
                                  QStringLiteral("Цифрова стойност на синия цвят в обхвата [0 - 255] ")};
    const QString valueCaptions[3] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
    const Colour valueColours[3] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)};
    for (int k = 0; k < 3; ++k) {
        place(Label_Cv(k), 120, rowTops[k], 320, 315).setCaption(rgbLetters[k]);
        Slider& s = place(add<Slider>(QStringLiteral("Slider1_%1").arg(k)), 440, rowTops[k], 3000, 315);
        s.setRange(0, 255);
        s.setToolTip(sliderTips[k]);
        // k is captured by value, so slider 2 always calls Slider1_Scroll(2); a capture by
        // reference would read the loop variable after the loop has ended.
        s.onScroll = [this, k] { Slider1_Scroll(k); };
        // The letter label becomes the slider's name label, the same pairing used for the option
        // buttons and the size list below.
        s.setNameLabel(&Label_Cv(k));
        s.setSpokenName(rgbWords[k]);  // a letter alone says little when heard
        Slider1.set(k, s);
        Label& v = place(add<Label>(QStringLiteral("Label_ST_%1").arg(k)), 3440, rowTops[k], 315, 315);
        v.setCaption(valueCaptions[k]);
        v.setToolTip(valueTips[k]);
        v.setForeColor(valueColours[k]);
        Label_ST.set(k, v);
    }
    const QString optionTips[4] = {QStringLiteral(" За настройване цвета на фона на формата "),
                                   QStringLiteral(" За настройване цвета на фона в текстовите полета "),
                                   QStringLiteral(" За настройване цвета на текста в текстовите полета "),
                                   QStringLiteral(" За настройване цвета на фона на бутоните ")};
    const QString targetCaptions[4] = {QStringLiteral("Цвят форма"), QStringLiteral("Фон текст"),
                                       QStringLiteral("Цвят текст"), QStringLiteral("Цвят бутон")};
    for (int t = 0; t < 4; ++t) {
        // Each option button's caption is a separate label (Label_Cv 5–8) placed to its right;
        // that label is then tied to the button as its name label.
        OptionButton& o = place(add<OptionButton>(QStringLiteral("Option1_%1").arg(t), 0), 3860, rowTops[t], 345, 285);
        o.setToolTip(optionTips[t]);
        o.onClick = [this, t] { Option1_Click(t); };
        Option1.set(t, o);
        Label& l = place(Label_Cv(5 + t), 4200, rowTops[t], 1155, 285);
        l.setCaption(targetCaptions[t]);
        // The caption's tooltip for the first two targets drops the leading space with mid(1), so
        // " За настройване…" becomes "За настройване…"; targets 2 and 3 keep the text exactly as
        // the button's tooltip has it.
        l.setToolTip(t < 2 ? optionTips[t].mid(1) : optionTips[t]);
        o.setNameLabel(&l);
    }
    // The first target, the form's background, is selected when the dialog opens.
    Option1(0).setValue(true);

    // The font-name list gets no items here; only the size list is filled in this constructor.
    List_font.set(0, place(add<ListBox>(QStringLiteral("List_font_0")), 600, 2900, 2655, 1200));
    List_font(0).setToolTip(QStringLiteral(" Определя избрания шрифт "));
    List_font(0).onClick = [this] { List_font_Click(0); };
    place(Label_Cv(4), 3860, 3450, 1490, 285).setCaption(QStringLiteral("Размер  шрифт"));
    Label_Cv(4).setToolTip(QStringLiteral("Показва размера на буквите във формирания текст "));
    List_font.set(1, place(add<ListBox>(QStringLiteral("List_font_1")), 3840, 3840, 855, 735));
    // Seven sizes, 8 through 14 inclusive, are stored as text.
    for (int size = 8; size <= 14; ++size) List_font(1).addItem(QString::number(size));
    List_font(1).setToolTip(QStringLiteral(" Определя размера на буквите "));
    List_font(1).setNameLabel(&Label_Cv(4));
    List_font(1).onClick = [this] { List_font_Click(1); };
    // A font only shows in the sample until "Запис": browsing may choose.
    List_font(0).setCursorChooses(true);
    List_font(1).setCursorChooses(true);
    Text_Cv.set(0, place(add<TextBox>(QStringLiteral("Text_Cv_0")), 600, 4200, 2655, 405));
    Text_Cv(0).setText(QStringLiteral("Шрифт"));
    Text_Cv(0).setToolTip(QStringLiteral("Полето илюстрира шрифт, размер на букви, цвят и фон на букви "));

    // The dialog's own captions are small so they fit their boxes.
    for (Control* c : controls())
        if (c != &Text_Cv(0)) c->setFontSize(8);

    // The two menus are added after the font-size loop, so that loop does not reach them.
    mnu_zapis = &addMenu(QStringLiteral("mnu_zapis"), QStringLiteral("Запис"));
    mnu_Otkaz = &addMenu(QStringLiteral("mnu_Otkaz"), QStringLiteral("Отказ"));
    // "Отказ" asks the app to unload the dialog instead of the dialog closing itself.
    mnu_Otkaz->onClick = [this] { m_app.unloadCwiat(); };
    mnu_zapis->onClick = [this] { mnu_zapis_Click(); };
    setClosesOnEscape(true);  // as "Отказ"
}

}  // namespace setor
