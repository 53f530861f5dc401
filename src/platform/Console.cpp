#include "platform/Console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace setor {

Utf8Console::Utf8Console() {
#ifdef _WIN32
    // The console belongs to whoever started us: its code page is put back.
    const UINT previous = GetConsoleOutputCP();
    if (previous != 0 && previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) m_previous = previous;
#endif
}

Utf8Console::~Utf8Console() {
#ifdef _WIN32
    if (m_previous != 0) SetConsoleOutputCP(m_previous);
#endif
}

void closeOwnConsole() {
#ifdef _WIN32
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
#endif
}

}  // namespace setor
