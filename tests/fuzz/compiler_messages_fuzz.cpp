// Fuzz target: any bytes as what the compiler said. A pupil's program
// decides much of it (file names through #line, identifiers, string
// literals). Reading it must not crash, every message must be one line
// whose characters all show as themselves, and every row of the results
// pane must begin with the lesson's own words, with what came from the
// compiler between isolates that close.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "problems/CheckResults.h"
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

// Every character shows as itself but the isolates, which close in order.
bool safeWithIsolates(const QString& text) {
    int open = 0;
    for (const QChar c : text) {
        if (c == QChar(0x2068)) ++open;
        else if (c == QChar(0x2069)) {
            if (--open < 0) return false;
        } else if (unsafe(c)) {
            return false;
        }
    }
    return open == 0;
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
    const CheckOutcome outcome = checkOutcome({}, r, QStringLiteral("int main() {\n    x = 1;\n}\n"));
    if (!safeWithIsolates(outcome.summary)) std::abort();
    for (const CheckRow& row : outcome.rows)
        if (row.text.isEmpty() || row.text.front() == QChar(0x2068) || !safeWithIsolates(row.text)) std::abort();
    return 0;
}
