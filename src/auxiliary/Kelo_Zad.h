#pragma once
// The problem text window: one text, large, at a size the pupil picks. On
// the answer box it is the big editor: the problem's condition above, the
// answer itself (the problems window's box and this field are two views of
// one text) and the results pane below.
#include "platform/Form.h"

namespace setor {

class App;

class Kelo_Zad : public Form {
public:
    explicit Kelo_Zad(App& app);

    ListBox* List_font = nullptr;
    TextBox* Obsho_Pole = nullptr;
    TextBox* Uslowie_Pole = nullptr;   // the condition, read-only, over the answer
    ListBox* List_Proverka = nullptr;  // the results pane under the answer
    bool Edits_Answer = false;

    void Fit_Text_Field();
    void List_font_Click();
    void Obsho_Pole_Change();
    void List_Proverka_Click();
    // Shows or hides the condition and the results pane, as Edits_Answer says.
    void Show_Answer_Parts();
    // The field's own tooltip, when it is not the answer's.
    static QString Field_Tip();
    static QString Field_Description();
    void closeBox() override;

protected:
    void Form_Load() override;
    void Form_Resize() override { Fit_Text_Field(); }

private:
    App& m_app;
};

}  // namespace setor
