// Fuzz target: any bytes as the lesson configuration file. The start-up must
// neither crash nor hang, and a refused file must leave the lesson as
// delivered.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "support/ScriptedServices.h"

using namespace setor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentStore delivered = ContentStore::delivered();
    test::ScriptedServices services;
    services.files.files[delivered.Kelo_Gra.Spi_GR(2).row(0) + QStringLiteral(".UFG")] =
        QByteArray(reinterpret_cast<const char*>(data), int(size));
    App app(services.services(), delivered);
    app.start();
    Kelo& k = app.kelo();
    // Whatever the file said, every point can be covered: it has a time, or
    // it belongs to another class hour and counts as covered already.
    for (int p = 1; p <= k.PointCount; ++p)
        if (k.PointOtherHour[size_t(p)] ? k.PointDone[size_t(p)] != 1 : k.PointTime[size_t(p)] < 1) std::abort();
    // A refused file changes nothing: the plan stays refused.
    if (!services.messageBox.shown.empty() && k.List_Ur(0).enabled()) std::abort();
    return 0;
}
