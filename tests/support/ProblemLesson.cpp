/*
 * Builds a lesson holding the given problems and starts it on scripted services, ready for tests
 * of the problems window. problemLesson begins from fixtureLesson, turns every switch on except
 * 31, and writes each problem into row k = index + 1 of the Kelo_Zad, Kelo_Glos and Kelo_Gra
 * lists. ProblemRun lets a test change that store before the LessonRun is built, starts the app,
 * then fills List_Un(4) with the switch values and List_Un(1) with one name per problem.
 */
#include "support/ProblemLesson.h"

#include "data/Switches.h"

namespace setor::test {

ContentStore problemLesson(const std::vector<ProblemSpec>& problems) {
    ContentStore s = fixtureLesson();
    allSwitchesOn(s);
    setSwitch(s, 31, 0);
    // index refers into the store, so the add calls below grow the stored list; row 0 holds the
    // count, e.g. two problems give "2", then "Зад. 1" and "Зад. 2".
    RowList& index = s.Kelo_Zad.Uslowie_L(0);
    index = RowList({QString::number(problems.size())});
    TimesStore& t = s.Kelo_Glos;
    s.Kelo_Zad.Redowe_L(1) = RowList({"първи ред на условието"});
    s.Kelo_Zad.Redowe_L(2) = RowList({"първи ред на решението"});
    for (size_t i = 0; i < problems.size(); ++i) {
        // Problems count from 1, so vector item i fills row k = i + 1 of each list, and row 0 of
        // the two Redowe_L lists keeps its first text.
        const int k = int(i) + 1;
        const ProblemSpec& p = problems[i];
        index.add(QStringLiteral("Зад. %1").arg(k));
        s.Kelo_Zad.Uslowie_L(k) = RowList({QStringLiteral("Упътване %1").arg(k), QStringLiteral("Друго упътване %1").arg(k),
                                           QStringLiteral("Условие %1.1").arg(k), QStringLiteral("Условие %1.2").arg(k),
                                           QStringLiteral("int main() {"), QStringLiteral("} // %1").arg(k)});
        s.Kelo_Zad.Redowe_L(1).setRow(k, QStringLiteral("2"));
        s.Kelo_Zad.Redowe_L(2).setRow(k, QStringLiteral("4"));
        // Wremena rows 0, 1, 4 and 6 take the spec's hint, budget, level and type.
        t.Wremena(0).setRow(k, QString::number(p.hint));
        t.Wremena(1).setRow(k, QString::number(p.budget));
        t.Wremena(4).setRow(k, QString::number(p.level));
        t.Wremena(6).setRow(k, QString::fromUtf8(p.type));
        s.Kelo_Gra.Spi_GR(1).setRow(k, QString::number(p.picture));
        s.Kelo_Gra.Spi_GR(2).setRow(k, QString::number(p.solutionPicture));
    }
    return s;
}

ProblemRun::ProblemRun(const std::vector<ProblemSpec>& problems, std::function<void(ContentStore&)> tweak) {
    ContentStore store = problemLesson(problems);
    // The tweak runs before the LessonRun exists, so start() already sees what it changed.
    if (tweak) tweak(store);
    run = std::make_unique<LessonRun>(std::move(store));
    run->app.start();
    // The problems window's switch copy, as a configuration file fills it.
    ListBox& copy = n().List_Un(4);
    // The blank item at index 0 puts switch n at index n, the index setProblemSwitch writes.
    copy.clear();
    copy.addItem(QStringLiteral(" "));
    for (int i = 1; i <= 40; ++i) copy.addItem(QString::number(Switch_Value(run->app, i)));
    setProblemSwitch(25, 0);  // tests of the difficulty question turn it on
    run->services.messageBox.shown.clear();  // the start-up's note of the missing file
    ListBox& list = n().List_Un(1);
    // Names are numbered i + 1, matching the rows problemLesson filled.
    for (size_t i = 0; i < problems.size(); ++i) list.addItem(QStringLiteral("Зад. %1").arg(i + 1));
}

}  // namespace setor::test
