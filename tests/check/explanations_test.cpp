// Compiler errors explained: each small wrong program a pupil writes is
// compiled with the installed g++, and clang++ where there is one, with the
// lesson's own flags, and the explanation the pane shows is checked.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ProgramCheck.h"
#include "problems/CheckResults.h"
#include "problems/CompilerExplanations.h"
#include "problems/CompilerMessages.h"

using namespace setor;

namespace {

// One wrong program and what its explanation must say. The name also becomes the test's name, so
// each name must be unique and usable as an identifier.
struct Mistake {
    const char* name;
    const char* program;
    const char* explanation;  // how the first error's explanation begins; empty: none
};

// gtest uses this to print a failing parameter by its name rather than as raw bytes.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.name; }

// The compiler's messages as a check gets them: its flags, no environment.
QString compilerOutput(const QString& compiler, const QString& source) {
    // The source is written under checkedSourceName in a fresh folder and compiled with
    // -fsyntax-only, so nothing is produced and only the messages on stderr are returned.
    QTemporaryDir dir;
    QFile file(dir.filePath(checkedSourceName()));
    // If the file cannot be written, an empty string comes back, and the test then fails at
    // finding no error.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(source.toUtf8());
    file.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // An empty environment gives the compiler no variables, as in a check. The messages then do
    // not depend on the caller's locale or settings.
    p.setProcessEnvironment(QProcessEnvironment());
    p.start(compiler, compilerFlags(compiler) << QStringLiteral("-fsyntax-only") << checkedSourceName());
    // Waits up to 60 s. Whatever reached stderr by then is used.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardError());
}

class Explained : public ::testing::TestWithParam<Mistake> {};

}  // namespace

TEST_P(Explained, ByEachInstalledCompiler) {
    const Mistake& m = GetParam();
    const QString source = QString::fromUtf8(m.program);
    int compilers = 0;
    for (const char* name : {"g++", "clang++"}) {
        const QString compiler = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (compiler.isEmpty()) continue;
        ++compilers;
        const QString output = compilerOutput(compiler, source);
        const std::vector<CompilerMessage> messages = compilerMessages(output, checkedSourceName());
        // Only the first error is explained. Notes and warnings before it are passed over.
        const auto first = std::find_if(messages.begin(), messages.end(),
                                        [](const CompilerMessage& c) { return c.kind == CompilerMessage::Error; });
        ASSERT_NE(first, messages.end()) << name << " found no error in\n" << m.program << output.toStdString();
        // The explainer is given the source split into lines, along with the message.
        const QStringList sentences = explainCompilerMessage(*first, source.split(u'\n'));
        const QString explanation = sentences.join(u' ');
        const QString want = QString::fromUtf8(m.explanation);
        // An empty expectation means the mistake must get no explanation at all. Otherwise the
        // explanation need only begin with the expected words.
        EXPECT_TRUE(want.isEmpty() ? explanation.isEmpty() : explanation.startsWith(want))
            << name << " said: " << first->text.toStdString() << "\nexplained: " << explanation.toStdString();
        // The pane's row names the line and column; unexplained, it shows the compiler's words.
        ProgramCheckResult r;
        r.build = BuildEnd::Failed;
        r.compilerOutput = output;
        // A failed build with no tests gives the rows the pane shows. Row 1 is expected to be the
        // first error.
        const CheckOutcome o = checkOutcome({}, r, source);
        ASSERT_GE(o.rows.size(), 2u);
        EXPECT_TRUE(o.rows[1].text.startsWith(QStringLiteral("ред %1, колона %2: ").arg(first->line).arg(first->column)))
            << o.rows[1].text.toStdString();
        // Without sentences, the row ends with the compiler's own text as isolatedPiece gives it,
        // with a limit of 1000.
        EXPECT_TRUE(o.rows[1].text.endsWith(sentences.isEmpty() ? isolatedPiece(first->text, 1000) : sentences[0]));
        // Each further sentence a row of its own, all of them about the same place.
        for (qsizetype i = 1; i < sentences.size(); ++i) {
            ASSERT_GT(o.rows.size(), size_t(i + 1));
            // Each sentence after the first gets its own row, indented four spaces and tied to the
            // error's line.
            EXPECT_EQ(o.rows[i + 1].text, QStringLiteral("    ") + sentences[i]);
            EXPECT_EQ(o.rows[i + 1].line, first->line);
        }
        // The summary carries the whole explanation, or the compiler's text where there is none.
        EXPECT_TRUE(o.summary.contains(explanation.isEmpty() ? first->text : explanation));
    }
    // The skip comes after the loop, so a test that had a compiler still reports its failures.
    if (compilers == 0) GTEST_SKIP() << "no C++ compiler";
}

// The name lambda makes each Mistake's name the test's suffix, for example
// Compilers/Explained.ByEachInstalledCompiler/MissingSemicolon.
INSTANTIATE_TEST_SUITE_P(
    Compilers, Explained,
    ::testing::Values(
        Mistake{"MissingSemicolon",
                "#include <iostream>\nusing namespace std;\nint main() {\n    int a = 5\n    cout << a;\n}\n",
                "липсва „;“"},
        Mistake{"MisspeltName",
                "#include <iostream>\nusing namespace std;\nint main() {\n    int broi = 5;\n    cout << bori;\n}\n",
                "името „\u2068bori\u2069“ не е обявено."},
        Mistake{"NoUsingNamespace", "#include <iostream>\nint main() {\n    cout << 5;\n}\n",
                "„\u2068cout\u2069“ е от стандартната библиотека. Добавете „using namespace std;“"},
        Mistake{"NoInclude", "using namespace std;\nint main() {\n    cout << 5;\n}\n",
                "„\u2068cout\u2069“ е от стандартната библиотека, но липсва „#include <iostream>“"},
        Mistake{"NoIncludeForVector",
                "#include <iostream>\nusing namespace std;\nint main() {\n    vector<int> v;\n}\n",
                "„\u2068vector\u2069“ е от стандартната библиотека, но липсва „#include <vector>“"},
        Mistake{"MissingBrace",
                "#include <iostream>\nusing namespace std;\nint main() {\n    for (int i = 0; i < 3; i++) {\n"
                "        cout << i;\n}\n",
                "липсва затваряща „}“"},
        Mistake{"ExtraBrace", "#include <iostream>\nusing namespace std;\nint main() {\n    cout << 1;\n}\n}\n",
                "излишна „}“"},
        Mistake{"CommaBetweenIndexes",
                "#include <iostream>\nusing namespace std;\nint main() {\n    int a[3][3];\n    int i = 1, j = 2;\n"
                "    a[i, j] = 5;\n}\n",
                "индексите са написани като a[i, j]"},
        Mistake{"RowUsedAsANumber",
                "#include <iostream>\nusing namespace std;\nint main() {\n    int a[3][3];\n    int s = 0;\n"
                "    s = s + a[1];\n}\n",
                "a[i] на двумерен масив е цял ред"},
        Mistake{"RowComparedWithANumber",
                "#include <iostream>\nusing namespace std;\nint main() {\n    int a[3][3] = {};\n"
                "    if (a[1] > 0) cout << 1;\n}\n",
                "a[i] на двумерен масив е цял ред"},
        Mistake{"ReadingAWholeRow",
                "#include <iostream>\nusing namespace std;\nint main() {\n    int a[3][3];\n    cin >> a[0];\n}\n",
                "cin >> не може да прочете цял ред"},
        Mistake{"WrongNumberOfArguments",
                "#include <iostream>\nusing namespace std;\nint sum(int a, int b) { return a + b; }\n"
                "int main() {\n    cout << sum(1);\n}\n",
                "функцията е извикана с друг брой аргументи"},
        Mistake{"FunctionUsedBeforeItIsDeclared",
                "#include <iostream>\nusing namespace std;\nint main() {\n    cout << twice(3);\n}\n"
                "int twice(int x) { return 2 * x; }\n",
                "функцията „\u2068twice\u2069“ е извикана, преди да е обявена"},
        Mistake{"ParameterWithoutColumns",
                "#include <iostream>\nusing namespace std;\nvoid print(int a[][], int n) {\n    cout << a[0][0];\n}\n"
                "int main() {\n}\n",
                "параметърът двумерен масив трябва да има броя на колоните"},
        Mistake{"MainWithoutInt", "#include <iostream>\nusing namespace std;\nvoid main() {\n    cout << 1;\n}\n",
                "main трябва да връща цяло число"},
        Mistake{"TextInSingleQuotes",
                "#include <iostream>\n#include <string>\nusing namespace std;\nint main() {\n    string s = 'abc';\n}\n",
                "текст е написан в единични кавички"},
        // No pattern: the compiler's own line, unchanged.
        Mistake{"UnknownMistake",
                "#include <iostream>\nusing namespace std;\nstruct A {};\nint main() {\n    A a;\n    a.foo();\n}\n", ""}),
    [](const ::testing::TestParamInfo<Mistake>& info) { return std::string(info.param.name); });
