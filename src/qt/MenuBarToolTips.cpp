/*
 * Gives menu bar items the model's tooltips, on hover and to assistive technology. The constructor
 * registers the instance in s_tips, installs itself as an application-wide event filter to catch
 * ToolTip events on any QMenuBar, and installs an accessibility factory. toolTipOf finds the
 * model's menu by matching the bar's window object name to a form name and the action's object
 * name to a control name. The factory hands out MenuItemWithTip only for bar items without a
 * submenu that have a tip; for other objects it returns null. The destructor removes the factory
 * and clears s_tips.
 */
#include "qt/MenuBarToolTips.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QPointer>
#include <QToolTip>
#include <QWindow>

#include "platform/Application.h"

namespace setor {

namespace {

// The factory is a plain function, so it reaches the instance through this pointer; null means no
// tooltip lookups.
MenuBarToolTips* s_tips = nullptr;

// Only actions whose parent is a QMenuBar count as bar items; any other, or null, gives null,
// which every caller treats as not a bar item.
QMenuBar* barOf(const QAction* action) { return action ? qobject_cast<QMenuBar*>(action->parent()) : nullptr; }

// Captions show "&" as a character, written "&&" to the widget.
QString readableCaption(const QAction& action) {
    QString text = action.text();
    // "Save && &Quit" becomes "Save \x01 &Quit", loses its mnemonic mark as "Save \x01 Quit", then
    // reads "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// A menu of the bar without a submenu, for a screen reader: what Qt tells
// of it (name, role, state, place, press), and its tooltip as the
// description, which Qt does not pass on for menu items.
class MenuItemWithTip : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemWithTip(QAction* action) : m_action(action) {}
    // Invalid once the action is deleted, which nulls the QPointer, or no longer belongs to a bar.
    bool isValid() const override { return m_action && barOf(m_action); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override {
        QMenuBar* bar = barOf(m_action);
        return bar && bar->window() ? bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(barOf(m_action)); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        if (t == QAccessible::Name) return readableCaption(*m_action);
        // The description is empty once no instance is registered.
        if (t == QAccessible::Description && s_tips) return s_tips->toolTipOf(m_action);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenuBar* bar = barOf(m_action);
        if (!bar) return QRect();
        const QRect r = bar->actionGeometry(m_action);
        // actionGeometry is in bar coordinates; the interface reports screen coordinates, hence
        // the mapped top-left.
        return QRect(bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    // Worked out afresh on each query: invisible when the bar or item is hidden, focused while the
    // bar's keyboard walk stands on the item.
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenuBar* bar = barOf(m_action);
        if (!bar || !bar->isVisible() || !m_action->isVisible()) s.invisible = true;
        if (!m_action || !m_action->isEnabled()) s.disabled = true;
        if (bar && bar->activeAction() == m_action) s.focused = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        // Only an enabled item offers press, and doAction checks again, so pressing a disabled
        // item does nothing.
        return m_action && m_action->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_action && m_action->isEnabled()) m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
};

QAccessibleInterface* menuItemWithTip(const QString& key, QObject* object) {
    // The key is the object's class name, so only objects that are exactly QAction reach the cast.
    if (!s_tips || key != QLatin1String("QAction")) return nullptr;
    auto* action = static_cast<QAction*>(object);
    // Items with a submenu or no tip get null, leaving them to the interfaces Qt gives itself.
    if (!barOf(action) || action->menu() || s_tips->toolTipOf(action).isEmpty()) return nullptr;
    return new MenuItemWithTip(action);
}

}  // namespace

MenuBarToolTips::MenuBarToolTips(Application& app, QObject* parent) : QObject(parent), m_app(app) {
    // The last instance built takes s_tips; the destructor clears it only while it still points
    // here.
    s_tips = this;
    QCoreApplication::instance()->installEventFilter(this);
    QAccessible::installFactory(menuItemWithTip);
}

MenuBarToolTips::~MenuBarToolTips() {
    QAccessible::removeFactory(menuItemWithTip);
    if (s_tips == this) s_tips = nullptr;
}

// Widgets carry the names of the model's forms and menus.
QString MenuBarToolTips::toolTipOf(const QAction* action) const {
    QMenuBar* bar = barOf(action);
    if (!bar) return QString();
    for (Form* form : m_app.forms()) {
        // The first form named like the bar's window that has a control named like the action
        // gives the tip.
        if (form->name() != bar->window()->objectName()) continue;
        if (Control* menu = form->findControl(action->objectName())) return menu->toolTip();
    }
    return QString();
}

bool MenuBarToolTips::eventFilter(QObject* watched, QEvent* event) {
    // Only ToolTip events on a menu bar are consumed, which keeps Qt's own handling out; every
    // other event passes on.
    if (event->type() != QEvent::ToolTip) return false;
    auto* bar = qobject_cast<QMenuBar*>(watched);
    if (!bar) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    // Between items actionAt gives null, whose empty tip hides any tip already shown.
    QAction* action = bar->actionAt(help->pos());
    const QString tip = toolTipOf(action);
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, bar, bar->actionGeometry(action));
    return true;
}

}  // namespace setor
