// setor-solutions: checks the author's solutions of the delivered lesson.
//
//   setor-solutions samples COMPILER SAMPLES_DIR WORK_DIR
//     Takes every problem's solution from the lesson compiled into this tool
//     (unscrambled when the build scrambles the problem texts), compiles it
//     with COMPILER -std=c++17 -Wall -Wextra -Werror and runs it on the
//     samples SAMPLES_DIR/kk/N.in, comparing with N.out as "Проверка" does:
//     line by line, without trailing blanks and trailing empty lines.
//
//   setor-solutions hidden BINARY CONTENT_DIR
//     Checks that no row of the problem texts in CONTENT_DIR (the plain
//     lesson) appears in BINARY, while the plain point texts do (otherwise
//     the search would prove nothing).
//
// Every failure names the problem and the sample; the exit code is 1 then.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <map>
#include <vector>

#include "data/ContentStore.h"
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

QString two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')); }

QByteArray readAll(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

struct Problem {
    int k = 0;
    QString executable;
    QString log;
    bool compiled = false;
};

// Compiles all problems, two at a time: the check must stay quick on a
// two-core machine.
void compileAll(std::vector<Problem>& problems, const QString& compiler, const QString& work) {
    const int jobs = 2;
    size_t next = 0;
    std::map<QProcess*, Problem*> running;
    auto start = [&](Problem& p) {
        auto* proc = new QProcess;
        proc->setProcessChannelMode(QProcess::MergedChannels);
        proc->start(compiler, {QStringLiteral("-std=c++17"), QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                               QStringLiteral("-Werror"), QStringLiteral("-O0"), QStringLiteral("-o"), p.executable,
                               QDir(work).filePath(two(p.k) + QStringLiteral(".cpp"))});
        running[proc] = &p;
    };
    while (next < problems.size() || !running.empty()) {
        while (running.size() < size_t(jobs) && next < problems.size()) start(problems[next++]);
        for (auto it = running.begin(); it != running.end();) {
            QProcess* proc = it->first;
            if (proc->state() != QProcess::NotRunning && !proc->waitForFinished(50)) {
                ++it;
                continue;
            }
            Problem& p = *it->second;
            p.log = QString::fromLocal8Bit(proc->readAll());
            if (proc->error() == QProcess::FailedToStart) p.log = QStringLiteral("%1 did not start").arg(compiler);
            p.compiled = proc->exitStatus() == QProcess::NormalExit && proc->exitCode() == 0 &&
                         proc->error() != QProcess::FailedToStart;
            delete proc;
            it = running.erase(it);
        }
    }
}

int checkSamples(const QString& compiler, const QString& samplesDir, const QString& work) {
    const ContentStore lesson = ContentStore::delivered();
    if (!QDir().mkpath(work)) {
        out() << "cannot create " << work << "\n";
        return 1;
    }
    const int count = problemCount(lesson);
    QStringList failures;
    std::vector<Problem> problems;
    for (int k = 1; k <= count; ++k) {
        const QStringList rows = solutionRows(lesson, k);
        QFile source(QDir(work).filePath(two(k) + QStringLiteral(".cpp")));
        if (rows.isEmpty() || !source.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            failures << QStringLiteral("problem %1: no solution to compile").arg(k);
            continue;
        }
        source.write(rows.join(u'\n').toUtf8() + '\n');
        Problem p;
        p.k = k;
        p.executable = QDir(work).filePath(two(k));
#ifdef Q_OS_WIN
        p.executable += QStringLiteral(".exe");
#endif
        QFile::remove(p.executable);
        problems.push_back(p);
    }
    compileAll(problems, compiler, work);

    // Every sample folder belongs to a problem of the lesson.
    const QStringList folders = QDir(samplesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        bool ok = false;
        const int k = folder.toInt(&ok);
        if (!ok || k < 1 || k > count || folder != two(k))
            failures << QStringLiteral("%1/%2: not the samples of a problem (01 to %3)").arg(samplesDir, folder, two(count));
    }

    int runs = 0;
    for (const Problem& p : problems) {
        if (!p.compiled) {
            failures << QStringLiteral("problem %1: the author's solution does not compile:\n%2").arg(p.k).arg(p.log.trimmed());
            continue;
        }
        const QDir dir(QDir(samplesDir).filePath(two(p.k)));
        const QStringList inputs = dir.entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name);
        if (inputs.size() < 2)
            failures << QStringLiteral("problem %1: %2 sample(s) in %3, at least 2 needed").arg(p.k).arg(inputs.size()).arg(dir.path());
        for (const QString& in : inputs) {
            const QString name = in.chopped(3);
            const QString where = QStringLiteral("problem %1, sample %2").arg(p.k).arg(name);
            bool haveIn = false, haveOut = false;
            const QByteArray input = readAll(dir.filePath(in), &haveIn);
            const QByteArray expected = readAll(dir.filePath(name + QStringLiteral(".out")), &haveOut);
            if (!haveIn || !haveOut) {
                failures << where + QStringLiteral(": %1.in or %1.out cannot be read").arg(name);
                continue;
            }
            QProcess run;
            run.start(p.executable, {});
            run.write(input);
            run.closeWriteChannel();
            ++runs;
            if (!run.waitForFinished(10000)) {
                run.kill();
                run.waitForFinished();
                failures << where + QStringLiteral(": no result within 10 seconds");
                continue;
            }
            if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
                failures << where + QStringLiteral(": the program ended with code %1").arg(run.exitCode());
                continue;
            }
            const OutputDifference d = firstDifference(expected, run.readAllStandardOutput());
            const auto line = [](const std::optional<QByteArray>& l) {
                return l ? QStringLiteral("\"%1\"").arg(QString::fromUtf8(*l)) : QStringLiteral("the end of the output");
            };
            if (!d.same)
                failures << where + QStringLiteral(": line %1: expected %2, got %3").arg(d.line).arg(line(d.expected), line(d.received));
        }
    }
    for (const QString& f : failures) out() << "FAILED " << f << "\n";
    out() << count << " problems, " << runs << " sample runs, " << failures.size() << " failure(s)\n";
    return failures.isEmpty() && count > 0 ? 0 : 1;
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
    if (args.size() == 4 && args[1] == QLatin1String("hidden")) return checkHidden(args[2], args[3]);
    QTextStream(stderr) << "usage: setor-solutions samples COMPILER SAMPLES_DIR WORK_DIR\n"
                           "       setor-solutions hidden BINARY CONTENT_DIR\n";
    return 2;
}
