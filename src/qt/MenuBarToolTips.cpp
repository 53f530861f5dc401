#include "qt/MenuBarToolTips.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>

#include "platform/Application.h"

namespace setor {

MenuBarToolTips::MenuBarToolTips(Application& app, QObject* parent) : QObject(parent), m_app(app) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool MenuBarToolTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* bar = qobject_cast<QMenuBar*>(watched);
    if (!bar) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QAction* action = bar->actionAt(help->pos());
    // Widgets carry the names of the model's forms and menus.
    QString tip;
    for (Form* form : m_app.forms()) {
        if (!action || form->name() != bar->window()->objectName()) continue;
        if (Control* menu = form->findControl(action->objectName())) tip = menu->toolTip();
    }
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, bar, bar->actionGeometry(action));
    return true;
}

}  // namespace setor
