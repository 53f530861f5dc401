#include "qt/FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

#include "qt/Widgets.h"

namespace setor {

FocusKeeper::FocusKeeper(const ViewRegistry& views) : m_views(views) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        remember(now);
        if (!now) checkSoon();
    });
}

void FocusKeeper::watch(FormWindow* window) { window->installEventFilter(this); }

bool FocusKeeper::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::WindowActivate) checkSoon();
    return false;
}

FormView* FocusKeeper::viewOfWindow(const QWidget* window) const {
    for (const auto& entry : m_views.forms)
        if (entry.second->window == window) return entry.second.get();
    return nullptr;
}

// The control of its window that had the keyboard last.
void FocusKeeper::remember(QWidget* now) {
    if (!now) return;
    FormView* fv = viewOfWindow(now->window());
    if (fv && fv->client->isAncestorOf(now)) fv->lastFocus = now;
}

void FocusKeeper::checkSoon() {
    // A timer's tick ends here too: where nothing needs mending, nothing is
    // queued, so an idle lesson's event loop wakes once a tick, not twice.
    // A keyboard lost later comes back through focusChanged or activation.
    if (m_queued || !strayed()) return;
    m_queued = true;
    QMetaObject::invokeMethod(this, [this] { check(); }, Qt::QueuedConnection);
}

// Whether the keyboard is outside the active lesson window's visible,
// enabled controls (a box or popup up counts: it is looked at once gone).
bool FocusKeeper::strayed() const {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return true;
    QWidget* active = QApplication::activeWindow();
    FormView* fv = active ? viewOfWindow(active) : nullptr;
    if (!fv || !active->isVisible()) return false;
    QWidget* at = QApplication::focusWidget();
    // The pupil is walking the menu bar.
    if (at == fv->menuBar && fv->menuBar->activeAction()) return false;
    return !(at && at->window() == active && fv->client->isAncestorOf(at) && at->isVisible() && at->isEnabled());
}

void FocusKeeper::check() {
    m_queued = false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
    if (!strayed()) return;
    QWidget* active = QApplication::activeWindow();
    FormView* fv = viewOfWindow(active);
    QWidget* last = fv->lastFocus;
    if (last && last->isVisibleTo(active) && last->isEnabled() && (last->focusPolicy() & Qt::TabFocus)) {
        // Back where it was: no new arrival for the model.
        last->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    const QList<QWidget*> chain = fv->client->tabChain();
    if (!chain.isEmpty()) chain.first()->setFocus(Qt::TabFocusReason);
}

void FocusKeeper::focus(QWidget* w) {
    if (!w || !w->isVisible() || !w->isEnabled()) return;
    QWidget* window = w->window();
    if (!window->isActiveWindow()) {
        window->raise();
        window->activateWindow();
    }
    w->setFocus(Qt::OtherFocusReason);
}

}  // namespace setor
