// setor-launcher: starts the lesson in the user's lesson folder, creating
// the folder and its default configuration on first start; with --setup
// the setup window on that folder instead.
//   setor-launcher [--setup] [FOLDER]     (or SETOR_LESSON_DIR=FOLDER)
#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include "launcher/Launcher.h"
#include "platform/HandOver.h"
#include "qt/QtTranslation.h"

using namespace setor;

namespace {

int refuse(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Електронен урок"), text, QMessageBox::Ok);
    box.exec();
    return 1;
}

// The lesson (or the setup window) takes the launcher's place.
int startLesson(const QString& program, const QString& folder) {
    QString reason;
    switch (handOver(program, folder, &reason)) {
    case HandOverResult::Started: return 0;
    case HandOverResult::FolderRefused:
        return refuse(QStringLiteral("Папката на урока „%1“ не може да бъде отворена.").arg(QDir::toNativeSeparators(folder)));
    case HandOverResult::ProgramRefused: break;
    }
    const QString text = QStringLiteral("Урокът „%1“ не може да бъде стартиран").arg(QDir::toNativeSeparators(program));
    return refuse(reason.isEmpty() ? text + QLatin1Char('.') : text + QStringLiteral(": ") + reason);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installBulgarianQtTexts(app);

    QString error;
    QStringList arguments = app.arguments().mid(1);
    const LaunchTarget target = takeLaunchTarget(arguments);
    const QString folder = chooseLessonFolder(arguments, qEnvironmentVariable("SETOR_LESSON_DIR"), &error);
    if (folder.isEmpty()) return refuse(error);

    const QDir programs(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    const QString suffix = QStringLiteral(".exe");
#else
    const QString suffix;
#endif
    const QString setup = programs.filePath(QStringLiteral("setor-setup") + suffix);
    if (!prepareLessonFolder(folder, setup, findDefaultSettings(programs.path()), &error)) return refuse(error);
    if (target == LaunchTarget::Setup) return startLesson(setup, folder);
    return startLesson(programs.filePath(QStringLiteral("setor") + suffix), folder);
}
