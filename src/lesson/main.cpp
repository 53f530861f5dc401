// The program reads no command line: the lesson and its configuration file
// beside it are all it needs.
#include "qt/QtProgram.h"

int main(int argc, char** argv) { return setor::runQtProgram(argc, argv); }
