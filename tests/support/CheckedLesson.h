#pragma once
// The delivered lesson with its tests and the real compile-and-run service,
// started without a configuration file: its switches set as a classroom
// sets them with "Проверка" on, every problem in the list, the problems
// window open. For checks with the real compiler.
#include "lesson/App.h"
#include "platform/ProgramCheck.h"
#include "support/ScriptedServices.h"

namespace setor::test {

// The sandbox of this build: its helper is not beside the test programs.
Sandbox builtSandbox();

struct CheckedLesson {
    CheckedLesson();
    int problems();
    // Chooses problem k, saying Yes to switching.
    void choose(int k);
    // The author's solution of problem k as the problems window shows it.
    QString authorsSolution(int k);
    // Types the program into the answer box, chooses "Проверка" and waits
    // for its result; returns the results pane's rows, a line each, or a
    // note when none came.
    QString check(const QString& program);

    ScriptedServices services;
    SystemProgramCheck checker{builtSandbox()};
    App app;

private:
    Services withRealChecker();
};

}  // namespace setor::test
