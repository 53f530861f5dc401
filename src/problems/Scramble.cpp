#include "problems/Scramble.h"

#include <algorithm>
#include <array>

#include "platform/Codec1251.h"

namespace setor {

namespace {
// Every key byte is below 0x20, so a printable character stays printable and
// a Cyrillic letter stays a Cyrillic letter: a scrambled row never holds a
// line break and stays one row of a list file.
constexpr std::array<uint8_t, 7> kKeyCycle = {0x13, 0x05, 0x1A, 0x0C, 0x17, 0x02, 0x1E};

QString combine(const QString& text) {
    const QByteArray bytes = toCp1251(text);
    QByteArray out(bytes.size(), '\0');
    for (int p = 0; p < bytes.size(); ++p) out[p] = char(uint8_t(bytes[p]) ^ kKeyCycle[size_t(p) % kKeyCycle.size()]);
    return fromCp1251(out);
}

QString reversed(QString s) {
    std::reverse(s.begin(), s.end());
    return s;
}
}  // namespace

QString unscrambleRow(const QString& stored) {
    if (stored.isEmpty()) return QString();  // a scrambled row always has its extra character
    QString r = reversed(stored);
    r.chop(1);
    return combine(r);
}

QString scrambleRow(const QString& plain) {
    const QString stored = reversed(combine(plain) + QLatin1Char('~'));
    return unscrambleRow(stored) == plain ? stored : QString();
}

}  // namespace setor
