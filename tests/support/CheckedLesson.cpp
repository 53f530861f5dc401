/*
 * Builds the delivered lesson wired to the real program checker and drives it as a person would.
 * The header declares services, checker and app in that order, so app's constructor can take
 * withRealChecker(), which reads services and the address of checker, both already built. The
 * constructor starts the app, fills List_Un(4) and List_Un(1) and then calls Open_From_Lesson;
 * choose and check go through the same list and menu a person uses, with the scripted message box
 * answering questions. check clicks "Проверка", waits up to two minutes for Check_Running to clear
 * and tells a new message box apart from the results pane.
 */
#include "support/CheckedLesson.h"

#include "problems/Kelo_n.h"
#include "support/WaitFor.h"

namespace setor::test {

// The environment variable, when set, replaces the helper path built in, so a test run as another
// user can use a copy it can reach.
Sandbox builtSandbox() {
    Sandbox s = findSandbox();
    // A test run as another user gets a copy it can reach.
    const QString copy = qEnvironmentVariable("SETOR_TEST_SANDBOX_HELPER");
    s.helper = copy.isEmpty() ? QStringLiteral(SETOR_SANDBOX_HELPER) : copy;
    return s;
}

CheckedLesson::CheckedLesson() : app(withRealChecker(), ContentStore::delivered(), ProblemTests::delivered()) {
    app.start();
    Kelo_n& n = app.kelo_n();
    ListBox& switches = n.List_Un(4);
    // List_Un(4) gets a blank row 0 and rows 1 to 40 set to "1", so row n holds switch n; rows 25
    // and 31 are then set apart.
    switches.clear();
    switches.addItem(QStringLiteral(" "));
    for (int i = 1; i <= 40; ++i) switches.addItem(QStringLiteral("1"));
    switches.setList(25, QStringLiteral("0"));  // no question for harder problems
    switches.setList(31, QString::number(SETOR_PROBLEMS_SCRAMBLED));
    // Row 0 of Uslowie_L(0) is skipped; each later row becomes one entry of List_Un(1).
    const RowList& index = app.store().Kelo_Zad.Uslowie_L(0);
    n.List_Un(1).clear();
    for (int k = 1; k < index.count(); ++k) n.List_Un(1).addItem(index.row(k));
    n.Open_From_Lesson();
}

Services CheckedLesson::withRealChecker() {
    Services s = services.services();
    s.programCheck = &checker;
    return s;
}

int CheckedLesson::problems() { return app.kelo_n().List_Un(1).listCount(); }

void CheckedLesson::choose(int k) {
    Kelo_n& n = app.kelo_n();
    // Returning when k is already chosen keeps the queued Yes from being left for a later,
    // unrelated box.
    if (n.List_Un(1).listIndex() == k - 1) return;
    services.messageBox.setNextAnswer(MsgYes);  // "Да премина ли към друга задача?"
    n.List_Un(1).setListIndex(k - 1);
}

QString CheckedLesson::authorsSolution(int k) {
    Kelo_n& n = app.kelo_n();
    const RowList& rows = app.store().Kelo_Zad.Uslowie_L(k);
    QStringList lines;
    // The solution starts at the row given by Redowe_L(2) for problem k; each row from there is
    // passed through Fn_Decrypt and the lines are joined with CRLF.
    for (int i = int(app.store().Kelo_Zad.Redowe_L(2).value(k)); i < rows.count(); ++i) lines << n.Fn_Decrypt(rows.row(i));
    return lines.join(QStringLiteral("\r\n"));
}

QString CheckedLesson::check(const QString& program) {
    Kelo_n& n = app.kelo_n();
    n.Text_Un(0).userEdit(program);
    if (!n.mnu_Proverka->enabled()) return QStringLiteral("(\"Проверка\" is disabled: %1)").arg(n.mnu_Proverka->toolTip());
    // The count of boxes before the click tells whether the check ended in a box rather than in
    // results.
    const size_t boxes = services.messageBox.shown.size();
    n.mnu_Proverka->click();
    // 120000 ms is the wait for Check_Running to clear; past that a note is returned instead of
    // results.
    if (!waitFor([&] { return !n.Check_Running; }, 120000)) return QStringLiteral("(no answer within two minutes)");
    if (services.messageBox.shown.size() > boxes)
        return QStringLiteral("(a box: %1)").arg(services.messageBox.shown.back().text);
    return n.List_Proverka->rows().rows().join(QStringLiteral("\r\n"));
}

}  // namespace setor::test
