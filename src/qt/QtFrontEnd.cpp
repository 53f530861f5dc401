#include "qt/QtFrontEnd.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "qt/Accessibility.h"
#include "qt/Colours.h"
#include "qt/Keyboard.h"
#include "qt/Widgets.h"

namespace setor {

namespace {

constexpr uint64_t kNever = ~uint64_t(0);

// Line breaks are CR LF in the model and LF in Qt's text widgets.
QString toDisplayText(const QString& s) {
    QString t = s;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString toModelText(const QString& s) {
    QString t = s;
    return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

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

// Backgrounds in every colour group; text in the active and inactive ones,
// so that a disabled control still greys its text.
void setColours(QWidget* w, QPalette::ColorRole backRole, Colour back, QPalette::ColorRole textRole = QPalette::NoRole,
                Colour fore = 0) {
    const QPalette system = QGuiApplication::palette();
    QPalette p = w->palette();
    p.setColor(backRole, toQColor(back, system));
    if (textRole != QPalette::NoRole) {
        const QColor text = toQColor(fore, system);
        p.setColor(QPalette::Active, textRole, text);
        p.setColor(QPalette::Inactive, textRole, text);
    }
    w->setPalette(p);
}

// A caption is shown as written: "&" is a character, never a mnemonic mark.
QString shownCaption(const QString& caption) {
    QString s = caption;
    return s.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// What a person calls the control: its caption; else the caption of the
// label that names it, its tooltip, or the name its form gives it for
// assistive technology. A shape is decoration and has no name.
QString spokenNameOf(const Control& c) {
    if (c.kind() == ControlKind::Shape) return QString();
    if (c.kind() == ControlKind::Label) {
        const QString caption = static_cast<const Label&>(c).caption().trimmed();
        if (!caption.isEmpty()) return caption;
    }
    if (const Label* label = c.nameLabel()) {
        const QString caption = label->caption().trimmed();
        if (!caption.isEmpty()) return caption;
    }
    const QString tip = c.toolTip().trimmed();
    if (!tip.isEmpty()) return tip;
    return c.spokenName();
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

void clickMenu(Control& c) { static_cast<Menu&>(c).click(); }

}  // namespace

struct QtFrontEnd::ControlView {
    Control* control = nullptr;
    FormView* form = nullptr;
    QWidget* widget = nullptr;  // visual controls
    QAction* action = nullptr;  // menus
    QMenu* submenu = nullptr;   // menus that have items
    QTimer* timer = nullptr;
    uint64_t revision = kNever;
    uint64_t rowsRevision = kNever;
    bool multiLine = false;
    bool focusParked = false;
};

struct QtFrontEnd::FormView {
    Form* form = nullptr;
    FormWindow* window = nullptr;
    QMenuBar* menuBar = nullptr;
    ClientSurface* client = nullptr;
    std::vector<std::unique_ptr<ControlView>> controls;  // in the form's order
    uint64_t revision = kNever;
    QSize modelClient;  // pixels: the client size the model last set or was told
    bool flagsSet = false;
    BorderStyle border = BorderStyle::Sizable;
    WindowState state = WindowState::Normal;
    bool shown = false;
    bool menuBarShown = false;  // only while a top-level menu is visible
    // A control the model disabled while it had the keyboard, and where the
    // keyboard went then: it comes back when the control is enabled again
    // and the pupil has not moved on.
    QPointer<QWidget> lockedFocus;
    QPointer<QWidget> focusOnLock;
};

QtFrontEnd::QtFrontEnd(Application& app, QObject* parent)
    : QObject(parent), m_app(app), m_scale(TwipScale::forScreen(QGuiApplication::primaryScreen())) {
    installAccessibility();
    installMenuKeys();
}

QtFrontEnd::~QtFrontEnd() {
    if (m_app.observer() == this) m_app.setObserver(nullptr);
    // Forget the model first: widgets may signal while they are destroyed.
    m_controls.clear();
    decltype(m_forms) forms;
    forms.swap(m_forms);
    for (auto& entry : forms) delete entry.second->window;
    for (QPointer<QWidget>& w : m_dying) delete w.data();
}

// ---- Lookup

QtFrontEnd::FormView* QtFrontEnd::viewOf(const Form* form) const {
    auto it = m_forms.find(form);
    return it == m_forms.end() ? nullptr : it->second.get();
}

QtFrontEnd::ControlView* QtFrontEnd::viewOf(const Control* control) const {
    auto it = m_controls.find(control);
    return it == m_controls.end() ? nullptr : it->second;
}

QtFrontEnd::FormView* QtFrontEnd::built(const Form* form) const {
    if (FormView* v = viewOf(form)) return v;
    if (!form || !m_pending.count(form)) return nullptr;
    auto* self = const_cast<QtFrontEnd*>(this);
    self->build(*const_cast<Form*>(form));
    return viewOf(form);
}

QWidget* QtFrontEnd::window(const Form& form) const {
    FormView* v = built(&form);
    return v ? v->window : nullptr;
}

QWidget* QtFrontEnd::clientArea(const Form& form) const {
    FormView* v = built(&form);
    return v ? v->client : nullptr;
}

QWidget* QtFrontEnd::widget(const Control& control) const {
    built(&control.form());
    ControlView* v = viewOf(&control);
    return v ? v->widget : nullptr;
}

QAction* QtFrontEnd::action(const Menu& menu) const {
    built(&menu.form());
    ControlView* v = viewOf(&menu);
    return v ? v->action : nullptr;
}

QTimer* QtFrontEnd::timer(const Timer& timer) const {
    built(&timer.form());
    ControlView* v = viewOf(&timer);
    return v ? v->timer : nullptr;
}

// ---- Forms

// A form's widgets are built when it is first shown, or when one of its
// timers runs: the hidden stores and the problems window cost nothing at
// start.
bool QtFrontEnd::needsWidgets(const Form& form) {
    if (form.visible()) return true;
    for (const Control* c : form.controls())
        if (c->kind() == ControlKind::Timer && c->enabled()) return true;
    return false;
}

void QtFrontEnd::formCreated(Form& form) {
    if (viewOf(&form) || m_pending.count(&form)) return;
    if (needsWidgets(form)) build(form);
    else m_pending.insert(&form);
}

void QtFrontEnd::build(Form& form) {
    m_pending.erase(&form);
    if (viewOf(&form)) return;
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
        if (FormView* v = viewOf(key)) windowResized(*v);
    };
    fv->window->onCloseBox = [this, key] { deliverForm(key, [](Form& f) { f.closeBox(); }); };
    fv->client->onMousePress = [this, key](Qt::MouseButton b, QPoint p) {
        const int button = buttonCode(b);
        if (button == 0) return;
        const double x = m_scale.twips(p.x()), y = m_scale.twips(p.y());
        deliverForm(key, [=](Form& f) { f.mouseDown(button, x, y); });
    };

    FormView& ref = *fv;
    m_forms.emplace(key, std::move(fv));
    addNewControls(ref);
    syncForm(ref, true);
}

void QtFrontEnd::formUnloaded(Form& form) {
    m_pending.erase(&form);
    auto it = m_forms.find(&form);
    if (it == m_forms.end()) return;
    std::unique_ptr<FormView> fv = std::move(it->second);
    m_forms.erase(it);
    for (auto& v : fv->controls) {
        m_controls.erase(v->control);
        if (v->timer) v->timer->stop();
    }
    // A handler of this form may still be running: delete from the event loop.
    fv->window->hide();
    fv->window->deleteLater();
    m_dying.erase(std::remove_if(m_dying.begin(), m_dying.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                  m_dying.end());
    m_dying.emplace_back(fv->window);
}

void QtFrontEnd::formChanged(Form& form) {
    if (m_pending.count(&form) && needsWidgets(form)) build(form);
    FormView* fv = viewOf(&form);
    if (!fv) return;
    addNewControls(*fv);
    syncForm(*fv, false);
}

void QtFrontEnd::bringToFront(Form& form) {
    FormView* fv = built(&form);
    if (!fv || fv->window->isHidden()) return;
    fv->window->raise();
    fv->window->activateWindow();
}

void QtFrontEnd::endProgram() {
    for (auto& entry : m_forms) {
        for (auto& v : entry.second->controls)
            if (v->timer) v->timer->stop();
        entry.second->window->hide();
    }
    QCoreApplication::exit(0);
}

void QtFrontEnd::syncForm(FormView& fv, bool force) {
    Form& f = *fv.form;
    if (!force && fv.revision == f.revision()) return;
    fv.revision = f.revision();
    syncBorder(fv);
    fv.window->setWindowTitle(f.caption());
    setColours(fv.client, QPalette::Window, f.backColor());
    syncSize(fv);
    syncVisibility(fv);
}

void QtFrontEnd::syncBorder(FormView& fv) {
    const BorderStyle b = fv.form->borderStyle();
    if (fv.flagsSet && fv.border == b) return;
    fv.flagsSet = true;
    fv.border = b;
    const Qt::WindowFlags fixedFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags flags = Qt::Window;
    switch (b) {
    case BorderStyle::Sizable: break;
    case BorderStyle::FixedSingle:
        flags = Qt::Window | fixedFrame | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::FixedDialog:
        flags = Qt::Dialog | fixedFrame | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case BorderStyle::FixedToolWindow: flags = Qt::Tool | fixedFrame; break;
    }
    const bool wasVisible = fv.window->isVisible();
    fv.window->setWindowFlags(flags);
    fixSize(fv);
    if (wasVisible) fv.window->show();
}

void QtFrontEnd::fixSize(FormView& fv) {
    if (fv.border == BorderStyle::Sizable) {
        fv.window->setMinimumSize(0, 0);
        fv.window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        fv.window->setFixedSize(fv.window->size());
    }
}

void QtFrontEnd::syncSize(FormView& fv) {
    const Form& f = *fv.form;
    if (f.clientWidth() <= 0 || f.clientHeight() <= 0) return;
    const QSize want(m_scale.px(f.clientWidth()), m_scale.px(f.clientHeight()));
    // The size the user gave, told back in twips, comes back as the same pixels.
    if (want == fv.modelClient) return;
    fv.modelClient = want;
    const QSize outer(want.width(), want.height() + menuBarHeight(fv, want.width()));
    if (fv.border == BorderStyle::Sizable) fv.window->resize(outer);
    else fv.window->setFixedSize(outer);
    layoutForm(fv);
}

void QtFrontEnd::syncVisibility(FormView& fv) {
    const Form& f = *fv.form;
    if (!f.visible()) {
        fv.window->hide();
        return;
    }
    if (!fv.shown && f.centred()) {
        if (const QScreen* screen = fv.window->screen()) {
            const QSize size = fv.window->size();
            fv.window->move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    fv.shown = true;
    const WindowState s = f.windowState();
    if (s == fv.state) {
        // Shown again as the user left it.
        if (fv.window->isHidden()) fv.window->show();
        return;
    }
    fv.state = s;
    switch (s) {
    case WindowState::Maximized: fv.window->showMaximized(); break;
    case WindowState::Minimized: fv.window->showMinimized(); break;
    case WindowState::Normal: fv.window->showNormal(); break;
    }
}

int QtFrontEnd::menuBarHeight(FormView& fv, int width) const {
    if (!fv.menuBarShown) return 0;
    const int h = fv.menuBar->heightForWidth(width);
    return h > 0 ? h : fv.menuBar->sizeHint().height();
}

void QtFrontEnd::layoutForm(FormView& fv) {
    const int w = fv.window->width(), h = fv.window->height();
    const int bar = std::min(menuBarHeight(fv, w), h);
    if (bar > 0) fv.menuBar->setGeometry(0, 0, w, bar);
    fv.client->setGeometry(0, bar, w, h - bar);
}

void QtFrontEnd::windowResized(FormView& fv) {
    layoutForm(fv);
    // Nobody resizes a window that is not on the screen: that is the model's own size.
    if (!fv.window->isVisible()) return;
    const QSize client = fv.client->size();
    if (client == fv.modelClient) return;
    fv.modelClient = client;
    const QSize outer = fv.window->frameGeometry().size();
    const double cw = m_scale.twips(client.width()), ch = m_scale.twips(client.height());
    const double ow = m_scale.twips(outer.width()), oh = m_scale.twips(outer.height());
    deliverForm(fv.form, [=](Form& f) { f.userResize(cw, ch, ow, oh); });
}

void QtFrontEnd::syncMenuBar(FormView& fv) {
    const auto& top = fv.form->menuBar();
    const bool any = std::any_of(top.begin(), top.end(), [](const Menu* m) { return m->visible(); });
    if (fv.menuBarShown == any) return;
    fv.menuBarShown = any;
    fv.menuBar->setVisible(any);
    windowResized(fv);
}

// ---- Controls

void QtFrontEnd::addNewControls(FormView& fv) {
    const auto& controls = fv.form->controls();
    if (fv.controls.size() >= controls.size()) return;
    for (std::size_t i = fv.controls.size(); i < controls.size(); ++i) createControl(fv, *controls[i]);
    stackControls(fv);
    syncMenuBar(fv);
}

void QtFrontEnd::createControl(FormView& fv, Control& c) {
    auto owned = std::make_unique<ControlView>();
    ControlView& v = *owned;
    v.control = &c;
    v.form = &fv;
    fv.controls.push_back(std::move(owned));
    m_controls[&c] = &v;
    switch (c.kind()) {
    case ControlKind::Menu: buildMenu(fv, v); break;
    case ControlKind::Timer: {
        v.timer = new QTimer(fv.window);
        v.timer->setObjectName(c.name());
        const Control* key = &c;
        connect(v.timer, &QTimer::timeout, v.timer,
                [this, key] { deliver(key, [](Control& t) { static_cast<Timer&>(t).tick(); }); });
        break;
    }
    default: v.widget = buildWidget(v, fv.client); break;
    }
    syncControl(v, true);
}

QWidget* QtFrontEnd::buildWidget(ControlView& v, QWidget* parent) {
    const Control* key = v.control;
    QWidget* w = nullptr;
    switch (v.control->kind()) {
    case ControlKind::TextBox: {
        v.multiLine = static_cast<TextBox*>(v.control)->multiLine();
        if (v.multiLine) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setTabChangesFocus(true);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            connect(edit, &QPlainTextEdit::textChanged, edit, [this, key, edit] {
                const QString text = toModelText(edit->toPlainText());
                deliver(key, [&](Control& c) { static_cast<TextBox&>(c).userEdit(text); }, true);
            });
            w = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            connect(edit, &QLineEdit::textEdited, edit, [this, key](const QString& s) {
                const QString text = toModelText(s);
                deliver(key, [&](Control& c) { static_cast<TextBox&>(c).userEdit(text); }, true);
            });
            w = edit;
        }
        new EventHook(w, [this, key](QEvent* e) {
            if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return;
            ControlView* cv = viewOf(key);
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
            QMetaObject::invokeMethod(
                this, [this, key] { deliver(key, [](Control& c) { static_cast<TextBox&>(c).gotFocus(); }); },
                Qt::QueuedConnection);
        });
        break;
    }
    case ControlKind::Label: {
        auto* label = new ClickLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->clicks.onClick = [this, key] { deliver(key, [](Control& c) { static_cast<Label&>(c).click(); }); };
        w = label;
        break;
    }
    case ControlKind::PictureBox: {
        auto* picture = new PictureWidget(parent);
        picture->setAutoFillBackground(true);
        picture->setClickable(bool(static_cast<PictureBox*>(v.control)->onClick));
        picture->clicks.onClick = [this, key] {
            deliver(key, [](Control& c) { static_cast<PictureBox&>(c).click(); });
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
                deliver(key, [row](Control& c) { static_cast<ListBox&>(c).setListIndex(row); }, true);
                return;
            }
            // The model keeps its row until the pupil chooses another.
            QMetaObject::invokeMethod(
                this,
                [this, key] {
                    if (ControlView* cv = viewOf(key)) syncControl(*cv, true);
                },
                Qt::QueuedConnection);
        };
        w = list;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new OptionWidget(parent);
        option->setAutoFillBackground(true);
        connect(option, &QRadioButton::clicked, option, [this, key] {
            deliver(key, [](Control& c) { static_cast<OptionButton&>(c).click(); });
            // The click toggled the button; the model says whether it is on.
            if (ControlView* cv = viewOf(key)) syncControl(*cv, true);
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
        connect(slider, &QSlider::valueChanged, slider, [this, key](int value) {
            deliver(key, [value](Control& c) { static_cast<Slider&>(c).userMove(value); });
        });
        w = slider;
        break;
    }
    case ControlKind::Menu:
    case ControlKind::Timer: return nullptr;
    }
    w->setObjectName(v.control->name());
    return w;
}

void QtFrontEnd::buildMenu(FormView& fv, ControlView& v) {
    Menu& m = static_cast<Menu&>(*v.control);
    QWidget* holder = fv.menuBar;
    if (Menu* parent = m.parentMenu())
        if (ControlView* pv = viewOf(parent)) holder = submenuOf(fv, *pv);
    v.action = new QAction(holder);
    v.action->setObjectName(m.name());
    holder->addAction(v.action);
    const Control* key = &m;
    connect(v.action, &QAction::triggered, v.action, [this, key] { deliver(key, clickMenu); });
    if (!m.items().empty()) submenuOf(fv, v);
}

QMenu* QtFrontEnd::submenuOf(FormView& fv, ControlView& v) {
    if (v.submenu) return v.submenu;
    v.submenu = new QMenu(fv.menuBar);
    v.submenu->setObjectName(v.control->name());
    v.action->setMenu(v.submenu);
    // Opening a menu is its click, as in the classic toolkit.
    const Control* key = v.control;
    connect(v.submenu, &QMenu::aboutToShow, v.submenu, [this, key] { deliver(key, clickMenu); });
    return v.submenu;
}

void QtFrontEnd::stackControls(FormView& fv) {
    for (int layer = 0; layer < 3; ++layer)
        for (auto& v : fv.controls)
            if (v->widget && layerOf(v->control->kind()) == layer) v->widget->raise();
}

void QtFrontEnd::controlChanged(Control& control) {
    // Its own handler is running: it is re-synced when that returns.
    if (busy(&control)) return;
    ControlView* v = viewOf(&control);
    if (!v) {
        if (m_pending.count(&control.form())) {
            if (needsWidgets(control.form())) build(control.form());
            return;
        }
        // A control added after its form came, or one still being built.
        FormView* fv = viewOf(&control.form());
        if (!fv) return;
        addNewControls(*fv);
        return;
    }
    syncControl(*v, false);
}

void QtFrontEnd::syncControl(ControlView& v, bool force) {
    Control& c = *v.control;
    if (!force && v.revision == c.revision()) return;
    v.revision = c.revision();

    if (c.kind() == ControlKind::TextBox && static_cast<TextBox&>(c).multiLine() != v.multiLine) {
        // One line or many is a different widget.
        v.widget->hide();
        v.widget->deleteLater();
        v.widget = buildWidget(v, v.form->client);
        stackControls(*v.form);
    }

    switch (c.kind()) {
    case ControlKind::Menu: syncMenu(v); return;
    case ControlKind::Timer: syncTimer(v); return;
    default: break;
    }
    syncCommon(v);

    switch (c.kind()) {
    case ControlKind::TextBox: {
        auto& t = static_cast<TextBox&>(c);
        const QString shown = toDisplayText(t.text());
        if (auto* edit = qobject_cast<QPlainTextEdit*>(v.widget)) {
            if (edit->toPlainText() != shown) {
                const QSignalBlocker block(edit);
                edit->setPlainText(shown);
            }
            edit->setReadOnly(t.locked());
            if (t.locked()) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            edit->setVerticalScrollBarPolicy(t.verticalScroll() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        } else if (auto* line = qobject_cast<QLineEdit*>(v.widget)) {
            if (line->text() != shown) {
                const QSignalBlocker block(line);
                line->setText(shown);
            }
            line->setReadOnly(t.locked());
        }
        setColours(v.widget, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
        break;
    }
    case ControlKind::Label: {
        auto& l = static_cast<Label&>(c);
        auto* label = static_cast<QLabel*>(v.widget);
        if (label->text() != l.caption()) {
            label->setText(l.caption());
            // The controls it names are called by its caption.
            for (auto& other : v.form->controls)
                if (other->widget && other->control->nameLabel() == &l)
                    other->widget->setAccessibleName(spokenNameOf(*other->control));
        }
        label->setAutoFillBackground(!l.transparent());
        setColours(label, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
        break;
    }
    case ControlKind::PictureBox: {
        const PictureRef& p = static_cast<PictureBox&>(c).picture();
        static_cast<PictureWidget*>(v.widget)->setImage(p ? p->pixels() : QImage());
        setColours(v.widget, QPalette::Window, c.backColor());
        break;
    }
    case ControlKind::Shape: setColours(v.widget, QPalette::Window, static_cast<Shape&>(c).fillColor()); break;
    case ControlKind::ListBox: {
        auto& l = static_cast<ListBox&>(c);
        auto* list = static_cast<QListWidget*>(v.widget);
        const QSignalBlocker block(list);
        if (v.rowsRevision != l.rowsRevision()) {
            v.rowsRevision = l.rowsRevision();
            list->clear();
            list->addItems(l.rows().rows());
        }
        const int row = l.listIndex();
        if (row < 0) {
            list->setCurrentRow(-1);
            list->clearSelection();
        } else if (list->currentRow() != row || !list->item(row)->isSelected()) {
            list->setCurrentRow(row);
        }
        setColours(list, QPalette::Base, c.backColor(), QPalette::Text, c.foreColor());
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
        setColours(option, QPalette::Window, c.backColor(), QPalette::WindowText, c.foreColor());
        break;
    }
    case ControlKind::Slider: {
        auto& s = static_cast<Slider&>(c);
        auto* slider = static_cast<QSlider*>(v.widget);
        const QSignalBlocker block(slider);
        slider->setRange(s.min(), s.max());
        slider->setValue(s.value());
        setColours(slider, QPalette::Window, c.backColor());
        break;
    }
    case ControlKind::Menu:
    case ControlKind::Timer: break;
    }
}

void QtFrontEnd::syncCommon(ControlView& v) {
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
    w->setToolTip(c.toolTip());
    w->setAccessibleName(spokenNameOf(c));
    w->setAccessibleDescription(c.toolTip());
    QFont font(c.fontName());
    if (c.fontSize() > 0) font.setPointSizeF(c.fontSize());
    font.setBold(c.fontBold());
    w->setFont(font);
    w->setVisible(c.visible());
}

void QtFrontEnd::syncMenu(ControlView& v) {
    const Menu& m = static_cast<const Menu&>(*v.control);
    QAction* a = v.action;
    a->setSeparator(!v.submenu && m.caption() == QLatin1String("-"));
    a->setText(shownCaption(m.caption()));
    a->setEnabled(m.enabled());
    a->setVisible(m.visible());
    if (!m.parentMenu()) syncMenuBar(*v.form);
}

void QtFrontEnd::syncTimer(ControlView& v) {
    const Timer& t = static_cast<const Timer&>(*v.control);
    if (!t.enabled() || t.interval() <= 0 || m_app.ended()) {
        v.timer->stop();
    } else if (!v.timer->isActive() || v.timer->interval() != t.interval()) {
        v.timer->start(t.interval());
    }
}

void QtFrontEnd::popupMenu(Form& form, Menu& menu) {
    FormView* fv = built(&form);
    QMenu popup(fv ? fv->window : nullptr);
    popup.setObjectName(menu.name());
    fillPopup(popup, menu);
    // A chosen item runs its click from inside, before the popup returns.
    popup.exec(QCursor::pos());
}

void QtFrontEnd::fillPopup(QMenu& into, Menu& menu) {
    for (Menu* item : menu.items()) {
        QAction* a = nullptr;
        if (!item->items().empty()) {
            QMenu* sub = into.addMenu(shownCaption(item->caption()));
            sub->setObjectName(item->name());
            connect(sub, &QMenu::aboutToShow, sub, [this, item, sub] {
                deliver(item, clickMenu);
                // Its click may have changed the items.
                sub->clear();
                if (viewOf(item)) fillPopup(*sub, *item);
            });
            fillPopup(*sub, *item);
            a = sub->menuAction();
        } else {
            a = into.addAction(shownCaption(item->caption()));
            a->setSeparator(item->caption() == QLatin1String("-"));
            connect(a, &QAction::triggered, a, [this, item] { deliver(item, clickMenu); });
        }
        a->setObjectName(item->name());
        a->setEnabled(item->enabled());
        a->setVisible(item->visible());
    }
}

// ---- Events

bool QtFrontEnd::busy(const Control* c) const { return std::find(m_busy.begin(), m_busy.end(), c) != m_busy.end(); }

void QtFrontEnd::deliver(const Control* target, const std::function<void(Control&)>& fn, bool queueResync) {
    ControlView* v = viewOf(target);
    if (!v || m_app.ended()) return;
    {
        struct Running {
            QtFrontEnd& fe;
            ~Running() {
                fe.m_busy.pop_back();
                --fe.m_depth;
            }
        } running{*this};
        ++m_depth;
        m_busy.push_back(target);
        fn(*v->control);
    }
    const auto resync = [this, target] {
        if (busy(target)) return;  // an outer handler of it still runs and re-syncs it then
        if (ControlView* after = viewOf(target)) syncControl(*after, false);
    };
    if (queueResync) QMetaObject::invokeMethod(this, resync, Qt::QueuedConnection);
    else resync();
    afterEvent();
}

void QtFrontEnd::deliverForm(const Form* target, const std::function<void(Form&)>& fn) {
    FormView* fv = viewOf(target);
    if (!fv || m_app.ended()) return;
    {
        struct Running {
            QtFrontEnd& fe;
            ~Running() { --fe.m_depth; }
        } running{*this};
        ++m_depth;
        fn(*fv->form);
    }
    afterEvent();
}

void QtFrontEnd::afterEvent() {
    if (m_depth > 0 || m_purgeQueued) return;
    m_purgeQueued = true;
    // Unloaded forms are freed between events, never under a running handler.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_purgeQueued = false;
            if (m_depth == 0) m_app.purgeUnloaded();
        },
        Qt::QueuedConnection);
}

}  // namespace setor
