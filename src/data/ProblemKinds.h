#pragma once
// Kinds of problem whose answer is not a program. The kind is the problem's
// kind of solution, row k of Wremena(6), so the lesson's author sets it with
// the content and the times-and-types window lists it.
#include <QString>

namespace setor {

struct ContentStore;

// "проследяване": the condition shows a program and the pupil writes what it
// prints. Its one test holds that program's input and exact output.
QString tracingKind();
bool isTracingProblem(const ContentStore& store, int k);

}  // namespace setor
