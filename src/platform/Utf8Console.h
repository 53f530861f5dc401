#pragma once
// Command-line output is UTF-8, as the settings files are. A Windows console
// shows its own code page instead; while one of these lives, it shows UTF-8.

namespace setor {

class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned int m_previous = 0;  // the console's code page before, 0 when untouched
};

}  // namespace setor
