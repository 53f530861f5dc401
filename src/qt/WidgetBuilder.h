#pragma once
// Builds a form's window and a widget, menu action or timer for each of
// its controls, and connects what the user does to them to the model's
// events.
#include "qt/FrontEndViews.h"

namespace setor {

class ControlSync;
class EventDelivery;
class FocusKeeper;
class FormSync;
class TwipScale;

class WidgetBuilder {
public:
    WidgetBuilder(ViewRegistry& views, EventDelivery& events, ControlSync& controls, FormSync& forms,
                  FocusKeeper& focus, const TwipScale& scale)
        : m_views(views), m_events(events), m_controls(controls), m_forms(forms), m_focus(focus), m_scale(scale) {}

    // The form's window with everything the form has so far, registered and synced.
    void build(Form& form);
    // Views for the controls added to the form since it was built.
    void addNewControls(FormView& fv);
    // The control's widget: its first, or a new one in place of the old.
    void buildWidgetOf(ControlView& v);

private:
    void createControl(FormView& fv, Control& c);
    void keyboardChoice(const Control* list, int row);
    QWidget* buildWidget(ControlView& v, QWidget* parent);
    void buildMenu(FormView& fv, ControlView& v);
    QMenu* submenuOf(FormView& fv, ControlView& v);
    void stackControls(FormView& fv);

    ViewRegistry& m_views;
    EventDelivery& m_events;
    ControlSync& m_controls;
    FormSync& m_forms;
    FocusKeeper& m_focus;
    const TwipScale& m_scale;
};

}  // namespace setor
