/*
 * Keeps a window's caption, sizes in twips, colour, visibility and state, and owns its controls
 * and menus. Setters that change something bump the form's revision and tell the application's
 * observer, if there is one. Control changes go to the observer without touching the form's
 * revision. Front-end events (resize, mouse, close box) and load() lead into the virtual handlers
 * a concrete form overrides.
 */
#include "platform/Form.h"

#include "platform/Application.h"

namespace setor {

Form::Form(Application& app, QString name) : m_app(app), m_name(std::move(name)) {}

Form::~Form() = default;

// The observer may be absent, for instance with no front end, but the revision still counts.
void Form::changed() {
    ++m_revision;
    if (auto* o = m_app.observer()) o->formChanged(*this);
}

void Form::controlChanged(Control& c) {
    if (auto* o = m_app.observer()) o->controlChanged(c);
}

void Form::setCaption(const QString& c) {
    if (m_caption == c) return;
    m_caption = c;
    changed();
}

// The outer size is set equal to the client size, dropping any frame until the front end reports
// one.
void Form::setClientSize(double w, double h) {
    m_clientW = w;
    m_clientH = h;
    m_outerW = w;
    m_outerH = h;
    changed();
}

void Form::setOuterSize(double w, double h) {
    // Keep the frame the front end last reported.
    const double frameW = m_outerW - m_clientW, frameH = m_outerH - m_clientH;
    m_outerW = w;
    m_outerH = h;
    m_clientW = w - frameW;
    m_clientH = h - frameH;
    changed();
}

void Form::setBackColor(Colour c) {
    if (m_back == c) return;
    m_back = c;
    changed();
}

void Form::show() {
    if (m_visible) return;
    m_visible = true;
    changed();
}

void Form::hide() {
    if (!m_visible) return;
    m_visible = false;
    changed();
}

void Form::setWindowState(WindowState s) {
    if (m_state == s) return;
    m_state = s;
    changed();
}

void Form::setBorderStyle(BorderStyle b) {
    if (m_border == b) return;
    m_border = b;
    changed();
}

void Form::bringToFront() {
    if (auto* o = m_app.observer()) o->bringToFront(*this);
}

void Form::announce(const QString& text) {
    if (auto* o = m_app.observer()) o->announce(*this, text);
}

Control* Form::findControl(const QString& name) const {
    for (Control* c : m_controls)
        if (c->name() == name) return c;
    return nullptr;
}

// Every menu is also a control of the form; a top-level menu goes on the menu bar, and a submenu
// goes into its parent's items.
Menu& Form::addMenu(const QString& name, const QString& caption, Menu* parent) {
    Menu& m = add<Menu>(name, caption, parent);
    if (parent) parent->m_items.push_back(&m);
    else m_menuBar.push_back(&m);
    return m;
}

void Form::popupMenu(Menu& menu) {
    if (auto* o = m_app.observer()) o->popupMenu(*this, menu);
}

void Form::userResize(double clientW, double clientH, double outerW, double outerH) {
    // Form_Resize runs only when the client area changes, and the revision is not bumped.
    const bool same = clientW == m_clientW && clientH == m_clientH;
    m_clientW = clientW;
    m_clientH = clientH;
    m_outerW = outerW;
    m_outerH = outerH;
    if (!same) Form_Resize();
}

void Form::mouseDown(int button, double x, double y) { Form_MouseDown(button, x, y); }

// By default the close box only hides the form.
void Form::closeBox() { hide(); }

void Form::load() {
    // Repeated calls do nothing, so Form_Load runs at most once.
    if (m_loaded) return;
    m_loaded = true;
    Form_Load();
}

}  // namespace setor
