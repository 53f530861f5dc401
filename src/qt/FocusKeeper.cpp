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
    if (m_queued) return;
    m_queued = true;
    QMetaObject::invokeMethod(this, [this] { check(); }, Qt::QueuedConnection);
}

void FocusKeeper::check() {
    m_queued = false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
    QWidget* active = QApplication::activeWindow();
    FormView* fv = active ? viewOfWindow(active) : nullptr;
    if (!fv || !active->isVisible()) return;
    QWidget* at = QApplication::focusWidget();
    // The pupil is walking the menu bar.
    if (at == fv->menuBar && fv->menuBar->activeAction()) return;
    if (at && at->window() == active && fv->client->isAncestorOf(at) && at->isVisible() && at->isEnabled()) return;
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
