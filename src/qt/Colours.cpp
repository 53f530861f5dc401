/*
 * Turns model colours into Qt colours and writes them into widget palettes. toQColor either uses
 * the low byte of a system colour as an index into systemQColor's table of palette roles, or
 * unpacks a plain RGB value. setColours takes system colours from the application palette but
 * edits the widget's own palette. The AppliedColours overload skips that work while the colours
 * and the application palette stay the same.
 */
#include "qt/Colours.h"

#include <QGuiApplication>
#include <QWidget>

namespace setor {

// Indexes 0 to 24 each map to one role, some in a fixed colour group; any other index falls back
// to Window.
QColor systemQColor(int index, const QPalette& p) {
    // Classic system colour indexes and the nearest role of a Qt palette.
    switch (index) {
    case 0: return p.color(QPalette::Mid);                                  // scroll bars
    case 1: return p.color(QPalette::Window);                               // desktop
    case 2: return p.color(QPalette::Active, QPalette::Highlight);          // active caption
    case 3: return p.color(QPalette::Inactive, QPalette::Mid);              // inactive caption
    case 4: return p.color(QPalette::Window);                               // menu
    case 5: return p.color(QPalette::Base);                                 // window
    case 6: return p.color(QPalette::Shadow);                               // window frame
    case 7: return p.color(QPalette::WindowText);                           // menu text
    case 8: return p.color(QPalette::Text);                                 // window text
    case 9: return p.color(QPalette::Active, QPalette::HighlightedText);    // caption text
    case 10: return p.color(QPalette::Window);                              // active border
    case 11: return p.color(QPalette::Window);                              // inactive border
    case 12: return p.color(QPalette::Dark);                                // application workspace
    case 13: return p.color(QPalette::Highlight);                           // highlight
    case 14: return p.color(QPalette::HighlightedText);                     // highlighted text
    case 15: return p.color(QPalette::Button);                              // button face
    case 16: return p.color(QPalette::Dark);                                // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);            // grey text
    case 18: return p.color(QPalette::ButtonText);                          // button text
    case 19: return p.color(QPalette::Inactive, QPalette::HighlightedText); // inactive caption text
    case 20: return p.color(QPalette::Light);                               // 3D highlight
    case 21: return p.color(QPalette::Shadow);                              // 3D dark shadow
    case 22: return p.color(QPalette::Midlight);                            // 3D light
    case 23: return p.color(QPalette::ToolTipText);                         // tooltip text
    case 24: return p.color(QPalette::ToolTipBase);                         // tooltip background
    default: return p.color(QPalette::Window);
    }
}

QColor toQColor(Colour c, const QPalette& palette) {
    // Only the low byte is the index: a system colour whose low byte is 8 comes out as the
    // palette's Text colour.
    if (isSystemColour(c)) return systemQColor(int(uint32_t(c) & 0xFFu), palette);
    const auto v = uint32_t(c);
    // Red is the lowest byte, then green, then blue, and the top byte is dropped: 0x0000FF gives
    // red 255, green 0, blue 0.
    return QColor(int(v & 0xFFu), int((v >> 8) & 0xFFu), int((v >> 16) & 0xFFu));
}

QColor toQColor(Colour c) { return toQColor(c, QGuiApplication::palette()); }

void setColours(QWidget* w, QPalette::ColorRole backRole, Colour back, QPalette::ColorRole textRole, Colour fore) {
    // System colours are read from the application palette, not the widget's, so a colour set on
    // this widget earlier is never read back as a system colour.
    const QPalette system = QGuiApplication::palette();
    QPalette p = w->palette();
    // With no group given, the background is set in every colour group.
    p.setColor(backRole, toQColor(back, system));
    if (textRole != QPalette::NoRole) {
        const QColor text = toQColor(fore, system);
        p.setColor(QPalette::Active, textRole, text);
        p.setColor(QPalette::Inactive, textRole, text);
    }
    w->setPalette(p);
}

void setColours(AppliedColours& last, QWidget* w, QPalette::ColorRole backRole, Colour back,
                QPalette::ColorRole textRole, Colour fore) {
    // The cache key changes when the application palette changes, so a new theme applies system
    // colours again even though the model's colours are unchanged.
    const qint64 system = QGuiApplication::palette().cacheKey();
    if (last.set && last.back == back && last.fore == fore && last.system == system) return;
    setColours(w, backRole, back, textRole, fore);
    last = {true, back, fore, system};
}

}  // namespace setor
