#pragma once
// The lesson's 8-bit code page lives only at the boundaries: configuration
// names, the answers log and saved solutions. Inside, text is Unicode.
#include <QByteArray>
#include <QString>

namespace setor {

// A character the code page lacks (an emoji, another script) becomes one
// '?' per character, so the rest of the text is kept intact.
QByteArray toCp1251(const QString& text);
QString fromCp1251(const QByteArray& bytes);

// One character's byte, or -1 when the code page lacks it.
int cp1251Byte(QChar c);

}  // namespace setor
