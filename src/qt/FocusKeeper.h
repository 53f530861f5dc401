#pragma once
// The keyboard is never lost: after a box, a menu command or a change of
// window, a visible control of the active window has it, the one that had
// it last, else the first in reading order; never a hidden window's.
#include <QObject>

#include "qt/FrontEndViews.h"

namespace setor {

class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(const ViewRegistry& views);

    // Checks once the current event is done.
    void checkSoon();
    // Gives the widget the keyboard, bringing its window forward.
    static void focus(QWidget* w);
    // Watches a form's window for its activation.
    void watch(FormWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool strayed() const;
    void check();
    void remember(QWidget* now);
    FormView* viewOfWindow(const QWidget* window) const;

    const ViewRegistry& m_views;
    bool m_queued = false;
};

}  // namespace setor
