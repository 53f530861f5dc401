// setor-setup: writes a lesson configuration file from its readable form,
// and shows an existing file in that form.
//   setor-setup write SETTINGS OUT.UFG
//   setor-setup show FILE.UFG
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "services/ConfigFile.h"
#include "services/ConfigSettings.h"

using namespace setor;

namespace {
int usage() {
    std::fprintf(stderr, "usage: setor-setup write SETTINGS OUT.UFG\n       setor-setup show FILE.UFG\n");
    return 2;
}

void say(FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

int writeFile(const QString& settingsPath, const QString& outPath) {
    QFile in(settingsPath);
    if (!in.open(QIODevice::ReadOnly)) {
        say(stderr, QStringLiteral("%1: %2\n").arg(settingsPath, in.errorString()));
        return 1;
    }
    SettingsError error;
    const std::optional<ConfigFile> file = parseSettings(QString::fromUtf8(in.readAll()), &error);
    if (!file) {
        const QString where = error.line > 0 ? QStringLiteral("%1:%2").arg(settingsPath).arg(error.line) : settingsPath;
        say(stderr, QStringLiteral("%1: %2; nothing was written\n").arg(where, error.reason));
        return 1;
    }
    // The file appears whole or not at all.
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(file->serialize()) != ConfigFileSize || !out.commit()) {
        say(stderr, QStringLiteral("%1: %2; nothing was written\n").arg(outPath, out.errorString()));
        return 1;
    }
    return 0;
}

int showFile(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        say(stderr, QStringLiteral("%1: %2\n").arg(path, in.errorString()));
        return 1;
    }
    const QByteArray bytes = in.readAll();
    const std::optional<ConfigFile> file = ConfigFile::parse(bytes);
    if (!file) {
        say(stderr, QStringLiteral("%1: %2 bytes; a configuration file has exactly %3\n")
                        .arg(path).arg(bytes.size()).arg(ConfigFileSize));
        return 1;
    }
    QString error;
    const std::optional<QString> text = formatSettings(*file, &error);
    if (!text) {
        say(stderr, QStringLiteral("%1: %2\n").arg(path, error));
        return 1;
    }
    std::fputs(text->toUtf8().constData(), stdout);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("write")) return writeFile(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("show")) return showFile(args[2]);
    return usage();
}
