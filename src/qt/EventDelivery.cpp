#include "qt/EventDelivery.h"

#include <algorithm>

#include "platform/Application.h"

namespace setor {

EventDelivery::EventDelivery(Application& app, const ViewRegistry& views, std::function<void(ControlView&)> resync,
                             std::function<void()> settled)
    : m_app(app), m_views(views), m_resync(std::move(resync)), m_settled(std::move(settled)) {}

bool EventDelivery::busy(const Control* c) const {
    return std::find(m_busy.begin(), m_busy.end(), c) != m_busy.end();
}

void EventDelivery::later(std::function<void()> fn) { QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection); }

void EventDelivery::toControl(const Control* target, const std::function<void(Control&)>& fn, bool queueResync) {
    ControlView* v = m_views.control(target);
    if (!v || m_app.ended()) return;
    {
        struct Running {
            EventDelivery& d;
            ~Running() {
                d.m_busy.pop_back();
                --d.m_depth;
            }
        } running{*this};
        ++m_depth;
        m_busy.push_back(target);
        fn(*v->control);
    }
    const auto resync = [this, target] {
        if (busy(target)) return;  // an outer handler of it still runs and re-syncs it then
        if (ControlView* after = m_views.control(target)) m_resync(*after);
    };
    if (queueResync) later(resync);
    else resync();
    afterEvent();
}

void EventDelivery::toForm(const Form* target, const std::function<void(Form&)>& fn) {
    FormView* fv = m_views.form(target);
    if (!fv || m_app.ended()) return;
    {
        struct Running {
            EventDelivery& d;
            ~Running() { --d.m_depth; }
        } running{*this};
        ++m_depth;
        fn(*fv->form);
    }
    afterEvent();
}

void EventDelivery::clickMenu(const Menu* menu) {
    toControl(menu, [](Control& c) { static_cast<Menu&>(c).click(); });
}

void EventDelivery::afterEvent() {
    if (m_depth > 0) return;
    m_settled();
    // Nothing is queued for an event that unloaded nothing: the timers' ticks
    // would otherwise wake the event loop twice each.
    if (m_purgeQueued || !m_app.hasUnloaded()) return;
    m_purgeQueued = true;
    // Unloaded forms are freed between events, never under a running handler.
    later([this] {
        m_purgeQueued = false;
        if (m_depth == 0) m_app.purgeUnloaded();
    });
}

}  // namespace setor
