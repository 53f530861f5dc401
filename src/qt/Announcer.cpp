#include "qt/Announcer.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include "qt/Widgets.h"

namespace setor {

namespace {

// Out of sight under the window's own widgets, never taking the mouse or
// the keyboard. It goes with its window, so that the window shown again
// does not show it again: that would say the last announcement once more.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("notice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        lower();
        new EventHook(window, [notice = QPointer<Notice>(this)](QEvent* e) {
            if (e->type() == QEvent::Hide && notice) notice->hide();
        });
    }
};

Notice* noticeOf(QWidget* window) {
    // Notice has no meta-object of its own: found by name, not by type.
    QWidget* found = window->findChild<QWidget*>(QStringLiteral("notice"), Qt::FindDirectChildrenOnly);
    if (auto* notice = dynamic_cast<Notice*>(found)) return notice;
    return new Notice(window);
}

}  // namespace

QAccessibleInterface* noticeAccessible(QObject* object) {
    if (auto* notice = dynamic_cast<Notice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

void Announcer::announce(QWidget* window, const QString& text) {
    if (!window || text.isEmpty()) return;
    if (m_window != window) m_pending.clear();
    m_window = window;
    m_pending << text;
    if (m_queued) return;
    m_queued = true;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

void Announcer::flush() {
    m_queued = false;
    const QString text = m_pending.join(u' ');
    m_pending.clear();
    if (!m_window || !m_window->isVisible()) return;
    Notice* notice = noticeOf(m_window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

}  // namespace setor
