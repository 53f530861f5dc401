#pragma once
// Keeps the pupil's results as the lesson goes and hands the results file
// over to be written: at the start, at most once every 2 s after a change
// (the lesson window's Timer_Rezultati), and at the end. The lesson calls
// it at its few events; what the pupil typed is read when the file is made.
#include "services/Results.h"

namespace setor {

class App;

class ResultsRecorder {
public:
    explicit ResultsRecorder(App& app) : m_app(app) {}

    void start();
    void pointCovered(int k, const QString& title);
    // Problem k is shown in the problems window (again).
    void showProblem(int k);
    // The problems window gives way to the lesson window.
    void leaveProblems();
    void hintShown(int k);
    void solutionShown(int k);
    void checked(int k, CheckEnd end, int passed, int tests);
    // Every 2 s: writes the file when anything but the countdown changed.
    void tick();
    // The lesson ends: the last file, marked ended.
    void finish();

    const LessonResults& results() const { return m_results; }
    const QString& fileName() const { return m_fileName; }

private:
    ProblemRecord& problem(int k);
    void closeOpenTime();
    void takeAnswers();
    void write();

    App& m_app;
    LessonResults m_results;
    LessonResults m_written;
    QString m_fileName;
    bool m_started = false;
    int m_openProblem = 0;
    qint64 m_openSince = 0;
};

}  // namespace setor
