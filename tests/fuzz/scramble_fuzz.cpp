// Fuzz target: any bytes as a row of a problem text, read three ways (UTF-8,
// Windows-1251, raw UTF-16 code units so that lone surrogates get in).
// Unscrambling any stored row must not crash and must keep a row one row;
// scrambling must round-trip, and may refuse a row only for a character
// the code page lacks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QString>

#include "platform/Codec1251.h"
#include "problems/Scramble.h"

using namespace setor;

namespace {

void fail(const char* what, const QString& row) {
    std::fprintf(stderr, "scramble: %s\nrow (UTF-16):", what);
    for (QChar c : row) std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool hasControl(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20) return true;
    return false;
}

// Every character has a byte in the code page: such a row must scramble.
bool carriedByCodePage(const QString& s) {
    for (QChar c : s)
        if (cp1251Byte(c) < 0) return false;
    return true;
}

void check(const QString& row) {
    // Unscrambling a stored row: one character is dropped, a surrogate pair
    // that the reversal forms counts as one, and a row stays one row.
    const QString plain = unscrambleRow(row);
    if (plain.size() > (row.isEmpty() ? 0 : row.size() - 1)) fail("unscrambled row is too long", row);
    if (!hasControl(row) && hasControl(plain)) fail("unscrambling made a control character", row);

    const QString stored = scrambleRow(row);
    if (!stored.isNull()) {
        if (unscrambleRow(stored) != row) fail("scrambled row does not unscramble back", row);
        if (stored.size() != row.size() + 1) fail("scrambled row has the wrong length", row);
        if (!hasControl(row) && hasControl(stored)) fail("scrambling made a line break or control character", row);
    } else if (carriedByCodePage(row)) {
        fail("scrambling refused a row the code page carries", row);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    check(QString::fromUtf8(bytes, qsizetype(size)));
    check(fromCp1251(QByteArray(bytes, qsizetype(size))));
    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size_t(units.size()) * sizeof(QChar));
    check(units);
    return 0;
}
