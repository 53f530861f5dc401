/*
 * Splits one line of C-like code into kinds of spans and picks, for each kind, a colour that
 * stands out from a given background. codeTokens walks the line left to right and keeps a
 * block-comment flag that the caller passes from one line to the next. Other words, operators and
 * spaces give no token. The colour side turns sRGB values into relative luminance, compares two
 * colours by their contrast ratio and blends a kind's hue towards black or white until
 * kCodeContrast is reached.
 */
#include "platform/CodeSyntax.h"

#include <QSet>
#include <cmath>

namespace setor {

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

const QSet<QString>& keywords() {
    static const QSet<QString> words{
        QStringLiteral("if"),       QStringLiteral("else"),      QStringLiteral("for"),
        QStringLiteral("while"),    QStringLiteral("do"),        QStringLiteral("return"),
        QStringLiteral("break"),    QStringLiteral("continue"),  QStringLiteral("switch"),
        QStringLiteral("case"),     QStringLiteral("default"),   QStringLiteral("using"),
        QStringLiteral("namespace"), QStringLiteral("const"),    QStringLiteral("static"),
        QStringLiteral("struct"),   QStringLiteral("class"),     QStringLiteral("public"),
        QStringLiteral("private"),  QStringLiteral("new"),       QStringLiteral("delete"),
        QStringLiteral("true"),     QStringLiteral("false"),     QStringLiteral("nullptr"),
        QStringLiteral("sizeof"),   QStringLiteral("template"),  QStringLiteral("typename"),
        QStringLiteral("goto"),     QStringLiteral("constexpr"), QStringLiteral("typedef"),
    };
    return words;
}

const QSet<QString>& types() {
    static const QSet<QString> words{
        QStringLiteral("int"),    QStringLiteral("long"),     QStringLiteral("short"),  QStringLiteral("char"),
        QStringLiteral("bool"),   QStringLiteral("double"),   QStringLiteral("float"),  QStringLiteral("unsigned"),
        QStringLiteral("signed"), QStringLiteral("void"),     QStringLiteral("auto"),   QStringLiteral("size_t"),
        QStringLiteral("string"), QStringLiteral("vector"),   QStringLiteral("pair"),
    };
    return words;
}

// From an opening quote to its closing one, past escaped quotes; to the end
// of the line when it is not closed.
int quotedEnd(QStringView line, int i) {
    // A backslash skips the character after it, so an escaped quote never closes the string.
    const QChar quote = line.at(i);
    for (int j = i + 1; j < line.size(); ++j) {
        if (line.at(j) == u'\\') ++j;
        else if (line.at(j) == quote) return j + 1;
    }
    return int(line.size());
}

double channel(int v) {
    // This is the sRGB decoding curve: an 8-bit channel becomes a linear light value from 0 to 1.
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor mixed(const QColor& a, const QColor& b, double t) {
    // A straight blend per channel, rounded: t 0 gives a, and t 1 gives b.
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * t)),
                  int(std::lround(a.green() + (b.green() - a.green()) * t)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

// Each kind's own hue, dark enough for a light background.
QColor hueOf(CodeToken::Kind kind) {
    switch (kind) {
    case CodeToken::Keyword: return QColor(0, 0, 170);
    case CodeToken::Type: return QColor(0, 110, 110);
    case CodeToken::String: return QColor(150, 0, 0);
    case CodeToken::Character: return QColor(150, 60, 0);
    case CodeToken::Comment: return QColor(70, 90, 70);
    case CodeToken::Number: return QColor(120, 0, 120);
    case CodeToken::Preprocessor: return QColor(100, 60, 0);
    }
    return QColor(0, 0, 0);
}

}  // namespace

std::vector<CodeToken> codeTokens(QStringView line, bool& inComment) {
    std::vector<CodeToken> tokens;
    const int n = int(line.size());
    int i = 0;
    if (inComment) {
        const int close = int(line.indexOf(u"*/"));
        const int end = close < 0 ? n : close + 2;
        tokens.push_back({CodeToken::Comment, 0, end});
        if (close < 0) return tokens;
        inComment = false;
        i = end;
    }
    while (i < n && line.at(i).isSpace()) ++i;
    // Only a '#' that begins the line's text makes the rest of the line a preprocessor token. A
    // '#' after a closed comment does not count.
    if (tokens.empty() && i < n && line.at(i) == u'#') {
        tokens.push_back({CodeToken::Preprocessor, i, n - i});
        return tokens;
    }
    while (i < n) {
        const QChar c = line.at(i);
        const QStringView rest = line.mid(i);
        if (rest.startsWith(u"//")) {
            tokens.push_back({CodeToken::Comment, i, n - i});
            break;
        }
        if (rest.startsWith(u"/*")) {
            const int close = int(line.indexOf(u"*/", i + 2));
            const int end = close < 0 ? n : close + 2;
            tokens.push_back({CodeToken::Comment, i, end - i});
            if (close < 0) inComment = true;
            i = end;
        } else if (c == u'"' || c == u'\'') {
            const int end = quotedEnd(line, i);
            tokens.push_back({c == u'"' ? CodeToken::String : CodeToken::Character, i, end - i});
            i = end;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && line.at(i + 1).isDigit())) {
            int end = i + 1;
            while (end < n && (isWordPart(line.at(end)) || line.at(end) == u'.' || line.at(end) == u'\'')) ++end;
            tokens.push_back({CodeToken::Number, i, end - i});
            i = end;
        } else if (isWordStart(c)) {
            int end = i + 1;
            while (end < n && isWordPart(line.at(end))) ++end;
            const QString word = line.mid(i, end - i).toString();
            // Keywords are looked up before types.
            if (keywords().contains(word)) tokens.push_back({CodeToken::Keyword, i, end - i});
            else if (types().contains(word)) tokens.push_back({CodeToken::Type, i, end - i});
            i = end;
        } else {
            ++i;
        }
    }
    return tokens;
}

bool isCodeLine(QStringView line) { return line.startsWith(u"    ") || line.startsWith(u'\t'); }

bool hasCodeLines(QStringView text) {
    // The loop allows start to equal the size, so the part after the last newline is checked too.
    // An empty text is one empty line, which is not code.
    for (qsizetype start = 0; start <= text.size();) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (isCodeLine(text.mid(start, (end < 0 ? text.size() : end) - start))) return true;
        if (end < 0) break;
        start = end + 1;
    }
    return false;
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The result runs from 1 for equal colours to 21 for black against white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor codeTokenColour(CodeToken::Kind kind, const QColor& background) {
    // Black or white stands out from any background by at least 4.58:1;
    // the hue is moved towards the one that stands out more until it does.
    const QColor black(0, 0, 0), white(255, 255, 255);
    // The background counts as dark when white stands out from it more than black does.
    const bool dark = contrastRatio(white, background) > contrastRatio(black, background);
    const QColor hue = hueOf(kind);
    // On a dark background a light tint of the same hue.
    const QColor start = dark ? mixed(hue, white, 0.6) : hue;
    const QColor end = dark ? white : black;
    for (int step = 0; step <= 20; ++step) {
        const QColor c = mixed(start, end, step / 20.0);
        if (contrastRatio(c, background) >= kCodeContrast) return c;
    }
    // When no step reaches kCodeContrast, plain black or white is returned.
    return end;
}

}  // namespace setor
