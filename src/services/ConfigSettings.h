#pragma once
// The readable form of a lesson configuration file, for the setup tool:
// a teacher edits text, never bytes.
#include <QString>
#include <optional>

#include "services/ConfigFile.h"

namespace setor {

struct SettingsError {
    int line = 0;  // 1-based; 0 when the error is not on one line
    QString reason;
};

// Parses the settings text. On a bad value returns nothing and says which
// line and why.
std::optional<ConfigFile> parseSettings(const QString& text, SettingsError* error);

// Writes a file's settings in the same form; parseSettings reads it back to
// the same file (reserved fields are written as zero).
std::optional<QString> formatSettings(const ConfigFile& file, QString* error);

// What each switch does, for the comments of the readable form.
QString switchDescription(int n);

}  // namespace setor
