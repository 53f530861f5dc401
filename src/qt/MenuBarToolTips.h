#pragma once
// A menu bar shows no tooltips of its own. This shows the model's tooltip of
// the menu under the mouse, also of a disabled one, whose tooltip says why
// it is disabled.
#include <QObject>

namespace setor {

class Application;

class MenuBarToolTips : public QObject {
public:
    // Watches every menu bar of the application for the time it lives.
    explicit MenuBarToolTips(Application& app, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Application& m_app;
};

}  // namespace setor
