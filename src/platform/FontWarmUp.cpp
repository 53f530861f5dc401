#include "platform/FontWarmUp.h"

#include <system_error>

#if defined(SETOR_HAVE_FONTCONFIG) && !defined(_WIN32)
#include <fontconfig/fontconfig.h>
#endif

namespace setor {

FontWarmUp::FontWarmUp() {
#if defined(SETOR_HAVE_FONTCONFIG) && !defined(_WIN32)
    try {
        // FcInit only loads the default configuration once; Qt's own call
        // after finish() finds it loaded.
        m_thread = std::thread([] { FcInit(); });
        m_started = true;
    } catch (const std::system_error&) {
        // No thread to spare: Qt loads the fonts on the main thread as usual.
    }
#endif
}

FontWarmUp::~FontWarmUp() { finish(); }

void FontWarmUp::finish() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace setor
