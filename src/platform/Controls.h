#pragma once
// Controls of the forms toolkit. Geometry is kept in twips as numbers and
// never rounded to pixels here; the front end renders and feeds events.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Picture.h"
#include "platform/RowList.h"

namespace setor {

class Form;
class Label;

// Colours: red in the lowest byte, green, blue; a value whose highest byte
// is not 0 names a system colour by its index in the lowest byte.
using Colour = int32_t;
constexpr Colour rgb(int r, int g, int b) { return Colour(r | (g << 8) | (b << 16)); }
constexpr Colour systemColour(int index) { return Colour(0x80000000u | uint32_t(index)); }
inline bool isSystemColour(Colour c) { return (uint32_t(c) & 0xFF000000u) != 0; }
// Classic system colour indexes used as control defaults.
enum SysColour { SysButtonFace = 15, SysWindow = 5, SysWindowText = 8, SysButtonText = 18, SysInfoBk = 24 };

enum class ControlKind { TextBox, Label, PictureBox, Shape, ListBox, OptionButton, Slider, Menu, Timer };

class Control {
public:
    Control(Form& form, ControlKind kind, QString name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return m_form; }
    ControlKind kind() const { return m_kind; }
    // The lesson name with the array index: "List_Ur_0", "mnu_Wyprosi".
    const QString& name() const { return m_name; }

    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void move(double left, double top, double width, double height);
    void setLeft(double v) { move(v, m_top, m_width, m_height); }
    void setTop(double v) { move(m_left, v, m_width, m_height); }
    void setWidth(double v) { move(m_left, m_top, v, m_height); }
    void setHeight(double v) { move(m_left, m_top, m_width, v); }

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& t);
    Colour backColor() const { return m_back; }
    void setBackColor(Colour c);
    Colour foreColor() const { return m_fore; }
    void setForeColor(Colour c);
    const QString& fontName() const { return m_fontName; }
    void setFontName(const QString& n);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double s);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool b);

    // What a screen reader calls a control: the spoken name when the form
    // gives one (for a control a sighted person knows by its place, or
    // whose caption alone says too little); else its caption, the label
    // that names it on the form, its tooltip.
    const Label* nameLabel() const { return m_nameLabel; }
    void setNameLabel(const Label* label);
    const QString& spokenName() const { return m_spokenName; }
    void setSpokenName(const QString& name);
    // What a screen reader says after the name; the tooltip when not given.
    const QString& spokenDescription() const { return m_spokenDescription; }
    void setSpokenDescription(const QString& text);
    // Takes the keyboard on Tab though a click on it does nothing: a label
    // or picture a pupil reads with a screen reader.
    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool v);

    // Counts every change; the front end re-syncs when it moves.
    uint64_t revision() const { return m_revision; }

protected:
    void changed();

private:
    Form& m_form;
    ControlKind m_kind;
    QString m_name;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTip;
    Colour m_back = systemColour(SysWindow);
    Colour m_fore = systemColour(SysWindowText);
    QString m_fontName = QStringLiteral("Times New Roman");
    double m_fontSize = 12;
    bool m_fontBold = false;
    const Label* m_nameLabel = nullptr;
    QString m_spokenName;
    QString m_spokenDescription;
    bool m_tabStop = false;
    uint64_t m_revision = 0;
};

class TextBox : public Control {
public:
    TextBox(Form& form, QString name);
    const QString& text() const { return m_text; }
    void setText(const QString& t);
    // Typing by the user: the model takes the text without echoing it back.
    void userEdit(const QString& t);
    bool locked() const { return m_locked; }
    void setLocked(bool v);
    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool v);
    bool verticalScroll() const { return m_vscroll; }
    void setVerticalScroll(bool v);
    // Holds a program: shown as a code editor (monospace, line numbers,
    // highlighting, the indentation keys of CodeEditing.h).
    bool code() const { return m_code; }
    void setCode(bool v);
    // Lines marked in the margin (from 1): where the compiler found errors.
    const QList<int>& markedLines() const { return m_markedLines; }
    void setMarkedLines(const QList<int>& lines);
    // Puts the caret at a line and column (from 1) and the keyboard in the
    // box; each call moves it again, also to the same place.
    void placeCaret(int line, int column);
    int caretLine() const { return m_caretLine; }
    int caretColumn() const { return m_caretColumn; }
    uint64_t caretRequests() const { return m_caretRequests; }
    // The focus arrived at this box; runs onGotFocus.
    void gotFocus();
    std::function<void()> onGotFocus;
    std::function<void()> onChange;

private:
    QString m_text;
    bool m_locked = false;
    bool m_multiLine = false;
    bool m_vscroll = false;
    bool m_code = false;
    QList<int> m_markedLines;
    int m_caretLine = 0;
    int m_caretColumn = 0;
    uint64_t m_caretRequests = 0;
};

class Label : public Control {
public:
    Label(Form& form, QString name);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool v);
    void click();
    std::function<void()> onClick;

private:
    QString m_caption;
    bool m_transparent = false;
};

class PictureBox : public Control {
public:
    PictureBox(Form& form, QString name);
    const PictureRef& picture() const { return m_picture; }
    // Shown at natural size, anchored top-left, clipped at the box's edges.
    void setPicture(PictureRef p);
    void click();  // primary button
    std::function<void()> onClick;

private:
    PictureRef m_picture;
};

class Shape : public Control {
public:
    Shape(Form& form, QString name);
    Colour fillColor() const { return m_fill; }
    void setFillColor(Colour c);

private:
    Colour m_fill = rgb(0, 0, 0);
};

class ListBox : public Control {
public:
    ListBox(Form& form, QString name);
    int listCount() const { return m_rows.count(); }
    QString list(int i) const { return m_rows.row(i); }
    double value(int i) const { return m_rows.value(i); }
    const RowList& rows() const { return m_rows; }
    void addItem(const QString& text);
    void setList(int i, const QString& text);  // creates missing rows
    void removeItem(int i);
    void removeLast();
    void clear();  // leaves no row selected
    bool sorted() const { return m_sorted; }
    void setSorted(bool v) { m_sorted = v; }
    int listIndex() const { return m_selected; }
    // A different row runs onClick before returning; the same row runs nothing.
    void setListIndex(int row);
    // Puts back the row a declined choice left, running nothing: undoing a
    // choice is not a new one.
    void putBack(int row);
    std::function<void()> onClick;
    // With the keyboard, a cursor moves through the rows and Enter or Space
    // chooses, so that the pupil can browse a list whose choice has
    // consequences. Where choosing is harmless the cursor chooses as it moves.
    bool cursorChooses() const { return m_cursorChooses; }
    void setCursorChooses(bool v);
    // Where the keyboard goes after the pupil chooses a row with it: the
    // control that shows what the choice brings. None: it stays.
    Control* keyboardAfterChoice() const { return m_keyboardAfterChoice; }
    void setKeyboardAfterChoice(Control* c) { m_keyboardAfterChoice = c; }
    // Choosing the chosen row again runs onClick again: a list whose rows
    // are places to go to (the results pane).
    bool repeatsChoice() const { return m_repeatsChoice; }
    void setRepeatsChoice(bool v) { m_repeatsChoice = v; }
    // The pupil chose the row that is chosen already.
    void chooseAgain(int row);
    uint64_t rowsRevision() const { return m_rowsRevision; }
    // A remark on a row that is shown and said with it, such as a plan point
    // left for another class hour; empty for none. Emptying the list drops
    // the remarks.
    QString rowNote(int i) const { return m_notes.value(i); }
    void setRowNote(int i, const QString& note);

private:
    void rowsChanged();
    RowList m_rows;
    QStringList m_notes;
    int m_selected = -1;
    bool m_sorted = false;
    bool m_cursorChooses = false;
    Control* m_keyboardAfterChoice = nullptr;
    bool m_repeatsChoice = false;
    uint64_t m_rowsRevision = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, QString name, int group);
    bool value() const { return m_value; }
    // Selecting one button clears the others of its group.
    void setValue(bool v);
    int group() const { return m_group; }
    void click();  // by the user: selects and runs onClick
    std::function<void()> onClick;

private:
    bool m_value = false;
    int m_group;
};

class Slider : public Control {
public:
    Slider(Form& form, QString name);
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setRange(int lo, int hi);
    int value() const { return m_value; }
    // From the program: no event.
    void setValue(int v);
    // A move by the user: the value changes and onScroll runs.
    void userMove(int v);
    std::function<void()> onScroll;

private:
    int m_min = 0, m_max = 255, m_value = 0;
};

class Menu : public Control {
public:
    Menu(Form& form, QString name, QString caption, Menu* parent);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);
    Menu* parentMenu() const { return m_parent; }
    const std::vector<Menu*>& items() const { return m_items; }
    void click();  // runs onClick when enabled
    std::function<void()> onClick;

private:
    friend class Form;
    QString m_caption;
    Menu* m_parent;
    std::vector<Menu*> m_items;
};

class Timer : public Control {
public:
    Timer(Form& form, QString name);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    // Delivered by the front end every interval; tests call it directly.
    void tick();
    std::function<void()> onTimer;

private:
    int m_interval = 100;
};

}  // namespace setor
