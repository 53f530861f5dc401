// The answer box as a code editor, in the real widgets: what keystrokes
// make of the text, how the keyboard leaves the editor, the results pane by
// keyboard, and the big editor as a second view of the same text.
#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "auxiliary/Kelo_Zad.h"
#include "frontend/RealLesson.h"
#include "lesson/Kelo.h"
#include "platform/CodeSyntax.h"
#include "problems/Kelo_n.h"

namespace setor::test {
namespace {

// Keys typed into the editor: a text is typed as it is, "\n" is Enter,
// "\t" is Tab, and the named keys are pressed.
struct Stroke {
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
Stroke typed(const char* s) { return {QString::fromUtf8(s)}; }
Stroke key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { return {QString(), k, m}; }

struct Typing {
    const char* name;
    std::vector<Stroke> strokes;
    const char* answer;  // the model's text afterwards
};
void PrintTo(const Typing& t, std::ostream* os) { *os << t.name; }

struct ProblemsWindow {
    ProblemsWindow()
        : l(true, classroomConfig([](QString& s) {
              s.replace(QStringLiteral("switch 16 0"), QStringLiteral("switch 16 1"));
          })) {
        l.ui.action(*l.app.kelo().mnu_Wyprosi)->trigger();
        QApplication::processEvents();
        QWidget* window = l.ui.window(l.app.kelo_n());
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        editor()->setFocus();
        QApplication::processEvents();
    }
    Kelo_n& n() { return l.app.kelo_n(); }
    QPlainTextEdit* editor() { return l.widget<QPlainTextEdit>(n().Text_Un(0)); }
    void type(const std::vector<Stroke>& strokes) {
        for (const Stroke& s : strokes) {
            QWidget* at = QApplication::focusWidget();
            if (s.text.isEmpty()) QTest::keyClick(at, s.key, s.modifiers);
            for (const QChar c : s.text) {
                if (c == u'\n') QTest::keyClick(at, Qt::Key_Return);
                else if (c == u'\t') QTest::keyClick(at, Qt::Key_Tab);
                else QTest::keyClicks(at, QString(c));
            }
            QApplication::processEvents();
        }
    }
    RealLesson l;
};

class Keystrokes : public ::testing::TestWithParam<Typing> {};

}  // namespace

TEST_P(Keystrokes, MakeTheAnswer) {
    ProblemsWindow w;
    ASSERT_TRUE(w.n().Text_Un(0).code()) << "problem 1 asks for a program";
    w.n().Text_Un(0).setText(QString());
    QApplication::processEvents();
    w.type(GetParam().strokes);
    EXPECT_EQ(w.n().Text_Un(0).text().toStdString(), GetParam().answer);
    EXPECT_EQ(w.editor()->toPlainText(), QString::fromUtf8(GetParam().answer).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

INSTANTIATE_TEST_SUITE_P(
    CodeEditor, Keystrokes,
    ::testing::Values(
        Typing{"ABlockIndentsAndCloses",
               {typed("int main() {\nint a;\nif (a) {\na = 1;\n}\n}")},
               "int main() {\r\n    int a;\r\n    if (a) {\r\n        a = 1;\r\n    }\r\n}"},
        Typing{"TabAndShiftTabOnALine",
               {typed("x;"), key(Qt::Key_Home), key(Qt::Key_Tab), key(Qt::Key_Tab), key(Qt::Key_Backtab, Qt::ShiftModifier)},
               "    x;"},
        Typing{"TabOverSelectedLines",
               {typed("a;\nb;"), key(Qt::Key_A, Qt::ControlModifier), key(Qt::Key_Tab)},
               "    a;\r\n    b;"},
        Typing{"EnterBetweenBraces",
               {typed("int main() {}"), key(Qt::Key_Left), typed("\nreturn 0;")},
               "int main() {\r\n    return 0;\r\n}"},
        // Escape then Tab leaves without typing anything.
        Typing{"EscapeThenTabTypesNothing", {typed("x"), key(Qt::Key_Escape), key(Qt::Key_Tab)}, "x"}),
    [](const ::testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });

// Tab indents; Escape then Tab and Ctrl+Tab move on, Ctrl+Shift+Tab comes
// back; the editor says so to a screen reader. A locked answer lets Tab go.
TEST(CodeEditor, KeyboardLeavesAsAccessibleEditorsDo) {
    ProblemsWindow w;
    QPlainTextEdit* editor = w.editor();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, editor);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    // Escape, then Shift+Tab as a keyboard sends it, Shift first: back.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyPress(editor, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* before = QApplication::focusWidget();
    EXPECT_NE(before, editor);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* previous = QApplication::focusWidget();
    EXPECT_NE(previous, editor);
    EXPECT_NE(previous, next);
    QTest::keyClick(previous, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    // Escape, then anything else: Tab indents again.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(editor);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("Escape и след това Tab или Ctrl+Tab")));
    EXPECT_EQ(editor->font().styleHint(), QFont::TypeWriter);
    EXPECT_TRUE(QFontInfo(editor->font()).fixedPitch());

    w.n().Text_Un(0).setLocked(true);
    QApplication::processEvents();
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), editor);
}

// Every coloured token of the answer stands out from the box's background
// as the box has it now, focused or not.
TEST(CodeEditor, HighlightingKeepsItsContrast) {
    ProblemsWindow w;
    w.n().Text_Un(0).setText(QStringLiteral("#include <iostream>\r\nint main() { // x\r\n    return \"a\" + 'b' + 1;\r\n}"));
    QApplication::processEvents();
    for (bool focused : {true, false}) {
        if (!focused) w.n().Text_Un(1).gotFocus();
        QApplication::processEvents();
        QPlainTextEdit* editor = w.editor();
        const QColor background = editor->palette().color(QPalette::Base);
        int coloured = 0;
        for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
            for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
                ++coloured;
                EXPECT_GE(contrastRatio(r.format.foreground().color(), background), kCodeContrast)
                    << background.name().toStdString();
            }
        EXPECT_EQ(coloured, 7);  // #include, int, comment, return, string, character, number
    }
}

// Choosing a row of the pane with the keyboard puts the caret at the error
// and the keyboard in the editor; the margin marks the error's line.
TEST(CodeEditor, ResultsPaneByKeyboard) {
    ProblemsWindow w;
    w.n().Text_Un(0).setText(QStringLiteral("int main() {\r\n    int a = 5\r\n    return a;\r\n}"));
    ProgramCheckResult r;
    r.build = BuildEnd::Failed;
    r.compilerOutput = QStringLiteral("reshenie.cpp:3:5: error: expected ',' or ';' before 'return'\n");
    w.l.services.programCheck.answer = r;
    w.l.app.problemTests().set(1, {{"", "0\n"}});
    w.n().Update_Check_Menu();
    w.l.ui.action(*w.n().mnu_Proverka)->trigger();
    QApplication::processEvents();
    auto* pane = w.l.widget<QListWidget>(*w.n().List_Proverka);
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->count(), 4);
    EXPECT_TRUE(pane->item(1)->text().startsWith(QStringLiteral("ред 3, колона 5: липсва „;“")));
    EXPECT_EQ(w.n().Text_Un(0).markedLines(), QList<int>{3});
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_Down);
    QTest::keyClick(pane, Qt::Key_Down);
    QTest::keyClick(pane, Qt::Key_Return);
    QApplication::processEvents();
    QPlainTextEdit* editor = w.editor();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->textCursor().blockNumber(), 2);
    EXPECT_EQ(editor->textCursor().positionInBlock(), 4);
    // Back in the pane the cursor is on the row chosen: chosen again, it
    // takes the caret there again, and so does the compiler's row under it.
    for (int row : {1, 2}) {
        editor->moveCursor(QTextCursor::Start);
        pane->setFocus();
        EXPECT_EQ(pane->currentRow(), 1);
        if (row == 2) QTest::keyClick(pane, Qt::Key_Down);
        QTest::keyClick(pane, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->textCursor().blockNumber(), 2);
    }
    // A click on the chosen row, too.
    editor->moveCursor(QTextCursor::Start);
    const QPoint onRow = pane->visualItemRect(pane->item(2)).center();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->textCursor().blockNumber(), 2);
}

// The big editor and the answer box are two views of one text: typing in
// one shows in the other at once, and the other's caret stays where it was.
TEST(CodeEditor, BigEditorIsASecondViewOfTheAnswer) {
    ProblemsWindow w;
    w.n().Text_Un(0).setText(QStringLiteral("int main() {\r\n}"));
    QApplication::processEvents();
    QPlainTextEdit* answer = w.editor();
    QTextCursor c = answer->textCursor();
    c.setPosition(3);
    answer->setTextCursor(c);
    w.n().Text_Un(0).gotFocus();
    QApplication::processEvents();
    w.l.ui.action(*w.n().mnu_Pylen_Ekran)->trigger();
    QApplication::processEvents();
    Kelo_Zad& z = w.l.app.kelo_Zad();
    auto* big = w.l.widget<QPlainTextEdit>(*z.Obsho_Pole);
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(big->isVisible());
    EXPECT_TRUE(z.Obsho_Pole->code());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(big);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("Escape и след това Tab или Ctrl+Tab")));
    // Opening it changed nothing in the answer, not even for a moment.
    EXPECT_EQ(answer->textCursor().position(), 3);
    QWidget* window = w.l.ui.window(z);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    big->setFocus();
    big->moveCursor(QTextCursor::End);
    big->moveCursor(QTextCursor::Up);
    big->moveCursor(QTextCursor::EndOfLine);
    QTest::keyClick(big, Qt::Key_Return);
    QTest::keyClicks(big, QStringLiteral("return 0;"));
    QApplication::processEvents();
    EXPECT_EQ(w.n().Text_Un(0).text(), QStringLiteral("int main() {\r\n    return 0;\r\n}"));
    EXPECT_EQ(answer->toPlainText(), QStringLiteral("int main() {\n    return 0;\n}"));
    EXPECT_EQ(answer->textCursor().position(), 3);
    // Closing the big editor loses nothing.
    QTest::keyClick(big, Qt::Key_Escape);
    QTest::keyClick(big, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(w.l.app.hasKelo_Zad());
    EXPECT_EQ(w.n().Text_Un(0).text(), QStringLiteral("int main() {\r\n    return 0;\r\n}"));
}

}  // namespace setor::test

namespace setor::test {

// Lines of code in a lesson's texts keep their indentation in a monospace
// font; the rest of the text keeps the teacher's font, and a screen reader
// reads the same text. The author's solution is shown as a program.
TEST(CodeEditor, CodeReadsAsCodeInTheLessonsTexts) {
    ProblemsWindow w;
    TextBox& hint = w.n().Text_Un(4);
    hint.setText(QStringLiteral("Сумирайте така:\r\n    s += a[i][j];\r\n\tcout << s;\r\nи изведете s."));
    QApplication::processEvents();
    auto* box = w.l.widget<QPlainTextEdit>(hint);
    ASSERT_NE(box, nullptr);
    std::vector<bool> monospace;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        bool fixed = false;
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            fixed = fixed || (r.start == 0 && r.length == b.length() - 1 && r.format.fontFixedPitch());
        monospace.push_back(fixed);
    }
    EXPECT_EQ(monospace, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(box->font().family(), QStringLiteral("Times New Roman"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()),
              QStringLiteral("Сумирайте така:\n    s += a[i][j];\n\tcout << s;\nи изведете s."));

    // The time runs out: the author's solution is a program, read-only.
    w.n().Time_Out();
    w.n().Timer_n->tick();
    QApplication::processEvents();
    ASSERT_FALSE(w.n().Text_Un(3).text().isEmpty());
    EXPECT_TRUE(w.n().Text_Un(3).code());
    auto* solution = w.l.widget<QPlainTextEdit>(w.n().Text_Un(3));
    EXPECT_TRUE(QFontInfo(solution->font()).fixedPitch());
    EXPECT_TRUE(solution->isReadOnly());
    EXPECT_TRUE(solution->tabChangesFocus());
}

}  // namespace setor::test

namespace setor::test {

// The first screen costs what it did: its text boxes are plain, and nothing
// of the code editor (margin, highlighter) is made before a box holds code.
TEST(CodeEditor, TheFirstScreenBuildsNoEditor) {
    RealLesson l;
    QWidget* lesson = l.ui.window(l.app.kelo());
    lesson->show();
    QApplication::processEvents();
    const QList<QPlainTextEdit*> boxes = lesson->findChildren<QPlainTextEdit*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (QPlainTextEdit* box : boxes) {
        EXPECT_TRUE(box->document()->findChildren<QSyntaxHighlighter*>().isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(box->viewport()->geometry().left(), box->contentsRect().left()) << "a margin";
    }
}

}  // namespace setor::test

namespace setor::test {

// In a maximized window on a 1366 × 768 screen (a client area of at most
// 1366 × 700 pixels under a title and a menu bar) the answer shows at least
// 7 lines of code and the results pane 3 rows, in the fonts they have.
TEST(CodeEditor, TheLayoutGivesRoomForCodeAndResults) {
    ProblemsWindow w;
    constexpr double kTwipsPerPixel = 15;  // 96 DPI, as the classroom screens
    Kelo& k = w.l.app.kelo();
    k.userResize(1366 * kTwipsPerPixel, 700 * kTwipsPerPixel, 1366 * kTwipsPerPixel, 768 * kTwipsPerPixel);
    QApplication::processEvents();
    QPlainTextEdit* editor = w.editor();
    auto* pane = w.l.widget<QListWidget>(*w.n().List_Proverka);
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    const double answerPixels = w.n().Text_Un(0).height() / kTwipsPerPixel;
    const double panePixels = w.n().List_Proverka->height() / kTwipsPerPixel;
    const int frame = 2 * editor->frameWidth() + 2 * int(editor->document()->documentMargin());
    EXPECT_GE((answerPixels - frame) / QFontMetricsF(editor->font()).lineSpacing(), 7.0);
    EXPECT_GE((panePixels - 2 * pane->frameWidth()) / QFontMetricsF(pane->font()).lineSpacing(), 3.0);
    // And the answer is wide enough for a line of a program: 60 characters.
    EXPECT_GE(w.n().Text_Un(0).width() / kTwipsPerPixel - frame,
              60 * QFontMetricsF(editor->font()).horizontalAdvance(QLatin1Char('x')) + 50);
}

}  // namespace setor::test
