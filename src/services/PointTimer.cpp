// The writing phase: each chosen point is timed second by second, the
// ribbons show its time and the plan covered, and the clipboard stays empty.
#include "auxiliary/Kelo_Zad.h"
#include "data/Switches.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"

namespace setor {

void Kelo::Timer1_Timer() {
    ++TickCount;
    m_app.services().clipboard->clear();
    if (TickCount % 10 == 0) Point_Tick();
}

void Kelo::Start_Point_Time(int k) {
    if (k < 1 || k > 50) return;
    PointTime[0] = int16_t(k);
    if (PointDone[size_t(k)] == 0) {
        int time = Switch_Value(m_app, 18) == 0 ? Point_Seconds(k) : PointTime[size_t(k)];
        // A point without a time would never be covered and would divide
        // the ribbon by zero: it gets one second.
        if (time < 1) time = 1;
        PointTime[size_t(k)] = int16_t(time);
        StripSeconds = int16_t(time);
        Vertical_Ribbon(Ribbon_Entry - 2);
    }
    if (Switch_Value(m_app, 17) < 1) List_Ur(0).setEnabled(false);
}

void Kelo::Point_Tick() {
    if (PointTime[0] == 0) return;
    const int pos = List_Ur(0).listIndex() + 1;
    if (pos < 0 || pos > 50) return;
    int16_t& left = PointTime[size_t(pos)];
    if (left == 0) {
        End_Point_Time();
        return;
    }
    if (Switch_Value(m_app, 13) >= 1 && left > 0) {
        Shape_Lenta(0).setVisible(true);
        Shape_Lenta(1).setVisible(true);
        mnu_Wyprosi->setEnabled(false);
    }
    --left;
    RibbonGeometry& g = Ribbon_Geometry;
    g.Vertical_Ticks += 1;
    g.Bar1_Top -= g.Vertical_Step;
    g.Bar0_Height -= g.Vertical_Step;
    if (g.Bar0_Height < 1) g.Bar0_Height = 0;
    g.Bar1_Height += g.Vertical_Step;
    Shape_Lenta(0).setHeight(g.Bar0_Height);
    Shape_Lenta(1).move(Shape_Lenta(1).left(), g.Bar1_Top, Shape_Lenta(1).width(), g.Bar1_Height);
    if (left == 0) {
        const bool menuWasOff = !mnu_Wyprosi->enabled();
        PointDone[size_t(pos)] = 1;
        PointDone[0] = uint8_t(PointDone[0] - 1);
        if (PointDone[0] == 0) mnu_Wyprosi->setEnabled(true);
        if (Switch_Value(m_app, 16) == 1) mnu_Wyprosi->setEnabled(true);
        Advance_Plan_Ribbon();
        m_app.results().pointCovered(pos, List_Ur(0).list(pos - 1));
        announce(spokenPointCovered(pos, PointDone[0] == 0, menuWasOff && mnu_Wyprosi->enabled()));
    }
}

// Said once when a point's time runs out: a sighted pupil sees the ribbons
// move and the menu come alive.
QString Kelo::spokenPointCovered(int k, bool planCovered, bool menuReleased) {
    QString said = QStringLiteral("Точка %1 е премината.").arg(k);
    if (planCovered) said += QStringLiteral(" Целият план е преминат.");
    if (menuReleased) said += QStringLiteral(" Менюто „Задачи/Речник“ е достъпно.");
    return said;
}

void Kelo::End_Point_Time() {
    Shape_Lenta(0).setVisible(false);
    Shape_Lenta(1).setVisible(false);
    List_Ur(0).setEnabled(true);
}

void Kelo::Advance_Plan_Ribbon() {
    if (Switch_Value(m_app, 19) < 1) {
        Shape_Lenta(2).setVisible(false);
        Shape_Lenta(3).setVisible(false);
        return;
    }
    Shape_Lenta(2).setVisible(true);
    Shape_Lenta(3).setVisible(true);
    Label_U(1).setToolTip(QStringLiteral(
        " Лявата (зелената) част представя какъв материал от плана е преминат, а дясната (червената) оставащият "));
    RibbonGeometry& g = Ribbon_Geometry;
    if (g.Horizontal_Ticks > PointCount - 1) return;
    g.Horizontal_Ticks += 1;
    g.Bar2_Left += g.Horizontal_Step;
    g.Bar2_Width -= g.Horizontal_Step;
    if (g.Bar2_Width < 10) {
        g.Bar2_Width = 0;
        Shape_Lenta(2).setVisible(false);
    }
    g.Bar3_Width += g.Horizontal_Step;
    Shape_Lenta(2).move(g.Bar2_Left, Shape_Lenta(2).top(), g.Bar2_Width, Shape_Lenta(2).height());
    Shape_Lenta(3).setWidth(g.Bar3_Width);
}

// The current text, large and read-only, for copying by hand.
void Kelo::mnu_Fokus_Click() {
    Text_U(2).setText(Text_U(1).text());
    Kelo_Zad& view = m_app.kelo_Zad();
    // No longer the answer's view, if it was.
    view.Edits_Answer = false;
    view.Show_Answer_Parts();
    view.Obsho_Pole->setLocked(true);
    view.Obsho_Pole->setText(Text_U(2).text());
    view.List_font->setListIndex(int(List_Ur(1).value(5)));
    view.show();
    view.bringToFront();
}

}  // namespace setor
