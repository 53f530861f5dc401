/*
 * Decides where the lesson runs and prepares that folder before the launcher hands over.
 * takeLaunchTarget strips the setup option first. chooseLessonFolder then turns the remaining
 * arguments, or the environment value, into an absolute folder. prepareLessonFolder creates that
 * folder and, only when it holds no configuration file, runs the setup program with the default
 * settings that findDefaultSettings located.
 */
#include "launcher/Launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace setor {

QString lessonFolderName() { return QStringLiteral("Сетор"); }

// The file name is fixed at build time through the SETOR_CONFIG_FILE_NAME definition.
QString configFileName() { return QStringLiteral(SETOR_CONFIG_FILE_NAME); }

QString defaultLessonFolder() {
    // Qt names ~/Documents even when it is missing; a folder that is not
    // there counts as none, as the desktop's own user folders do.
    QString parent = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (parent.isEmpty() || !QFileInfo(parent).isDir()) parent = QDir::homePath();
    return QDir(parent).filePath(lessonFolderName());
}

LaunchTarget takeLaunchTarget(QStringList& arguments) {
    // Every "--setup" is removed, so repeating the option still leaves only folder arguments
    // behind.
    return arguments.removeAll(QStringLiteral("--setup")) > 0 ? LaunchTarget::Setup : LaunchTarget::Lesson;
}

QString chooseLessonFolder(const QStringList& arguments, const QString& environmentFolder, QString* usageError) {
    // More than one remaining argument is refused; with none, the environment value is used, and
    // then the default folder.
    if (arguments.size() > 1) {
        *usageError = QStringLiteral("Посочете най-много една папка на урока: setor-launcher [--setup] [ПАПКА]");
        return QString();
    }
    QString folder = arguments.isEmpty() ? environmentFolder : arguments.first();
    if (folder.isEmpty()) folder = defaultLessonFolder();
    // A relative "lesson" given while the current folder is /srv becomes /srv/lesson; cleanPath
    // also drops "." and ".." parts.
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

QString findDefaultSettings(const QString& programFolder) {
    const QString name = QStringLiteral("classroom.settings");
    const QDir bin(programFolder);
    // The installed layout is tried before the copied one, so the share folder wins when both
    // exist.
    for (const QString& candidate : {bin.filePath(QStringLiteral("../share/setor/") + name), bin.filePath(name)})
        if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate);
    return QString();
}

bool prepareLessonFolder(const QString& folder, const QString& setupProgram, const QString& settings,
                         QString* error) {
    // mkpath also succeeds when the folder already exists, so a later start passes through here.
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Папката на урока „%1“ не може да бъде създадена. Проверете дали имате право "
                                "да пишете там или посочете друга папка на урока.")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString config = QDir(folder).filePath(configFileName());
    // Whatever is there (a teacher's own configuration, even a broken one)
    // stays: the lesson reports a bad file itself.
    if (QFileInfo::exists(config)) return true;

    // Each failure message names the configuration path and adds the trimmed reason on its own
    // line.
    const auto failed = [&](const QString& reason) {
        *error = QStringLiteral("Настройката на урока не може да бъде записана в „%1“.\n%2")
                     .arg(QDir::toNativeSeparators(config), reason.trimmed());
        return false;
    };
    if (settings.isEmpty())
        return failed(QStringLiteral("Липсват настройките по подразбиране (classroom.settings). "
                                     "Инсталирайте урока отново."));
    QProcess setup;
    setup.setProcessChannelMode(QProcess::MergedChannels);
    // The setup program is run with "write", the settings file and the target configuration path;
    // its error output is merged into what is read below.
    setup.start(setupProgram, {QStringLiteral("write"), settings, config});
    if (!setup.waitForStarted())
        return failed(QStringLiteral("Програмата „%1“ не може да бъде стартирана.").arg(QDir::toNativeSeparators(setupProgram)));
    // The setup program gets 60000 ms; one still running after that is killed and waited for
    // before the failure is reported.
    if (!setup.waitForFinished(60000)) {
        setup.kill();
        setup.waitForFinished();
        return failed(QStringLiteral("Програмата „%1“ не завърши.").arg(QDir::toNativeSeparators(setupProgram)));
    }
    // setor-setup writes UTF-8 on every system, whatever its code page.
    const QString output = QString::fromUtf8(setup.readAll());
    // Success needs a normal exit, exit code 0 and the file actually present; otherwise the
    // program's own output, when there is any, becomes the reason.
    if (setup.exitStatus() != QProcess::NormalExit || setup.exitCode() != 0 || !QFileInfo::exists(config))
        return failed(output.isEmpty() ? QStringLiteral("Програмата „%1“ завърши с грешка.").arg(QDir::toNativeSeparators(setupProgram))
                                       : output);
    return true;
}

}  // namespace setor
