#pragma once
// A timer of the model runs as a QTimer that delivers its ticks.
#include "qt/FrontEndViews.h"

class QObject;

namespace setor {

class Application;
class EventDelivery;

// The QTimer of a timer control, owned by its form's window.
void buildTimer(ControlView& v, QObject* owner, EventDelivery& events);
// Runs while the model's timer is enabled with an interval, and never after the program ended.
void syncTimer(ControlView& v, const Application& app);

}  // namespace setor
