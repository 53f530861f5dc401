// "Проверка" for real on the delivered lesson: every author's solution,
// typed into the answer box, passes all the tests of its problem, and a
// typical wrong program does not.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <iostream>

#include "lesson/App.h"
#include "platform/ProgramCheck.h"
#include "problems/Kelo_n.h"
#include "support/ScriptedServices.h"
#include "support/WaitFor.h"

using namespace setor;

namespace {

// The delivered lesson with its tests, started without a configuration
// file; its switches are set as a classroom sets them, "Проверка" on, and
// every problem is in the list.
struct DeliveredLesson {
    DeliveredLesson() : app(withRealChecker(), ContentStore::delivered(), ProblemTests::delivered()) {
        app.start();
        Kelo_n& n = app.kelo_n();
        ListBox& switches = n.List_Un(4);
        switches.clear();
        switches.addItem(QStringLiteral(" "));
        for (int i = 1; i <= 40; ++i) switches.addItem(QStringLiteral("1"));
        switches.setList(25, QStringLiteral("0"));  // no question for harder problems
        switches.setList(31, QString::number(SETOR_PROBLEMS_SCRAMBLED));
        const RowList& index = app.store().Kelo_Zad.Uslowie_L(0);
        n.List_Un(1).clear();
        for (int k = 1; k < index.count(); ++k) n.List_Un(1).addItem(index.row(k));
        n.Open_From_Lesson();
    }
    Services withRealChecker() {
        Services s = services.services();
        s.programCheck = &checker;
        return s;
    }
    int problems() { return app.kelo_n().List_Un(1).listCount(); }

    void choose(int k) {
        Kelo_n& n = app.kelo_n();
        if (n.List_Un(1).listIndex() == k - 1) return;
        services.messageBox.setNextAnswer(MsgYes);  // "Да премина ли към друга задача?"
        n.List_Un(1).setListIndex(k - 1);
    }

    QString authorsSolution(int k) {
        Kelo_n& n = app.kelo_n();
        const RowList& rows = app.store().Kelo_Zad.Uslowie_L(k);
        QStringList lines;
        for (int i = int(app.store().Kelo_Zad.Redowe_L(2).value(k)); i < rows.count(); ++i)
            lines << n.Fn_Decrypt(rows.row(i));
        return lines.join(QStringLiteral("\r\n"));
    }

    // Types the program into the answer box, chooses "Проверка" and waits
    // for the box; returns its text.
    QString check(const QString& program) {
        Kelo_n& n = app.kelo_n();
        n.Text_Un(0).userEdit(program);
        EXPECT_TRUE(n.mnu_Proverka->enabled()) << n.mnu_Proverka->toolTip().toStdString();
        const size_t before = services.messageBox.shown.size();
        n.mnu_Proverka->click();
        if (!test::waitFor([&] { return services.messageBox.shown.size() > before; }, 120000))
            return QStringLiteral("(no answer within two minutes)");
        EXPECT_EQ(services.messageBox.shown.back().title, QStringLiteral("Проверка на решението"));
        return services.messageBox.shown.back().text;
    }

    test::ScriptedServices services;
    SystemProgramCheck checker;
    App app;
};

QString passed(int k, int n) { return QStringLiteral("Издържани тестове: %1 от %2").arg(k).arg(n); }

}  // namespace

TEST(DeliveredLessonCheck, EveryAuthorsSolutionPassesAllItsTests) {
    if (findCompiler().isEmpty()) GTEST_SKIP() << "no C++ compiler on this machine";
    DeliveredLesson lesson;
    ASSERT_GT(lesson.problems(), 0);
    for (int k = 1; k <= lesson.problems(); ++k) {
        lesson.choose(k);
        ASSERT_EQ(lesson.app.kelo_n().Current_Problem, k);
        const int n = int(lesson.app.problemTests().of(k).size());
        EXPECT_GE(n, 1) << "problem " << k << " has no tests";
        if (n == 0) continue;
        const QString report = lesson.check(lesson.authorsSolution(k));
        EXPECT_EQ(report.section(QStringLiteral("\r\n"), 0, 0), passed(n, n)) << "problem " << k << ":\n"
                                                                              << report.toStdString();
    }
}

// The wrong variants kept beside a problem's tests are typical mistakes; the
// first of them is checked here. Without one, a program that prints nothing
// stands in.
TEST(DeliveredLessonCheck, WrongProgramPassesFewerTests) {
    if (findCompiler().isEmpty()) GTEST_SKIP() << "no C++ compiler on this machine";
    int problem = 1;
    QString program = QStringLiteral("int main() {}\r\n");
    const QDir samples(QStringLiteral(SETOR_SOURCE_DIR "/content-samples"));
    for (const QString& folder : samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QStringList wrong = QDir(samples.filePath(folder)).entryList({QStringLiteral("wrong_*.cpp")}, QDir::Files, QDir::Name);
        if (wrong.isEmpty()) continue;
        QFile f(samples.filePath(folder + u'/' + wrong.first()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        program = QString::fromUtf8(f.readAll());
        problem = folder.toInt();
        std::cout << "checking " << folder.toStdString() << "/" << wrong.first().toStdString() << "\n";
        break;
    }
    DeliveredLesson lesson;
    lesson.choose(problem);
    const int n = int(lesson.app.problemTests().of(problem).size());
    ASSERT_GE(n, 1);
    const QString report = lesson.check(program);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), n + 1) << report.toStdString();
    int right = 0;
    for (int i = 1; i <= n; ++i) right += lines[i] == QStringLiteral("Тест %1: верен").arg(i);
    EXPECT_LT(right, n) << report.toStdString();
    EXPECT_EQ(lines[0], passed(right, n)) << report.toStdString();
}
