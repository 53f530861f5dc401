#pragma once
// The command line of setor-setup, apart from main so that tests can run it.
#include <QStringList>
#include <QTextStream>

namespace setor {

// Runs "write SETTINGS OUT.UFG", "show FILE.UFG" or "help" (args without the
// program name). Messages are Bulgarian and say what to do; the settings
// text of "show" goes to out, everything else to err. Returns the exit code:
// 0 done, 1 refused, 2 not understood.
int runSetupCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace setor
