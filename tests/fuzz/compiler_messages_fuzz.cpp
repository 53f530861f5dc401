// Fuzz target: any bytes as what the compiler said. A pupil's program
// decides much of it (file names through #line, identifiers, string
// literals). Reading it must not crash, every message must be one line
// whose characters all show as themselves, and every line of the check's
// report after its first must begin with the lesson's own words.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "problems/Checking.h"
#include "problems/CompilerMessages.h"

using namespace setor;

namespace {

bool unsafe(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const CompilerMessage& m : compilerMessages(output, checkedSourceName())) {
        if (m.line < 0 || m.column < 0 || (!m.inSource && (m.line || m.column))) std::abort();
        for (const QChar c : m.text)
            if (unsafe(c)) std::abort();
    }
    ProgramCheckResult r;
    r.build = BuildEnd::Failed;
    r.compilerOutput = output;
    const QStringList lines = checkReport({}, r).split(QStringLiteral("\r\n"));
    for (const QString& line : lines.mid(1)) {
        if (!line.startsWith(QStringLiteral("ред ")) && !line.startsWith(QStringLiteral("— "))) std::abort();
        for (const QChar c : line)
            if (unsafe(c)) std::abort();
    }
    return 0;
}
