#pragma once
// Problem texts may be delivered scrambled, so that reading the program's
// bytes does not give the author's solutions away. This is the one place
// that holds the key cycle: the program unscrambles, the content tools
// scramble, both with the same bytes.
#include <QString>

namespace setor {

// Reverses the row, drops its last character (the first one stored) and
// combines each character's Windows-1251 byte with the key cycle.
QString unscrambleRow(const QString& stored);

// The inverse: combine with the key cycle, append one character, reverse.
// Returns an empty optional-like null QString when a character would not
// survive the round trip (the code page lacks it).
QString scrambleRow(const QString& plain);

}  // namespace setor
