#pragma once

namespace setor {

// Builds the real services, the lesson and its Qt front end, starts the
// lesson and runs the event loop. Returns the program's exit code.
int runQtProgram(int argc, char** argv);

}  // namespace setor
