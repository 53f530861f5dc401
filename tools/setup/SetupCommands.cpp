/*
 * Implements the setor-setup command line. runSetupCommand picks write, show or help from the
 * first argument and the exact argument count; anything else prints an error plus the usage text
 * and returns 2. write reads a settings text, takes out an optional class-folder line, parses the
 * rest against the classroom defaults and the delivered lesson facts, then writes the config file
 * and, if the line was present, the class folder beside it. show reads a config file and prints it
 * as settings text, adding the class-folder line and warning about values outside the limits.
 * Failures from write and show return 1.
 */
#include "SetupCommands.h"

#include <QDir>
#include <QFileInfo>

#include "SetupFiles.h"
#include "services/ClassFolder.h"
#include "services/ConfigSettings.h"

namespace setor {

namespace {

QString usage(const LessonFacts& facts) {
    return QStringLiteral(
               "Употреба:\n"
               "  setor-setup\n"
               "      отваря прозореца „Настройка на урока“ за %1 в текущата папка\n"
               "  setor-setup write НАСТРОЙКИ %1\n"
               "      записва конфигурационния файл на урока от текстовия файл с настройки\n"
               "  setor-setup show %1\n"
               "      показва конфигурационния файл като текст с настройки, който write записва обратно\n"
               "      ред „class-folder ПАПКА“ в настройките записва до него KLAS.TXT: папката на класа,\n"
               "      в която урокът записва и резултатите на ученика (без ПАПКА: никаква)\n"
               "  setor-setup help\n"
               "      показва това обяснение\n")
        .arg(facts.fileName());
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Every refusal returns 1 before anything is written, except a class-folder failure: it comes
// after the config file is already on disk, and its message says so.
int writeCommand(const QString& settingsPath, const QString& outPath, QTextStream& out, QTextStream& err) {
    const LessonFacts& facts = LessonFacts::delivered();
    auto refuse = [&](const QString& reason) {
        err << QStringLiteral("setor-setup: %1. Нищо не е записано.\n").arg(reason);
        return 1;
    };
    QString problem;
    // The defaults are loaded before the settings file, so a defaults problem is reported even
    // when the settings file is also bad.
    const std::optional<ConfigFile> defaults = classroomDefaults(&problem);
    if (!defaults) return refuse(problem);
    const ReadResult read = readWholeFile(settingsPath);
    if (!read.bytes) return refuse(read.problem);
    // A config file passed where the settings text belongs is refused with an example that shows
    // the right argument order.
    if (looksLikeConfigFile(*read.bytes))
        return refuse(QStringLiteral("%1 е конфигурационен файл на урока, а тук се очаква текстовият файл с настройки. "
                                     "Първо се пишат настройките, после конфигурационният файл, например: "
                                     "setor-setup write config/classroom.settings lesson/%2")
                          .arg(quoted(native(settingsPath)), facts.fileName()));
    const std::optional<QString> text = settingsText(*read.bytes);
    if (!text) return refuse(QStringLiteral("%1 не е текстов файл с настройки").arg(quoted(native(settingsPath))));
    SettingsError error;
    QStringList notes;
    QString body = *text;
    std::optional<QString> classFolder;
    // The class-folder line is removed from the body before parsing. If that step fails, parsing
    // is skipped and file stays empty, so the error branch reports the class-folder error.
    const bool classLine = takeClassFolderLine(&body, &classFolder, &error);
    const std::optional<ConfigFile> file =
        classLine ? parseSettings(body, facts, &*defaults, &error, &notes) : std::nullopt;
    if (!file) {
        // An error.line of 0 or less means the problem belongs to no row, so only the path is
        // shown.
        const QString where = error.line > 0 ? QStringLiteral("%1, ред %2").arg(native(settingsPath)).arg(error.line)
                                             : native(settingsPath);
        return refuse(QStringLiteral("%1: %2").arg(where, error.reason));
    }
    if (!writeConfigFile(outPath, *file, &problem)) return refuse(problem);
    out << QStringLiteral("Записан е %1.\n").arg(quoted(native(outPath)));
    // An empty classFolder means the line named no folder. It is still written, and the message
    // says the lesson will not write to a class folder.
    if (classFolder) {
        if (!writeClassFolder(outPath, classFolder, &problem))
            return refuse(QStringLiteral("конфигурационният файл е записан, но %1").arg(problem));
        out << (classFolder->isEmpty() ? QStringLiteral("Урокът няма да пише в папка на класа.\n")
                                       : QStringLiteral("Папка на класа: %1.\n").arg(quoted(*classFolder)));
    }
    for (const QString& note : notes) out << QStringLiteral("%1: %2\n").arg(native(settingsPath), note);
    // Another output name is allowed but gets a warning, because the lesson reads only the file
    // with the delivered name.
    if (QFileInfo(outPath).fileName() != facts.fileName())
        err << QStringLiteral("Внимание: урокът чете само файл с име %1 в своята папка; преименувайте %2, преди да го използвате.\n")
                   .arg(facts.fileName(), quoted(QFileInfo(outPath).fileName()));
    // Switch 31 is bit 0 of Values[30] in record 1. A mismatch with the delivery only warns, and
    // the result stays 0.
    const bool switch31 = file->record(1).Values[30] & 1;
    if (!deliveryMatches(switch31)) err << QStringLiteral("Внимание: ключ 31. %1\n").arg(deliveryNote(switch31));
    return 0;
}

int showCommand(const QString& path, QTextStream& out, QTextStream& err) {
    const LessonFacts& facts = LessonFacts::delivered();
    const ConfigRead read = readConfigFile(path, facts);
    if (!read.file) {
        err << QStringLiteral("setor-setup: %1.\n").arg(read.problem);
        return 1;
    }
    out << formatSettings(*read.file, facts);
    // The line uses classFolderKeyword(), the same keyword that the write command's class-folder
    // line carries.
    if (const std::optional<QString> classFolder = readClassFolder(path))
        out << QStringLiteral("\n%1 %2  # папката, в която урокът записва и резултатите на ученика\n")
                   .arg(classFolderKeyword(), *classFolder);
    // Out-of-limit values do not fail show. They are listed on err, and the result stays 0.
    const QStringList outside = valuesOutOfLimits(*read.file, facts);
    if (!outside.isEmpty()) {
        err << QStringLiteral("Внимание: тези стойности са извън границите на настройките; write ще откаже "
                              "редовете им, докато не ги поправите:\n");
        for (const QString& line : outside) err << QStringLiteral("  – %1\n").arg(line);
    }
    return 0;
}

}  // namespace

int runSetupCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const LessonFacts& facts = LessonFacts::delivered();
    const QString command = args.value(0);
    int code = 2;
    // The counts must match exactly: write takes two paths, show one, help none. For example,
    // "write a" alone falls to the error branch with code 2.
    if (args.size() == 3 && command == u"write") code = writeCommand(args[1], args[2], out, err);
    else if (args.size() == 2 && command == u"show") code = showCommand(args[1], out, err);
    else if (args.size() == 1 && (command == u"help" || command == u"--help" || command == u"-h")) {
        out << usage(facts);
        code = 0;
    } else {
        err << QStringLiteral("setor-setup: не разбирам %1.\n").arg(quoted(args.join(QLatin1Char(' ')))) << usage(facts);
    }
    // Both streams are flushed, so every message is out before the code is returned.
    out.flush();
    err.flush();
    return code;
}

}  // namespace setor
