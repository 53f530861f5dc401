/*
 * Builds the LessonResults of one run as the lesson goes on and republishes it as JSON. start
 * fixes the machine, user, start time and file name once, and the other calls do nothing before
 * it. The event calls update m_results. write is called from start, tick and finish; it refreshes
 * the answers and publishes only when the record differs from the last one written.
 */
#include "services/ResultsRecorder.h"

#include <algorithm>
#include <cmath>

#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"

namespace setor {

void ResultsRecorder::start() {
    ResultsService* service = m_app.services().results;
    if (!service || m_started) return;
    m_started = true;
    m_results.machine = service->machineName();
    m_results.user = service->userName();
    m_results.started = service->nowText();
    m_results.planPoints = m_app.kelo().PointCount;
    m_fileName = resultsFileName(m_results.machine, m_results.user, service->nowStamp(), service->processId());
    write();
}

ProblemRecord& ResultsRecorder::problem(int k) {
    // Keeps problems sorted by number. When no record exists, it inserts one titled from row k of
    // the index. The returned reference can move on a later insert, so each caller uses it at
    // once.
    auto at = std::lower_bound(m_results.problems.begin(), m_results.problems.end(), k,
                               [](const ProblemRecord& p, int n) { return p.number < n; });
    if (at == m_results.problems.end() || at->number != k) {
        ProblemRecord p;
        p.number = k;
        p.title = m_app.store().Kelo_Zad.Uslowie_L(0).row(k);
        at = m_results.problems.insert(at, p);
    }
    return *at;
}

void ResultsRecorder::pointCovered(int k, const QString& title) {
    if (!m_started) return;
    m_results.covered.push_back({k, title, m_app.services().results->nowText()});
}

void ResultsRecorder::closeOpenTime() {
    if (m_openProblem < 1) return;
    // Milliseconds are cut to whole seconds, so 2,999 ms adds 2 and the remainder is lost.
    problem(m_openProblem).openSeconds += (m_app.services().results->steadyMs() - m_openSince) / 1000;
    m_openProblem = 0;
}

void ResultsRecorder::showProblem(int k) {
    // Showing the problem that is already open is ignored, so its time keeps counting from the
    // first show.
    if (!m_started || k < 1 || k == m_openProblem) return;
    closeOpenTime();
    problem(k).opened = true;
    m_openProblem = k;
    m_openSince = m_app.services().results->steadyMs();
}

void ResultsRecorder::leaveProblems() {
    if (m_started) closeOpenTime();
}

void ResultsRecorder::hintShown(int k) {
    if (m_started && k > 0) problem(k).hint = true;
}

void ResultsRecorder::solutionShown(int k) {
    if (m_started && k > 0) problem(k).solution = true;
}

void ResultsRecorder::checked(int k, CheckEnd end, int passed, int tests) {
    if (!m_started || k < 1) return;
    problem(k).checks.push_back({m_app.services().results->nowText(), end, passed, tests});
}

// The answer box holds the current problem's text; the answers list the rest.
void ResultsRecorder::takeAnswers() {
    const Kelo_n& window = m_app.kelo_n();
    const int shown = window.visible() ? window.Current_Problem : 0;
    m_results.currentProblem = shown;
    const int kept = m_app.store().Kelo_Zad.Uslowie_L(0).count() - 1;
    for (int i = 1; i <= kept; ++i) {
        QString text = i == shown ? window.Text_Un(0).text() : window.List_Un(3).list(i);
        // The answers list holds a blank for a problem nobody answered.
        if (text.trimmed().isEmpty()) text.clear();
        // A problem gets a new record only for a non-blank answer. An existing record also takes
        // an empty answer, so clearing an answer is written.
        if (!text.isEmpty() || m_results.problem(i)) problem(i).answer = text;
    }
}

void ResultsRecorder::tick() {
    if (m_started) write();
}

void ResultsRecorder::finish() {
    if (!m_started) return;
    m_results.ended = true;
    write();
    m_app.services().results->finish();
}

void ResultsRecorder::write() {
    takeAnswers();
    // The countdown and the time a problem is open go on by themselves; they
    // are written with the next change, not as one.
    if (m_results == m_written) return;
    ResultsService* service = m_app.services().results;
    LessonResults out = m_results;
    out.updated = service->nowText();
    const Kelo_n& window = m_app.kelo_n();
    if (out.currentProblem > 0) {
        // Rounded and never below zero: 12.6 gives 13 and -0.4 gives 0.
        out.secondsLeft = std::max(0.0, std::round(window.Remaining_Time));
        out.countdownRunning = window.Timer_n->enabled() && !window.Text_Un(0).locked();
    }
    for (ProblemRecord& p : out.problems)
        if (p.number == m_openProblem) p.openSeconds += (service->steadyMs() - m_openSince) / 1000;
    service->publish(m_fileName, resultsToJson(out));
    // Stores m_results rather than out, so the updated stamp and the live values added to out
    // never count as a change.
    m_written = m_results;
}

}  // namespace setor
