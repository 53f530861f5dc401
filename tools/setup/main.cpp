// setor-setup: the window "Настройка на урока" when started without
// arguments; "write" and "show" for scripts.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTextStream>
#include <cstdio>

#include "SetupCommands.h"
#include "SetupDocument.h"
#include "SetupFiles.h"
#include "SetupWindow.h"
#include "platform/Console.h"
#include "qt/Keyboard.h"
#include "qt/QtTranslation.h"

using namespace setor;

namespace {
// Without a screen Qt would abort with an English line; say it ourselves.
bool screenAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
}  // namespace

int main(int argc, char** argv) {
    // Any argument makes it a command. The words come from the application
    // object, which on Windows reads the command line in Unicode rather than
    // in the system's code page: a lesson folder's path is Cyrillic.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        const Utf8Console console;
        QTextStream out(stdout), err(stderr);
        return runSetupCommand(app.arguments().mid(1), out, err);
    }
    if (!screenAvailable()) {
        QCoreApplication app(argc, argv);
        const Utf8Console console;
        QTextStream err(stderr);
        err << QStringLiteral("setor-setup: няма графичен екран за прозореца „Настройка на урока“; от командния ред:\n");
        runSetupCommand({QStringLiteral("help")}, err, err);
        return 2;
    }
    closeOwnConsole();
    QApplication app(argc, argv);
    installBulgarianQtTexts(app);
    installMenuKeys();
    QString problem;
    const std::optional<ConfigFile> defaults = classroomDefaults(&problem);
    if (!defaults) {
        QMessageBox::critical(nullptr, QStringLiteral("Настройка на урока"), QStringLiteral("Програмата е повредена: %1.").arg(problem));
        return 1;
    }
    SetupDocument document(LessonFacts::delivered(), *defaults);
    SetupWindow window(document);
    window.show();
    window.openFolder(QDir::currentPath());
    return app.exec();
}
