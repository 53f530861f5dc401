/*
 * Every control stores its geometry, colours, font and screen-reader properties, and each subclass
 * adds its own state in the same pattern. A setter does nothing when the value is unchanged;
 * otherwise it stores the value and calls changed(), which bumps the revision and tells the owning
 * Form, which passes the news to the application's observer. Program-side setters go through
 * changed(), while the user-side entry points (userEdit, userMove) update the value and run the
 * handler without bumping the revision. Handlers are std::function members that run only when set,
 * and clicks also need the control enabled.
 */
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Form.h"

namespace setor {

Control::Control(Form& form, ControlKind kind, QString name) : m_form(form), m_kind(kind), m_name(std::move(name)) {}

// The revision counts every change, so the front end only needs to compare numbers to know it must
// re-sync.
void Control::changed() {
    ++m_revision;
    m_form.controlChanged(*this);
}

void Control::move(double left, double top, double width, double height) {
    // Exact comparison: an identical move costs no revision and no notification.
    if (left == m_left && top == m_top && width == m_width && height == m_height) return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    changed();
}

// Each generated setter returns on an equal value and otherwise stores it and calls changed().
#define SETOR_SETTER(fn, member, type) \
    void Control::fn(type v) {         \
        if (member == v) return;       \
        member = v;                    \
        changed();                     \
    }
SETOR_SETTER(setVisible, m_visible, bool)
SETOR_SETTER(setEnabled, m_enabled, bool)
SETOR_SETTER(setToolTip, m_toolTip, const QString&)
SETOR_SETTER(setBackColor, m_back, Colour)
SETOR_SETTER(setForeColor, m_fore, Colour)
SETOR_SETTER(setFontName, m_fontName, const QString&)
SETOR_SETTER(setFontSize, m_fontSize, double)
SETOR_SETTER(setFontBold, m_fontBold, bool)
SETOR_SETTER(setNameLabel, m_nameLabel, const Label*)
SETOR_SETTER(setSpokenName, m_spokenName, const QString&)
SETOR_SETTER(setSpokenDescription, m_spokenDescription, const QString&)
SETOR_SETTER(setTabStop, m_tabStop, bool)
#undef SETOR_SETTER

// ---- TextBox
TextBox::TextBox(Form& form, QString name) : Control(form, ControlKind::TextBox, std::move(name)) {}

void TextBox::setText(const QString& t) {
    if (m_text == t) return;
    m_text = t;
    changed();
    // A change made by the program also runs onChange, after the observer has been told.
    if (onChange) onChange();
}

void TextBox::userEdit(const QString& t) {
    // A locked box ignores typing. The revision is not bumped, so the front end does not push the
    // text back into the box being typed in.
    if (m_locked || m_text == t) return;
    m_text = t;
    if (onChange) onChange();
}

void TextBox::setLocked(bool v) {
    if (m_locked == v) return;
    m_locked = v;
    changed();
}

void TextBox::setMultiLine(bool v) {
    if (m_multiLine == v) return;
    m_multiLine = v;
    changed();
}

void TextBox::setVerticalScroll(bool v) {
    if (m_vscroll == v) return;
    m_vscroll = v;
    changed();
}

void TextBox::setCode(bool v) {
    if (m_code == v) return;
    m_code = v;
    changed();
}

void TextBox::setMarkedLines(const QList<int>& lines) {
    if (m_markedLines == lines) return;
    m_markedLines = lines;
    changed();
}

// The counter and changed() advance on every call, even to the same place, so the front end can
// tell a new request from one it has already served.
void TextBox::placeCaret(int line, int column) {
    m_caretLine = line;
    m_caretColumn = column;
    ++m_caretRequests;
    changed();
}

void TextBox::gotFocus() {
    if (onGotFocus) onGotFocus();
}

// ---- Label
Label::Label(Form& form, QString name) : Control(form, ControlKind::Label, std::move(name)) {
    // Labels replace the base window colours with the button face and button text colours.
    setBackColor(systemColour(SysButtonFace));
    setForeColor(systemColour(SysButtonText));
}

void Label::setCaption(const QString& c) {
    if (m_caption == c) return;
    m_caption = c;
    changed();
}

void Label::setTransparent(bool v) {
    if (m_transparent == v) return;
    m_transparent = v;
    changed();
}

void Label::click() {
    if (enabled() && onClick) onClick();
}

// ---- PictureBox
PictureBox::PictureBox(Form& form, QString name) : Control(form, ControlKind::PictureBox, std::move(name)) {
    setBackColor(systemColour(SysButtonFace));
}

void PictureBox::setPicture(PictureRef p) {
    if (m_picture == p) return;
    m_picture = std::move(p);
    changed();
}

void PictureBox::click() {
    if (enabled() && onClick) onClick();
}

// ---- Shape
Shape::Shape(Form& form, QString name) : Control(form, ControlKind::Shape, std::move(name)) {}

void Shape::setFillColor(Colour c) {
    if (m_fill == c) return;
    m_fill = c;
    changed();
}

// ---- ListBox
ListBox::ListBox(Form& form, QString name) : Control(form, ControlKind::ListBox, std::move(name)) {}

void ListBox::rowsChanged() {
    ++m_rowsRevision;
    changed();
}

void ListBox::addItem(const QString& text) {
    if (!m_sorted) {
        m_rows.add(text);
    } else {
        // After any equal rows, the way a sorted list box inserts.
        QStringList rows = m_rows.rows();
        // upper_bound with a case-insensitive comparison puts the new row after its equals. With
        // rows "a", "B", "c", adding "b" lands at index 2, because "b" is not less than "B".
        auto it = std::upper_bound(rows.begin(), rows.end(), text, [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        const int at = int(it - rows.begin());
        rows.insert(at, text);
        m_rows.setRows(rows);
        // The selection follows its row: a selection of 2 becomes 3 when a row is inserted at 2.
        if (m_selected >= at) ++m_selected;
    }
    rowsChanged();
}

void ListBox::setList(int i, const QString& text) {
    // A negative index is ignored.
    if (i < 0) return;
    m_rows.setRow(i, text);
    rowsChanged();
}

void ListBox::removeItem(int i) {
    // An out-of-range index does nothing, so removeLast on an empty list (index -1) is harmless.
    if (i < 0 || i >= listCount()) return;
    QStringList rows = m_rows.rows();
    rows.removeAt(i);
    m_rows.setRows(rows);
    // Removing the selected row leaves nothing selected; removing an earlier row shifts the
    // selection down, so 3 becomes 2 after removing row 1.
    if (m_selected == i) m_selected = -1;
    else if (m_selected > i) --m_selected;
    rowsChanged();
}

void ListBox::removeLast() { removeItem(listCount() - 1); }

void ListBox::setRowNote(int i, const QString& note) {
    // The note list grows with empty strings up to i; rowNote reads past its end as empty.
    if (i < 0 || rowNote(i) == note) return;
    while (m_notes.size() <= i) m_notes << QString();
    m_notes[i] = note;
    rowsChanged();
}

void ListBox::clear() {
    m_notes.clear();
    m_rows.clear();
    m_selected = -1;
    rowsChanged();
}

void ListBox::setListIndex(int row) {
    // -1 clears the selection and any larger out-of-range row is ignored. onClick runs after
    // changed() and only when a real row is selected.
    if (row < -1 || row >= listCount()) return;
    if (row == m_selected) return;
    m_selected = row;
    changed();
    if (row >= 0 && onClick) onClick();
}

void ListBox::setCursorChooses(bool v) {
    if (m_cursorChooses == v) return;
    m_cursorChooses = v;
    changed();
}

void ListBox::chooseAgain(int row) {
    // This only fires when the list repeats choices and the row is the one already selected.
    if (m_repeatsChoice && row >= 0 && row == m_selected && onClick) onClick();
}

void ListBox::putBack(int row) {
    // Same bounds as setListIndex, but without onClick.
    if (row < -1 || row >= listCount() || row == m_selected) return;
    m_selected = row;
    changed();
}

// ---- OptionButton
OptionButton::OptionButton(Form& form, QString name, int group)
    : Control(form, ControlKind::OptionButton, std::move(name)), m_group(group) {
    setBackColor(systemColour(SysButtonFace));
}

void OptionButton::setValue(bool v) {
    if (m_value == v) return;
    m_value = v;
    // Selecting a button clears every other selected button of the same group on the form, each
    // with its own notification; clearing a button selects nothing else.
    if (v) {
        for (Control* c : form().controls()) {
            if (c != this && c->kind() == ControlKind::OptionButton) {
                auto* o = static_cast<OptionButton*>(c);
                if (o->m_group == m_group && o->m_value) {
                    o->m_value = false;
                    o->changed();
                }
            }
        }
    }
    changed();
}

void OptionButton::click() {
    if (!enabled()) return;
    // The value is set before onClick runs, so the handler sees it; clicking an already selected
    // button still runs onClick.
    setValue(true);
    if (onClick) onClick();
}

// ---- Slider
Slider::Slider(Form& form, QString name) : Control(form, ControlKind::Slider, std::move(name)) {}

void Slider::setRange(int lo, int hi) {
    m_min = lo;
    m_max = hi;
    // The current value is pulled into the new range, and changed() runs even if nothing moved.
    m_value = std::clamp(m_value, lo, hi);
    changed();
}

void Slider::setValue(int v) {
    // With the default range 0..255, setValue(300) stores 255.
    v = std::clamp(v, m_min, m_max);
    if (v == m_value) return;
    m_value = v;
    changed();
}

void Slider::userMove(int v) {
    // Clamped but not echoed back: no revision bump, and onScroll runs even when the value stays
    // the same.
    m_value = std::clamp(v, m_min, m_max);
    if (onScroll) onScroll();
}

// ---- Menu
Menu::Menu(Form& form, QString name, QString caption, Menu* parent)
    : Control(form, ControlKind::Menu, std::move(name)), m_caption(std::move(caption)), m_parent(parent) {}

void Menu::setCaption(const QString& c) {
    if (m_caption == c) return;
    m_caption = c;
    changed();
}

void Menu::click() {
    // A hidden menu item does not run its handler even when it is enabled.
    if (enabled() && visible() && onClick) onClick();
}

// ---- Timer
Timer::Timer(Form& form, QString name) : Control(form, ControlKind::Timer, std::move(name)) { setVisible(false); }

void Timer::setInterval(int ms) {
    if (m_interval == ms) return;
    m_interval = ms;
    changed();
}

void Timer::tick() {
    // A disabled timer, or one whose interval is zero or negative, ignores ticks.
    if (enabled() && m_interval > 0 && onTimer) onTimer();
}

}  // namespace setor
