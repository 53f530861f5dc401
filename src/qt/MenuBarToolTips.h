#pragma once
// A menu bar shows no tooltips of its own, and Qt tells a screen reader
// nothing of a menu item's tooltip. This shows the model's tooltip of the
// menu under the mouse, also of a disabled one whose tooltip says why it is
// disabled, and gives it to screen readers as the item's description.
#include <QObject>

class QAction;

namespace setor {

class Application;

class MenuBarToolTips : public QObject {
public:
    // Serves every menu bar of the application for the time it lives.
    explicit MenuBarToolTips(Application& app, QObject* parent = nullptr);
    ~MenuBarToolTips() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The model's tooltip of a menu bar's item; empty when it has none.
    QString toolTipOf(const QAction* action) const;

private:
    Application& m_app;
};

}  // namespace setor
