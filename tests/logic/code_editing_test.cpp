// The code box's keys as a table: the text with the selection marked, the
// key, and the text and selection that result. "|" is the caret; "[" and
// "]" mark a selection's anchor and caret when there is one.
#include <QColor>
#include <gtest/gtest.h>

#include "platform/CodeEditing.h"
#include "platform/CodeSyntax.h"

using namespace setor;

namespace {

// A marked-up text taken apart. The marks are removed from text, and anchor and caret are indices
// into what is left. They are equal when only a caret was marked.
struct Marked {
    QString text;
    int anchor = 0;
    int caret = 0;
};

// A "|" wins if present: it is removed and both anchor and caret take its index. Otherwise "[" is
// removed before "]" is searched for, so the index of "]" is taken in the text already without
// "[". For example, "x[ab]" gives open 1 and then text "xab]", so close is 3: anchor 1, caret 3
// over "xab".
Marked parse(const char* s) {
    Marked m;
    m.text = QString::fromUtf8(s);
    const qsizetype bar = m.text.indexOf(u'|');
    if (bar >= 0) {
        m.text.remove(bar, 1);
        m.anchor = m.caret = int(bar);
        return m;
    }
    const qsizetype open = m.text.indexOf(u'[');
    m.text.remove(open, 1);
    const qsizetype close = m.text.indexOf(u']');
    m.text.remove(close, 1);
    m.anchor = int(open);
    m.caret = int(close);
    return m;
}

// The inverse of parse: an edit's resulting text and selection are written back in the same
// notation, so they can be compared with a case's after string.
QString marked(const QString& text, int anchor, int caret) {
    QString t = text;
    if (anchor == caret) return t.insert(caret, u'|');
    // The later mark goes in first, so the earlier one's place holds.
    if (anchor > caret) return t.insert(anchor, u'[').insert(caret, u']');
    // With the anchor first, "]" goes in at the caret before "[" goes in at the anchor. For
    // example, "abc" with anchor 1 and caret 3 becomes "abc]" and then "a[bc]".
    return t.insert(caret, u']').insert(anchor, u'[');
}

// One row of the key table. The name also becomes the test's name, so each must be unique and
// usable as a test-name identifier.
struct KeyCase {
    const char* name;
    const char* before;
    CodeKey key;
    const char* after;  // nullptr: the key is typed as in any box
};

// Lets gtest print a failing case by its name rather than by the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class CodeKeys : public ::testing::TestWithParam<KeyCase> {};

}  // namespace

// A case passes when the key gives no edit and none was expected, or when applying the edit yields
// the expected text and selection.
TEST_P(CodeKeys, GiveTheTextAndSelection) {
    const KeyCase& c = GetParam();
    const Marked m = parse(c.before);
    // The edit is computed from the unmarked text and the selection alone. The result's anchor and
    // caret are positions in the text after the edit is applied.
    const std::optional<CodeEdit> edit = codeKeyEdit(m.text, m.anchor, m.caret, c.key);
    if (!c.after) {
        EXPECT_FALSE(edit.has_value());
        return;
    }
    ASSERT_TRUE(edit.has_value());
    const QString text = appliedEdit(m.text, *edit);
    EXPECT_EQ(marked(text, edit->anchor, edit->caret).toStdString(), c.after);
    // This fails only when a tab appears that the input did not already hold. Cases that start
    // with tabs, such as EnterAfterTabIndentKeepsIt, can carry a tab forward.
    EXPECT_FALSE(text.contains(u'\t') && !m.text.contains(u'\t')) << "no tab is ever inserted";
}

// Tab cases show stops every four columns: "ab|" gets two spaces to reach column 4. Over several
// lines, a line the selection only reaches at its start is left unindented.
INSTANTIATE_TEST_SUITE_P(
    Editing, CodeKeys,
    ::testing::Values(
        KeyCase{"EnterKeepsTheIndent", "    int a;|", CodeKey::Enter, "    int a;\n    |"},
        KeyCase{"EnterAfterBraceAddsALevel", "int main() {|", CodeKey::Enter, "int main() {\n    |"},
        KeyCase{"EnterAfterBraceAndBlanks", "    for (;;) {  |", CodeKey::Enter, "    for (;;) {  \n        |"},
        KeyCase{"EnterBetweenBracesOpensABlock", "int main() {|}", CodeKey::Enter, "int main() {\n    |\n}"},
        KeyCase{"EnterBetweenIndentedBraces", "    if (x) {|}", CodeKey::Enter, "    if (x) {\n        |\n    }"},
        KeyCase{"EnterSplitsALineDroppingBlanks", "    a = 1;|   b = 2;", CodeKey::Enter, "    a = 1;\n    |b = 2;"},
        KeyCase{"EnterReplacesTheSelection", "    x = [abc];", CodeKey::Enter, "    x = \n    |;"},
        KeyCase{"EnterInTheIndentKeepsOnlyWhatIsBefore", "  |  x;", CodeKey::Enter, "  \n  |x;"},
        KeyCase{"EnterOnAnEmptyText", "|", CodeKey::Enter, "\n|"},
        KeyCase{"EnterAfterTabIndentKeepsIt", "\tx;|", CodeKey::Enter, "\tx;\n\t|"},
        KeyCase{"CloseBraceOnABlankLineUnindents", "{\n        |", CodeKey::CloseBrace, "{\n    }|"},
        KeyCase{"CloseBraceToTheLevelBelow", "{\n      |", CodeKey::CloseBrace, "{\n    }|"},
        KeyCase{"CloseBraceAfterCodeIsTyped", "    x = 1; |", CodeKey::CloseBrace, nullptr},
        KeyCase{"CloseBraceAtTheStartIsTyped", "x\n|", CodeKey::CloseBrace, nullptr},
        KeyCase{"CloseBraceOverASelectionIsTyped", "    [  ]", CodeKey::CloseBrace, nullptr},
        KeyCase{"TabGoesToTheNextStop", "ab|", CodeKey::Tab, "ab  |"},
        KeyCase{"TabAtTheStartIndents", "|int a;", CodeKey::Tab, "    |int a;"},
        KeyCase{"TabInTheIndent", "  |int a;", CodeKey::Tab, "    |int a;"},
        KeyCase{"TabOverLinesIndentsEach", "[a;\nb;\n\nc;]", CodeKey::Tab, "[    a;\n    b;\n\n    c;]"},
        KeyCase{"TabOverLinesFromTheMiddle", "x[x;\nyy]y;", CodeKey::Tab, "[    xx;\n    yyy;]"},
        KeyCase{"TabOverLinesBackwards", "]a;\nb;[", CodeKey::Tab, "]    a;\n    b;["},
        KeyCase{"TabLeavesALineTheSelectionOnlyReaches", "[a;\n]b;", CodeKey::Tab, "[    a;]\nb;"},
        KeyCase{"BackTabUnindentsTheLine", "        int |a;", CodeKey::BackTab, "    int |a;"},
        KeyCase{"BackTabTakesAtMostALevel", "      |x", CodeKey::BackTab, "  |x"},
        KeyCase{"BackTabWithCaretInTheIndent", "  |  x", CodeKey::BackTab, "|x"},
        KeyCase{"BackTabRemovesATab", "\t\t|x", CodeKey::BackTab, "\t|x"},
        KeyCase{"BackTabOnAnUnindentedLineChangesNothing", "in|t a;", CodeKey::BackTab, "in|t a;"},
        KeyCase{"BackTabOverLines", "[    a;\n  b;\nc;]", CodeKey::BackTab, "[a;\nb;\nc;]"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The brackets inside the string "}", the character '(' and the comment "// )" must be skipped, or
// the outer braces and the call's parentheses would pair wrongly.
TEST(Editing, BracketsMatchPastStringsAndComments) {
    const QString text = QStringLiteral("int main() {\n    cout << \"}\" << '(';  // )\n    f(a[i][j]);\n}");
    const struct {
        qsizetype at;
        qsizetype partner;  // -1: none
    } cases[] = {
        {text.indexOf(u'{'), text.lastIndexOf(u'}')},
        {text.lastIndexOf(u'}'), text.indexOf(u'{')},
        {text.indexOf(QStringLiteral("f(")) + 1, text.indexOf(QStringLiteral(");"))},
        {text.indexOf(QStringLiteral("[j")), text.indexOf(QStringLiteral("j]")) + 1},
        {text.indexOf(QStringLiteral("\"}\"")) + 1, -1},  // inside a string
        {text.indexOf(QStringLiteral("// )")) + 3, -1},   // inside a comment
        {text.indexOf(u'c'), -1},                          // not a bracket
    };
    // A partner of -1 means no match is expected. The position is streamed so a failure names the
    // case.
    for (const auto& c : cases) EXPECT_EQ(matchingBracket(text, int(c.at)), int(c.partner)) << c.at;
    // Index 0 of "f((x)" is the letter f, and index 5 lies past the end of "x". Each case must
    // give -1.
    EXPECT_EQ(matchingBracket(QStringLiteral("f((x)"), 0), -1);
    EXPECT_EQ(matchingBracket(QStringLiteral("x"), 5), -1);
}

// The inComment flag is passed by reference and carries an unclosed block comment from one line
// into the next.
TEST(Syntax, TokensOfALine) {
    bool inComment = false;
    const QString line = QStringLiteral("for (int i = 0; i < 10; i++) cout << \"a\\\"b\" << 'c'; /* x");
    std::vector<std::pair<CodeToken::Kind, QString>> got;
    for (const CodeToken& t : codeTokens(line, inComment)) got.emplace_back(t.kind, line.mid(t.start, t.length));
    // Identifiers, operators and punctuation get no token. The escaped quote stays inside the one
    // string token.
    const std::vector<std::pair<CodeToken::Kind, QString>> want = {
        {CodeToken::Keyword, QStringLiteral("for")},       {CodeToken::Type, QStringLiteral("int")},
        {CodeToken::Number, QStringLiteral("0")},          {CodeToken::Number, QStringLiteral("10")},
        {CodeToken::String, QStringLiteral("\"a\\\"b\"")}, {CodeToken::Character, QStringLiteral("'c'")},
        {CodeToken::Comment, QStringLiteral("/* x")}};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(inComment);
    const std::vector<CodeToken> next = codeTokens(u"still */ int x; // end", inComment);
    EXPECT_FALSE(inComment);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0].kind, CodeToken::Comment);
    EXPECT_EQ(next[0].length, 8);
    EXPECT_EQ(next[1].kind, CodeToken::Type);
    EXPECT_EQ(next[2].kind, CodeToken::Comment);
    // A directive line becomes a single token. It starts after the two leading blanks, at 2, and
    // the trailing comment is not split off.
    const std::vector<CodeToken> include = codeTokens(u"  #include <iostream> // x", inComment);
    ASSERT_EQ(include.size(), 1u);
    EXPECT_EQ(include[0].kind, CodeToken::Preprocessor);
    EXPECT_EQ(include[0].start, 2);
}

// Whatever colours the teacher chose, and the focus colour of the answer
// box, every kind of token stands out from the background by 4.5:1.
TEST(Syntax, ColoursKeepTheirContrastOnAnyBackground) {
    std::vector<QColor> backgrounds = {QColor(125, 110, 105), QColor(0, 128, 0), Qt::white, Qt::black,
                                       QColor(128, 128, 128), QColor(119, 119, 119), QColor(255, 255, 0),
                                       QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 192, 0)};
    // v runs 0, 17, …, 255, adding 16 mixed colours. For example, v = 17 gives (17, 238, 119).
    for (int v = 0; v < 256; v += 17) backgrounds.emplace_back(v, 255 - v, (v * 7) % 256);
    for (const QColor& background : backgrounds)
        for (int k = 0; k <= CodeToken::Preprocessor; ++k) {
            const QColor c = codeTokenColour(CodeToken::Kind(k), background);
            EXPECT_GE(contrastRatio(c, background), kCodeContrast) << background.name().toStdString() << " kind " << k;
        }
    // The kinds keep hues of their own where they can.
    EXPECT_NE(codeTokenColour(CodeToken::Keyword, Qt::white), codeTokenColour(CodeToken::String, Qt::white));
    EXPECT_NE(codeTokenColour(CodeToken::Keyword, Qt::black), codeTokenColour(CodeToken::String, Qt::black));
    // White against black gives the largest ratio of the standard relative-luminance formula, a
    // check that contrastRatio follows it.
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
}

TEST(Syntax, LinesOfCodeInALessonText) {
    // A code line needs an indent of four spaces or a tab. Three spaces, no indent, and the empty
    // line all fail.
    EXPECT_TRUE(isCodeLine(u"    a[i][j] = 0;"));
    EXPECT_TRUE(isCodeLine(u"\tcout << s;"));
    EXPECT_FALSE(isCodeLine(u"   три интервала"));
    EXPECT_FALSE(isCodeLine(u"int a;"));
    EXPECT_FALSE(isCodeLine(u""));
    // The "\r\n" line ends are split like "\n". A two-space indent does not make the text hold
    // code.
    EXPECT_TRUE(hasCodeLines(u"Текст:\r\n    x = 1;\r\nКрай"));
    EXPECT_TRUE(hasCodeLines(u"    x = 1;"));
    EXPECT_FALSE(hasCodeLines(u"Текст\n  x\nкрай"));
}
