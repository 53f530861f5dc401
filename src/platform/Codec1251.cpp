/*
 * Converts between Unicode text and the single-byte code page through a 128-entry table for bytes
 * 0x80..0xFF, built once on first use from Qt's windows-1251 decoder; bytes below 0x80 map to the
 * same code point both ways. Encoding searches the table for the character, while decoding indexes
 * it directly. Anything without a mapping either way becomes '?'.
 */
#include "platform/Codec1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace setor {

namespace {
// Unicode of each byte 0x80..0xFF, taken once from Qt's own codec so that
// encoding is a table lookup both ways.
const std::array<char16_t, 128>& upperHalf() {
    static const std::array<char16_t, 128> table = [] {
        std::array<char16_t, 128> t{};
        QStringDecoder dec("windows-1251");
        for (int b = 0; b < 128; ++b) {
            const char byte = char(0x80 + b);
            QString s = dec.decode(QByteArray(&byte, 1));
            // A byte that does not decode to exactly one real character is stored as 0. A 0 entry
            // can never match in cp1251Byte, because characters below 0x80 return before the table
            // is searched, and fromCp1251 turns it into '?'.
            t[b] = (s.size() == 1 && s[0] != QChar::ReplacementCharacter) ? s[0].unicode() : 0;
        }
        return t;
    }();
    return table;
}
}  // namespace

int cp1251Byte(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u;
    const auto& t = upperHalf();
    // A linear scan of all 128 entries, where the first match wins; -1 means the character has no
    // byte.
    for (int b = 0; b < 128; ++b)
        if (t[b] == u) return 0x80 + b;
    return -1;
}

QByteArray toCp1251(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character outside the code page, so both of its units become a
        // single '?' rather than two; a lone surrogate goes on to cp1251Byte and becomes '?'
        // there.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        const int b = cp1251Byte(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QString fromCp1251(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    const auto& t = upperHalf();
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // Byte 0x41 gives U+0041 unchanged; an upper-half byte whose table entry is 0 gives '?'.
        out.append(b < 0x80 ? QChar(b) : (t[b - 0x80] ? QChar(t[b - 0x80]) : QChar(u'?')));
    }
    return out;
}

}  // namespace setor
