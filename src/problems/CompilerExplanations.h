#pragma once
// What a compiler's message means, in Bulgarian words a pupil can act on.
// The patterns are taken from what g++ and clang++ really print for the
// mistakes pupils make in these problems; a message that matches none has
// no explanation, and the pupil sees the compiler's own line.
#include <QString>
#include <QStringList>

#include "problems/CompilerMessages.h"

namespace setor {

// The explanation of one error of the program whose lines are given, a
// sentence a row of the results pane, the first to follow "ред 5, колона 3: ";
// empty when no pattern matches. Names from the program in it are isolated.
QStringList explainCompilerMessage(const CompilerMessage& message, const QStringList& sourceLines);

}  // namespace setor
