#pragma once
// A form of the toolkit: caption, client area in twips, controls and menus.
#include <QString>
#include <memory>
#include <vector>

#include "platform/Controls.h"

namespace setor {

class Application;

enum class WindowState { Normal, Minimized, Maximized };
enum class BorderStyle { Sizable, FixedSingle, FixedDialog, FixedToolWindow };

class Form {
public:
    Form(Application& app, QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return m_app; }
    const QString& name() const { return m_name; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);
    // Client area and outer size in twips. Without a front end both agree.
    double clientWidth() const { return m_clientW; }
    double clientHeight() const { return m_clientH; }
    double width() const { return m_outerW; }
    double height() const { return m_outerH; }
    void setClientSize(double w, double h);
    void setOuterSize(double w, double h);
    Colour backColor() const { return m_back; }
    void setBackColor(Colour c);
    bool visible() const { return m_visible; }
    void show();
    void hide();
    WindowState windowState() const { return m_state; }
    void setWindowState(WindowState s);
    BorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(BorderStyle b);
    bool centred() const { return m_centred; }
    void setCentred(bool c) { m_centred = c; }
    // Asks the front end to put this window in front of the others.
    void bringToFront();
    // What the lesson did over time (a point covered, a hint shown), said
    // once to a screen reader.
    void announce(const QString& text);
    // Escape runs the close box: for the windows a pupil opens on the side.
    bool closesOnEscape() const { return m_closesOnEscape; }
    void setClosesOnEscape(bool v) { m_closesOnEscape = v; }

    const std::vector<Control*>& controls() const { return m_controls; }
    const std::vector<Menu*>& menuBar() const { return m_menuBar; }
    Control* findControl(const QString& name) const;

    // Shows a submenu at the mouse position and returns when it has closed.
    void popupMenu(Menu& menu);

    // Events from the front end.
    // The user resized the window; client and outer sizes in twips.
    void userResize(double clientW, double clientH, double outerW, double outerH);
    // The user pressed a mouse button on the form's own surface (1 left, 2 right).
    void mouseDown(int button, double x, double y);
    // The close box: the form decides what happens.
    virtual void closeBox();

    uint64_t revision() const { return m_revision; }
    bool loaded() const { return m_loaded; }

    // Runs the load handler once; the application calls it on first touch.
    void load();

protected:
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_MouseDown(int /*button*/, double /*x*/, double /*y*/) {}

    template <class T, class... A>
    T& add(A&&... args) {
        auto c = std::make_unique<T>(*this, std::forward<A>(args)...);
        T& ref = *c;
        m_owned.push_back(std::move(c));
        m_controls.push_back(&ref);
        return ref;
    }
    Menu& addMenu(const QString& name, const QString& caption, Menu* parent = nullptr);
    // Designer geometry, in twips.
    template <class T>
    T& place(T& c, double l, double t, double w, double h) {
        c.move(l, t, w, h);
        return c;
    }

private:
    friend class Control;
    void changed();
    void controlChanged(Control& c);

    Application& m_app;
    QString m_name;
    QString m_caption;
    double m_clientW = 0, m_clientH = 0, m_outerW = 0, m_outerH = 0;
    Colour m_back = systemColour(SysButtonFace);
    bool m_visible = false;
    bool m_loaded = false;
    bool m_centred = false;
    bool m_closesOnEscape = false;
    WindowState m_state = WindowState::Normal;
    BorderStyle m_border = BorderStyle::Sizable;
    std::vector<std::unique_ptr<Control>> m_owned;
    std::vector<Control*> m_controls;
    std::vector<Menu*> m_menuBar;
    uint64_t m_revision = 0;
};

}  // namespace setor
