/*
 * Qt front end that hears the model's news and builds, syncs and removes Qt views for its forms.
 * Forms are built lazily: formCreated puts a hidden form with no enabled timer in pending, and
 * built() builds it on its first lookup. formChanged and controlChanged pass changes to FormSync
 * and the control sync, and new controls to the builder; formUnloaded drops the views and defers
 * deleting the window. All views live in m_views, shared by reference with the focus keeper, event
 * delivery and builder.
 */
#include "qt/QtFrontEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

#include "qt/Accessibility.h"
#include "qt/Keyboard.h"
#include "qt/PopupMenu.h"
#include "qt/Widgets.h"

namespace setor {

// The callbacks given to m_events and m_controlSync reach m_controlSync, m_focus and m_builder
// only when called, not while being constructed.
QtFrontEnd::QtFrontEnd(Application& app, QObject* parent)
    : QObject(parent),
      m_app(app),
      m_scale(TwipScale::forScreen(QGuiApplication::primaryScreen())),
      m_focus(m_views),
      m_events(
          app, m_views, [this](ControlView& v) { m_controlSync.sync(v, false); }, [this] { m_focus.checkSoon(); }),
      m_formSync(m_scale, m_events),
      m_controlSync(app, m_scale, m_formSync, [this](ControlView& v) { m_builder.buildWidgetOf(v); }),
      m_builder(m_views, m_events, m_controlSync, m_formSync, m_focus, m_scale) {
    installAccessibility();
    installMenuKeys();
}

QtFrontEnd::~QtFrontEnd() {
    // Detached first so the model stops calling into a front end being destroyed.
    if (m_app.observer() == this) m_app.setObserver(nullptr);
    // Forget the model first: widgets may signal while they are destroyed.
    m_views.controls.clear();
    // The forms map is swapped out before windows are deleted, so lookups during destruction find
    // nothing.
    decltype(m_views.forms) forms;
    forms.swap(m_views.forms);
    for (auto& entry : forms) delete entry.second->window;
    // Windows of unloaded forms still awaiting deleteLater go now; a QPointer already nulled
    // deletes nothing.
    for (QPointer<QWidget>& w : m_dying) delete w.data();
}

// ---- Lookup

FormView* QtFrontEnd::built(const Form* form) const {
    // Lookups are const but a pending form is built on its first request, hence the const_cast.
    if (FormView* v = m_views.form(form)) return v;
    if (!form || !m_views.pending.count(form)) return nullptr;
    auto* self = const_cast<QtFrontEnd*>(this);
    self->build(*const_cast<Form*>(form));
    return m_views.form(form);
}

QWidget* QtFrontEnd::window(const Form& form) const {
    FormView* v = built(&form);
    return v ? v->window : nullptr;
}

QWidget* QtFrontEnd::clientArea(const Form& form) const {
    FormView* v = built(&form);
    return v ? v->client : nullptr;
}

QWidget* QtFrontEnd::widget(const Control& control) const {
    built(&control.form());
    ControlView* v = m_views.control(&control);
    if (!v) return nullptr;
    // Asked for before the control was first shown.
    if (!v->widget && hasWidget(control.kind())) {
        auto* self = const_cast<QtFrontEnd*>(this);
        self->m_builder.buildWidgetOf(*v);
        self->m_controlSync.sync(*v, true);
    }
    return v->widget;
}

QAction* QtFrontEnd::action(const Menu& menu) const {
    built(&menu.form());
    ControlView* v = m_views.control(&menu);
    return v ? v->action : nullptr;
}

QTimer* QtFrontEnd::timer(const Timer& timer) const {
    built(&timer.form());
    ControlView* v = m_views.control(&timer);
    return v ? v->timer : nullptr;
}

// ---- The model's news

// A form's widgets are built when it is first shown, or when one of its
// timers runs: the hidden stores and the problems window cost nothing at
// start.
bool QtFrontEnd::needsWidgets(const Form& form) {
    // A hidden form with one enabled Timer is built at once; with that timer disabled it waits in
    // pending.
    if (form.visible()) return true;
    for (const Control* c : form.controls())
        if (c->kind() == ControlKind::Timer && c->enabled()) return true;
    return false;
}

void QtFrontEnd::formCreated(Form& form) {
    if (m_views.form(&form) || m_views.pending.count(&form)) return;
    if (needsWidgets(form)) build(form);
    else m_views.pending.insert(&form);
}

void QtFrontEnd::build(Form& form) {
    m_views.pending.erase(&form);
    // Building twice does nothing.
    if (m_views.form(&form)) return;
    m_builder.build(form);
}

void QtFrontEnd::formUnloaded(Form& form) {
    m_views.pending.erase(&form);
    auto it = m_views.forms.find(&form);
    if (it == m_views.forms.end()) return;
    // The view is moved out before the erase so it lives to the end; its controls are unregistered
    // and timers stopped so no tick reaches the unloaded form.
    std::unique_ptr<FormView> fv = std::move(it->second);
    m_views.forms.erase(it);
    for (auto& v : fv->controls) {
        m_views.controls.erase(v->control);
        if (v->timer) v->timer->stop();
    }
    // A handler of this form may still be running: delete from the event loop.
    fv->window->hide();
    fv->window->deleteLater();
    // Windows already deleted by deleteLater leave nulled pointers, pruned here so the list holds
    // only windows still pending.
    m_dying.erase(std::remove_if(m_dying.begin(), m_dying.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                  m_dying.end());
    m_dying.emplace_back(fv->window);
}

void QtFrontEnd::formChanged(Form& form) {
    // A pending form that turned visible or enabled a timer is built now.
    if (m_views.pending.count(&form) && needsWidgets(form)) build(form);
    FormView* fv = m_views.form(&form);
    if (!fv) return;
    m_builder.addNewControls(*fv);
    m_formSync.sync(*fv, false);
}

void QtFrontEnd::controlChanged(Control& control) {
    // Its own handler is running: it is re-synced when that returns.
    if (m_events.busy(&control)) return;
    ControlView* v = m_views.control(&control);
    if (!v) {
        // A control's change may be what makes its pending form need widgets.
        if (m_views.pending.count(&control.form())) {
            if (needsWidgets(control.form())) build(control.form());
            return;
        }
        // A control added after its form came, or one still being built.
        FormView* fv = m_views.form(&control.form());
        if (!fv) return;
        m_builder.addNewControls(*fv);
        return;
    }
    m_controlSync.sync(*v, false);
}

void QtFrontEnd::bringToFront(Form& form) {
    FormView* fv = built(&form);
    // A hidden window is not raised or activated.
    if (!fv || fv->window->isHidden()) return;
    fv->window->raise();
    fv->window->activateWindow();
}

void QtFrontEnd::popupMenu(Form& form, Menu& menu) {
    FormView* fv = built(&form);
    // With no built form the popup has no parent.
    showPopupMenu(fv ? fv->window : nullptr, menu, m_views, m_events);
}

void QtFrontEnd::announce(Form& form, const QString& text) {
    // Unlike built(), this does not build a pending form; its text is dropped.
    FormView* fv = m_views.form(&form);
    if (fv && fv->window->isVisible()) m_announcer.announce(fv->window, text);
}

void QtFrontEnd::endProgram() {
    // Every timer is stopped and every window hidden before the event loop is told to return with
    // 0.
    for (auto& entry : m_views.forms) {
        for (auto& v : entry.second->controls)
            if (v->timer) v->timer->stop();
        entry.second->window->hide();
    }
    QCoreApplication::exit(0);
}

}  // namespace setor
