#pragma once
// The rows of a list file: UTF-8 (a leading byte-order mark is skipped), LF
// or CR LF line ends, the final line break ending the last row rather than
// opening an empty one. Trailing blanks stay: some rows depend on them.
// Header-only, so the content tools read lists exactly as the program does.
#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
#include <cstring>
#include <optional>

namespace setor {

// Empty when the bytes are not valid UTF-8.
inline std::optional<QStringList> listFileRows(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    QStringList rows;
    if (text.isEmpty()) return rows;
    rows = text.split(u'\n');
    if (text.endsWith(u'\n')) rows.removeLast();
    for (QString& row : rows)
        if (row.endsWith(u'\r')) row.chop(1);
    return rows;
}

// A text file's text as a text box takes it: its rows joined by CR LF.
inline QString listFileText(const QStringList& rows) { return rows.join(QStringLiteral("\r\n")); }

// The length of listFileText of valid UTF-8 bytes' rows, counted in UTF-16
// units without decoding them: a lesson knows how long its texts are
// without reading them into strings. Eight bytes are counted at a time:
// the lesson counts all its point texts before its first screen.
inline qsizetype listFileTextLength(const QByteArray& bytes) {
    const qsizetype from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const char* const begin = bytes.constData() + from;
    const char* const end = bytes.constData() + bytes.size();
    // One unit for each lead byte (any but 10xxxxxx), two for a four-byte
    // character's (11110xxx): a surrogate pair.
    constexpr quint64 high = 0x8080808080808080ull;
    qsizetype n = 0;
    const char* p = begin;
    for (; end - p >= 8; p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        const quint64 lead = (~w | (w << 1)) & high;
        const quint64 fourByteLead = w & (w << 1) & (w << 2) & (w << 3) & high;
        // Each byte's units (0 to 2) summed by one multiplication.
        n += qsizetype((((lead >> 7) + (fourByteLead >> 7)) * 0x0101010101010101ull) >> 56);
    }
    for (; p < end; ++p) {
        const auto b = uchar(*p);
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
    }
    // Rows are joined by CR LF: a row ending in LF alone gains a CR.
    for (const char* lf = begin; (lf = static_cast<const char*>(std::memchr(lf, '\n', size_t(end - lf)))); ++lf)
        if (lf == begin || lf[-1] != '\r') ++n;
    // No row after a final line break, and a CR ending the last row goes.
    if (end > begin && end[-1] == '\n') n -= 2;
    else if (end > begin && end[-1] == '\r') n -= 1;
    return n;
}

}  // namespace setor
