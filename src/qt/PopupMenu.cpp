/*
 * Builds a QMenu on the stack mirroring a model Menu and runs it modally at the cursor. fillPopup
 * recurses: items that have items become submenus, the rest actions whose trigger clicks the model
 * item through EventDelivery.
 */
#include "qt/PopupMenu.h"

#include <QCursor>
#include <QMenu>

#include "qt/DisplayText.h"
#include "qt/EventDelivery.h"

namespace setor {

namespace {

void fillPopup(QMenu& into, Menu& menu, const ViewRegistry& views, EventDelivery& events) {
    for (Menu* item : menu.items()) {
        QAction* a = nullptr;
        if (!item->items().empty()) {
            QMenu* sub = into.addMenu(shownCaption(item->caption()));
            sub->setObjectName(item->name());
            // Each opening of a submenu first delivers its click, then rebuilds it from the model,
            // unless the item's view is gone by then.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [item, sub, &views, &events] {
                events.clickMenu(item);
                // Its click may have changed the items.
                sub->clear();
                if (views.control(item)) fillPopup(*sub, *item, views, events);
            });
            fillPopup(*sub, *item, views, events);
            a = sub->menuAction();
        } else {
            a = into.addAction(shownCaption(item->caption()));
            // A caption of "-" shows as a separator line.
            a->setSeparator(item->caption() == QLatin1String("-"));
            QObject::connect(a, &QAction::triggered, a, [item, &events] { events.clickMenu(item); });
        }
        a->setObjectName(item->name());
        a->setEnabled(item->enabled());
        a->setVisible(item->visible());
    }
}

}  // namespace

void showPopupMenu(QWidget* parent, Menu& menu, const ViewRegistry& views, EventDelivery& events) {
    QMenu popup(parent);
    popup.setObjectName(menu.name());
    fillPopup(popup, menu, views, events);
    popup.exec(QCursor::pos());
}

}  // namespace setor
