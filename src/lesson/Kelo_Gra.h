#pragma once
// The picture store, shown only as the full-size picture view.
#include "platform/Form.h"
#include "platform/Group.h"

namespace setor {

class App;

class Kelo_Gra : public Form {
public:
    explicit Kelo_Gra(App& app);

    ControlArray<PictureBox> Grafika_G;  // 0: the display area of the full-size view
};

}  // namespace setor
