#pragma once
// A submenu of the model shown as a popup at the mouse.
#include "qt/FrontEndViews.h"

namespace setor {

class EventDelivery;

// Modal: a chosen item runs its click from inside, before this returns.
void showPopupMenu(QWidget* parent, Menu& menu, const ViewRegistry& views, EventDelivery& events);

}  // namespace setor
