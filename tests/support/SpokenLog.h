#pragma once
// Stands in for the front end and keeps what the lesson tells a screen
// reader by itself; the rest of the model's news goes nowhere.
#include <QStringList>

#include "platform/Application.h"

namespace setor::test {

class SpokenLog : public FormObserver {
public:
    explicit SpokenLog(Application& app) : m_app(app) { app.setObserver(this); }
    ~SpokenLog() override {
        if (m_app.observer() == this) m_app.setObserver(nullptr);
    }
    // Everything said since the last call, and forgets it.
    QStringList take() { return std::exchange(m_said, {}); }

    void formCreated(Form&) override {}
    void formUnloaded(Form&) override {}
    void formChanged(Form&) override {}
    void controlChanged(Control&) override {}
    void bringToFront(Form&) override {}
    void popupMenu(Form&, Menu&) override {}
    void endProgram() override {}
    void announce(Form&, const QString& text) override { m_said << text; }

private:
    Application& m_app;
    QStringList m_said;
};

}  // namespace setor::test
