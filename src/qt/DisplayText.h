#pragma once
// The model's texts as Qt's widgets show them, and back.
#include <QString>

namespace setor {

// Line breaks are CR LF in the model and LF in Qt's text widgets.
QString toDisplayText(const QString& s);
QString toModelText(const QString& s);

// A caption is shown as written: "&" is a character, never a mnemonic mark.
QString shownCaption(const QString& caption);

}  // namespace setor
