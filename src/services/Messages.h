#pragma once
// The lesson's message catalogue: every text the lesson window shows in a
// box, and the reports of files that could not be written. A code or an
// error in, a modal box out, "Yes" or "No" back.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace setor {

struct Services;
struct FileError;

// Style values of the catalogue.
constexpr int StyleQuestion = 260;  // Yes and No, no icon, No the default
constexpr int StyleError = 272;     // OK only, critical icon
constexpr int StyleNotice = 64;     // OK only, information icon
constexpr int StyleWarningQuestion = 308;  // Yes and No, warning icon, No the default

QString messageTitle();

// Shows the lines joined by CR LF in a modal box; "Yes" only when Yes closed it.
QString askUser(Services& services, const QStringList& lines, int style);

QString Greska_Otgowor1(Services& services, uint8_t Ot_kyde);

// Why a write failed, as a pupil or teacher reads it.
QString fileErrorReason(const FileError& error);

// A solution file that could not be saved: which file and why; the text
// stays in the window.
void reportSolutionNotSaved(Services& services, const FileError& error);

// The answers log went to the user's own folder because the lesson folder
// refused it: why, and where it is now.
void reportLogMoved(Services& services, const FileError& lessonFolder, const QString& writtenTo);

// The answers log could be written nowhere: where and why each attempt
// failed (fallback null when the user has no folder of their own), then
// whether to leave without it. "Yes" only when Yes closed the box.
QString askLeaveWithoutLog(Services& services, const FileError& lessonFolder, const FileError* fallback);

}  // namespace setor
