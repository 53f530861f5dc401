#include "qt/Keyboard.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace setor {

namespace {

// Qt walks the menu bar by the keyboard only under styles that ask for it,
// which Linux desktop styles do not; and Fusion marks a menu bar item only
// while its menu is open, so the item the keyboard is on would not show.
class MenuKeyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        // A disabled item stays on the keyboard's way, and a screen reader
        // says it is unavailable, instead of skipping it unheard.
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem marked = *item;
                marked.state |= State_Sunken;
                QProxyStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// F10 does what a lone Alt does: the menu bar takes the keyboard with its
// first item highlighted.
class F10Filter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || QApplication::activePopupWidget()) return false;
        QWidget* window = w->window();
        auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!bar || !bar->isVisible()) return false;
        // The menu bar watches its window for a lone Alt: give it one. The
        // event of a modifier key reports that modifier flipped, so Alt
        // pressed is built without it and released with it.
        QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &altDown);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(window, &altUp);
        return true;
    }
};

// Qt stops the menu bar's keyboard walk on a disabled item, as the style
// asks, but tells assistive technology only of enabled ones: the pupil
// would stand on a menu nobody names. The item is named here, after the key
// that moved there; a screen reader says that it is unavailable.
class DisabledBarItemFocus : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (!bar) return false;
        QPointer<QMenuBar> at(bar);
        QAction* before = bar->activeAction();
        QMetaObject::invokeMethod(
            this,
            [at, before] {
                QAction* now = at ? at->activeAction() : nullptr;
                if (!now || now == before || now->isEnabled()) return;
                QAccessibleEvent focus(at.data(), QAccessible::Focus);
                focus.setChild(int(at->actions().indexOf(now)));
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void installMenuKeys() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    QApplication::setStyle(new MenuKeyStyle(QApplication::style()->name()));
    auto* f10 = new F10Filter;
    f10->setParent(qApp);
    qApp->installEventFilter(f10);
    auto* disabled = new DisabledBarItemFocus;
    disabled->setParent(qApp);
    qApp->installEventFilter(disabled);
}

}  // namespace setor
