#pragma once
// The one place that tells a screen reader what the lesson did over time:
// a point covered, the menu released, a hint, a time-out. The lesson says
// what and in which words (Form::announce); this only delivers it.
//
// Qt 6.4 has no announcement API. What Orca 43 speaks by itself, wherever
// the keyboard is, is an object of the role "notification" that becomes
// showing; so each window carries one such object, out of sight, named by
// the text and shown anew for every announcement. Texts given in one turn
// of the event loop are said together, so none is cut short by the next.
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace setor {

class Announcer : public QObject {
public:
    void announce(QWidget* window, const QString& text);

private:
    void flush();

    QPointer<QWidget> m_window;
    QStringList m_pending;
    bool m_queued = false;
};

// What assistive technology sees of the notice a window carries.
QAccessibleInterface* noticeAccessible(QObject* object);

}  // namespace setor
