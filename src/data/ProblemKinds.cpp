/*
 * A problem counts as tracing when row k of Wremena(6), trimmed of surrounding blanks, equals the
 * tracing kind's name.
 */
#include "data/ProblemKinds.h"

#include "data/ContentStore.h"

namespace setor {

QString tracingKind() { return QStringLiteral("проследяване"); }

bool isTracingProblem(const ContentStore& store, int k) {
    return k >= 1 && store.Kelo_Glos.Wremena(6).row(k).trimmed() == tracingKind();
}

}  // namespace setor
