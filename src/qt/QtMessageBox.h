#pragma once
// Message boxes as real QMessageBox dialogs, modal to the whole program.
#include "platform/Services.h"

namespace setor {

class QtMessageBox : public MessageBoxService {
public:
    // style: buttons (style & 7) + icon (style & 0x70) + default button (style & 0x300).
    // The box's objectName is "Greska_Otgowor".
    int show(const QString& text, const QString& title, int style) override;
};

}  // namespace setor
