#pragma once
// The settings store: never shown; its lists live in the content store.
#include "platform/Form.h"

namespace setor {

class App;

class Kelo_Par : public Form {
public:
    explicit Kelo_Par(App& app);
};

}  // namespace setor
