/*
 * Builds the settings-store form under the name "Kelo_Par"; it adds no controls of its own.
 */
#include "data/Kelo_Par.h"

#include "lesson/App.h"

namespace setor {

Kelo_Par::Kelo_Par(App& app) : Form(app, QStringLiteral("Kelo_Par")) {}

}  // namespace setor
