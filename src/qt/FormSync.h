#pragma once
// Keeps a form's window in step with the model: frame, caption, colour,
// client size, menu bar and visibility; and tells the model the size the
// user gave the window.
#include "qt/FrontEndViews.h"

namespace setor {

class EventDelivery;
class TwipScale;

class FormSync {
public:
    FormSync(const TwipScale& scale, EventDelivery& events) : m_scale(scale), m_events(events) {}

    // Only when the form changed since the last sync, unless forced.
    void sync(FormView& fv, bool force);
    // The menu bar takes room only while one of its menus is visible.
    void syncMenuBar(FormView& fv);
    void windowResized(FormView& fv);

private:
    void syncBorder(FormView& fv);
    void syncSize(FormView& fv);
    void syncVisibility(FormView& fv);
    void fixSize(FormView& fv);
    int menuBarHeight(FormView& fv, int width) const;
    void layoutForm(FormView& fv);

    const TwipScale& m_scale;
    EventDelivery& m_events;
};

}  // namespace setor
