#include "qt/Accessibility.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QWidget>

#include "qt/Announcer.h"
#include "qt/Widgets.h"

namespace setor {

namespace {

// Qt calls a checkable button without automatic exclusivity a check box;
// the model keeps the group, so a person hears what it is.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == pressAction()) option()->click();
        else QAccessibleWidget::doAction(name);
    }

private:
    OptionWidget* option() const { return static_cast<OptionWidget*>(widget()); }
};

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (picture()->clickable()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && picture()->clickable() && picture()->clicks.onClick) picture()->clicks.onClick();
        else QAccessibleWidget::doAction(name);
    }

private:
    PictureWidget* picture() const { return static_cast<PictureWidget*>(widget()); }
};

// A form's window is a window to a screen reader, which then says its title.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(FormWindow* w)
        : QAccessibleWidget(w, w->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window) {}
};

QAccessibleInterface* frontEndWidgets(const QString&, QObject* object) {
    if (QAccessibleInterface* notice = noticeAccessible(object)) return notice;
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
    if (auto* option = dynamic_cast<OptionWidget*>(object)) return new OptionAccessible(option);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
    return nullptr;
}

// What reaches assistive technology of Qt's own events, sifted:
// - a list's own pieces (its viewport, its scroll bars and their holders,
//   its focus frame) are not among its rows: their showing, hiding or being
//   disabled with the list would make a screen reader ask the list for
//   children it does not have;
// - Qt reports a caret move in every text box the program fills, also in
//   one without the keyboard. Orca 43, finding the box focused by the time
//   it looks, takes that move for the keyboard's arrival and then keeps
//   silent about the arrival itself; only the box with the keyboard has a
//   caret worth telling;
// - a table's model change has been applied to the table before this is
//   called, and no platform bridge passes it on.
// Everything else goes on to the platform's bridge as it came.
// The viewport, the scroll bars and their holders, the focus frame: parts
// of a list that are none of its rows.
bool isPieceOfItemView(const QObject* o) {
    for (; o; o = o->parent())
        if (qobject_cast<const QAbstractItemView*>(o->parent())) return true;
    return false;
}

void siftUpdate(QAccessibleEvent* event) {
    if (isPieceOfItemView(event->object())) return;
    if (event->type() == QAccessible::TextCaretMoved) {
        const auto* w = qobject_cast<QWidget*>(event->object());
        if (w && !w->hasFocus()) return;
    }
    if (event->type() == QAccessible::TableModelChanged) return;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(siftUpdate);
}

}  // namespace

void setAccessibleText(QWidget* w, const QString& name, const QString& description) {
    const bool listening = QAccessible::isActive();
    if (listening || w->accessibleName() != name) w->setAccessibleName(name);
    if (listening || w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(frontEndWidgets);
    QAccessible::installUpdateHandler(siftUpdate);
}

}  // namespace setor
