#pragma once
// Which class folder the lesson writes its results file into: named by a
// small text file beside the configuration file (the setup tool writes it),
// by the machine's own setting (an administrator's), or by SETOR_CLASS_DIR.
#include <QByteArray>
#include <QString>
#include <optional>

namespace setor {

struct SettingsError;

// The file beside the configuration file; its first line that is not empty
// or a comment ("#") is the folder.
inline QString classFolderFileName() { return QStringLiteral("KLAS.TXT"); }
QString classFolderFromFile(const QByteArray& bytes);
QByteArray classFolderFileBytes(const QString& folder);

// SETOR_CLASS_DIR first, then the lesson folder's file, then the machine's
// setting; the first that is there decides, even when it names no folder.
QString chooseClassFolder(const std::optional<QString>& environment, const std::optional<QString>& lessonFile,
                          const std::optional<QString>& machine);

// The settings text's line "class-folder PATH" (PATH may be left out: no
// class folder). Takes it out of the text, leaving an empty line so that
// the other lines keep their numbers. Nothing when the text has no such
// line; on a second one returns false and says why.
bool takeClassFolderLine(QString* text, std::optional<QString>* folder, SettingsError* error);
inline QString classFolderKeyword() { return QStringLiteral("class-folder"); }

}  // namespace setor
