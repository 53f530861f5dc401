#pragma once
// How a code box answers the keys that shape a program's indentation. The
// rules are a function of the text, the selection and the key, so that a
// table of cases tests them; the widget only applies the edit it returns.
// The editor indents with spaces alone, four to a level.
#include <QString>
#include <optional>

namespace setor {

enum class CodeKey {
    Enter,       // a new line, indented as the line it breaks
    CloseBrace,  // "}" typed
    Tab,         // indent
    BackTab,     // Shift+Tab: unindent
};

constexpr int kIndentWidth = 4;

// One replacement: length characters from `from` become `insert`, and then
// the selection runs from anchor to caret (equal when nothing is selected).
struct CodeEdit {
    int from = 0;
    int length = 0;
    QString insert;
    int anchor = 0;
    int caret = 0;
    bool operator==(const CodeEdit&) const = default;
};

// The edit a key makes in a text whose lines end with '\n' (the widget's
// text), with the selection from anchor to caret. Nothing: the key is typed
// as it would be in any box.
std::optional<CodeEdit> codeKeyEdit(const QString& text, int anchor, int caret, CodeKey key);

// The text after an edit.
QString appliedEdit(const QString& text, const CodeEdit& edit);

// The position of the bracket that matches the one at position, or -1 when
// there is no bracket there or it has no partner. Brackets in strings,
// characters and comments are skipped only as far as one line shows them.
int matchingBracket(const QString& text, int position);

}  // namespace setor
