/*
 * Builds the materials-store form under the name "Kelo_Dis"; it adds no controls of its own.
 */
#include "data/Kelo_Dis.h"

#include "lesson/App.h"

namespace setor {

Kelo_Dis::Kelo_Dis(App& app) : Form(app, QStringLiteral("Kelo_Dis")) {}

}  // namespace setor
