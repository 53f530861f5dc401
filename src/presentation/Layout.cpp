/*
 * Keeps controls of the lesson window and the problems window proportional to the lesson window's
 * client area. Capture_Layout stores, for each of 22 controls, the client width or height divided
 * by its left, top, width and height. Form_Resize later divides the new client size by those
 * ratios, but only after the capture has set layoutCaptured. The ribbon methods derive bar
 * positions and a whole-number tick step from the entries of the four Shape_Lenta controls.
 */
#include "presentation/Layout.h"

#include <vector>

#include "data/Switches.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"

namespace setor {

namespace {
// The laid-out controls of both windows, in the order of their entries.
std::vector<Control*> layoutOrder(Kelo& k, Kelo_n& n) {
    // Exactly 22 pointers, matching LayoutEntriesUsed; Shape_Lenta(0) to (3) fall at positions 17
    // to 20, which the ribbon code depends on.
    return {&k.Text_U(0),      &k.Text_U(1),      &n.Text_Un(0),         &n.Text_Un(1),      &n.Text_Un(2),
            &n.Text_Un(3),     &n.Text_Un(4),     &k.Label_U(0),         &k.Label_U(1),      &k.Label_U(2),
            &k.Label_U(3),     &n.Chasownik_Label(0), &k.Picture_Ur(0),  &n.Picture_Un(0),   &k.List_Ur(0),
            &n.List_Un(0),     &n.List_Un(1),     &k.Shape_Lenta(0),     &k.Shape_Lenta(1),  &k.Shape_Lenta(2),
            &k.Shape_Lenta(3),  n.List_Proverka};
}

// Whole number nearest to a single-precision length, divided with the
// fraction dropped. A count below 1 would divide by zero: the whole length
// is then one step.
float wholeStep(float length, int count) {
    // Rounding is half to even and the division is integral; for example, 123.5 rounds to 124, and
    // a count of 10 gives a step of 12.
    const long long whole = (long long)roundHalfEven(length);
    return float(count >= 1 ? whole / count : whole);
}
}  // namespace

void Kelo::Capture_Layout() {
    Kelo_n& n = m_app.kelo_n();
    const auto order = layoutOrder(*this, n);
    int counter = 0;
    for (Control* c : order) {
        const double W = clientWidth(), H = clientHeight();
        LayoutEntry& e = Layout_Ratios[counter];
        // The ratios are client size over position, not the reverse. For example, W = 12000 and
        // left = 3000 store 4, and a later W of 9000 moves the left edge to 2250.
        e.c = {toSingle(W / c->left()), toSingle(H / c->top()), toSingle(W / c->width()), toSingle(H / c->height())};
        ++counter;
    }
    // Entry 17 feeds the vertical ribbon from Shape_Lenta(0) and (1); entry 19 feeds the
    // horizontal ribbon from Shape_Lenta(2) and (3).
    Ribbon_Entry = 17;
    Vertical_Ribbon(Ribbon_Entry);
    Horizontal_Ribbon(Ribbon_Entry + 2);
    layoutCaptured = true;
}

void Kelo::Form_Resize() {
    // Before the capture the table holds no ratios, so resizing does nothing.
    if (!layoutCaptured) return;
    const auto order = layoutOrder(*this, m_app.kelo_n());
    for (int i = 0; i < LayoutEntriesUsed; ++i) {
        const float W = float(clientWidth()), H = float(clientHeight());
        const LayoutEntry& e = Layout_Ratios[i];
        // The order of the move arguments matches the stored ratios: left, top, width, height.
        order[i]->move(W / e.c[0], H / e.c[1], W / e.c[2], H / e.c[3]);
    }
}

void Kelo::Vertical_Ribbon(int e) {
    const float H = float(clientHeight());
    Ribbon_Geometry.Bar1_Top = H / Layout_Ratios[e + 1].c[1];
    Ribbon_Geometry.Bar0_Height = H / Layout_Ratios[e].c[3];
    Ribbon_Geometry.Bar1_Height = H / Layout_Ratios[e + 1].c[3];
    // Both ribbons restart their tick count whenever their geometry is recomputed.
    Ribbon_Geometry.Vertical_Ticks = 0;
    Ribbon_Geometry.Vertical_Step = wholeStep(Ribbon_Geometry.Bar0_Height, StripSeconds);
}

void Kelo::Prepare_Ribbons() {
    // Switch 13 only ever raises StripSeconds to 10; otherwise the earlier value is kept.
    if (Switch_Value(m_app, 13) > 0) StripSeconds = 10;
    Vertical_Ribbon(Ribbon_Entry);
    // This increment persists, so after one call following the capture Ribbon_Entry is left at 19
    // rather than 17.
    Ribbon_Entry += 2;
    Horizontal_Ribbon(Ribbon_Entry);
}

void Kelo::Horizontal_Ribbon(int f) {
    const float W = float(clientWidth());
    Ribbon_Geometry.Bar2_Left = W / Layout_Ratios[f].c[0];
    Ribbon_Geometry.Bar2_Width = W / Layout_Ratios[f].c[2];
    Ribbon_Geometry.Bar3_Width = W / Layout_Ratios[f + 1].c[2];
    Ribbon_Geometry.Horizontal_Ticks = 0;
    Ribbon_Geometry.Horizontal_Step = wholeStep(Ribbon_Geometry.Bar2_Width, PointCount);
}

}  // namespace setor
