// Precompiled headers for real: built once in the sandbox, used by a
// check's compile read-only, never seen by a pupil's program, and passed
// over with the same result where they cannot be used.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/PrecompiledHeaders.h"
#include "platform/ProgramCheck.h"
#include "problems/CompilerMessages.h"
#include "support/CheckedLesson.h"

using namespace setor;

namespace {

const char* const kStdcSum = "#include <bits/stdc++.h>\nusing namespace std;\n"
                             "int main() { long long a, b; cin >> a >> b; cout << a + b << endl; }\n";

// What the compiler said, message by message, without where it put the program.
QStringList messagesOf(const ProgramCheckResult& r) {
    QStringList m;
    for (const CompilerMessage& c : compilerMessages(r.compilerOutput, checkedSourceName()))
        m << QStringLiteral("%1:%2 %3").arg(c.line).arg(c.column).arg(c.text);
    return m;
}

class Precompiled : public ::testing::Test {
protected:
    void SetUp() override {
        compiler = QStandardPaths::findExecutable(QStringLiteral("g++"));
        if (compiler.isEmpty()) GTEST_SKIP() << "no g++: only g++ uses precompiled headers";
        sandbox = test::builtSandbox();
        ASSERT_EQ(probeSandbox(sandbox), SandboxState::Ready);
        // Built once for the whole run, in its cache (see main.cpp).
        static bool built = PrecompiledHeaders().build(compiler, [this](const SandboxCall& call, int ms) {
            return runSandboxCall(sandbox, call, ms);
        });
        ASSERT_TRUE(built);
        folder = PrecompiledHeaders().folder(compiler);
        ASSERT_FALSE(folder.isEmpty());
    }
    QString compiler;
    Sandbox sandbox;
    QString folder;
};

}  // namespace

TEST_F(Precompiled, BuiltOnceIntoTheCacheAndUsedByACheck) {
    EXPECT_TRUE(folder.startsWith(PrecompiledHeaders::defaultRoot()));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/bits/stdc++.h.gch")).size() > 1000000);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/iostream.gch")).size() > 1000000);
    // Nothing else is left there: not the headers of our own it was built from.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("bits"), QStringLiteral("iostream.gch")}));
    EXPECT_EQ(QDir(PrecompiledHeaders::defaultRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    // A second build finds them and builds nothing.
    bool ran = false;
    EXPECT_TRUE(PrecompiledHeaders().build(compiler, [&](const SandboxCall&, int) { return ran = true; }));
    EXPECT_FALSE(ran);

    const ProgramCheckResult r = checkProgram(sandbox, compiler, QString::fromUtf8(kStdcSum), {"2 40\n"});
    ASSERT_EQ(r.build, BuildEnd::Built) << r.compilerOutput.toStdString();
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].output, "42\n");
}

// During a compile the headers are there read-only; to a program they are not there at all.
TEST_F(Precompiled, NoPupilsCodeCanWriteThem) {
    const QByteArray before = [&] {
        QFile f(folder + QStringLiteral("/iostream.gch"));
        return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
    }();
    SandboxCall call;
    call.streams = SandboxCall::Compiler;
    call.command = {compiler, QStringLiteral("-o"), QStringLiteral("x"), QStringLiteral("x.cpp")};
    PrecompiledHeaders().use(call, folder);
    EXPECT_EQ(call.command.mid(0, 2), (QStringList{compiler, QStringLiteral("-I") + kPrecompiledInside}));
    // Read they can be: the call itself works.
    call.command = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("test -r /setor/pch/iostream.gch")};
    EXPECT_TRUE(runSandboxCall(sandbox, call, 20000));
    for (const char* attempt : {"echo x > /setor/pch/iostream.gch", "rm -f /setor/pch/iostream.gch",
                                "mkdir /setor/pch/more", "touch /setor/pch/bits/new.gch"}) {
        call.command = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QString::fromLatin1(attempt)};
        EXPECT_FALSE(runSandboxCall(sandbox, call, 20000)) << attempt;
    }
    QFile f(folder + QStringLiteral("/iostream.gch"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(4096), before);
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/more")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/bits/new.gch")));

    const char* peek = "#include <iostream>\n#include <fstream>\nint main() {\n"
                       "    std::ifstream f(\"/setor/pch/iostream.gch\");\n"
                       "    std::ofstream g(\"/setor/pch/iostream.gch\", std::ios::app);\n"
                       "    std::cout << (f ? \"seen\" : \"unseen\") << (g ? \" written\" : \" unwritten\") << \"\\n\";\n}\n";
    const ProgramCheckResult r = checkProgram(sandbox, compiler, QString::fromUtf8(peek), {""});
    ASSERT_EQ(r.build, BuildEnd::Built) << r.compilerOutput.toStdString();
    EXPECT_EQ(r.runs[0].output, "unseen unwritten\n");
}

// Headers that cannot be read, or that do not fit, change nothing a pupil sees.
TEST_F(Precompiled, UnusableHeadersGiveTheSameResult) {
    const QString wrong = "#include <bits/stdc++.h>\nusing namespace std;\nint main() {\n    int a = 5\n    cout << a;\n}\n";
    const ProgramCheckResult withThem = checkProgram(sandbox, compiler, wrong, {""});
    ASSERT_EQ(withThem.build, BuildEnd::Failed);
    // Broken: cut short, as a full disk might leave a copy.
    const QString gch = folder + QStringLiteral("/bits/stdc++.h.gch");
    const QString kept = gch + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(gch, kept));
    ASSERT_TRUE(QFile::copy(kept, gch));
    ASSERT_TRUE(QFile::resize(gch, 1000000));
    const ProgramCheckResult broken = checkProgram(sandbox, compiler, QString::fromUtf8(kStdcSum), {"1 2\n"});
    const ProgramCheckResult brokenWrong = checkProgram(sandbox, compiler, wrong, {""});
    // Not its own: a file that is no precompiled header at all.
    QFile::remove(gch);
    QFile junk(gch);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const ProgramCheckResult foreign = checkProgram(sandbox, compiler, QString::fromUtf8(kStdcSum), {"1 2\n"});
    QFile::remove(gch);
    ASSERT_TRUE(QFile::rename(kept, gch));
    for (const ProgramCheckResult* r : {&broken, &foreign}) {
        ASSERT_EQ(r->build, BuildEnd::Built) << r->compilerOutput.toStdString();
        EXPECT_EQ(r->runs[0].output, "3\n");
    }
    EXPECT_EQ(brokenWrong.build, BuildEnd::Failed);
    EXPECT_EQ(messagesOf(brokenWrong), messagesOf(withThem));
    ASSERT_FALSE(messagesOf(withThem).isEmpty());
    EXPECT_TRUE(messagesOf(withThem).first().startsWith(QStringLiteral("5:5 expected ',' or ';' before 'cout'")))
        << messagesOf(withThem).join(u'\n').toStdString();
}
