#pragma once
// The rows of a list file: UTF-8 (a leading byte-order mark is skipped), LF
// or CR LF line ends, the final line break ending the last row rather than
// opening an empty one. Trailing blanks stay: some rows depend on them.
// Header-only, so the content tools read lists exactly as the program does.
#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>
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
// without reading them into strings.
inline qsizetype listFileTextLength(const QByteArray& bytes) {
    const qsizetype from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype n = 0;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const auto b = uchar(bytes[i]);
        if (b == '\n')
            n += i > from && bytes[i - 1] == '\r' ? 1 : 2;  // the row's own CR goes, CR LF joins
        else if ((b & 0xC0) != 0x80)
            n += b >= 0xF0 ? 2 : 1;  // a lead byte; four bytes make a surrogate pair
    }
    // No row after a final line break, and a CR ending the last row goes.
    if (bytes.size() > from && bytes.endsWith('\n')) n -= 2;
    else if (bytes.size() > from && bytes.endsWith('\r')) n -= 1;
    return n;
}

}  // namespace setor
