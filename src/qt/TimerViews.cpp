/*
 * Bridges a model timer to a QTimer: buildTimer sends each timeout to the model's tick through
 * EventDelivery, and syncTimer starts, restarts or stops it to match the model.
 */
#include "qt/TimerViews.h"

#include <QTimer>

#include "platform/Application.h"
#include "qt/EventDelivery.h"

namespace setor {

void buildTimer(ControlView& v, QObject* owner, EventDelivery& events) {
    v.timer = new QTimer(owner);
    v.timer->setObjectName(v.control->name());
    const Control* key = v.control;
    QObject::connect(v.timer, &QTimer::timeout, v.timer, [&events, key] {
        events.toControl(key, [](Control& t) { static_cast<Timer&>(t).tick(); });
    });
}

void syncTimer(ControlView& v, const Application& app) {
    const Timer& t = static_cast<const Timer&>(*v.control);
    if (!t.enabled() || t.interval() <= 0 || app.ended()) {
        v.timer->stop();
    } else if (!v.timer->isActive() || v.timer->interval() != t.interval()) {
        v.timer->start(t.interval());
    }
}

}  // namespace setor
