#pragma once
// The materials store: never shown; its lists live in the content store.
#include "platform/Form.h"

namespace setor {

class App;

class Kelo_Dis : public Form {
public:
    explicit Kelo_Dis(App& app);
};

}  // namespace setor
