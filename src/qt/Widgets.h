#pragma once
// The widget classes the front end builds forms from. They only report
// events through callbacks; QtFrontEnd turns them into model events.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace setor {

// A form's top-level window: a menu bar above the client surface.
class FormWindow : public QWidget {
public:
    FormWindow();
    std::function<void()> onResize;
    std::function<void()> onCloseBox;
    // Escape that no control of the window took; returns whether it was used.
    std::function<bool()> onEscape;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The form's own surface under the menu bar, on which the controls sit.
// Tab moves through them in reading order: top to bottom, left to right.
class ClientSurface : public QWidget {
public:
    explicit ClientSurface(QWidget* parent);
    std::function<void(Qt::MouseButton, QPoint)> onMousePress;
    // The controls Tab reaches now, in the order it reaches them.
    QList<QWidget*> tabChain() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
};

// Press and release of the primary button inside a widget: a click.
class ClickTracker {
public:
    std::function<void()> onClick;
    void press(QMouseEvent* e);
    void release(QMouseEvent* e, const QRect& inside);

private:
    bool m_pressed = false;
};

// A label that takes clicks; one a pupil reads with a screen reader also
// takes Tab, and wears the focus frame then.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent);
    ClickTracker clicks;
    void setTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }
    // Sets the text; see the note at its definition.
    void setCaption(const QString& text);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// The two-tone frame a focused list wears, laid over its rows, with the
// row under the keyboard's cursor framed the same way.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent);
    // The cursor's row in the frame's coordinates; empty when there is none.
    std::function<QRect()> cursorRow;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A list whose choice is the pupil's: a row selected by the mouse, the
// keyboard or assistive technology is reported, never the row Qt makes
// current when focus arrives. The front end's own settings block signals.
// With the keyboard the arrows, Home/End, Page Up/Down and letters move a
// cursor that a screen reader speaks, and Enter or Space chooses the row
// under it; a list whose choice is harmless may choose as the cursor moves.
// A focused list wears a frame: with nothing chosen it has no other sign.
class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent);
    void setCursorChooses(bool on) { m_cursorChooses = on; }
    // The selected row, or -1 when the pupil cleared the selection.
    std::function<void(int)> onUserSelect;
    // Enter or Space chose the row under the cursor (also the row already chosen).
    std::function<void(int)> onKeyboardChoice;
    // The row already chosen was chosen again, by a key or a click.
    std::function<void(int)> onChooseAgain;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* e) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString& search) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    FocusFrame* m_frame;
    int m_pressedChosen = -1;  // the chosen row a press fell on
    bool m_cursorChooses = false;
    bool m_browsing = false;  // a key moves the cursor only
};

// An option button whose whole area takes the click, as a classic one does.
// The model keeps the group, so Qt's own exclusivity is off; assistive
// technology still hears a radio button (see Accessibility.cpp).
class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A picture at its natural pixel size, anchored top-left, clipped at the
// edges, never scaled; the background colour shows around it. A picture
// that does something when clicked also takes Tab, and Enter or Space
// is its click.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent);
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    // A picture that does something when clicked takes Tab; so does one a
    // pupil reads with a screen reader (a tab stop).
    void setClickable(bool on);
    bool clickable() const { return m_clickable; }
    void setTabStop(bool on);
    ClickTracker clicks;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void updateFocusPolicy();
    QImage m_image;
    bool m_clickable = false;
    bool m_tabStop = false;
};

// The lesson's text boxes take nothing in from outside. The lesson keeps
// the clipboard empty, and what reaches it between two emptyings, or a drag
// from another program, must not get in either: a paste (by any key, the
// context menu or assistive technology), a middle click and a drop insert
// nothing. Qt's own paste is never reached, so clipboard data without any
// format, which Qt 6.4's text boxes crash on, cannot harm them.
class TextBoxEdit : public QPlainTextEdit {
public:
    explicit TextBoxEdit(QWidget* parent);

protected:
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void insertFromMimeData(const QMimeData*) override {}
};

// The same for a one-line box, whose paste Qt does not let a subclass
// replace: its ways in are closed one by one. Assistive technology calls
// the slot by its name, and finds this one first.
class LineBoxEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LineBoxEdit(QWidget* parent);

public Q_SLOTS:
    void paste() {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

// Shows a control's tooltip without giving it to the widget: Qt hands a
// widget's tooltip to assistive technology as its description also where
// the front end leaves that empty, because it would only repeat the name.
class ToolTipHook : public QObject {
public:
    ToolTipHook(QWidget* watched, std::function<QString()> text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<QString()> m_text;
};

// Calls a function for each event a watched object receives.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<void(QEvent*)> fn);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void(QEvent*)> m_fn;
};

}  // namespace setor
