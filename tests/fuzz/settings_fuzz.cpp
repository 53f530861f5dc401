// Fuzz target: any bytes as a settings text for "setor-setup write". It must
// neither crash nor hang; a refused text says why; an accepted one, shown as
// "setor-setup show" shows it and read back, gives the same file.
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "services/ConfigSettings.h"

using namespace setor;

namespace {

// The classroom defaults, as the setup tool carries them.
std::optional<ConfigFile> classroomDefaults() {
    QFile f(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    SettingsError error;
    return parseSettings(QString::fromUtf8(f.readAll()), LessonFacts::delivered(), nullptr, &error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::optional<ConfigFile> defaults = classroomDefaults();
    if (!defaults) std::abort();
    const LessonFacts& facts = LessonFacts::delivered();
    const std::optional<QString> text = settingsText(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!text) return 0;
    SettingsError error;
    QStringList notes;
    const std::optional<ConfigFile> file = parseSettings(*text, facts, &*defaults, &error, &notes);
    if (!file) {
        if (error.reason.isEmpty()) std::abort();
        return 0;
    }
    SettingsError again;
    const std::optional<ConfigFile> back = parseSettings(formatSettings(*file, facts), facts, nullptr, &again);
    if (!back || back->serialize() != file->serialize()) std::abort();
    return 0;
}
