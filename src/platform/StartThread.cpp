#include "platform/StartThread.h"

#include <system_error>
#include <utility>

#ifndef _WIN32
#include <clocale>
#include <fontconfig/fontconfig.h>
#endif

namespace setor {

StartThread::StartThread(std::function<void()> work) : m_work(std::move(work)) {
#ifndef _WIN32
    // The user's locale first, as Qt takes it: fontconfig reads its numbers
    // by it, and Qt's own setlocale then changes nothing under the thread.
    std::setlocale(LC_ALL, "");
#endif
    try {
        m_thread = std::thread([this] {
            try {
#ifndef _WIN32
                // FcInit loads the default configuration once; Qt's own call
                // after finish() finds it loaded.
                FcInit();
#endif
                if (m_work) m_work();
            } catch (...) {
                m_failure = std::current_exception();
            }
        });
        m_started = true;
    } catch (const std::system_error&) {
        // No thread to spare: finish() does the work, Qt loads the fonts.
    }
}

StartThread::~StartThread() {
    if (m_thread.joinable()) m_thread.join();
}

void StartThread::finish() {
    if (m_thread.joinable()) {
        m_thread.join();
    } else if (!m_started && m_work) {
        auto work = std::move(m_work);
        m_work = nullptr;
        work();
    }
    if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
}

}  // namespace setor
