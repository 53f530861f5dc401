/*
 * Converts between twips and pixels at one fixed DPI.
 */
#include "qt/Twips.h"

#include <QScreen>
#include <cmath>

namespace setor {

TwipScale TwipScale::forScreen(const QScreen* screen) {
    const double dpi = screen ? screen->logicalDotsPerInch() : 0;
    return TwipScale(dpi > 0 ? dpi : 96.0);
}

// At 96 DPI, 1440 twips give 96 pixels and 15 twips one.
int TwipScale::px(double twips) const { return int(std::lround(twips * m_dpi / 1440.0)); }

QRect TwipScale::rect(double left, double top, double width, double height) const {
    const int l = px(left), t = px(top);
    // At 96 DPI, left 10 and width 10 round to edges 1 and 1, so width 0.
    return QRect(l, t, px(left + width) - l, px(top + height) - t);
}

}  // namespace setor
