// The colour and font dialog edits the appearance record; "Запис" applies
// the record to the lesson window, the problems window and the problem text
// window.
#include "auxiliary/Kelo_Zad.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "presentation/Cwiat.h"
#include "problems/Kelo_n.h"

namespace setor {

namespace {
// Kelo::Read_Appearance copies the lesson window's current font and colours into the record before
// the dialog opens. Cwiat's Form_Load reads that record and splits each colour into its
// components. The option buttons then pick one of four targets, the sliders edit that target's
// colour in the record, and "Запис" paints every window from the record. The record keeps the font
// name in entry 1 and the size in entry 2. Target t keeps its colour in entry 4t+3 and its red,
// green and blue in 4t+4 to 4t+6.
QString colourText(Colour c) { return QString::number(c); }
}  // namespace

// open is read before cwiat() loads the dialog, so only a dialog that was already showing is
// brought to front. Read_Appearance runs first, so Form_Load finds the record current.
void Kelo::mnu_Cwqt_Click() {
    const bool open = m_app.hasCwiat();
    Read_Appearance();
    Cwiat& dialog = m_app.cwiat();  // loads the dialog unless it is open
    dialog.show();
    if (open) dialog.bringToFront();
}

// Targets by entry: 3 the form, 7 the field background, 11 the text colour, 15 the buttons. Their
// component entries are filled later by Opredeli_cwqt.
void Kelo::Read_Appearance() {
    ListBox& record = m_app.kelo_n().List_Un(2);
    record.setList(1, Text_U(0).fontName());
    record.setList(2, decimalText(Text_U(0).fontSize()));
    record.setList(3, colourText(backColor()));
    record.setList(11, colourText(Text_U(0).foreColor()));
    record.setList(7, colourText(Text_U(0).backColor()));
    record.setList(15, colourText(Label_U(3).backColor()));
}

ListBox& Cwiat::record() const { return m_app.kelo_n().List_Un(2); }

// Red is the low byte: 0x00FF8040 gives red 64, green 128, blue 255.
void Cwiat::cwetowe_RGB(int32_t colour, int& red, int& green, int& blue) {
    const uint32_t c = uint32_t(colour);
    red = int(c & 0xFF);
    green = int((c >> 8) & 0xFF);
    blue = int((c >> 16) & 0xFF);
}

// The inverse of cwetowe_RGB: red 64, green 128, blue 255 give 64 + 32768 + 16711680 = 16744512,
// which is 0xFF8040.
int32_t Cwiat::sliderColour() const {
    return Slider1(0).value() + 256 * Slider1(1).value() + 65536 * Slider1(2).value();
}

// fontName is set before Fill_Font_List, which selects by it. The sliders start from entries 4 to
// 6, the form colour's components that Opredeli_cwqt has just written.
void Cwiat::Form_Load() {
    fontName = record().list(1);
    Fill_Font_List();
    for (int i = 0; i < List_font(0).listCount(); ++i)
        if (List_font(0).list(i) == record().list(1)) List_font(0).setListIndex(i);
    Text_Cv(0).setFontSize(record().value(2));
    for (int i = 0; i < List_font(1).listCount(); ++i)
        if (List_font(1).list(i) == record().list(2)) List_font(1).setListIndex(i);
    Opredeli_cwqt();
    for (int k = 0; k < 3; ++k) Slider1(k).setValue(int(record().value(4 + k)));
}

void Cwiat::Fill_Font_List() {
    List_font(0).clear();
    for (const QString& name : m_app.services().fonts->screenFonts()) List_font(0).addItem(name);
    for (int i = 0; i < List_font(0).listCount(); ++i)
        if (List_font(0).list(i) == fontName) List_font(0).setListIndex(i);
}

// Each colour entry is split and its components are stored back, so every target's sliders can be
// set from the record alone.
void Cwiat::Opredeli_cwqt() {
    ListBox& r = record();
    const Colour c3 = Colour(r.value(3)), c7 = Colour(r.value(7)), c11 = Colour(r.value(11)), c15 = Colour(r.value(15));
    picColor->setBackColor(c3);
    Option1(0).setBackColor(c3);
    Text_Cv(0).setBackColor(c7);
    Option1(1).setBackColor(c7);
    Text_Cv(0).setForeColor(c11);
    Option1(2).setBackColor(c11);
    Option1(3).setBackColor(c15);
    for (int t = 0; t < 4; ++t) {
        int red, green, blue;
        cwetowe_RGB(Colour(r.value(4 * t + 3)), red, green, blue);
        r.setList(4 * t + 4, QString::number(red));
        r.setList(4 * t + 5, QString::number(green));
        r.setList(4 * t + 6, QString::number(blue));
    }
}

// The sliders take the target's stored components, and the preview shows the colour rebuilt from
// them.
void Cwiat::Option1_Click(int t) {
    currentTarget = uint8_t(t);
    for (int k = 0; k < 3; ++k) Slider1(k).setValue(int(record().value(4 * t + 4 + k)));
    currentColour = sliderColour();
    Otdelni_Update();
}

// The component and the whole colour are written together, so the colour entry and its three parts
// stay in agreement.
void Cwiat::Slider1_Scroll(int k) {
    const int t = currentTarget;
    record().setList(4 * t + 4 + k, QString::number(Slider1(k).value()));
    currentColour = sliderColour();
    record().setList(4 * t + 3, colourText(currentColour));
    Otdelni_Update();
}

// For 16744512 the caption ends in " 16744512 /HFF8040".
void Cwiat::Otdelni_Update() {
    for (int k = 0; k < 3; ++k) Label_ST(k).setCaption(formatHash0(Slider1(k).value()));
    switch (currentTarget) {
    case 0:
        setBackColor(currentColour);
        Option1(0).setBackColor(currentColour);
        break;
    case 1:
        Text_Cv(0).setBackColor(currentColour);
        Option1(1).setBackColor(currentColour);
        break;
    case 2:
        Text_Cv(0).setForeColor(currentColour);
        Option1(2).setBackColor(currentColour);
        break;
    default:
        Option1(3).setBackColor(currentColour);
        break;
    }
    picColor->setBackColor(currentColour);
    Label_Cv(3).setCaption(QStringLiteral("Цвят в 10/16-тичен код =") + decimalWithSign(currentColour) +
                           QStringLiteral(" /H") + hexUpper(currentColour));
}

// The size entry holds the rounded size as text: a choice of "10.5" sets 10.5 on the sample but
// stores "10".
void Cwiat::List_font_Click(int index) {
    const ListBox& list = List_font(index);
    const QString chosen = list.list(list.listIndex());
    if (index == 0) {
        Text_Cv(0).setFontName(chosen);
        record().setList(1, chosen);
    } else {
        Text_Cv(0).setFontSize(numericValue(chosen));
        record().setList(2, decimalText(roundHalfEven(Text_Cv(0).fontSize())));
    }
}

// Entry 1 is taken again from the sample's font before the font is applied. The dialog is unloaded
// last, after every window has been painted.
void Cwiat::mnu_zapis_Click() {
    Kelo& k = m_app.kelo();
    Kelo_n& n = m_app.kelo_n();
    Kelo_Zad& z = m_app.kelo_Zad();
    ListBox& r = record();
    const Colour form = Colour(r.value(3)), button = Colour(r.value(15)), field = Colour(r.value(7)),
                 text = Colour(r.value(11));
    k.setBackColor(form);
    n.setBackColor(form);
    z.setBackColor(form);
    for (Control* c : std::initializer_list<Control*>{&k.Label_U(1), &k.Label_U(2), &k.Picture_Ur(0), &n.Picture_Un(0)})
        c->setBackColor(form);
    k.Label_U(0).setBackColor(button);
    k.Label_U(3).setBackColor(button);
    // The big editor's condition and results pane look like its field.
    std::vector<Control*> coloured = {&k.Text_U(0), &k.Text_U(1), &k.List_Ur(0), z.Obsho_Pole, z.Uslowie_Pole,
                                      z.List_Proverka};
    std::vector<Control*> fonted = {&k.Text_U(0), &k.Text_U(1), &k.List_Ur(0)};
    for (int i = 0; i <= 4; ++i) {
        coloured.push_back(&n.Text_Un(i));
        fonted.push_back(&n.Text_Un(i));
    }
    for (Control* c : coloured) c->setBackColor(field);
    for (Control* c : coloured) c->setForeColor(text);
    r.setList(1, Text_Cv(0).fontName());
    for (Control* c : fonted) c->setFontName(r.list(1));
    for (Control* c : fonted) c->setFontSize(r.value(2));
    m_app.unloadCwiat();
}

// Closing unloads without painting any window. Slider and list edits stay in the record.
void Cwiat::closeBox() { m_app.unloadCwiat(); }

}  // namespace setor
