#pragma once
// The Qt Widgets front end: shows every form and control of the model as a
// real widget, keeps it in step, and turns the user's actions into the
// model's events. Attach it with app.setObserver(&frontEnd).
//
// It ties together the parts that do the work: WidgetBuilder builds a
// form's widgets, FormSync and ControlSync keep them in step, EventDelivery
// runs the model's events, TimerViews drives the timers, FocusKeeper keeps
// the keyboard on a control and Announcer tells a screen reader what the
// lesson did over time.
#include <QObject>
#include <QPointer>
#include <vector>

#include "platform/Application.h"
#include "qt/Announcer.h"
#include "qt/ControlSync.h"
#include "qt/EventDelivery.h"
#include "qt/FocusKeeper.h"
#include "qt/FormSync.h"
#include "qt/FrontEndViews.h"
#include "qt/Twips.h"
#include "qt/WidgetBuilder.h"

class QAction;
class QTimer;
class QWidget;

namespace setor {

class QtFrontEnd : public QObject, public FormObserver {
    Q_OBJECT
public:
    explicit QtFrontEnd(Application& app, QObject* parent = nullptr);
    ~QtFrontEnd() override;

    void formCreated(Form& form) override;
    void formUnloaded(Form& form) override;
    void formChanged(Form& form) override;
    void controlChanged(Control& control) override;
    void bringToFront(Form& form) override;
    void popupMenu(Form& form, Menu& menu) override;
    void announce(Form& form, const QString& text) override;
    void endProgram() override;

    // The widgets that show the model, or null. Menus and timers have no widget.
    QWidget* window(const Form& form) const;
    QWidget* clientArea(const Form& form) const;
    QWidget* widget(const Control& control) const;
    QAction* action(const Menu& menu) const;
    QTimer* timer(const Timer& timer) const;

    const TwipScale& scale() const { return m_scale; }

private:
    // The form's view, built first if it was waiting to be.
    FormView* built(const Form* form) const;
    static bool needsWidgets(const Form& form);
    void build(Form& form);

    Application& m_app;
    TwipScale m_scale;
    ViewRegistry m_views;
    FocusKeeper m_focus;
    Announcer m_announcer;
    EventDelivery m_events;
    FormSync m_formSync;
    ControlSync m_controlSync;
    WidgetBuilder m_builder;
    std::vector<QPointer<QWidget>> m_dying;
};

}  // namespace setor
