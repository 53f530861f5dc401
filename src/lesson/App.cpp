/*
 * Holds the content store, the tests and the results recorder, and creates the lesson's windows
 * when they are first needed. Each window accessor passes its member to touch, which creates that
 * window on first use. start brings up the lesson window maximized and only then starts the
 * results recorder.
 */
#include "lesson/App.h"

#include "auxiliary/Kelo_Glos.h"
#include "auxiliary/Kelo_Zad.h"
#include "data/Kelo_Dis.h"
#include "data/Kelo_Par.h"
#include "lesson/Kelo.h"
#include "lesson/Kelo_Gra.h"
#include "presentation/Cwiat.h"
#include "problems/Kelo_n.h"

namespace setor {

App::App(Services services, ContentStore store, ProblemTests tests)
    : Application(services), m_store(std::move(store)), m_tests(std::move(tests)) {}

App::~App() = default;

Kelo& App::kelo() { return touch(m_kelo, *this); }
Kelo_n& App::kelo_n() { return touch(m_keloN, *this); }
Cwiat& App::cwiat() { return touch(m_cwiat, *this); }
Kelo_Zad& App::kelo_Zad() { return touch(m_keloZad, *this); }
Kelo_Glos& App::kelo_Glos() { return touch(m_keloGlos, *this); }
Kelo_Dis& App::kelo_Dis() { return touch(m_keloDis, *this); }
Kelo_Gra& App::kelo_Gra() { return touch(m_keloGra, *this); }
Kelo_Par& App::kelo_Par() { return touch(m_keloPar, *this); }

void App::unloadCwiat() { unloadForm(m_cwiat); }
void App::unloadKelo_Zad() { unloadForm(m_keloZad); }

void App::start() {
    Kelo& k = kelo();
    k.setWindowState(WindowState::Maximized);
    k.show();
    // Results start only after kelo() has created the lesson window and run its load handler.
    m_results.start();
}

}  // namespace setor
