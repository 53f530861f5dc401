/*
 * Turns a text box into a code editor on demand: setCodeMode adds a line-number margin, a C++
 * token highlighter and bracket marks, and switched off it detaches and hides them without
 * deleting them. For text that is not code, showCodeLines gives a monospace font only to the lines
 * recognised as code. In code mode each key press goes first through codeKey, which moves focus,
 * opens Ctrl+G, or applies the edit codeKeyEdit works out, and otherwise leaves the key to the
 * base text box. Margin, token colours and bracket marks all use the palette's Base and Text, so a
 * palette change redoes them together.
 */
#include "qt/CodeEditor.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "platform/CodeEditing.h"
#include "platform/CodeSyntax.h"

namespace setor {

// The colours of C++ tokens, worked out for the background the box has now.
class CodeHighlighter : public QSyntaxHighlighter {
public:
    explicit CodeHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

    // Returns at once when the colour is unchanged, because rehighlight formats the whole document
    // again; otherwise each kind's format is rebuilt for the new background.
    void setBackground(const QColor& background) {
        if (background == m_background) return;
        m_background = background;
        for (int k = 0; k <= CodeToken::Preprocessor; ++k) {
            const auto kind = CodeToken::Kind(k);
            QTextCharFormat& f = m_formats[k];
            f.setForeground(codeTokenColour(kind, background));
            // Style too, so that the kinds differ also where colours blur.
            f.setFontWeight(kind == CodeToken::Keyword || kind == CodeToken::Type ? QFont::Bold : QFont::Normal);
            f.setFontItalic(kind == CodeToken::Comment);
        }
        rehighlight();
    }

protected:
    // The block state is inComment as it stands after tokenising, and the next block reads it back
    // through previousBlockState; the first block has no previous state (-1), so it starts outside
    // a comment.
    void highlightBlock(const QString& text) override {
        bool inComment = previousBlockState() == 1;
        for (const CodeToken& t : codeTokens(text, inComment)) setFormat(t.start, t.length, m_formats[t.kind]);
        setCurrentBlockState(inComment ? 1 : 0);
    }

private:
    QColor m_background;
    QTextCharFormat m_formats[CodeToken::Preprocessor + 1];
};

// Lines of code in a lesson text, in a monospace font; what they say and
// what a screen reader reads stay the same.
class CodeLineHighlighter : public QSyntaxHighlighter {
public:
    explicit CodeLineHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
        m_code.setFontFamilies(codeFontFamilies());
        m_code.setFontFixedPitch(true);
    }

protected:
    // Only the font changes, and only on lines isCodeLine accepts; colours and text stay as they
    // are.
    void highlightBlock(const QString& text) override {
        if (isCodeLine(text)) setFormat(0, int(text.size()), m_code);
    }

private:
    QTextCharFormat m_code;
};

// Given in order of preference: the first family installed is the one used.
QStringList codeFontFamilies() {
    return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Consolas"),
            QStringLiteral("Courier New")};
}

// The line numbers beside the text.
class LineMargin : public QWidget {
public:
    // Clicks pass through the numbers to what lies beneath; all painting is done by the editor's
    // paintMargin.
    explicit LineMargin(CodeEditor* editor) : QWidget(editor), m_editor(editor) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override { return QSize(m_editor->marginWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* e) override { m_editor->paintMargin(e); }

private:
    CodeEditor* m_editor;
};

namespace {

// A pair of colours and its reverse: marks made from the box's own two
// colours keep the contrast the teacher's colours have.
void drawNumber(QPainter& p, const QRect& r, const QString& text, const QColor& ink, const QColor& paper) {
    p.fillRect(r, paper);
    p.setPen(ink);
    // The number is right-aligned 4 pixels inside the box's right edge.
    p.drawText(r.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
}

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : TextBoxEdit(parent) {}

void CodeEditor::setCodeMode(bool on) {
    if (on == m_code) return;
    m_code = on;
    // Margin, highlighter and connections are made once, on the first switch into code mode; later
    // switches only attach, detach, show or hide them, and each connected lambda does nothing
    // while m_code is off.
    if (on && !m_margin) {
        m_margin = new LineMargin(this);
        m_highlighter = new CodeHighlighter(document());
        connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargin(); });
        // A scroll (dy not 0) moves the margin's pixels along with the text; any other update
        // repaints only the strip of margin beside the changed rectangle.
        connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& r, int dy) {
            if (!m_code) return;
            if (dy) m_margin->scroll(0, dy);
            else m_margin->update(0, r.y(), m_margin->width(), r.height());
        });
        connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
            if (!m_code) return;
            markBrackets();
            m_margin->update();
        });
    }
    // The code-line highlighter and the token highlighter never share the document: code mode
    // detaches the first and attaches the second, and leaving code mode does the reverse.
    if (m_lines) m_lines->setDocument(on ? nullptr : document());
    if (m_highlighter) {
        m_highlighter->setDocument(on ? document() : nullptr);
        // Token colours depend on the background, so they are worked out again on attaching.
        if (on) m_highlighter->setBackground(palette().color(QPalette::Base));
    }
    if (m_margin) m_margin->setVisible(on);
    // Lines of code keep their indentation: they are not wrapped.
    setLineWrapMode(on ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!on) setExtraSelections({});
    // Runs in both directions: with code mode off marginWidth is 0, which takes the viewport
    // margin away.
    updateMargin();
}

void CodeEditor::showCodeLines() {
    // Does nothing in code mode, once the code-line highlighter exists, or when the text at the
    // time of the call holds no code lines.
    if (m_code || m_lines || !hasCodeLines(toPlainText())) return;
    m_lines = new CodeLineHighlighter(document());
}

void CodeEditor::setMarkedLines(const QList<int>& lines) {
    if (lines == m_marked) return;
    m_marked = lines;
    if (m_margin) m_margin->update();
}

void CodeEditor::placeCaret(int line, int column) {
    const QTextBlock block = document()->findBlockByNumber(std::clamp(line, 1, document()->blockCount()) - 1);
    QTextCursor c(block);
    c.setPosition(block.position() + std::clamp(column - 1, 0, block.length() - 1));
    setTextCursor(c);
    centerCursor();
    setFocus(Qt::OtherFocusReason);
}

// Replaces only the part that differs, keeping the common prefix and suffix. Example: from "int
// a;" to "int ab;" the prefix is 5 ("int a") and the suffix 1 (";"), so an empty range at 5 is
// replaced by "b".
void CodeEditor::showText(const QString& text) {
    const QString now = toPlainText();
    if (now == text) return;
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(now.size(), text.size());
    while (prefix < shorter && now[prefix] == text[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && now[now.size() - 1 - suffix] == text[text.size() - 1 - suffix]) ++suffix;
    QTextCursor c(document());
    c.setPosition(int(prefix));
    c.setPosition(int(now.size() - suffix), QTextCursor::KeepAnchor);
    c.insertText(text.mid(prefix, text.size() - prefix - suffix));
}

int CodeEditor::marginWidth() const {
    if (!m_code) return 0;
    // Room for the digits of the highest line number, two more widths of '9' (one is the mark
    // column) and 8 pixels; 0 outside code mode. Example: 120 lines give 3 digits, so 5 widths of
    // '9' plus 8.
    const int digits = int(QString::number(std::max(1, blockCount())).size());
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * (digits + 2) + 8;
}

void CodeEditor::updateMargin() {
    // The viewport is pushed right by the margin width and the margin laid over that strip of the
    // contents rectangle; this runs again when the line count, the size or the font changes.
    setViewportMargins(marginWidth(), 0, 0, 0);
    if (!m_margin) return;
    const QRect r = contentsRect();
    m_margin->setGeometry(r.left(), r.top(), marginWidth(), r.height());
    m_margin->update();
}

void CodeEditor::paintMargin(QPaintEvent* e) {
    QPainter p(m_margin);
    const QColor paper = palette().color(QPalette::Base), ink = palette().color(QPalette::Text);
    p.fillRect(e->rect(), paper);
    p.setPen(ink);
    p.drawLine(m_margin->width() - 1, e->rect().top(), m_margin->width() - 1, e->rect().bottom());
    const int current = textCursor().blockNumber();
    QTextBlock block = firstVisibleBlock();
    // Walks the blocks from the first visible one, keeping each block's top in viewport
    // coordinates, and stops below the area to repaint; blocks above that area or hidden are not
    // drawn but still move top down.
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int markWidth = fontMetrics().horizontalAdvance(QLatin1Char('9'));
    while (block.isValid() && top <= e->rect().bottom()) {
        const int height = int(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= e->rect().top()) {
            const int number = block.blockNumber() + 1;
            const QRect row(markWidth, top, m_margin->width() - markWidth - 2, fontMetrics().height());
            // A line with an error: its number reversed, and a mark beside it.
            const bool marked = m_marked.contains(number);
            QFont f = font();
            // The caret's line is drawn bold and gets the ▸ mark, which takes the place of the ! a
            // marked line would get.
            f.setBold(block.blockNumber() == current);
            p.setFont(f);
            drawNumber(p, row, QString::number(number), marked ? paper : ink, marked ? ink : paper);
            // The pen goes back to the ink because drawNumber may have left it in the reversed
            // colour.
            p.setPen(ink);
            if (block.blockNumber() == current) p.drawText(QRect(0, top, markWidth, row.height()), Qt::AlignCenter, QStringLiteral("▸"));
            else if (marked) p.drawText(QRect(0, top, markWidth, row.height()), Qt::AlignCenter, QStringLiteral("!"));
        }
        block = block.next();
        top += height;
    }
}

// The bracket at the caret (or just before it) and its partner, in the
// box's two colours reversed.
void CodeEditor::markBrackets() {
    const QString text = toPlainText();
    const int caret = textCursor().position();
    int at = caret, partner = matchingBracket(text, caret);
    // The character at the caret is tried first, then the one just before it: with the caret right
    // after a ')' it is that bracket and its partner that are marked.
    if (partner < 0 && caret > 0) partner = matchingBracket(text, at = caret - 1);
    QList<QTextEdit::ExtraSelection> marks;
    if (partner >= 0) {
        for (int pos : {at, partner}) {
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(document());
            s.cursor.setPosition(pos);
            s.cursor.setPosition(pos + 1, QTextCursor::KeepAnchor);
            s.format.setBackground(palette().color(QPalette::Text));
            s.format.setForeground(palette().color(QPalette::Base));
            marks << s;
        }
    }
    // With no partner found the list is empty, which clears any earlier marks.
    setExtraSelections(marks);
}

void CodeEditor::goToLine() {
    bool ok = false;
    // The dialog offers 1 up to the line count, starting at the caret's line; Cancel only gives
    // the keyboard back to the editor.
    const int line = QInputDialog::getInt(this, QStringLiteral("Към ред"),
                                          QStringLiteral("Номер на реда (от 1 до %1):").arg(blockCount()),
                                          textCursor().blockNumber() + 1, 1, blockCount(), 1, &ok);
    if (ok) placeCaret(line, 1);
    else setFocus(Qt::OtherFocusReason);
}

// Returns true when it has handled the key, and keyPressEvent then accepts it; false leaves the
// key to the base text box.
bool CodeEditor::codeKey(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    // Moving on, as accessible code editors do.
    const bool back = key == Qt::Key_Backtab;
    // Ctrl+Tab and Ctrl+Shift+Tab always leave the box, Tab and Shift+Tab leave it only right
    // after one Escape; otherwise Tab indents.
    if ((key == Qt::Key_Tab || back) && (mods & Qt::ControlModifier)) {
        m_escapeArmed = false;
        QWidget::focusNextPrevChild(!back);
        return true;
    }
    if ((key == Qt::Key_Tab || back) && m_escapeArmed) {
        m_escapeArmed = false;
        QWidget::focusNextPrevChild(!back);
        return true;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        // The second Escape goes on to the window, which may close on it.
        m_escapeArmed = !m_escapeArmed;
        // True only when arming, so the first Escape is swallowed and the second, which disarms,
        // goes on to the window.
        return m_escapeArmed;
    }
    // A modifier pressed on its way to Shift+Tab leaves Escape's readiness.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta) return false;
    // Any other key disarms, so Escape, then typing, then Tab indents again.
    m_escapeArmed = false;
    if (key == Qt::Key_G && mods == Qt::ControlModifier) {
        goToLine();
        return true;
    }
    // A read-only box still lets focus move and Ctrl+G work, but makes no edits.
    if (isReadOnly()) return false;
    std::optional<CodeKey> code;
    // Shift+Tab arrives as Backtab with Shift held, so Backtab only masks out Shift.
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) code = CodeKey::Tab;
    else if (back && (mods & ~Qt::ShiftModifier) == Qt::NoModifier) code = CodeKey::BackTab;
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) code = CodeKey::Enter;
    else if (e->text() == QLatin1String("}")) code = CodeKey::CloseBrace;
    if (!code) return false;
    const QTextCursor now = textCursor();
    // The edit is worked out on plain-text offsets from the selection's anchor and caret; no edit
    // means the key acts as usual.
    const std::optional<CodeEdit> edit = codeKeyEdit(toPlainText(), now.anchor(), now.position(), *code);
    if (!edit) return false;
    QTextCursor c(document());
    // The replacement is one edit block, so a single undo takes it back whole.
    c.beginEditBlock();
    c.setPosition(edit->from);
    c.setPosition(edit->from + edit->length, QTextCursor::KeepAnchor);
    c.insertText(edit->insert);
    c.endEditBlock();
    // The selection is set after the insertion, from the anchor and caret codeKeyEdit gave for the
    // new text.
    c.setPosition(edit->anchor);
    c.setPosition(edit->caret, QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
    return true;
}

void CodeEditor::keyPressEvent(QKeyEvent* e) {
    if (m_code && codeKey(e)) {
        e->accept();
        return;
    }
    TextBoxEdit::keyPressEvent(e);
}

void CodeEditor::resizeEvent(QResizeEvent* e) {
    TextBoxEdit::resizeEvent(e);
    // The margin follows the contents rectangle, which changes with the size.
    if (m_code) updateMargin();
}

void CodeEditor::changeEvent(QEvent* e) {
    TextBoxEdit::changeEvent(e);
    if (!m_code) return;
    // Base is the token colours' background, so a palette change redoes them, the bracket marks
    // and the margin; a font change alters the digit width and so the margin width.
    if (e->type() == QEvent::PaletteChange) {
        m_highlighter->setBackground(palette().color(QPalette::Base));
        markBrackets();
        m_margin->update();
    } else if (e->type() == QEvent::FontChange) {
        updateMargin();
    }
}

void CodeEditor::focusOutEvent(QFocusEvent* e) {
    // Leaving the box drops a waiting Escape, so Tab on coming back indents instead of moving on.
    m_escapeArmed = false;
    TextBoxEdit::focusOutEvent(e);
}

}  // namespace setor
