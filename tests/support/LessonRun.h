#pragma once
// A lesson started on scripted services, for tests of the lesson logic.
#include <memory>

#include "lesson/App.h"
#include "support/FixtureLesson.h"
#include "support/ScriptedServices.h"

namespace setor::test {

struct LessonRun {
    explicit LessonRun(ContentStore store = fixtureLesson()) : app(services.services(), std::move(store)) {}
    ScriptedServices services;
    App app;
};

}  // namespace setor::test
