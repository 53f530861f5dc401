// setor_check_bench: how long "Проверка" takes on problem 1's author's
// solution, against the same compiler, flags and tests run from a shell
// script (check_shell.sh), side by side in one run.
//
//   setor_check_bench ROUNDS SHELL_SCRIPT
//
// The check goes the whole way of the feature: the answer typed into the
// problems window, "Проверка" chosen, the worker thread, the result back
// through the event loop into the message box, every compile and run in its
// sandbox; the script runs them plainly. The two alternate, after one
// warm-up each; prints "check_ms=.. shell_ms=.. ratio=.." from the medians,
// then "sandbox_ms=..": what the sandbox itself adds to one test run. The
// first figure is taken without precompiled headers. Then the lesson builds
// them (once, "headers_s=.."), and the same solution beginning with
// <bits/stdc++.h> is checked against the same compile and runs from the
// shell without them: "stdc_check_ms=.. stdc_shell_ms=.. stdc_ratio=..".
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "platform/PrecompiledHeaders.h"
#include "platform/ProgramCheck.h"
#include "platform/Sandbox.h"
#include "problems/Kelo_n.h"
#include "support/CheckedLesson.h"

using namespace setor;

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Medians {
    double check = 0;
    double shell = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The first figure without precompiled headers: a cache folder that
    // cannot be made, before the lesson's check service looks for one.
    qputenv("XDG_CACHE_HOME", "/proc/setor-bench-no-cache");
    QCoreApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: setor_check_bench ROUNDS SHELL_SCRIPT\n";
        return 2;
    }
    const int rounds = std::max(1, args[1].toInt());
    const QString compiler = findCompiler();
    if (compiler.isEmpty()) {
        QTextStream(stderr) << "no C++ compiler found\n";
        return 2;
    }
    test::CheckedLesson lesson;
    lesson.choose(1);
    const std::vector<ProblemTest>& tests = lesson.app.problemTests().of(1);
    const QString program = lesson.authorsSolution(1);

    // The shell's copy of the same program and tests.
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    auto writeSource = [&](const QString& text) {
        QFile source(dir.filePath(QStringLiteral("reshenie.cpp")));
        return source.open(QIODevice::WriteOnly) &&
               source.write(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8()) > 0;
    };
    for (size_t i = 0; i < tests.size(); ++i) {
        QFile in(dir.filePath(QStringLiteral("%1.in").arg(i + 1))), expected(dir.filePath(QStringLiteral("%1.out").arg(i + 1)));
        if (!in.open(QIODevice::WriteOnly) || !expected.open(QIODevice::WriteOnly)) return 2;
        in.write(tests[i].input);
        expected.write(tests[i].expected);
    }
    const QString all = QStringLiteral("%1/%1").arg(tests.size());
    auto shell = [&] {
        QProcess p;
        p.start(QStringLiteral("bash"), QStringList{args[2], dir.path(), compiler} + compilerFlags(compiler));
        p.waitForFinished(120000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    const QString want = QStringLiteral("Издържани тестове: %1 от %1").arg(tests.size());

    QElapsedTimer t;
    // Alternating, after one warm-up round; false when either side went wrong.
    auto measure = [&](const QString& text, Medians* m) {
        if (!writeSource(text)) return false;
        std::vector<double> checkMs, shellMs;
        for (int r = -1; r < rounds; ++r) {  // round -1 warms both up
            for (int side = 0; side < 2; ++side) {
                const bool checkFirst = r % 2 == 0;
                const bool isCheck = (side == 0) == checkFirst;
                t.start();
                const QString result = isCheck ? lesson.check(text).section(QStringLiteral("\r\n"), 0, 0) : shell();
                const double ms = double(t.nsecsElapsed()) / 1e6;
                if (result != (isCheck ? want : all)) {
                    QTextStream(stderr) << (isCheck ? "the check said: " : "the shell said: ") << result << "\n";
                    return false;
                }
                if (r >= 0) (isCheck ? checkMs : shellMs).push_back(ms);
            }
        }
        *m = {median(checkMs), median(shellMs)};
        return true;
    };
    Medians plain;
    if (!measure(program, &plain)) return 2;
    // The sandbox's own cost per test run: a program that does nothing, run
    // in the sandbox as a test run is, against the same program started
    // plainly, alternating.
    const Sandbox sandbox = test::builtSandbox();
    SandboxCall call;
    call.command = {QStringLiteral("/usr/bin/true")};
    call.limits = {2, 256ll << 20, 512ll << 20, 1ll << 20, 64, 32};
    const auto [boxed, boxedArgs] = sandboxCommand(sandbox, call);
    std::vector<double> boxedMs, plainMs;
    for (int r = 0; r < 15; ++r) {
        for (const bool inBox : {true, false}) {
            QProcess p;
            t.start();
            p.start(inBox ? boxed : call.command[0], inBox ? boxedArgs : QStringList{});
            p.waitForFinished(10000);
            (inBox ? boxedMs : plainMs).push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    // The lesson's precompiled headers, built as the lesson builds them.
    QTemporaryDir cache;
    if (!cache.isValid()) return 2;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    t.start();
    if (!PrecompiledHeaders().build(compiler, [&](const SandboxCall& c, int ms) { return runSandboxCall(sandbox, c, ms); })) {
        QTextStream(stderr) << "the precompiled headers could not be built\n";
        return 2;
    }
    const double headersS = double(t.nsecsElapsed()) / 1e9;
    QString stdc = program;
    static const QRegularExpression includes(QStringLiteral("^#include <[^>]+>(\r\n)?"), QRegularExpression::MultilineOption);
    stdc.remove(includes).prepend(QStringLiteral("#include <bits/stdc++.h>\r\n"));
    Medians withHeaders;
    if (!measure(stdc, &withHeaders)) return 2;

    const double c = plain.check, s = plain.shell;
    out() << "check_ms=" << QString::number(c, 'f', 1) << " shell_ms=" << QString::number(s, 'f', 1)
          << " ratio=" << QString::number(c / s, 'f', 3) << " rounds=" << rounds << " tests=" << tests.size()
          << " compiler=" << compiler << " flags=" << compilerFlags(compiler).join(u' ') << "\n";
    out() << "sandbox_ms=" << QString::number(median(boxedMs) - median(plainMs), 'f', 1)
          << " boxed_ms=" << QString::number(median(boxedMs), 'f', 1)
          << " plain_ms=" << QString::number(median(plainMs), 'f', 1) << "\n";
    out() << "stdc_check_ms=" << QString::number(withHeaders.check, 'f', 1)
          << " stdc_shell_ms=" << QString::number(withHeaders.shell, 'f', 1)
          << " stdc_ratio=" << QString::number(withHeaders.check / withHeaders.shell, 'f', 3)
          << " headers_s=" << QString::number(headersS, 'f', 1) << "\n";
    return 0;
}
