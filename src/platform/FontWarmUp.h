#pragma once
// The system's font configuration loaded on a second thread while the program
// connects to the display and reads its lesson.
#include <thread>

namespace setor {

// On Linux Qt's first text measurement loads fontconfig's configuration and
// font list, about a third of the work before the first window is shown. A
// FontWarmUp made at the very start does that load on a thread of its own;
// finish() waits for it and must come before anything measures text, so that
// the main thread never loads it a second time beside it. On Windows, or
// where the thread cannot start, it does nothing and Qt loads the fonts as
// before.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void finish();
    // Whether a load was started on the thread (false on Windows or when the
    // thread could not start).
    bool started() const { return m_started; }

private:
    std::thread m_thread;
    bool m_started = false;
};

}  // namespace setor
