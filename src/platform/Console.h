#pragma once
// The console of a command-line program on Windows, where it is a window of
// its own: its code page, and whether it is there at all.

namespace setor {

// Command-line output is UTF-8, as the settings files are. A Windows console
// shows its own code page instead; while one of these lives, it shows UTF-8.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned int m_previous = 0;  // the console's code page before, 0 when untouched
};

// A console program started from Explorer or a shortcut gets an empty
// console window beside its own window; this closes it. A console the
// program shares with a command prompt stays.
void closeOwnConsole();

}  // namespace setor
