#pragma once
// What the front end keeps for every form and control it shows, and where
// it finds them again by the model object.
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Form.h"
#include "qt/Colours.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class QWidget;

namespace setor {

class ClientSurface;
class FormWindow;
struct FormView;

// A revision no model object has: the first sync always runs.
constexpr uint64_t kNeverSynced = ~uint64_t(0);

// Whether a control of this kind shows as a widget (menus and timers do not).
inline bool hasWidget(ControlKind k) { return k != ControlKind::Menu && k != ControlKind::Timer; }

struct ControlView {
    Control* control = nullptr;
    FormView* form = nullptr;
    QWidget* widget = nullptr;  // visual controls, once first shown
    QAction* action = nullptr;  // menus
    QMenu* submenu = nullptr;   // menus that have items
    QTimer* timer = nullptr;
    uint64_t revision = kNeverSynced;
    uint64_t rowsRevision = kNeverSynced;
    bool multiLine = false;
    bool focusParked = false;
    uint64_t caretRequests = 0;  // of a text box, the last one carried out
    AppliedColours colours;  // of the present widget
};

struct FormView {
    Form* form = nullptr;
    FormWindow* window = nullptr;
    QMenuBar* menuBar = nullptr;
    ClientSurface* client = nullptr;
    AppliedColours clientColours;
    std::vector<std::unique_ptr<ControlView>> controls;  // in the form's order
    uint64_t revision = kNeverSynced;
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
    // The control that had the keyboard last, given it back when the
    // window finds itself without one.
    QPointer<QWidget> lastFocus;
};

// The views of the forms the front end shows, and the forms created but
// not built yet (their widgets come when they are first needed).
class ViewRegistry {
public:
    FormView* form(const Form* form) const {
        auto it = forms.find(form);
        return it == forms.end() ? nullptr : it->second.get();
    }
    ControlView* control(const Control* control) const {
        auto it = controls.find(control);
        return it == controls.end() ? nullptr : it->second;
    }

    std::unordered_map<const Form*, std::unique_ptr<FormView>> forms;
    std::unordered_set<const Form*> pending;
    std::unordered_map<const Control*, ControlView*> controls;
};

}  // namespace setor
