#pragma once
// The application object: owns the services and tells the front end about
// forms coming and going and about every change of the model.
#include <memory>
#include <vector>

#include "platform/Form.h"
#include "platform/Services.h"

namespace setor {

class Control;

// Implemented by the front end. Every call comes on the UI thread.
class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void formCreated(Form& form) = 0;
    virtual void formUnloaded(Form& form) = 0;
    virtual void formChanged(Form& form) = 0;
    virtual void controlChanged(Control& control) = 0;
    virtual void bringToFront(Form& form) = 0;
    // Modal: returns when the popup has closed.
    virtual void popupMenu(Form& form, Menu& menu) = 0;
    // Tells assistive technology, once, what the form's window did by
    // itself; the words are the lesson's.
    virtual void announce(Form& form, const QString& text) = 0;
    // The program ends at once, without closing handlers.
    virtual void endProgram() = 0;
};

class Application {
public:
    explicit Application(Services services);
    virtual ~Application();

    Services& services() { return m_services; }
    FormObserver* observer() const { return m_observer; }
    // The front end attaches and is told of every form that exists already.
    void setObserver(FormObserver* o);

    // Every form that exists, in creation order.
    std::vector<Form*> forms() const;

    // Ends the program at once; no further handler runs afterwards.
    void endProgram();
    bool ended() const { return m_ended; }

    // Frees forms unloaded since the last call; called between events.
    void purgeUnloaded() { m_unloaded.clear(); }
    bool hasUnloaded() const { return !m_unloaded.empty(); }

protected:
    // Creates the form on first touch and runs its load handler then.
    template <class T, class Self>
    T& touch(std::unique_ptr<T>& slot, Self& self) {
        if (!slot) {
            slot = std::make_unique<T>(self);
            registerForm(*slot);
            slot->load();
        }
        return *slot;
    }
    // Unloads a form: it disappears; its object is freed between events.
    template <class T>
    void unloadForm(std::unique_ptr<T>& slot) {
        if (!slot) return;
        slot->hide();
        unregisterForm(*slot);
        m_unloaded.push_back(std::unique_ptr<Form>(slot.release()));
    }

private:
    void registerForm(Form& f);
    void unregisterForm(Form& f);

    Services m_services;
    FormObserver* m_observer = nullptr;
    std::vector<Form*> m_forms;
    std::vector<std::unique_ptr<Form>> m_unloaded;
    bool m_ended = false;
};

}  // namespace setor
