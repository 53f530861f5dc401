#pragma once
// The program's application object: owns the content store and every
// window, and creates each window the first time any code touches it.
#include <memory>

#include "data/ContentStore.h"
#include "data/ProblemTests.h"
#include "platform/Application.h"
#include "services/ResultsRecorder.h"

namespace setor {

class Kelo;
class Kelo_n;
class Cwiat;
class Kelo_Zad;
class Kelo_Glos;
class Kelo_Dis;
class Kelo_Gra;
class Kelo_Par;

class App : public Application {
public:
    App(Services services, ContentStore store, ProblemTests tests = {});
    ~App() override;

    ContentStore& store() { return m_store; }
    // The problems' tests that "Проверка" runs.
    ProblemTests& problemTests() { return m_tests; }
    // The pupil's results file, told of the lesson's events.
    ResultsRecorder& results() { return m_results; }

    // Touching a window creates it, hidden, and runs its load handler.
    Kelo& kelo();
    Kelo_n& kelo_n();
    Cwiat& cwiat();
    Kelo_Zad& kelo_Zad();
    Kelo_Glos& kelo_Glos();
    Kelo_Dis& kelo_Dis();
    Kelo_Gra& kelo_Gra();
    Kelo_Par& kelo_Par();

    // Whether a window exists now, without creating it.
    bool hasCwiat() const { return bool(m_cwiat); }
    bool hasKelo_Zad() const { return bool(m_keloZad); }

    void unloadCwiat();
    void unloadKelo_Zad();

    // The program's start: the lesson window loads and is shown maximized.
    void start();

private:
    ContentStore m_store;
    ProblemTests m_tests;
    ResultsRecorder m_results{*this};
    std::unique_ptr<Kelo> m_kelo;
    std::unique_ptr<Kelo_n> m_keloN;
    std::unique_ptr<Cwiat> m_cwiat;
    std::unique_ptr<Kelo_Zad> m_keloZad;
    std::unique_ptr<Kelo_Glos> m_keloGlos;
    std::unique_ptr<Kelo_Dis> m_keloDis;
    std::unique_ptr<Kelo_Gra> m_keloGra;
    std::unique_ptr<Kelo_Par> m_keloPar;
};

}  // namespace setor
