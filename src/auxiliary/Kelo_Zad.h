#pragma once
// The problem text window: one text, large, at a size the pupil picks.
#include "platform/Form.h"

namespace setor {

class App;

class Kelo_Zad : public Form {
public:
    explicit Kelo_Zad(App& app);

    ListBox* List_font = nullptr;
    TextBox* Obsho_Pole = nullptr;

    void Fit_Text_Field();
    void List_font_Click();
    void closeBox() override;

protected:
    void Form_Load() override;
    void Form_Resize() override { Fit_Text_Field(); }

private:
    App& m_app;
};

}  // namespace setor
