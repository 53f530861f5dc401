// Fuzz target: any bytes as a pupil's results file in the class folder.
// The class view's parser must neither crash nor hang; what it accepts
// keeps every promise the view relies on, and writes back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "services/Results.h"

using namespace setor;

namespace {
bool oneLine(const QString& s) {
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ResultsFault fault = ResultsFault::None;
    const std::optional<LessonResults> r = parseResults(bytes, &fault);
    if (!r) {
        if (fault == ResultsFault::None || resultsFaultText(fault).isEmpty()) std::abort();
        return 0;
    }
    if (fault != ResultsFault::None) std::abort();
    for (const QString* s : {&r->machine, &r->user, &r->started, &r->updated})
        if (!oneLine(*s)) std::abort();
    for (const ProblemRecord& p : r->problems) {
        if (p.number < 1 || !oneLine(p.title)) std::abort();
        for (const CheckRecord& c : p.checks)
            if (c.passed < 0 || c.passed > c.tests) std::abort();
    }
    if (r->solvedCount() > r->openedCount() + int(r->problems.size())) std::abort();
    const std::optional<LessonResults> again = parseResults(resultsToJson(*r), nullptr);
    if (!again || !(*again == *r)) std::abort();
    return 0;
}
