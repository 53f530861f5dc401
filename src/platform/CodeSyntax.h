#pragma once
// What a code box colours in a line of C++, and in which colours: each kind
// of token keeps a contrast of at least 4.5:1 against the box's background,
// whatever colours the teacher chose.
#include <QColor>
#include <QString>
#include <vector>

namespace setor {

struct CodeToken {
    enum Kind { Keyword, Type, String, Character, Comment, Number, Preprocessor };
    Kind kind;
    int start;
    int length;
};

// The tokens of one line; inComment carries a /* comment */ from one line
// to the next.
std::vector<CodeToken> codeTokens(QStringView line, bool& inComment);

// A line of code in a lesson text: indented by four blanks or a tab. Such
// lines keep their indentation in a monospace font.
bool isCodeLine(QStringView line);
bool hasCodeLines(QStringView text);

// The WCAG contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

constexpr double kCodeContrast = 4.5;

// The colour of a kind of token on a background: its own hue, made lighter
// or darker until it stands out from the background by kCodeContrast.
QColor codeTokenColour(CodeToken::Kind kind, const QColor& background);

}  // namespace setor
