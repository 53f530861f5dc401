/*
 * Keeps the list of live forms in creation order and passes their creation, their unloading and
 * the program's end to the front-end observer, when one is attached.
 */
#include "platform/Application.h"

#include <algorithm>

namespace setor {

Application::Application(Services services) : m_services(services) {}

Application::~Application() = default;

void Application::setObserver(FormObserver* o) {
    m_observer = o;
    if (o)
        for (Form* f : m_forms) o->formCreated(*f);
}

std::vector<Form*> Application::forms() const { return m_forms; }

void Application::registerForm(Form& f) {
    m_forms.push_back(&f);
    if (m_observer) m_observer->formCreated(f);
}

void Application::unregisterForm(Form& f) {
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &f), m_forms.end());
    if (m_observer) m_observer->formUnloaded(f);
}

void Application::endProgram() {
    // A second call returns at once, so the observer hears of the end only once.
    if (m_ended) return;
    m_ended = true;
    if (m_observer) m_observer->endProgram();
}

}  // namespace setor
