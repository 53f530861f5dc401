// Choosing plan points, the point picture and its full-size view, and the
// information menus of the lesson window.
#include <QRegularExpression>

#include "data/Switches.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "lesson/Kelo_Gra.h"
#include "platform/TextNumber.h"

namespace setor {

void Kelo::List_Ur_Click() {
    if (Switch_Value(m_app, 10) < 1) return;
    const ContentStore& store = m_app.store();
    const RowList& plan = m_app.store().Kelo_Dis.Plan_Kelo(0);
    const int n = plan.count() - 1;
    const int k = List_Ur(0).listIndex() + 1;
    if (k < 1) return;
    PointTime[0] = int16_t(k);
    const QString s = List_Ur(0).list(k - 1);
    // The last plan row that ends with the chosen title gives the text.
    int matched = 0;
    for (int j = 0; j <= n; ++j) {
        if (plan.row(j).right(s.size()) == s) {
            Text_U(1).setText(store.Kelo_Dis.Podtochki(j));
            matched = j;
        }
    }
    PictureNumber = floorValue(store.Kelo_Gra.Spi_GR(3).value(matched));
    Show_Point_Picture(PictureNumber);
    Text_U(1).setSpokenName(spokenPointTitle(k, s) +
                            (k <= 50 && PointOtherHour[size_t(k)] ? QStringLiteral(", ") + otherHourNote() : QString()));
    Start_Point_Time(k);
}

// "Точка 3: Обхождане", whether or not the row carries its own number.
QString Kelo::spokenPointTitle(int k, const QString& row) {
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\.\\s*"));
    return QStringLiteral("Точка %1: %2").arg(k).arg(QString(row).remove(number).trimmed());
}

void Kelo::Picture_Ur_Click() {
    if (PictureNumber < 1) return;
    const ContentStore& store = m_app.store();
    const int number = int(PictureNumber);
    const PictureRef source = PictureSource == 1   ? store.Kelo_Gra.Grafika_G(number)
                              : PictureSource == 2 ? store.Kelo_Gra.Grafika_W(number)
                                                   : PictureRef();
    if (!source || !source->hasImage()) return;
    const double w = roundHalfEven(source->width);
    const double h = roundHalfEven(source->height);
    if (Picture_Ur(0).width() > w && Picture_Ur(0).height() > h) return;  // already seen whole
    Kelo_Gra& view = m_app.kelo_Gra();
    PictureBox& area = view.Grafika_G(0);
    area.move(area.left(), area.top(), w, h);
    area.setPicture(source);
    view.setOuterSize(w + 100, h + 100);
    view.show();
    view.bringToFront();
}

void Kelo::Sydyrv_pla_Click(int i) {
    const ContentStore& store = m_app.store();
    Text_U(1).setText(QString());
    Text_U(1).setText(store.Kelo_Dis.Dopyln_M(i));
    Text_U(1).setSpokenName(Sydyrv_pla(i).caption());
    const PictureRef info = store.Kelo_Gra.Grafika_W(3);
    const PictureRef blank = store.blank();
    const bool same = info == blank || ((!info || !info->hasImage()) && (!blank || !blank->hasImage()));
    if (!same) {
        Picture_Ur(0).setPicture(info);
        PictureNumber = 3;
        PictureSource = 2;
    }
}

void Kelo::awtori_Click(int i) {
    if (i < 1 || i > 3) return;
    Text_U(1).setText(m_app.store().Kelo_Par.Reklama_Par(i));
    Text_U(1).setSpokenName(awtori(i).caption());
    if (i == 1) {
        PictureNumber = 2;
        PictureSource = 2;
        Picture_Ur(0).setPicture(m_app.store().Kelo_Gra.Grafika_W(2));
    }
}

// A right click on the window's own surface repeats the information menu;
// the clipboard is emptied once the popup has closed.
void Kelo::Form_MouseDown(int button, double, double) {
    if (button != 2) return;
    popupMenu(*mnu_Sydyrv_plan);
    m_app.services().clipboard->clear();
}

}  // namespace setor
