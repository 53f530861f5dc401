#include "qt/QtProgram.h"

#include <QApplication>
#include <QDir>

#include "lesson/App.h"
#include "platform/ProgramCheck.h"
#include "platform/ResultsWriter.h"
#include "platform/StartThread.h"
#include "platform/SystemServices.h"
#include "qt/MenuBarToolTips.h"
#include "qt/QtFrontEnd.h"
#include "qt/QtMessageBox.h"
#include "qt/QtTranslation.h"

namespace setor {

int runQtProgram(int argc, char** argv) {
    // The fonts and the lesson are read beside Qt's start and the display connection.
    ContentStore store;
    StartThread beside([&store] { store = ContentStore::delivered(); });
    QApplication qapp(argc, argv);
    // Windows close only as the lesson decides; the program ends when it says so.
    QApplication::setQuitOnLastWindowClosed(false);
    installBulgarianQtTexts(qapp);

    QtMessageBox messageBox;
    SystemClipboard clipboard;
    SystemFonts fonts;
    SystemDrive drive;
    SystemFiles files;
    SystemProgramCheck programCheck;
    SystemResults results(QDir::currentPath(), lessonClassFolder());
    const Services services{&messageBox, &clipboard, &fonts, &drive, &files, &programCheck, &results};

    // Nothing above measures text; the front end and the start do.
    beside.finish();
    App app(services, std::move(store), ProblemTests::delivered());
    QtFrontEnd frontEnd(app);
    app.setObserver(&frontEnd);
    MenuBarToolTips menuTips(app);
    app.start();
    // The start may already have ended the program, before any loop ran.
    if (app.ended()) return 0;
    return QApplication::exec();
}

}  // namespace setor
