// setor-solutions: checks the author's solutions of the delivered lesson.
//
//   setor-solutions samples COMPILER SAMPLES_DIR WORK_DIR
//     Takes every problem's solution from the lesson compiled into this tool
//     (unscrambled when the build scrambles the problem texts), compiles it
//     with COMPILER -std=c++17 -Wall -Wextra -Werror and runs it on the
//     samples SAMPLES_DIR/kk/N.in, comparing with N.out as "Проверка" does:
//     line by line, without trailing blanks and trailing empty lines.
//     Beside the samples, SAMPLES_DIR/kk/wrong_K.cpp are typical wrong
//     solutions of problem kk, each starting with a comment that names its
//     mistake: every problem has at least one, each compiles the same way
//     and must fail at least one sample. Where SAMPLES_DIR/kk/mistakes.md
//     lists the problem's mistakes, it names every wrong_K.cpp and no other.
//     The example printed in the condition must be one of the samples.
//     Every problem but a tracing one has SAMPLES_DIR/kk/classes.md, a
//     table of the classes of tests (1 x 1, one row, ..., the special cases
//     its condition names) with the samples that cover each, or why a class
//     cannot apply; a sample named for a shape or values has them.
//     A program printed in a condition is compiled too: in a tracing problem
//     (kind "проследяване") it must print every sample's output, the author's
//     solution must be the same program with comments, and the answer the
//     solution states must be that output; in any other problem it is the
//     program with a mistake to find, and must fail a sample.
//
//   setor-solutions outputs COMPILER SAMPLES_DIR WORK_DIR
//     Writes N.out for every sample input SAMPLES_DIR/kk/N.in that has none:
//     what the author's solution prints for it, without trailing blanks.
//
//   setor-solutions stress PROBLEM PROGRAM.cpp
//     Compiles PROGRAM.cpp and the author's solution of problem PROBLEM with
//     the g++ found on the PATH, runs both on inputs generated for the
//     problem (small sizes, the smallest and largest shapes, values at the
//     edges of the range, always the same ones) and prints the first input
//     on which their outputs differ, with both outputs. Exit code 1 then, 0
//     when they agree on all of them.
//
//   setor-solutions stress-wrong COMPILER SAMPLES_DIR WORK_DIR
//     The same for every typical wrong solution SAMPLES_DIR/kk/wrong_K.cpp:
//     each must differ from the author's solution on a generated input, so
//     that the generator would have found the test that catches it.
//
//   setor-solutions hidden BINARY CONTENT_DIR
//     Checks that no row of the problem texts in CONTENT_DIR (the plain
//     lesson) appears in BINARY, while the plain point texts do (otherwise
//     the search would prove nothing).
//
// Every failure names the problem and the sample or the wrong solution; the
// exit code is 1 then.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>
#include <optional>
#include <vector>

#include "InputGenerator.h"
#include "TestClasses.h"
#include "data/ContentStore.h"
#include "data/ProblemKinds.h"
#include "data/ProblemTests.h"
#include "problems/Checking.h"
#include "problems/Scramble.h"

using namespace setor;

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

int problemCount(const ContentStore& s) { return s.Kelo_Zad.Uslowie_L(0).count() - 1; }

// The solution rows of problem k as the program shows them.
QStringList solutionRows(const ContentStore& s, int k) {
    const RowList& rows = s.Kelo_Zad.Uslowie_L(k);
    QStringList solution;
    for (int i = int(s.Kelo_Zad.Redowe_L(2).value(k)); i < rows.count(); ++i)
        solution << (SETOR_PROBLEMS_SCRAMBLED ? unscrambleRow(rows.row(i)) : rows.row(i));
    return solution;
}

// A row of a problem as the program shows it.
QString shownRow(const RowList& rows, int r) { return SETOR_PROBLEMS_SCRAMBLED ? unscrambleRow(rows.row(r)) : rows.row(r); }

// The program printed in the condition of problem k, from its #include to
// the closing brace of main; empty when the condition shows none.
QStringList conditionProgram(const ContentStore& s, int k) {
    const RowList& rows = s.Kelo_Zad.Uslowie_L(k);
    const int first = int(s.Kelo_Zad.Redowe_L(1).value(k));
    const int solution = int(s.Kelo_Zad.Redowe_L(2).value(k));
    QStringList program;
    for (int r = first; r < solution; ++r) {
        const QString row = shownRow(rows, r);
        if (program.isEmpty() && !row.startsWith(QLatin1String("#include"))) continue;
        program << row;
        if (row == QLatin1String("}")) break;
    }
    return program;
}

// A program without its comments and empty lines: what the compiler sees.
QStringList withoutComments(const QStringList& program) {
    QStringList code;
    for (QString row : program) {
        const int comment = row.indexOf(QLatin1String("//"));
        if (comment >= 0) row.truncate(comment);
        while (row.endsWith(u' ')) row.chop(1);
        if (!row.isEmpty()) code << row;
    }
    return code;
}

// The answer a tracing problem's solution states: the comment lines after
// "// Програмата извежда:", each without its "// ".
QByteArray statedAnswer(const QStringList& solution) {
    const int at = int(solution.indexOf(QStringLiteral("// Програмата извежда:")));
    if (at < 0) return {};
    QStringList answer;
    for (int r = at + 1; r < solution.size() && solution[r].startsWith(QLatin1String("// ")); ++r)
        answer << solution[r].mid(3);
    return answer.join(u'\n').toUtf8();
}

QString two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')); }

QByteArray readAll(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

// A program to compile: the author's solution of a problem, one of its
// typical wrong variants, or the program printed in its condition.
struct Program {
    int k = 0;
    QString name;  // "the author's solution", the variant's file name, or "the program in the condition"
    bool mustPass = false;  // passes every sample; otherwise it must fail one
    QString source;
    QString executable;
    QString log;
    bool compiled = false;
};

QString authorsName() { return QStringLiteral("the author's solution"); }

// Where a program compiled into the work folder is written.
QString executablePath(const QString& work, const QString& stem) {
#ifdef Q_OS_WIN
    return QDir(work).filePath(stem + QStringLiteral(".exe"));
#else
    return QDir(work).filePath(stem);
#endif
}

// A typical wrong solution of problem k kept beside its samples, to compile
// into the work folder.
Program wrongProgram(const QDir& dir, int k, const QString& file, const QString& work) {
    Program w;
    w.k = k;
    w.name = file;
    w.source = dir.filePath(file);
    w.executable = executablePath(work, two(k) + u'_' + file.chopped(4));
    return w;
}

// Writes the author's solution of problem k into the work folder as a
// program to compile.
bool authorsProgram(const ContentStore& lesson, int k, const QString& work, Program* p) {
    const QStringList rows = solutionRows(lesson, k);
    QFile source(QDir(work).filePath(two(k) + QStringLiteral(".cpp")));
    if (rows.isEmpty() || !source.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    source.write(rows.join(u'\n').toUtf8() + '\n');
    p->k = k;
    p->name = authorsName();
    p->mustPass = true;
    p->source = source.fileName();
    p->executable = executablePath(work, two(k));
    return true;
}

// Compiles all programs, two at a time: the check must stay quick on a
// two-core machine.
void compileAll(std::vector<Program>& programs, const QString& compiler) {
    const int jobs = 2;
    size_t next = 0;
    std::map<QProcess*, Program*> running;
    auto start = [&](Program& p) {
        auto* proc = new QProcess;
        proc->setProcessChannelMode(QProcess::MergedChannels);
        QFile::remove(p.executable);
        proc->start(compiler, {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                               QStringLiteral("-Werror"), QStringLiteral("-O0"), QStringLiteral("-o"), p.executable,
                               p.source});
        running[proc] = &p;
    };
    while (next < programs.size() || !running.empty()) {
        while (running.size() < size_t(jobs) && next < programs.size()) start(programs[next++]);
        for (auto it = running.begin(); it != running.end();) {
            QProcess* proc = it->first;
            if (proc->state() != QProcess::NotRunning && !proc->waitForFinished(50)) {
                ++it;
                continue;
            }
            Program& p = *it->second;
            p.log = QString::fromLocal8Bit(proc->readAll());
            if (proc->error() == QProcess::FailedToStart) p.log = QStringLiteral("%1 did not start").arg(compiler);
            p.compiled = proc->exitStatus() == QProcess::NormalExit && proc->exitCode() == 0 &&
                         proc->error() != QProcess::FailedToStart;
            delete proc;
            it = running.erase(it);
        }
    }
}

struct Sample {
    QString name;
    QByteArray input, expected;
};

// Runs a program on an input: empty when it ended well, with its output in
// *output; otherwise what went wrong.
QString runProgram(const Program& p, const QByteArray& input, QByteArray* output) {
    QProcess run;
    run.start(p.executable, {});
    run.write(input);
    run.closeWriteChannel();
    if (!run.waitForFinished(10000)) {
        run.kill();
        run.waitForFinished();
        return QStringLiteral("no result within 10 seconds");
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QStringLiteral("the program ended with code %1").arg(run.exitCode());
    *output = run.readAllStandardOutput();
    return {};
}

// What a run on one sample gave: empty when the output is the expected one,
// otherwise what went wrong.
QString runSample(const Program& p, const Sample& sample) {
    QByteArray output;
    const QString error = runProgram(p, sample.input, &output);
    if (!error.isEmpty()) return error;
    const OutputDifference d = firstDifference(sample.expected, output);
    if (d.same) return {};
    const auto line = [](const std::optional<QByteArray>& l) {
        return l ? QStringLiteral("\"%1\"").arg(QString::fromUtf8(*l)) : QStringLiteral("the end of the output");
    };
    return QStringLiteral("line %1: expected %2, got %3").arg(d.line).arg(line(d.expected), line(d.received));
}

// The example printed in the condition: the rows after "Пример за вход:" and
// after "Изход за този пример:", each joined as a text.
bool conditionExample(const ContentStore& s, int k, QByteArray* input, QByteArray* output) {
    const RowList& rows = s.Kelo_Zad.Uslowie_L(k);
    const int first = int(s.Kelo_Zad.Redowe_L(1).value(k));
    const int solution = int(s.Kelo_Zad.Redowe_L(2).value(k));
    QStringList in, out;
    QStringList* into = nullptr;
    for (int r = first; r < solution; ++r) {
        const QString row = SETOR_PROBLEMS_SCRAMBLED ? unscrambleRow(rows.row(r)) : rows.row(r);
        if (row == QStringLiteral("Пример за вход:"))
            into = &in;
        else if (row == QStringLiteral("Изход за този пример:"))
            into = &out;
        else if (into)
            *into << row;
    }
    *input = in.join(u'\n').toUtf8();
    *output = out.join(u'\n').toUtf8();
    return !in.isEmpty() && !out.isEmpty();
}

// The list of a problem's typical mistakes beside its samples (mistakes.md,
// where there is one) names every wrong solution kept there and no other,
// so that it never tells a maintainer of a mistake the samples do not check.
void checkMistakeList(const QDir& dir, int k, const QStringList& variants, QStringList* failures) {
    bool ok = false;
    const QString list = QString::fromUtf8(readAll(dir.filePath(QStringLiteral("mistakes.md")), &ok));
    if (!ok) return;
    static const QRegularExpression fileName(QStringLiteral("wrong_\\d+\\.cpp"));
    QStringList named;
    for (auto it = fileName.globalMatch(list); it.hasNext();) named << it.next().captured();
    for (const QString& v : variants)
        if (!named.contains(v)) *failures << QStringLiteral("problem %1: mistakes.md does not list %2").arg(k).arg(v);
    for (const QString& n : named)
        if (!variants.contains(n))
            *failures << QStringLiteral("problem %1: mistakes.md lists %2, which is not there").arg(k).arg(n);
}

int checkSamples(const QString& compiler, const QString& samplesDir, const QString& work) {
    const ContentStore lesson = ContentStore::delivered();
    if (!QDir().mkpath(work)) {
        out() << "cannot create " << work << "\n";
        return 1;
    }
    const int count = problemCount(lesson);
    QStringList failures;
    const QString authors = authorsName();
    const QString shownProgram = QStringLiteral("the program in the condition");
    std::vector<Program> programs;
    auto addSource = [&](int k, const QString& name, const QString& file, const QStringList& rows, bool mustPass) {
        QFile source(QDir(work).filePath(file + QStringLiteral(".cpp")));
        if (!source.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            failures << QStringLiteral("problem %1: %2 cannot be written into %3").arg(k).arg(name, work);
            return;
        }
        source.write(rows.join(u'\n').toUtf8() + '\n');
        Program p;
        p.k = k;
        p.name = name;
        p.mustPass = mustPass;
        p.source = source.fileName();
        p.executable = executablePath(work, file);
        programs.push_back(p);
    };
    for (int k = 1; k <= count; ++k) {
        const QStringList rows = solutionRows(lesson, k);
        if (rows.isEmpty()) {
            failures << QStringLiteral("problem %1: no solution to compile").arg(k);
            continue;
        }
        addSource(k, authors, two(k), rows, true);

        const bool tracing = isTracingProblem(lesson, k);
        const QStringList shown = conditionProgram(lesson, k);
        if (tracing && shown.isEmpty())
            failures << QStringLiteral("problem %1: a tracing problem without a program in its condition").arg(k);
        if (!shown.isEmpty()) addSource(k, shownProgram, two(k) + QStringLiteral("_condition"), shown, tracing);
        // The solution of a tracing problem explains the same program.
        if (tracing && withoutComments(rows) != withoutComments(shown))
            failures << QStringLiteral("problem %1: the solution is not the program of the condition with comments").arg(k);

        // Every problem keeps typical wrong solutions beside its samples.
        const QDir dir(QDir(samplesDir).filePath(two(k)));
        const QStringList variants = dir.entryList({QStringLiteral("wrong_*.cpp")}, QDir::Files, QDir::Name);
        if (variants.isEmpty())
            failures << QStringLiteral("problem %1: no typical wrong solution (wrong_1.cpp) in %2").arg(k).arg(dir.path());
        for (const QString& v : variants) {
            const Program w = wrongProgram(dir, k, v, work);
            bool ok = false;
            if (!readAll(w.source, &ok).startsWith("// "))
                failures << QStringLiteral("problem %1, %2: the first line is not a comment saying what mistake it makes").arg(k).arg(v);
            programs.push_back(w);
        }
        checkMistakeList(dir, k, variants, &failures);
    }
    compileAll(programs, compiler);

    // Every sample folder belongs to a problem of the lesson.
    const QStringList folders = QDir(samplesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        bool ok = false;
        const int k = folder.toInt(&ok);
        if (!ok || k < 1 || k > count || folder != two(k))
            failures << QStringLiteral("%1/%2: not the samples of a problem (01 to %3)").arg(samplesDir, folder, two(count));
    }

    std::map<int, std::vector<Sample>> samples;
    for (int k = 1; k <= count; ++k) {
        const QDir dir(QDir(samplesDir).filePath(two(k)));
        const QStringList inputs = dir.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
        // A tracing problem has one run to follow: its program's own input.
        const bool tracing = isTracingProblem(lesson, k);
        if (tracing ? inputs.size() != 1 : inputs.size() < 2)
            failures << QStringLiteral("problem %1: %2 sample(s) in %3, %4 needed")
                            .arg(k)
                            .arg(inputs.size())
                            .arg(dir.path(), tracing ? QStringLiteral("exactly 1") : QStringLiteral("at least 2"));
        for (const QString& in : inputs) {
            Sample sample;
            sample.name = in.chopped(3);
            bool haveIn = false, haveOut = false;
            sample.input = readAll(dir.filePath(in), &haveIn);
            sample.expected = readAll(dir.filePath(sample.name + QStringLiteral(".out")), &haveOut);
            if (!haveIn || !haveOut) {
                failures << QStringLiteral("problem %1, sample %2: %2.in or %2.out cannot be read").arg(k).arg(sample.name);
                continue;
            }
            samples[k].push_back(sample);
        }
        if (!tracing) {
            // Every program problem says which samples cover which class.
            bool ok = false;
            const QString table = QString::fromUtf8(readAll(dir.filePath(QStringLiteral("classes.md")), &ok));
            QMap<QString, QByteArray> inputsByName;
            for (const Sample& sample : samples[k]) inputsByName.insert(sample.name, sample.input);
            const QStringList faults = ok ? checkClassTable(table, inputFormat(k), inputsByName)
                                          : QStringList{QStringLiteral("there is no classes.md")};
            for (const QString& f : faults) failures << QStringLiteral("problem %1, classes.md: %2").arg(k).arg(f);
        }
        if (tracing) {
            const QByteArray stated = statedAnswer(solutionRows(lesson, k));
            if (stated.isEmpty())
                failures << QStringLiteral("problem %1: the solution does not state the answer after "
                                           "\"// Програмата извежда:\"").arg(k);
            for (const Sample& sample : samples[k])
                if (!firstDifference(sample.expected, stated).same)
                    failures << QStringLiteral("problem %1: the answer the solution states is not sample %2's output")
                                    .arg(k)
                                    .arg(sample.name);
            continue;
        }
        // The example the pupil reads in the condition is a sample too, so
        // that it agrees with the author's solution.
        QByteArray exampleIn, exampleOut;
        if (!conditionExample(lesson, k, &exampleIn, &exampleOut)) {
            failures << QStringLiteral("problem %1: the condition has no example input and output").arg(k);
            continue;
        }
        bool found = false;
        for (const Sample& sample : samples[k])
            found = found || (firstDifference(sample.input, exampleIn).same &&
                              firstDifference(sample.expected, exampleOut).same);
        if (!found)
            failures << QStringLiteral("problem %1: the example in the condition is none of the samples").arg(k);
    }

    int runs = 0, variants = 0;
    for (const Program& p : programs) {
        if (!p.compiled) {
            failures << QStringLiteral("problem %1: %2 does not compile:\n%3").arg(p.k).arg(p.name, p.log.trimmed());
            continue;
        }
        int failed = 0;
        for (const Sample& sample : samples[p.k]) {
            const QString wrong = runSample(p, sample);
            ++runs;
            if (!wrong.isEmpty()) ++failed;
            if (!wrong.isEmpty() && p.mustPass)
                failures << QStringLiteral("problem %1, sample %2, %3: %4").arg(p.k).arg(sample.name, p.name, wrong);
        }
        if (p.mustPass) continue;
        ++variants;
        // A wrong solution that passes every sample shows that the samples
        // would let the same mistake of a pupil through.
        if (failed == 0 && !samples[p.k].empty())
            failures << QStringLiteral("problem %1, %2: the typical wrong solution passes every sample").arg(p.k).arg(p.name);
    }
    for (const QString& f : failures) out() << "FAILED " << f << "\n";
    out() << count << " problems, " << variants << " wrong solutions, " << runs << " sample runs, " << failures.size()
          << " failure(s)\n";
    return failures.isEmpty() && count > 0 ? 0 : 1;
}

// An output as the samples keep it: without trailing blanks on its lines and
// without empty lines at its end, which the comparison ignores anyway.
QByteArray tidyOutput(const QByteArray& output) {
    QList<QByteArray> lines = output.split('\n');
    for (QByteArray& line : lines) {
        while (!line.isEmpty() && (line.endsWith(' ') || line.endsWith('\t') || line.endsWith('\r'))) line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n';
}

// Writes N.out beside every sample input N.in of the lesson's problems that
// has none, from what the author's solution prints for it: an expected
// output is never typed by hand.
int writeOutputs(const QString& compiler, const QString& samplesDir, const QString& work) {
    const ContentStore lesson = ContentStore::delivered();
    if (!QDir().mkpath(work)) {
        out() << "cannot create " << work << "\n";
        return 1;
    }
    QStringList failures;
    std::vector<Program> programs;
    std::map<int, QStringList> missing;
    for (int k = 1; k <= problemCount(lesson); ++k) {
        const QDir dir(QDir(samplesDir).filePath(two(k)));
        QStringList inputs;
        for (const QString& in : dir.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name))
            if (!dir.exists(in.chopped(3) + QStringLiteral(".out"))) inputs << in;
        if (inputs.isEmpty()) continue;
        Program p;
        if (!authorsProgram(lesson, k, work, &p)) {
            failures << QStringLiteral("problem %1: no solution to compile").arg(k);
            continue;
        }
        programs.push_back(p);
        missing[k] = inputs;
    }
    compileAll(programs, compiler);

    int written = 0;
    for (const Program& p : programs) {
        if (!p.compiled) {
            failures << QStringLiteral("problem %1: %2 does not compile:\n%3").arg(p.k).arg(p.name, p.log.trimmed());
            continue;
        }
        const QDir dir(QDir(samplesDir).filePath(two(p.k)));
        for (const QString& in : missing[p.k]) {
            bool ok = false;
            const QByteArray input = readAll(dir.filePath(in), &ok);
            QByteArray output;
            const QString error = ok ? runProgram(p, input, &output) : QStringLiteral("cannot be read");
            if (!error.isEmpty()) {
                failures << QStringLiteral("problem %1, %2: %3").arg(p.k).arg(in, error);
                continue;
            }
            QFile file(dir.filePath(in.chopped(3) + QStringLiteral(".out")));
            if (!file.open(QIODevice::WriteOnly) || file.write(tidyOutput(output)) < 0 || !file.flush()) {
                failures << QStringLiteral("problem %1: cannot write %2").arg(p.k).arg(file.fileName());
                continue;
            }
            out() << "wrote " << QDir::toNativeSeparators(file.fileName()) << "\n";
            ++written;
        }
    }
    for (const QString& f : failures) out() << "FAILED " << f << "\n";
    out() << written << " output(s) written, " << failures.size() << " failure(s)\n";
    return failures.isEmpty() ? 0 : 1;
}

// How many generated inputs a program is compared on: enough for the
// mistakes of the lesson's wrong solutions, quick enough to run in a test.
constexpr int kStressInputs = 400;

// The inputs of problem k, from a fixed seed: a tracing problem has only
// its own one.
class StressInputs {
public:
    explicit StressInputs(int k) : m_k(k), m_generator(inputFormat(k), 20261212u + unsigned(k)) {}
    int count() const { return inputFormat(m_k).shape == InputShape::None ? 1 : kStressInputs; }
    const QByteArray& input(int i) {
        while (int(m_inputs.size()) <= i)
            m_inputs.push_back(inputFormat(m_k).shape == InputShape::None ? fixedInput() : m_generator.next());
        return m_inputs[size_t(i)];
    }

private:
    QByteArray fixedInput() const {
        const ProblemTests all = ProblemTests::delivered();
        const std::vector<ProblemTest>& tests = all.of(m_k);
        return tests.empty() ? QByteArray() : tests.front().input;
    }
    int m_k;
    InputGenerator m_generator;
    std::vector<QByteArray> m_inputs;
};

struct StressDifference {
    int input = -1;  // from 0; -1: none found
    QByteArray text, expected, received;
    QString error;  // what went wrong with the author's solution, if anything
};

// Compares a compiled program with the compiled author's solution on the
// problem's generated inputs; the author's outputs are kept for the next
// program of the same problem.
StressDifference firstStressDifference(const Program& author, const Program& program, StressInputs& inputs,
                                       std::vector<std::optional<QByteArray>>& expected) {
    StressDifference d;
    for (int i = 0; i < inputs.count(); ++i) {
        if (int(expected.size()) <= i) expected.resize(size_t(i) + 1);
        if (!expected[size_t(i)]) {
            QByteArray out;
            const QString error = runProgram(author, inputs.input(i), &out);
            if (!error.isEmpty()) {
                d.input = i;
                d.text = inputs.input(i);
                d.error = QStringLiteral("the author's solution: %1").arg(error);
                return d;
            }
            expected[size_t(i)] = out;
        }
        QByteArray received;
        const QString error = runProgram(program, inputs.input(i), &received);
        if (!error.isEmpty()) received = error.toUtf8();
        if (!error.isEmpty() || !firstDifference(*expected[size_t(i)], received).same) {
            d.input = i;
            d.text = inputs.input(i);
            d.expected = *expected[size_t(i)];
            d.received = received;
            return d;
        }
    }
    return d;
}

int stressOne(int k, const QString& programFile) {
    const ContentStore lesson = ContentStore::delivered();
    if (k < 1 || k > problemCount(lesson)) {
        out() << "the lesson has problems 1 to " << problemCount(lesson) << "\n";
        return 2;
    }
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("g++"));
    QTemporaryDir work;
    if (compiler.isEmpty() || !work.isValid()) {
        out() << (compiler.isEmpty() ? "g++ is not on the PATH\n" : "cannot create a temporary folder\n");
        return 2;
    }
    std::vector<Program> programs(2);
    if (!authorsProgram(lesson, k, work.path(), &programs[0])) {
        out() << "problem " << k << " has no solution to compile\n";
        return 2;
    }
    programs[1].k = k;
    programs[1].name = QFileInfo(programFile).fileName();
    programs[1].source = QFileInfo(programFile).absoluteFilePath();
    programs[1].executable = executablePath(work.path(), QStringLiteral("program"));
    compileAll(programs, compiler);
    for (const Program& p : programs)
        if (!p.compiled) {
            out() << p.name << " does not compile:\n" << p.log.trimmed() << "\n";
            return 2;
        }
    StressInputs inputs(k);
    std::vector<std::optional<QByteArray>> expected;
    const StressDifference d = firstStressDifference(programs[0], programs[1], inputs, expected);
    if (d.input < 0) {
        out() << programs[1].name << " gives the author's output on all " << inputs.count()
              << " generated inputs of problem " << k << "\n";
        return 0;
    }
    if (!d.error.isEmpty()) {
        out() << "input " << d.input + 1 << ":\n" << QString::fromUtf8(d.text) << d.error << "\n";
        return 2;
    }
    out() << "the outputs differ on generated input " << d.input + 1 << " of problem " << k << ":\n"
          << QString::fromUtf8(d.text) << "--- the author's solution prints:\n" << QString::fromUtf8(d.expected)
          << "--- " << programs[1].name << " prints:\n" << QString::fromUtf8(d.received) << "\n";
    return 1;
}

// Every typical wrong solution kept beside the samples differs from the
// author's solution on a generated input.
int stressWrong(const QString& compiler, const QString& samplesDir, const QString& work) {
    const ContentStore lesson = ContentStore::delivered();
    if (!QDir().mkpath(work)) {
        out() << "cannot create " << work << "\n";
        return 1;
    }
    QStringList failures;
    std::vector<Program> programs;
    for (int k = 1; k <= problemCount(lesson); ++k) {
        Program author;
        if (!authorsProgram(lesson, k, work, &author)) {
            failures << QStringLiteral("problem %1: no solution to compile").arg(k);
            continue;
        }
        programs.push_back(author);
        const QDir dir(QDir(samplesDir).filePath(two(k)));
        for (const QString& v : dir.entryList({QStringLiteral("wrong_*.cpp")}, QDir::Files, QDir::Name))
            programs.push_back(wrongProgram(dir, k, v, work));
    }
    compileAll(programs, compiler);
    int wrong = 0, runs = 0;
    for (size_t a = 0; a < programs.size();) {
        const Program& author = programs[a];
        size_t b = a + 1;
        while (b < programs.size() && programs[b].k == author.k) ++b;
        StressInputs inputs(author.k);
        std::vector<std::optional<QByteArray>> expected;
        for (size_t w = a + 1; w < b; ++w) {
            const Program& p = programs[w];
            ++wrong;
            if (!author.compiled || !p.compiled) {
                failures << QStringLiteral("problem %1: %2 does not compile:\n%3")
                                .arg(p.k)
                                .arg(author.compiled ? p.name : author.name, (author.compiled ? p.log : author.log).trimmed());
                continue;
            }
            const StressDifference d = firstStressDifference(author, p, inputs, expected);
            runs += d.input < 0 ? inputs.count() : d.input + 1;
            if (!d.error.isEmpty())
                failures << QStringLiteral("problem %1, generated input %2: %3\n%4").arg(p.k).arg(d.input + 1).arg(d.error, QString::fromUtf8(d.text));
            else if (d.input < 0)
                failures << QStringLiteral("problem %1, %2: gives the author's output on all %3 generated inputs")
                                .arg(p.k)
                                .arg(p.name)
                                .arg(inputs.count());
        }
        a = b;
    }
    for (const QString& f : failures) out() << "FAILED " << f << "\n";
    out() << wrong << " wrong solutions compared on " << runs << " generated inputs, " << failures.size()
          << " failure(s)\n";
    return failures.isEmpty() && wrong > 0 ? 0 : 1;
}

int checkHidden(const QString& binaryPath, const QString& contentDir) {
    bool ok = false;
    const QByteArray binary = readAll(binaryPath, &ok);
    if (!ok) {
        out() << binaryPath << ": cannot be read\n";
        return 1;
    }
    ContentStore plain;
    QString error;
    if (!ContentStore::load(contentDir, plain, &error)) {
        out() << error << "\n";
        return 1;
    }
    // Rows that also stand in the texts compiled in plain prove nothing.
    QString open;
    for (const auto& [j, text] : plain.Kelo_Dis.Podtochki.items()) open += text;
    for (const auto& [j, text] : plain.Kelo_Glos.Glos.items()) open += text;
    for (const auto& [j, text] : plain.Kelo_Dis.Dopyln_M.items()) open += text;
    // So do the problems' tests, which go in plain: an example output shown
    // in a condition is often a test's output too.
    const ProblemTests tests = ProblemTests::delivered();
    for (int k = 1; k <= problemCount(plain); ++k)
        for (const ProblemTest& t : tests.of(k)) open += QString::fromUtf8(t.input + t.expected);
    // And so do the program's own words: its explanations of compiler
    // errors quote such lines as "using namespace std;".
    QDirIterator code(QDir(contentDir).filePath(QStringLiteral("../src")), {QStringLiteral("*.cpp")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (code.hasNext()) open += QString::fromUtf8(readAll(code.next(), &ok));

    const QString control = plain.Kelo_Dis.Podtochki(1).section(QStringLiteral("\r\n"), 0, 0);
    if (control.size() < 20 || !binary.contains(control.toUtf8())) {
        out() << "the first line of point 1 is not in " << binaryPath
              << " as text either: the check cannot tell whether the problem texts are hidden\n";
        return 1;
    }
    int checked = 0;
    QStringList failures;
    for (int k = 1; k <= problemCount(plain); ++k) {
        const RowList& rows = plain.Kelo_Zad.Uslowie_L(k);
        for (int r = 0; r < rows.count(); ++r) {
            const QString row = rows.row(r).trimmed();
            if (row.size() < 16 || open.contains(row)) continue;
            ++checked;
            if (binary.contains(row.toUtf8()))
                failures << QStringLiteral("problem %1 row %2 stands in plain text in the program: %3").arg(k).arg(r).arg(row);
        }
    }
    for (const QString& f : failures) out() << "FAILED " << f << "\n";
    out() << checked << " problem rows looked for, " << failures.size() << " found\n";
    return failures.isEmpty() && checked > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("samples")) return checkSamples(args[2], args[3], args[4]);
    if (args.size() == 5 && args[1] == QLatin1String("outputs")) return writeOutputs(args[2], args[3], args[4]);
    if (args.size() == 4 && args[1] == QLatin1String("hidden")) return checkHidden(args[2], args[3]);
    if (args.size() == 4 && args[1] == QLatin1String("stress")) return stressOne(args[2].toInt(), args[3]);
    if (args.size() == 5 && args[1] == QLatin1String("stress-wrong")) return stressWrong(args[2], args[3], args[4]);
    QTextStream(stderr) << "usage: setor-solutions samples COMPILER SAMPLES_DIR WORK_DIR\n"
                           "       setor-solutions outputs COMPILER SAMPLES_DIR WORK_DIR\n"
                           "       setor-solutions hidden BINARY CONTENT_DIR\n"
                           "       setor-solutions stress PROBLEM PROGRAM.cpp\n"
                           "       setor-solutions stress-wrong COMPILER SAMPLES_DIR WORK_DIR\n";
    return 2;
}
