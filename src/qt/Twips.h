#pragma once
// Twips (1440 to the inch) and pixels through the screen's logical DPI.
#include <QRect>

class QScreen;

namespace setor {

class TwipScale {
public:
    explicit TwipScale(double dpi) : m_dpi(dpi) {}
    // The primary screen's logical DPI (96 when there is no screen).
    static TwipScale forScreen(const QScreen* screen);

    double dpi() const { return m_dpi; }
    // Nearest whole pixel.
    int px(double twips) const;
    // Exact: the model keeps twips as numbers.
    double twips(int px) const { return px * 1440.0 / m_dpi; }
    // Edges rounded one by one, so that controls that touch in twips touch on screen.
    QRect rect(double left, double top, double width, double height) const;

private:
    double m_dpi;
};

}  // namespace setor
