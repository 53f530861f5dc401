#pragma once
// Reading and writing the files of the setup tool: the configuration file,
// the settings text and the defaults compiled into the tool. The command
// line and the window go through the same functions, so a file written by
// either is the same file.
#include <QByteArray>
#include <QString>
#include <optional>

#include "services/ConfigFile.h"
#include "services/SettingsMeaning.h"

namespace setor {

// A file's bytes, or a Bulgarian reason why they cannot be read.
struct ReadResult {
    std::optional<QByteArray> bytes;
    QString problem;
};
ReadResult readWholeFile(const QString& path);

// The lesson compiled into the program and its classroom defaults.
const LessonFacts& deliveredFacts();
// The classroom defaults; nothing (and the reason) if they do not fit the lesson.
std::optional<ConfigFile> classroomDefaults(QString* problem);

// A configuration file the lesson will take, or the Bulgarian reason why
// not. A text file (settings given in the wrong place) is recognised.
struct ConfigRead {
    std::optional<ConfigFile> file;
    QString problem;
};
ConfigRead readConfigFile(const QString& path, const LessonFacts& facts);

// Writes a configuration file whole or not at all. Refuses to replace a
// file that is not a configuration file. False and a Bulgarian reason on failure.
bool writeConfigFile(const QString& path, const ConfigFile& file, QString* problem);

// The class folder named beside a configuration file (KLAS.TXT); nothing
// when that file is not there.
std::optional<QString> readClassFolder(const QString& configPath);
// Writes KLAS.TXT beside the configuration file; nothing removes it, so the
// machine's own setting applies again. False and a Bulgarian reason on failure.
bool writeClassFolder(const QString& configPath, const std::optional<QString>& folder, QString* problem);

// Whether these bytes look like a configuration file of some lesson.
bool looksLikeConfigFile(const QByteArray& bytes);

}  // namespace setor
