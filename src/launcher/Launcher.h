#pragma once
// Starting the lesson from a desktop menu: the lesson reads its
// configuration from its current folder and writes its files there, so the
// launcher gives each user a lesson folder, prepared on first start.
// QtCore only; the dialog and the start of the lesson are in main.cpp.
#include <QString>
#include <QStringList>

namespace setor {

// The folder's name inside the user's documents folder.
QString lessonFolderName();

// The configuration file the lesson reads from its folder.
QString configFileName();

// "Сетор" in the documents folder when there is one, else in the home folder.
QString defaultLessonFolder();

// What the menu entry starts in the lesson folder: the lesson, or with the
// option "--setup" the setup window ("Настройка на урока") on the same
// folder's configuration. The option is taken out of the arguments.
enum class LaunchTarget { Lesson, Setup };
LaunchTarget takeLaunchTarget(QStringList& arguments);

// The lesson folder: the command line's folder, else the environment's
// SETOR_LESSON_DIR, else the default. Relative paths are taken from the
// current folder. Empty, with a message in usageError, when the command
// line holds more than one folder.
QString chooseLessonFolder(const QStringList& arguments, const QString& environmentFolder, QString* usageError);

// The default classroom settings installed with the program: under
// share/setor beside the bin folder (an installation), or beside the
// program (a copied folder, a Windows deployment). Empty when neither is there.
QString findDefaultSettings(const QString& programFolder);

// Creates the folder when it is missing and, when it holds no configuration
// file, writes the default one with the setup program. A configuration file
// already there is never touched. On failure returns false and a Bulgarian
// message for the teacher in error.
bool prepareLessonFolder(const QString& folder, const QString& setupProgram, const QString& settings,
                         QString* error);

}  // namespace setor
