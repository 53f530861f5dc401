/*
 * Turns a key pressed in a code box into at most one text replacement and the selection after it,
 * and finds a bracket's partner. codeKeyEdit clamps and orders the selection's ends, then hands
 * each key to its own rule. Tab and Shift+Tab work on whole lines once the selection crosses a
 * line break, and on the caret's line otherwise. Bracket matching first marks the characters that
 * lie in strings, characters or comments, using the line tokenizer, and then skips them.
 */
#include "platform/CodeEditing.h"

#include <algorithm>
#include <vector>

#include "platform/CodeSyntax.h"

namespace setor {

namespace {

// Position 0 is caught first because lastIndexOf reads a negative start as counting from the end.
// With no earlier newline, -1 plus one gives 0.
int lineStartOf(const QString& text, int pos) { return pos <= 0 ? 0 : int(text.lastIndexOf(u'\n', pos - 1)) + 1; }

int lineEndOf(const QString& text, int pos) {
    const int end = int(text.indexOf(u'\n', pos));
    return end < 0 ? int(text.size()) : end;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The lines a selection touches: from the start of the first to the end of
// the last; a selection that ends at the very start of a line leaves that
// line out.
std::pair<int, int> selectedLines(const QString& text, int s, int e) {
    // For "ab\ncd" selected from 0 to 3, the end steps back to 2, so only the first line is taken.
    if (e > s && text.at(e - 1) == u'\n') --e;
    return {lineStartOf(text, s), lineEndOf(text, std::max(s, e))};
}

// A block of whole lines replaced: the selection then covers it, in the
// direction it had.
CodeEdit blockEdit(int from, int length, const QString& block, int anchor, int caret) {
    const int to = from + int(block.size());
    const bool backwards = caret < anchor;
    return CodeEdit{from, length, block, backwards ? to : from, backwards ? from : to};
}

std::optional<CodeEdit> enter(const QString& text, int s, int e) {
    const int start = lineStartOf(text, s);
    int indentEnd = start;
    while (indentEnd < s && isBlank(text.at(indentEnd))) ++indentEnd;
    const QString indent = text.mid(start, indentEnd - start);
    // Only the text before the caret decides whether a brace opens the line. Whatever is selected
    // is replaced by the new line.
    const QString before = text.mid(start, s - start).trimmed();
    const bool opens = before.endsWith(u'{');
    // Blanks after the caret would only push the next line's text right.
    int after = e;
    const int end = lineEndOf(text, e);
    while (after < end && isBlank(text.at(after))) ++after;
    QString insert = u'\n' + indent;
    if (opens) insert += QString(kIndentWidth, u' ');
    // The caret is placed before any closing-brace line is added. For "    if (x) {|}" it ends
    // eight spaces into the new line, with "    }" on the line below it.
    const int caret = s + int(insert.size());
    // "{|}": the closing brace goes to a line of its own below the caret.
    if (opens && after < end && text.at(after) == u'}') insert += u'\n' + indent;
    // The replaced span runs from the selection start through the blanks after the selection end,
    // and those blanks are dropped.
    return CodeEdit{s, after - s, insert, caret, caret};
}

std::optional<CodeEdit> closeBrace(const QString& text, int s, int e) {
    // Only a bare caret with nothing but blanks before it on its line is handled here; in every
    // other case the brace is typed as usual.
    if (s != e) return std::nullopt;
    const int start = lineStartOf(text, s);
    if (s == start) return std::nullopt;
    for (int i = start; i < s; ++i)
        if (!isBlank(text.at(i))) return std::nullopt;
    int remove = 1;
    // With a tab just before the caret, that one tab gives way to the brace.
    if (text.at(s - 1) == u' ') {
        const int column = s - start;
        // Spaces go back to the previous multiple of four: column 6 gives (6-1)%4+1 = 2, and
        // column 8 gives 4, so eight spaces become "    }". The check below stops early at a tab,
        // and at least one character always goes.
        remove = (column - 1) % kIndentWidth + 1;
        for (int i = 1; i <= remove; ++i)
            if (text.at(s - i) != u' ') remove = i - 1;
        remove = std::max(remove, 1);
    }
    return CodeEdit{s - remove, remove, QStringLiteral("}"), s - remove + 1, s - remove + 1};
}

std::optional<CodeEdit> tab(const QString& text, int anchor, int caret, int s, int e) {
    const auto [from, to] = selectedLines(text, s, e);
    // Across a line break, every touched line that is not blank gains four spaces at its front.
    if (text.mid(s, e - s).contains(u'\n')) {
        QStringList lines = text.mid(from, to - from).split(u'\n');
        for (QString& line : lines)
            if (!line.trimmed().isEmpty()) line.prepend(QString(kIndentWidth, u' '));
        return blockEdit(from, to - from, lines.join(u'\n'), anchor, caret);
    }
    // Column counts characters, with a tab as one. From column 6, 4-6%4 = 2 spaces are typed over
    // the selection.
    const int column = s - lineStartOf(text, s);
    const QString spaces(kIndentWidth - column % kIndentWidth, u' ');
    const int after = s + int(spaces.size());
    return CodeEdit{s, e - s, spaces, after, after};
}

// One level off the front of a line: up to four spaces, or one tab.
int unindentWidth(QStringView line) {
    if (line.startsWith(u'\t')) return 1;
    int n = 0;
    while (n < kIndentWidth && n < line.size() && line.at(n) == u' ') ++n;
    return n;
}

std::optional<CodeEdit> backTab(const QString& text, int anchor, int caret, int s, int e) {
    const auto [from, to] = selectedLines(text, s, e);
    if (!text.mid(s, e - s).contains(u'\n')) {
        const int removed = unindentWidth(QStringView(text).mid(from, to - from));
        // clang 14 cannot capture a structured binding.
        const auto moved = [&removed, start = from](int p) { return p - std::min(removed, p - start); };
        return CodeEdit{from, removed, QString(), moved(anchor), moved(caret)};
    }
    QStringList lines = text.mid(from, to - from).split(u'\n');
    for (QString& line : lines) line.remove(0, unindentWidth(line));
    return blockEdit(from, to - from, lines.join(u'\n'), anchor, caret);
}

bool isOpening(QChar c) { return c == u'(' || c == u'[' || c == u'{'; }
bool isClosing(QChar c) { return c == u')' || c == u']' || c == u'}'; }

QChar partnerOf(QChar c) {
    switch (c.unicode()) {
    case u'(': return u')';
    case u'[': return u']';
    case u'{': return u'}';
    case u')': return u'(';
    case u']': return u'[';
    default: return u'{';
    }
}

// Which characters of the text are code, not strings, characters or comments.
std::vector<bool> codePositions(const QString& text) {
    std::vector<bool> code(text.size(), true);
    bool inComment = false;
    int start = 0;
    // The block-comment flag carries from line to line, and start grows by one for each newline,
    // so token offsets map onto the whole text.
    for (const QString& line : text.split(u'\n')) {
        for (const CodeToken& t : codeTokens(line, inComment))
            if (t.kind == CodeToken::String || t.kind == CodeToken::Character || t.kind == CodeToken::Comment)
                std::fill(code.begin() + start + t.start, code.begin() + start + t.start + t.length, false);
        start += int(line.size()) + 1;
    }
    return code;
}

}  // namespace

std::optional<CodeEdit> codeKeyEdit(const QString& text, int anchor, int caret, CodeKey key) {
    const int size = int(text.size());
    anchor = std::clamp(anchor, 0, size);
    caret = std::clamp(caret, 0, size);
    const int s = std::min(anchor, caret), e = std::max(anchor, caret);
    switch (key) {
    case CodeKey::Enter: return enter(text, s, e);
    case CodeKey::CloseBrace: return closeBrace(text, s, e);
    case CodeKey::Tab: return tab(text, anchor, caret, s, e);
    case CodeKey::BackTab: return backTab(text, anchor, caret, s, e);
    }
    return std::nullopt;
}

QString appliedEdit(const QString& text, const CodeEdit& edit) {
    QString t = text;
    return t.replace(edit.from, edit.length, edit.insert);
}

int matchingBracket(const QString& text, int position) {
    if (position < 0 || position >= text.size()) return -1;
    const QChar c = text.at(position);
    if (!isOpening(c) && !isClosing(c)) return -1;
    const std::vector<bool> code = codePositions(text);
    if (!code[position]) return -1;
    const QChar partner = partnerOf(c);
    const int step = isOpening(c) ? 1 : -1;
    int depth = 0;
    // Only the same bracket and its partner are counted, and the starting bracket itself sets
    // depth to 1. In "(a(b))" from 0, the depth goes 1, 2, 1, 0, and 5 is returned.
    for (int i = position; i >= 0 && i < text.size(); i += step) {
        if (!code[i]) continue;
        if (text.at(i) == c) ++depth;
        else if (text.at(i) == partner && --depth == 0) return i;
    }
    return -1;
}

}  // namespace setor
