#pragma once
// The readable form of a lesson configuration file, for the setup tool:
// a teacher edits text, never bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "services/ConfigFile.h"
#include "services/SettingsMeaning.h"

namespace setor {

struct SettingsError {
    int line = 0;  // from 1; 0 when the error is not on one line
    QString reason;  // Bulgarian, says what to do
};

// The line that lets the defaults fill every line the text leaves out.
inline QString defaultsFillLine() { return QStringLiteral("defaults fill the rest"); }

// Reads the settings text for the given lesson. Every line the lesson needs
// must be there, unless the text holds the defaults line; then the missing
// ones come from defaults (none: that line is refused). On a bad or missing
// line returns nothing and says which line and why. A point time the rate
// cannot give exactly gets the nearest one, and a note says so.
std::optional<ConfigFile> parseSettings(const QString& text, const LessonFacts& facts, const ConfigFile* defaults,
                                        SettingsError* error, QStringList* notes = nullptr);

// The same for the lesson compiled into the program, every line required.
std::optional<ConfigFile> parseSettings(const QString& text, SettingsError* error);

// The settings of a file in the same form, with what each value means in
// its comments. Read back, it gives the same bytes for a file whose values
// are within the limits and whose reserved fields are zero.
QString formatSettings(const ConfigFile& file, const LessonFacts& facts);

// The text of a settings file: UTF-8 (a byte order mark dropped), or
// Windows-1251 from an older editor. Nothing when the bytes are not text.
std::optional<QString> settingsText(const QByteArray& bytes);

}  // namespace setor
