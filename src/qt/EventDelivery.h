#pragma once
// Runs the model's events for what the user did to a widget: only for
// controls and forms the front end still shows, never after the program
// ended, and unloaded forms are freed only between events.
#include <QObject>
#include <functional>
#include <vector>

#include "qt/FrontEndViews.h"

namespace setor {

class Application;

class EventDelivery : public QObject {
public:
    // resync brings a control's widget in step with the model; settled runs
    // after each outermost event.
    EventDelivery(Application& app, const ViewRegistry& views, std::function<void(ControlView&)> resync,
                  std::function<void()> settled);

    // Runs fn on the control. The control is not re-synced while its own
    // handler runs; afterwards it is, at once or (for widgets still inside
    // their own signal) queued.
    void toControl(const Control* target, const std::function<void(Control&)>& fn, bool queueResync = false);
    void toForm(const Form* target, const std::function<void(Form&)>& fn);
    // A menu's click, as the user's choice of it.
    void clickMenu(const Menu* menu);
    // Runs fn from the event loop once the current event is done.
    void later(std::function<void()> fn);
    // Whether a handler of this control is running.
    bool busy(const Control* c) const;

private:
    void afterEvent();

    Application& m_app;
    const ViewRegistry& m_views;
    std::function<void(ControlView&)> m_resync;
    std::function<void()> m_settled;
    std::vector<const Control*> m_busy;
    int m_depth = 0;
    bool m_purgeQueued = false;
};

}  // namespace setor
