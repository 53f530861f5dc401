#pragma once
// What the compiler said about a pupil's program, message by message. g++
// is asked for its messages as JSON, in which a file name or a message with
// a line break in it (a `#line` directive can name any file) stays inside
// its message; clang++ and the linker write plain lines, each taken as it
// comes. Every text is one line whose characters all show as themselves.
#include <QString>
#include <vector>

namespace setor {

struct CompilerMessage {
    enum Kind { Error, Warning, Note, Other };
    Kind kind = Other;
    bool inSource = false;  // placed in the pupil's program: line and column say where
    int line = 0;           // from 1; 0 when the message has no place there
    int column = 0;
    QString text;  // the compiler's own words, safe to show on one line
};

std::vector<CompilerMessage> compilerMessages(const QString& output, const QString& sourceName);

}  // namespace setor
