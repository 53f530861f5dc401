// "Проверка" for real on the delivered lesson: every author's solution,
// typed into the answer box, passes all the tests of its problem, and a
// typical wrong program does not.
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <gtest/gtest.h>

#include <iostream>

#include "data/ProblemKinds.h"
#include "platform/ProgramCheck.h"
#include "problems/Kelo_n.h"
#include "support/CheckedLesson.h"

using namespace setor;

namespace {

using test::CheckedLesson;

QString passed(int k, int n) { return QStringLiteral("Издържани тестове: %1 от %2").arg(k).arg(n); }

}  // namespace

TEST(DeliveredLessonCheck, EveryAuthorsSolutionPassesAllItsTests) {
    if (findCompiler().isEmpty()) GTEST_SKIP() << "no C++ compiler on this machine";
    CheckedLesson lesson;
    ASSERT_GT(lesson.problems(), 0);
    for (int k = 1; k <= lesson.problems(); ++k) {
        lesson.choose(k);
        ASSERT_EQ(lesson.app.kelo_n().Current_Problem, k);
        const int n = int(lesson.app.problemTests().of(k).size());
        EXPECT_GE(n, 1) << "problem " << k << " has no tests";
        if (n == 0) continue;
        // A tracing problem's answer is the output itself, typed as written.
        if (isTracingProblem(lesson.app.store(), k)) {
            const QString answer = QString::fromUtf8(lesson.app.problemTests().of(k).front().expected);
            EXPECT_EQ(lesson.check(answer), QStringLiteral("Отговорът е верен: точно това извежда програмата."))
                << "problem " << k;
            continue;
        }
        const QString report = lesson.check(lesson.authorsSolution(k));
        EXPECT_EQ(report.section(QStringLiteral("\r\n"), 0, 0), passed(n, n)) << "problem " << k << ":\n"
                                                                              << report.toStdString();
    }
}

// The wrong variants kept beside a problem's tests are typical mistakes; the
// first of them is checked here.
TEST(DeliveredLessonCheck, WrongProgramPassesFewerTests) {
    if (findCompiler().isEmpty()) GTEST_SKIP() << "no C++ compiler on this machine";
    int problem = 0;
    QString program;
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
    ASSERT_GT(problem, 0) << "no wrong_K.cpp in " << samples.path().toStdString();
    CheckedLesson lesson;
    lesson.choose(problem);
    const int n = int(lesson.app.problemTests().of(problem).size());
    ASSERT_GE(n, 1);
    const QString report = lesson.check(program);
    const QStringList rows = report.split(QStringLiteral("\r\n"));
    // A row for each test; a failed one has the rows of its input and outputs under it.
    ASSERT_EQ(rows.filter(QRegularExpression(QStringLiteral("^Тест \\d+: "))).size(), n) << report.toStdString();
    int right = 0;
    for (int i = 1; i <= n; ++i) right += rows.contains(QStringLiteral("Тест %1: верен").arg(i));
    EXPECT_LT(right, n) << report.toStdString();
    EXPECT_EQ(rows[0], passed(right, n)) << report.toStdString();
}
