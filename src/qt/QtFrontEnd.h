#pragma once
// The Qt Widgets front end: shows every form and control of the model as a
// real widget, keeps it in step, and turns the user's actions into the
// model's events. Attach it with app.setObserver(&frontEnd).
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Application.h"
#include "qt/Twips.h"

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace setor {

class QtFrontEnd : public QObject, public FormObserver {
    Q_OBJECT
public:
    explicit QtFrontEnd(Application& app, QObject* parent = nullptr);
    ~QtFrontEnd() override;

    void formCreated(Form& form) override;
    void formUnloaded(Form& form) override;
    void formChanged(Form& form) override;
    void controlChanged(Control& control) override;
    void bringToFront(Form& form) override;
    void popupMenu(Form& form, Menu& menu) override;
    void endProgram() override;

    // The widgets that show the model, or null. Menus and timers have no widget.
    QWidget* window(const Form& form) const;
    QWidget* clientArea(const Form& form) const;
    QWidget* widget(const Control& control) const;
    QAction* action(const Menu& menu) const;
    QTimer* timer(const Timer& timer) const;

    const TwipScale& scale() const { return m_scale; }

private:
    struct ControlView;
    struct FormView;

    FormView* viewOf(const Form* form) const;
    FormView* built(const Form* form) const;
    static bool needsWidgets(const Form& form);
    void build(Form& form);
    ControlView* viewOf(const Control* control) const;

    void addNewControls(FormView& fv);
    void createControl(FormView& fv, Control& c);
    QWidget* buildWidget(ControlView& v, QWidget* parent);
    void buildMenu(FormView& fv, ControlView& v);
    QMenu* submenuOf(FormView& fv, ControlView& v);
    void stackControls(FormView& fv);

    void syncForm(FormView& fv, bool force);
    void syncBorder(FormView& fv);
    void syncSize(FormView& fv);
    void syncVisibility(FormView& fv);
    void fixSize(FormView& fv);
    int menuBarHeight(FormView& fv, int width) const;
    void layoutForm(FormView& fv);
    void windowResized(FormView& fv);
    void syncMenuBar(FormView& fv);

    void syncControl(ControlView& v, bool force);
    void syncCommon(ControlView& v);
    void syncMenu(ControlView& v);
    void syncTimer(ControlView& v);

    // Runs a model event for a control or form the front end still shows.
    // The control is not re-synced while its own handler runs; afterwards it
    // is, at once or (for widgets still inside their own signal) queued.
    void deliver(const Control* target, const std::function<void(Control&)>& fn, bool queueResync = false);
    void deliverForm(const Form* target, const std::function<void(Form&)>& fn);
    void afterEvent();
    bool busy(const Control* c) const;
    void fillPopup(QMenu& into, Menu& menu);

    Application& m_app;
    TwipScale m_scale;
    std::unordered_map<const Form*, std::unique_ptr<FormView>> m_forms;
    std::unordered_set<const Form*> m_pending;  // created, widgets not built yet
    std::unordered_map<const Control*, ControlView*> m_controls;
    std::vector<const Control*> m_busy;
    std::vector<QPointer<QWidget>> m_dying;
    int m_depth = 0;
    bool m_purgeQueued = false;
};

}  // namespace setor
