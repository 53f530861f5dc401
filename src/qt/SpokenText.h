#pragma once
// What a screen reader says of a control: its name and its description.
#include <QString>

namespace setor {

class Control;

// The spoken name its form gives it; else its caption, the caption of the
// label that names it, its tooltip. A picture adds what it shows. A shape
// is decoration and has none.
QString spokenNameOf(const Control& c);
// Its spoken description, else its tooltip; empty when that would only
// repeat the name.
QString spokenDescriptionOf(const Control& c, const QString& name);

}  // namespace setor
