#include "qt/ControlSync.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "qt/Accessibility.h"
#include "qt/CodeEditor.h"
#include "qt/Colours.h"
#include "qt/DisplayText.h"
#include "qt/FormSync.h"
#include "qt/SpokenText.h"
#include "qt/TimerViews.h"
#include "qt/Twips.h"
#include "qt/Widgets.h"

namespace setor {

namespace {

// The model's rows in a list widget. Rows added at the end, as a list is
// filled one row at a time, are only added: rebuilding the list for each
// would cost as much as all the rows before it.
void showRows(QListWidget* list, const QStringList& rows) {
    const int shown = list->count();
    bool onlyAdded = shown <= rows.size();
    for (int i = 0; onlyAdded && i < shown; ++i) onlyAdded = list->item(i)->text() == rows[i];
    if (!onlyAdded) list->clear();
    list->addItems(onlyAdded ? rows.mid(shown) : rows);
}

// A row with a remark is dimmed halfway to the background, in italics, and
// the remark is its tooltip and part of what a screen reader says for it.
// After the colours: the dimming follows the list's own.
void showRowNotes(QListWidget* list, const ListBox& model) {
    const QColor text = list->palette().color(QPalette::Text), base = list->palette().color(QPalette::Base);
    const QColor dim((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2);
    QFont italic = list->font();
    italic.setItalic(true);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QString note = model.rowNote(i);
        const bool noted = !note.isEmpty();
        item->setToolTip(note);
        item->setData(Qt::AccessibleTextRole, noted ? item->text() + QStringLiteral(", ") + note : QVariant());
        item->setData(Qt::ForegroundRole, noted ? QVariant(QBrush(dim)) : QVariant());
        item->setData(Qt::FontRole, noted ? QVariant(italic) : QVariant());
    }
}

}  // namespace

ControlSync::ControlSync(const Application& app, const TwipScale& scale, FormSync& forms,
                         std::function<void(ControlView&)> buildWidget)
    : m_app(app), m_scale(scale), m_forms(forms), m_buildWidget(std::move(buildWidget)) {}

void ControlSync::sync(ControlView& v, bool force) {
    Control& c = *v.control;
    if (!v.widget && hasWidget(c.kind())) {
        if (!c.visible()) return;
        m_buildWidget(v);
        force = true;
    }
    if (!force && v.revision == c.revision()) return;
    v.revision = c.revision();

    // One line or many is a different widget.
    if (c.kind() == ControlKind::TextBox && static_cast<TextBox&>(c).multiLine() != v.multiLine) {
        m_buildWidget(v);
        force = true;
    }
    if (force) v.colours = {};

    switch (c.kind()) {
    case ControlKind::Menu: syncMenu(v); return;
    case ControlKind::Timer: syncTimer(v, m_app); return;
    default: break;
    }
    syncCommon(v);

    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        const QString shown = toDisplayText(t.text());
        // Nothing set here is the pupil's typing; highlighting even changes
        // the document's formats, which Qt reports as a change of text.
        const QSignalBlocker block(v.widget);
        if (auto* edit = dynamic_cast<CodeEditor*>(v.widget)) {
            edit->setCodeMode(t.code());
            if (edit->toPlainText() != shown) {
                // A program's other view keeps its caret where it was.
                if (t.code()) edit->showText(shown);
                else edit->setPlainText(shown);
                edit->showCodeLines();
            }
            edit->setReadOnly(t.locked());
            if (t.locked()) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // Tab indents a program being written; elsewhere it moves on.
            edit->setTabChangesFocus(!t.code() || t.locked());
            edit->setVerticalScrollBarPolicy(t.verticalScroll() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit->setMarkedLines(t.markedLines());
            if (v.caretRequests != t.caretRequests()) {
                v.caretRequests = t.caretRequests();
                edit->placeCaret(t.caretLine(), t.caretColumn());
            }
        } else if (auto* line = qobject_cast<QLineEdit*>(v.widget)) {
            if (line->text() != shown) {
                line->setText(shown);
            }
            line->setReadOnly(t.locked());
        }
        setColours(v.colours, v.widget, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
        break;
    }
    case ControlKind::Label: {
        auto& l = static_cast<Label&>(c);
        auto* label = static_cast<ClickLabel*>(v.widget);
        if (label->text() != l.caption()) {
            label->setCaption(l.caption());
            // The controls it names are called by its caption.
            for (auto& other : v.form->controls) {
                if (!other->widget || other->control->nameLabel() != &l) continue;
                const QString name = spokenNameOf(*other->control);
                other->widget->setAccessibleName(name);
                other->widget->setAccessibleDescription(spokenDescriptionOf(*other->control, name));
            }
        }
        label->setAutoFillBackground(!l.transparent());
        label->setTabStop(c.tabStop());
        setColours(v.colours, label, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
        break;
    }
    case ControlKind::PictureBox: {
        const PictureRef& p = static_cast<PictureBox&>(c).picture();
        auto* picture = static_cast<PictureWidget*>(v.widget);
        picture->setImage(p ? p->pixels() : QImage());
        picture->setTabStop(c.tabStop());
        setColours(v.colours, v.widget, QPalette::Window, c.backColor());
        break;
    }
    case ControlKind::Shape: setColours(v.colours, v.widget, QPalette::Window, static_cast<Shape&>(c).fillColor()); break;
    case ControlKind::ListBox: {
        auto& l = static_cast<ListBox&>(c);
        auto* list = static_cast<ListWidget*>(v.widget);
        list->setCursorChooses(l.cursorChooses());
        const QSignalBlocker block(list);
        if (v.rowsRevision != l.rowsRevision()) {
            v.rowsRevision = l.rowsRevision();
            showRows(list, l.rows().rows());
        }
        const int row = l.listIndex();
        if (row < 0) {
            list->setCurrentRow(-1);
            list->clearSelection();
        } else if (list->currentRow() != row || !list->item(row)->isSelected()) {
            list->setCurrentRow(row);
        }
        setColours(v.colours, list, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
        showRowNotes(list, l);
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = static_cast<QRadioButton*>(v.widget);
        const bool on = static_cast<OptionButton&>(c).value();
        if (option->isChecked() != on) {
            const QSignalBlocker block(option);
            option->setChecked(on);
            QAccessible::State checked;
            checked.checked = true;
            QAccessibleStateChangeEvent event(option, checked);
            QAccessible::updateAccessibility(&event);
        }
        setColours(v.colours, option, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
        break;
    }
    case ControlKind::Slider: {
        auto& s = static_cast<Slider&>(c);
        auto* slider = static_cast<QSlider*>(v.widget);
        const QSignalBlocker block(slider);
        slider->setRange(s.min(), s.max());
        slider->setValue(s.value());
        setColours(v.colours, slider, QPalette::Window, c.backColor());
        break;
    }
    case ControlKind::Menu:
    case ControlKind::Timer: break;
    }
}

void ControlSync::syncCommon(ControlView& v) {
    const Control& c = *v.control;
    QWidget* w = v.widget;
    w->setGeometry(m_scale.rect(c.left(), c.top(), c.width(), c.height()));
    FormView& fv = *v.form;
    if (w->isEnabled() != c.enabled()) {
        const bool hadFocus = fv.window->focusWidget() == w;
        w->setEnabled(c.enabled());
        if (hadFocus && !c.enabled()) {
            fv.lockedFocus = w;
            fv.focusOnLock = fv.window->focusWidget();
        } else if (c.enabled() && fv.lockedFocus == w) {
            if (fv.window->focusWidget() == fv.focusOnLock) w->setFocus(Qt::OtherFocusReason);
            fv.lockedFocus = nullptr;
        }
    }
    // A press on an enabled control is the control's; a disabled one lets
    // it through to the form. Shapes never take it.
    if (c.kind() != ControlKind::Shape) w->setAttribute(Qt::WA_NoMousePropagation, c.enabled());
    // Each setting is an event to the widget, also one that changes
    // nothing: a ribbon moves every second.
    const QString name = spokenNameOf(c);
    setAccessibleText(w, name, spokenDescriptionOf(c, name));
    QFont font(c.fontName());
    // A program in a monospace font, at the box's size.
    if (c.kind() == ControlKind::TextBox && static_cast<const TextBox&>(c).code()) {
        font.setFamilies(codeFontFamilies());
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    if (c.fontSize() > 0) font.setPointSizeF(c.fontSize());
    font.setBold(c.fontBold());
    if (w->font() != font) w->setFont(font);
    w->setVisible(c.visible());
}

void ControlSync::syncMenu(ControlView& v) {
    const Menu& m = static_cast<const Menu&>(*v.control);
    QAction* a = v.action;
    a->setSeparator(!v.submenu && m.caption() == QLatin1String("-"));
    a->setText(shownCaption(m.caption()));
    a->setEnabled(m.enabled());
    a->setVisible(m.visible());
    if (!m.parentMenu()) m_forms.syncMenuBar(*v.form);
}

}  // namespace setor
