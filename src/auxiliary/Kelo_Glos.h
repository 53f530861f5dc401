#pragma once
// The times-and-types window: the problems by difficulty and by kind of
// solution; a click moves the problems window to that problem.
#include "platform/Form.h"
#include "platform/Group.h"

namespace setor {

class App;

class Kelo_Glos : public Form {
public:
    explicit Kelo_Glos(App& app);

    // Only the two shown lists are controls; the hidden ones are store lists.
    ControlArray<ListBox> Wremena;  // 3 difficulty list, 5 solution-type list

    void Wremena_Click(int index);

private:
    App& m_app;
};

}  // namespace setor
