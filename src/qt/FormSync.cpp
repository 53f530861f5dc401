/*
 * Mirrors a form's model state onto its Qt window and reports the user's resizes back. sync runs
 * its steps in a fixed order: frame flags first, then caption and colour, then client size, then
 * visibility, so the window is shown with its final frame and size. The FormView keeps what was
 * last applied (revision, border, state, modelClient, menuBarShown), so each step touches Qt only
 * when the model differs from it. windowResized goes the other way: it lays out the menu bar and
 * client, then hands the new sizes in twips to the model through EventDelivery.
 */
#include "qt/FormSync.h"

#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "qt/Colours.h"
#include "qt/EventDelivery.h"
#include "qt/Twips.h"
#include "qt/Widgets.h"

namespace setor {

void FormSync::sync(FormView& fv, bool force) {
    Form& f = *fv.form;
    // A form at revision 7 whose view holds 7 is skipped unless forced; a new view holds
    // kNeverSynced, so its first sync always runs.
    if (!force && fv.revision == f.revision()) return;
    fv.revision = f.revision();
    syncBorder(fv);
    fv.window->setWindowTitle(f.caption());
    setColours(fv.clientColours, fv.client, QPalette::Window, f.backColor());
    syncSize(fv);
    syncVisibility(fv);
}

void FormSync::syncBorder(FormView& fv) {
    const BorderStyle b = fv.form->borderStyle();
    // flagsSet makes the first call apply flags even when the model's border equals the view's
    // default of Sizable.
    if (fv.flagsSet && fv.border == b) return;
    fv.flagsSet = true;
    fv.border = b;
    const Qt::WindowFlags fixedFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags flags = Qt::Window;
    switch (b) {
    case BorderStyle::Sizable: break;
    case BorderStyle::FixedSingle:
        flags = Qt::Window | fixedFrame | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::FixedDialog:
        flags = Qt::Dialog | fixedFrame | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::FixedToolWindow: flags = Qt::Tool | fixedFrame; break;
    }
    // setWindowFlags hides a shown window, so visibility is noted first and restored after the
    // size is pinned.
    const bool wasVisible = fv.window->isVisible();
    fv.window->setWindowFlags(flags);
    fixSize(fv);
    if (wasVisible) fv.window->show();
}

void FormSync::fixSize(FormView& fv) {
    if (fv.border == BorderStyle::Sizable) {
        fv.window->setMinimumSize(0, 0);
        fv.window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // A fixed border pins minimum and maximum to the present size so the user cannot drag it;
        // the Sizable branch undoes such a pin.
        fv.window->setFixedSize(fv.window->size());
    }
}

void FormSync::syncSize(FormView& fv) {
    const Form& f = *fv.form;
    // A zero or negative client size from the model leaves the window as it is.
    if (f.clientWidth() <= 0 || f.clientHeight() <= 0) return;
    const QSize want(m_scale.px(f.clientWidth()), m_scale.px(f.clientHeight()));
    // The size the user gave, told back in twips, comes back as the same pixels.
    if (want == fv.modelClient) return;
    fv.modelClient = want;
    // The menu bar sits above the client inside the window, so a 400×300 client under a 22-pixel
    // bar asks for 400×322.
    const QSize outer(want.width(), want.height() + menuBarHeight(fv, want.width()));
    if (fv.border == BorderStyle::Sizable) fv.window->resize(outer);
    else fv.window->setFixedSize(outer);
    layoutForm(fv);
}

void FormSync::syncVisibility(FormView& fv) {
    const Form& f = *fv.form;
    if (!f.visible()) {
        fv.window->hide();
        return;
    }
    // Centring happens only before the first show, using the size syncSize has just set; later
    // syncs keep where the user moved it.
    if (!fv.shown && f.centred()) {
        if (const QScreen* screen = fv.window->screen()) {
            const QSize size = fv.window->size();
            fv.window->move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    fv.shown = true;
    const WindowState s = f.windowState();
    if (s == fv.state) {
        // Shown again as the user left it.
        if (fv.window->isHidden()) fv.window->show();
        return;
    }
    fv.state = s;
    switch (s) {
    case WindowState::Maximized: fv.window->showMaximized(); break;
    case WindowState::Minimized: fv.window->showMinimized(); break;
    case WindowState::Normal: fv.window->showNormal(); break;
    }
}

int FormSync::menuBarHeight(FormView& fv, int width) const {
    if (!fv.menuBarShown) return 0;
    const int h = fv.menuBar->heightForWidth(width);
    // A non-positive heightForWidth answer falls back to the size hint's height.
    return h > 0 ? h : fv.menuBar->sizeHint().height();
}

void FormSync::layoutForm(FormView& fv) {
    const int w = fv.window->width(), h = fv.window->height();
    // The bar is clamped to the window height so the client's height never goes negative.
    const int bar = std::min(menuBarHeight(fv, w), h);
    if (bar > 0) fv.menuBar->setGeometry(0, 0, w, bar);
    fv.client->setGeometry(0, bar, w, h - bar);
}

void FormSync::windowResized(FormView& fv) {
    layoutForm(fv);
    // Nobody resizes a window that is not on the screen: that is the model's own size.
    if (!fv.window->isVisible()) return;
    const QSize client = fv.client->size();
    // A size equal to modelClient came from syncSize, so the model is not told its own size back
    // and sync and resize do not loop.
    if (client == fv.modelClient) return;
    fv.modelClient = client;
    // The frame size includes the window decoration, given to the model as the outer size.
    const QSize outer = fv.window->frameGeometry().size();
    const double cw = m_scale.twips(client.width()), ch = m_scale.twips(client.height());
    const double ow = m_scale.twips(outer.width()), oh = m_scale.twips(outer.height());
    m_events.toForm(fv.form, [=](Form& f) { f.userResize(cw, ch, ow, oh); });
}

void FormSync::syncMenuBar(FormView& fv) {
    const auto& top = fv.form->menuBar();
    const bool any = std::any_of(top.begin(), top.end(), [](const Menu* m) { return m->visible(); });
    // Only a change between no visible top-level menu and at least one counts.
    if (fv.menuBarShown == any) return;
    fv.menuBarShown = any;
    fv.menuBar->setVisible(any);
    // The client grows or shrinks by the bar's height, so layout and the model's client size are
    // redone.
    windowResized(fv);
}

}  // namespace setor
