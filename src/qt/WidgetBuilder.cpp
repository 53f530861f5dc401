#include "qt/WidgetBuilder.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>

#include "qt/CodeEditor.h"
#include "qt/ControlSync.h"
#include "qt/DisplayText.h"
#include "qt/EventDelivery.h"
#include "qt/FocusKeeper.h"
#include "qt/FormSync.h"
#include "qt/TimerViews.h"
#include "qt/Twips.h"
#include "qt/Widgets.h"

namespace setor {

namespace {

// The classic toolkit's button numbers.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Focus that leaves or comes back with its window, a popup or the menu
// bar: the focused control itself stays the same.
bool isFocusReturn(Qt::FocusReason r) {
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason;
}

// Shapes lie under labels, labels under the windowed controls, as the
// classic toolkit draws its graphical controls on the form's own surface.
int layerOf(ControlKind k) {
    switch (k) {
    case ControlKind::Shape: return 0;
    case ControlKind::Label: return 1;
    default: return 2;
    }
}

}  // namespace

void WidgetBuilder::build(Form& form) {
    auto fv = std::make_unique<FormView>();
    fv->form = &form;
    fv->window = new FormWindow;
    fv->window->setObjectName(form.name());
    fv->menuBar = new QMenuBar(fv->window);
    fv->menuBar->setObjectName(QStringLiteral("menuBar"));
    fv->menuBar->setNativeMenuBar(false);
    fv->menuBar->hide();
    fv->client = new ClientSurface(fv->window);
    fv->client->setObjectName(QStringLiteral("client"));

    const Form* key = &form;
    fv->window->onResize = [this, key] {
        if (FormView* v = m_views.form(key)) m_forms.windowResized(*v);
    };
    fv->window->onCloseBox = [this, key] { m_events.toForm(key, [](Form& f) { f.closeBox(); }); };
    fv->window->onEscape = [this, key] {
        FormView* v = m_views.form(key);
        if (!v || !v->form->closesOnEscape()) return false;
        m_events.toForm(key, [](Form& f) { f.closeBox(); });
        return true;
    };
    m_focus.watch(fv->window);
    fv->client->onMousePress = [this, key](Qt::MouseButton b, QPoint p) {
        const int button = buttonCode(b);
        if (button == 0) return;
        const double x = m_scale.twips(p.x()), y = m_scale.twips(p.y());
        m_events.toForm(key, [=](Form& f) { f.mouseDown(button, x, y); });
    };

    FormView& ref = *fv;
    m_views.forms.emplace(key, std::move(fv));
    addNewControls(ref);
    m_forms.sync(ref, true);
}

void WidgetBuilder::addNewControls(FormView& fv) {
    const auto& controls = fv.form->controls();
    if (fv.controls.size() >= controls.size()) return;
    for (std::size_t i = fv.controls.size(); i < controls.size(); ++i) createControl(fv, *controls[i]);
    stackControls(fv);
    m_forms.syncMenuBar(fv);
}

void WidgetBuilder::createControl(FormView& fv, Control& c) {
    auto owned = std::make_unique<ControlView>();
    ControlView& v = *owned;
    v.control = &c;
    v.form = &fv;
    fv.controls.push_back(std::move(owned));
    m_views.controls[&c] = &v;
    switch (c.kind()) {
    case ControlKind::Menu: buildMenu(fv, v); break;
    case ControlKind::Timer: buildTimer(v, fv.window, m_events); break;
    default:
        // A hidden control gets its widget when first shown: the lesson's
        // working lists and boxes, never shown, cost the start nothing.
        if (c.visible()) v.widget = buildWidget(v, fv.client);
        break;
    }
    m_controls.sync(v, true);
}

void WidgetBuilder::buildWidgetOf(ControlView& v) {
    if (v.widget) {
        v.widget->hide();
        v.widget->deleteLater();
    }
    v.widget = buildWidget(v, v.form->client);
    stackControls(*v.form);
}

QWidget* WidgetBuilder::buildWidget(ControlView& v, QWidget* parent) {
    const Control* key = v.control;
    QWidget* w = nullptr;
    switch (v.control->kind()) {
    case ControlKind::TextBox: {
        v.multiLine = static_cast<TextBox*>(v.control)->multiLine();
        if (v.multiLine) {
            auto* edit = new CodeEditor(parent);
            edit->setTabChangesFocus(true);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, key, edit] {
                const QString text = toModelText(edit->toPlainText());
                m_events.toControl(key, [&](Control& c) { static_cast<TextBox&>(c).userEdit(text); }, true);
            });
            w = edit;
        } else {
            auto* edit = new LineBoxEdit(parent);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [this, key](const QString& s) {
                const QString text = toModelText(s);
                m_events.toControl(key, [&](Control& c) { static_cast<TextBox&>(c).userEdit(text); }, true);
            });
            w = edit;
        }
        new EventHook(w, [this, key](QEvent* e) {
            if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return;
            ControlView* cv = m_views.control(key);
            if (!cv) return;
            const bool returning = isFocusReturn(static_cast<QFocusEvent*>(e)->reason());
            if (e->type() == QEvent::FocusOut) {
                cv->focusParked = returning;
                return;
            }
            const bool back = cv->focusParked && returning;
            cv->focusParked = false;
            if (back) return;
            // Queued: focus also moves while the model hides or disables a
            // control, and its handler must not run inside that change.
            m_events.later([this, key] {
                m_events.toControl(key, [](Control& c) { static_cast<TextBox&>(c).gotFocus(); });
            });
        });
        break;
    }
    case ControlKind::Label: {
        auto* label = new ClickLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->clicks.onClick = [this, key] {
            m_events.toControl(key, [](Control& c) { static_cast<Label&>(c).click(); });
        };
        w = label;
        break;
    }
    case ControlKind::PictureBox: {
        auto* picture = new PictureWidget(parent);
        picture->setAutoFillBackground(true);
        picture->setClickable(bool(static_cast<PictureBox*>(v.control)->onClick));
        picture->clicks.onClick = [this, key] {
            m_events.toControl(key, [](Control& c) { static_cast<PictureBox&>(c).click(); });
        };
        w = picture;
        break;
    }
    case ControlKind::Shape:
        w = new QWidget(parent);
        w->setAutoFillBackground(true);
        // A shape has no events of its own: a click on it is a click on the form.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case ControlKind::ListBox: {
        auto* list = new ListWidget(parent);
        list->onUserSelect = [this, key](int row) {
            if (row >= 0) {
                m_events.toControl(key, [row](Control& c) { static_cast<ListBox&>(c).setListIndex(row); }, true);
                return;
            }
            // The model keeps its row until the pupil chooses another.
            m_events.later([this, key] {
                if (ControlView* cv = m_views.control(key)) m_controls.sync(*cv, true);
            });
        };
        list->onKeyboardChoice = [this, key](int row) { keyboardChoice(key, row); };
        list->onChooseAgain = [this, key](int row) {
            m_events.toControl(key, [row](Control& c) { static_cast<ListBox&>(c).chooseAgain(row); }, true);
        };
        w = list;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new OptionWidget(parent);
        option->setAutoFillBackground(true);
        QObject::connect(option, &QRadioButton::clicked, option, [this, key] {
            m_events.toControl(key, [](Control& c) { static_cast<OptionButton&>(c).click(); });
            // The click toggled the button; the model says whether it is on.
            if (ControlView* cv = m_views.control(key)) m_controls.sync(*cv, true);
        });
        w = option;
        break;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setAutoFillBackground(true);
        slider->setPageStep(5);  // the classic slider's large change
        // Every value the user gives, by dragging, clicking or keys; the
        // front end's own settings run with signals blocked.
        QObject::connect(slider, &QSlider::valueChanged, slider, [this, key](int value) {
            m_events.toControl(key, [value](Control& c) { static_cast<Slider&>(c).userMove(value); });
        });
        w = slider;
        break;
    }
    case ControlKind::Menu:
    case ControlKind::Timer: return nullptr;
    }
    w->setObjectName(v.control->name());
    new ToolTipHook(w, [this, key] {
        const ControlView* cv = m_views.control(key);
        return cv ? cv->control->toolTip() : QString();
    });
    return w;
}

// After a choice made with the keyboard, the keyboard goes where the choice
// shows its content; not after a choice declined, whose row was put back.
// At once, before the list is re-synced: a list the choice disables would
// hand the keyboard to its neighbour on the way.
void WidgetBuilder::keyboardChoice(const Control* list, int row) {
    const ControlView* v = m_views.control(list);
    if (!v) return;
    const auto& model = static_cast<const ListBox&>(*v->control);
    const ControlView* content = m_views.control(model.keyboardAfterChoice());
    if (model.listIndex() == row && content && content->widget) FocusKeeper::focus(content->widget);
}

void WidgetBuilder::buildMenu(FormView& fv, ControlView& v) {
    Menu& m = static_cast<Menu&>(*v.control);
    QWidget* holder = fv.menuBar;
    if (Menu* parent = m.parentMenu())
        if (ControlView* pv = m_views.control(parent)) holder = submenuOf(fv, *pv);
    v.action = new QAction(holder);
    v.action->setObjectName(m.name());
    holder->addAction(v.action);
    const Menu* key = &m;
    QObject::connect(v.action, &QAction::triggered, v.action, [this, key] { m_events.clickMenu(key); });
    if (!m.items().empty()) submenuOf(fv, v);
}

QMenu* WidgetBuilder::submenuOf(FormView& fv, ControlView& v) {
    if (v.submenu) return v.submenu;
    v.submenu = new QMenu(fv.menuBar);
    v.submenu->setObjectName(v.control->name());
    v.action->setMenu(v.submenu);
    // Opening a menu is its click, as in the classic toolkit.
    const Menu* key = static_cast<const Menu*>(v.control);
    QObject::connect(v.submenu, &QMenu::aboutToShow, v.submenu, [this, key] { m_events.clickMenu(key); });
    return v.submenu;
}

void WidgetBuilder::stackControls(FormView& fv) {
    for (int layer = 0; layer < 3; ++layer)
        for (auto& v : fv.controls)
            if (v->widget && layerOf(v->control->kind()) == layer) v->widget->raise();
}

}  // namespace setor
