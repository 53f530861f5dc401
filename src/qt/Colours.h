#pragma once
// Colours of the model as Qt colours, and the palette roles that carry them.
//
// Roles the front end sets, per widget kind (read them back with
// widget->palette().color(role)):
//   form client surface     background Window
//   TextBox, ListBox        background Base,   text Text
//   Label, OptionButton     background Window, text WindowText
//   PictureBox, Slider      background Window
//   Shape                   fill       Window
// Backgrounds are set in every colour group; text colours in the active and
// inactive groups only, so that a disabled control still greys its text.
#include <QColor>
#include <QPalette>

#include "platform/Controls.h"

class QWidget;

namespace setor {

// The palette colour that stands for a classic system colour index.
QColor systemQColor(int index, const QPalette& palette);
// A model colour: an RGB value, or a system colour read from the palette.
QColor toQColor(Colour c, const QPalette& palette);
// The same, with the application's palette.
QColor toQColor(Colour c);

// Gives a widget a background colour and, when a text role is given, a
// text colour, as the table above sets them.
void setColours(QWidget* w, QPalette::ColorRole backRole, Colour back, QPalette::ColorRole textRole = QPalette::NoRole,
                Colour fore = 0);

// The colours a widget was last given. Setting a palette costs a widget and
// its children a resolve and a repaint, so a sync that changes no colour
// sets none. Forget them (= {}) when the widget is replaced.
struct AppliedColours {
    bool set = false;
    Colour back = 0;
    Colour fore = 0;
    qint64 system = 0;  // the application palette system colours were read from
};

// setColours, unless these colours are the ones last given.
void setColours(AppliedColours& last, QWidget* w, QPalette::ColorRole backRole, Colour back,
                QPalette::ColorRole textRole = QPalette::NoRole, Colour fore = 0);

}  // namespace setor
