/*
 * Declares the colour and font dialog, a Form whose controls are public arrays indexed as the
 * constructor builds them, with the colour state and the handlers the constructor wires up.
 */
#pragma once
// The colour and font dialog.
#include <cstdint>

#include "platform/Form.h"
#include "platform/Group.h"

namespace setor {

// Only a reference to App is held, so a forward declaration is enough here.
class App;

class Cwiat : public Form {
public:
    explicit Cwiat(App& app);

    PictureBox* picColor = nullptr;
    // The constructor uses 0–2 as the slider letters, 3 for the colour value, 4 for the size
    // caption and 5–8 for the target captions.
    ControlArray<Label> Label_Cv;     // 0..8
    ControlArray<Slider> Slider1;     // 0..2
    ControlArray<Label> Label_ST;     // 0..2
    // The constructor gives these, in order, the form background, the text boxes' background, the
    // text colour and the button background.
    ControlArray<OptionButton> Option1;  // 0..3
    ControlArray<ListBox> List_font;  // 0 names, 1 sizes
    ControlArray<TextBox> Text_Cv;    // 0 sample
    Menu* mnu_zapis = nullptr;
    Menu* mnu_Otkaz = nullptr;

    uint8_t currentTarget = 0;
    int32_t currentColour = 0;
    QString fontName;  // the dialog's own font

    void closeBox() override;

    static void cwetowe_RGB(int32_t colour, int& red, int& green, int& blue);
    void Opredeli_cwqt();
    void Otdelni_Update();
    void Fill_Font_List();
    void Option1_Click(int t);
    void Slider1_Scroll(int k);
    void List_font_Click(int index);
    void mnu_zapis_Click();

protected:
    void Form_Load() override;

private:
    ListBox& record() const;
    int32_t sliderColour() const;
    // The reference is kept so that handlers such as "Отказ" can reach the app after the
    // constructor returns.
    App& m_app;
};

}  // namespace setor
