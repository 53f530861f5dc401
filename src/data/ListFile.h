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

}  // namespace setor
