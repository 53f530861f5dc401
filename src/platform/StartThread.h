#pragma once
// Work done on a second thread while the main thread starts Qt and connects
// to the display.
#include <exception>
#include <functional>
#include <thread>

namespace setor {

// On Linux Qt's first text measurement loads fontconfig's configuration and
// font list, about a third of the work before the first window is shown. A
// StartThread made at the very start does that load on a thread of its own,
// and then the work it was given. finish() waits for both; it must come
// before anything measures text, so that the main thread never loads the
// fonts beside it, and before anything uses what the work makes. On Windows
// the thread does only the work. Where no thread can start, finish() does
// the work itself and Qt loads the fonts as before.
class StartThread {
public:
    explicit StartThread(std::function<void()> work = {});
    ~StartThread();
    StartThread(const StartThread&) = delete;
    StartThread& operator=(const StartThread&) = delete;

    // Rethrows what the work threw.
    void finish();
    // Whether the thread started (false when the system refused it).
    bool started() const { return m_started; }

private:
    std::function<void()> m_work;
    std::thread m_thread;
    std::exception_ptr m_failure;
    bool m_started = false;
};

}  // namespace setor
