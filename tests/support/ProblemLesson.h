#pragma once
// A started lesson with problems, the problems window open on problem 1.
#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"
#include "support/LessonRun.h"

namespace setor::test {

struct ProblemSpec {
    int level = 1;
    int budget = 20;
    int hint = 5;
    const char* type = "обхождане";
    int picture = 0;
    int solutionPicture = 0;
};

// Problem k has: row 0 "Упътване k", row 1 "Друго упътване k", condition rows
// 2..3 "Условие k.1", "Условие k.2", solution rows 4..5 "int main() {", "} // k".
ContentStore problemLesson(const std::vector<ProblemSpec>& problems);

struct ProblemRun {
    explicit ProblemRun(const std::vector<ProblemSpec>& problems, std::function<void(ContentStore&)> tweak = {});
    Kelo& k() { return run->app.kelo(); }
    Kelo_n& n() { return run->app.kelo_n(); }
    ContentStore& store() { return run->app.store(); }
    ScriptedMessageBox& boxes() { return run->services.messageBox; }
    void setProblemSwitch(int s, int v) { n().List_Un(4).setList(s, QString::number(v)); }
    void open() { k().mnu_Wyprosi->click(); }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) n().Timer_n->tick();
    }
    std::unique_ptr<LessonRun> run;
};

}  // namespace setor::test
