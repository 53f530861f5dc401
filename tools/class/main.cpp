// setor-class: the window "Класът" over a class folder, or, for scripts,
// "setor-class export FOLDER FILE.csv|FILE.pdf [--semicolon]".
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "ClassPdf.h"
#include "ClassWindow.h"
#include "platform/Console.h"
#include "qt/Keyboard.h"
#include "qt/QtTranslation.h"

namespace {

const char* const kUsage =
    "Употреба:\n"
    "  setor-class [ПАПКА]\n"
    "      отваря прозореца „Класът“ за папката на класа (без ПАПКА: последната отворена)\n"
    "  setor-class export ПАПКА ФАЙЛ.csv [--semicolon]\n"
    "      записва таблицата на класа като CSV (UTF-8, разделител запетая или с --semicolon точка и запетая)\n"
    "  setor-class export ПАПКА ФАЙЛ.pdf\n"
    "      записва обобщението за печат\n";

int exportClass(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Index 0 holds the word export, so the folder and the output path are items 1 and 2. main has
    // already checked the count.
    const QString folder = args[1];
    const QString path = args[2];
    const std::optional<std::vector<setor::ResultsEntry>> entries = setor::readResultsFolder(folder);
    if (!entries) {
        err << QStringLiteral("setor-class: папката %1 не може да бъде прочетена.\n").arg(QDir::toNativeSeparators(folder));
        return 1;
    }
    std::vector<setor::PupilRow> rows;
    // Each row's seen time is the file's own modification time, because the command has no running
    // clock to compare with.
    for (const setor::ResultsEntry& e : *entries) rows.push_back({e, e.modifiedMs, QString()});
    QFile namesFile(QDir(folder).filePath(setor::namesFileName()));
    // If the names file is missing, rows keep empty names. At most 1 MiB of the file is parsed.
    if (namesFile.open(QIODevice::ReadOnly)) {
        const setor::PupilNames names = setor::parseNames(namesFile.read(1024 * 1024));
        for (setor::PupilRow& row : rows)
            if (row.entry.results)
                row.name = names.value(setor::pupilKey(row.entry.results->machine, row.entry.results->user));
    }
    bool ok = false;
    // The output kind is chosen by extension alone, ignoring case. Any extension other than .pdf
    // writes CSV.
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        ok = setor::writeClassPdf(path, rows, folder);
    } else {
        const QChar separator = args.size() == 4 && args[3] == u"--semicolon" ? QChar(u';') : QChar(u',');
        ok = setor::saveWhole(path, setor::classCsv(rows, separator));
    }
    if (!ok) {
        err << QStringLiteral("setor-class: %1 не е записан.\n").arg(QDir::toNativeSeparators(path));
        return 1;
    }
    out << QStringLiteral("Записан е %1.\n").arg(QDir::toNativeSeparators(path));
    return 0;
}

// A script has no display; the PDF needs fonts, not a screen.
void headlessWithoutScreen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Any argument but a folder makes it a command. The words come from the
    // application object, which on Windows reads the command line in Unicode.
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Only these four words switch to command mode. Any other first argument is taken as a folder.
    if (first == u"export" || first == u"help" || first == u"--help" || first == u"-h") {
        headlessWithoutScreen();
        // A QGuiApplication without widgets is enough for writing PDF and CSV.
        QGuiApplication app(argc, argv);
        const setor::Utf8Console console;
        QTextStream out(stdout), err(stderr);
        const QStringList args = app.arguments().mid(1);
        // export needs a folder and a file, optionally followed by --semicolon.
        const bool wellFormed = args[0] == u"export" &&
                                (args.size() == 3 || (args.size() == 4 && args[3] == u"--semicolon"));
        if (wellFormed) return exportClass(args, out, err);
        (args[0] == u"export" ? err : out) << QString::fromUtf8(kUsage);
        return args[0] == u"export" ? 2 : 0;
    }
    setor::closeOwnConsole();
    QApplication app(argc, argv);
    setor::installBulgarianQtTexts(app);
    setor::installMenuKeys();
    setor::ClassWindow window;
    const QStringList args = app.arguments().mid(1);
    // With no argument, the remembered folder is used. An empty result opens no folder.
    const QString folder = args.isEmpty() ? setor::ClassWindow::rememberedFolder() : args[0];
    window.show();
    // The folder is opened after show(). Its first scan then arrives through the scanner's
    // signals.
    if (!folder.isEmpty()) window.openFolder(folder);
    return QApplication::exec();
}
