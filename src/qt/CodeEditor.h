#pragma once
// A text box that holds a program: monospace, line numbers with the current
// line and the lines with errors marked, C++ highlighting in colours that
// stand out from the box's background, the bracket that matches the one at
// the caret, the indentation keys of platform/CodeEditing.h, and Ctrl+G to
// go to a line. It is Qt's own plain-text editor, so screen readers read it
// as any text box, and it refuses pastes and drops as every lesson box does.
// Tab indents; Escape then Tab, or Ctrl+Tab, moves on to the next control,
// and Ctrl+Shift+Tab back. Out of code mode it is a plain lesson text box;
// nothing of the code editor is built before it first holds code.
//
// Read-only, it shows a program as code: setCodeMode(true), setReadOnly(true).
#include <QList>

#include "qt/Widgets.h"

namespace setor {

class CodeHighlighter;
class CodeLineHighlighter;
class LineMargin;

// The monospace fonts a program is shown in, the first one installed.
QStringList codeFontFamilies();

class CodeEditor : public TextBoxEdit {
public:
    explicit CodeEditor(QWidget* parent);
    bool codeMode() const { return m_code; }
    void setCodeMode(bool on);
    void setMarkedLines(const QList<int>& lines);
    const QList<int>& markedLines() const { return m_marked; }
    // Line and column from 1, clamped to the text; the editor takes the keyboard.
    void placeCaret(int line, int column);
    // Out of code mode: the text's lines of code (platform/CodeSyntax.h) in
    // a monospace font, the rest in the box's own.
    void showCodeLines();
    // Puts a text in place of the present one changing only what differs,
    // so that the caret, the scroll position and undo stay where they were.
    void showText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend class LineMargin;
    bool codeKey(QKeyEvent* e);
    void goToLine();
    void updateMargin();
    void markBrackets();
    int marginWidth() const;
    void paintMargin(QPaintEvent* e);

    bool m_code = false;
    bool m_escapeArmed = false;
    QList<int> m_marked;
    LineMargin* m_margin = nullptr;
    CodeHighlighter* m_highlighter = nullptr;
    CodeLineHighlighter* m_lines = nullptr;
};

}  // namespace setor
