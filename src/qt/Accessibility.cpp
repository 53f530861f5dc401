#include "qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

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
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new WindowAccessible(window);
    if (auto* option = dynamic_cast<OptionWidget*>(object)) return new OptionAccessible(option);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
    return nullptr;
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
}

}  // namespace setor
