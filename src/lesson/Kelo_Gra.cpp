#include "lesson/Kelo_Gra.h"

#include "lesson/App.h"

namespace setor {

Kelo_Gra::Kelo_Gra(App& app) : Form(app, QStringLiteral("Kelo_Gra")) {
    setCaption(QStringLiteral("Пълен размер на графиката"));
    setBorderStyle(BorderStyle::FixedToolWindow);
    setClientSize(3000, 3000);
    Grafika_G.set(0, place(add<PictureBox>(QStringLiteral("Grafika_G_0")), 20, 20, 100, 100));
    Grafika_G(0).setSpokenName(QStringLiteral("Графика в пълен размер"));
    // The window is only its picture: the picture takes the keyboard, so a
    // screen reader says what it shows, and Escape closes it.
    Grafika_G(0).setTabStop(true);
    Grafika_G(0).setSpokenDescription(QStringLiteral("Escape затваря прозореца."));
    setClosesOnEscape(true);
}

}  // namespace setor
