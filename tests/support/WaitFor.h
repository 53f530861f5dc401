#pragma once
// Runs the event loop until a condition holds or time is up, sleeping
// between events (a loop that polls would take a core from the compiler).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace setor::test {

template <class Condition>
bool waitFor(Condition condition, int ms) {
    const QDeadlineTimer deadline(ms);
    QTimer wake;  // looks at the deadline now and then
    wake.start(100);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

}  // namespace setor::test
