// setor-scramble: writes scrambled copies of list files for delivery.
//   setor-scramble SOURCE_ROOT OUTPUT_ROOT FILE...
// Each FILE is relative to SOURCE_ROOT and is written under OUTPUT_ROOT with
// the same relative path: every row r becomes scrambleRow(r). The build runs
// this on the problem texts; the program unscrambles them (switch 31).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "data/ListFile.h"
#include "problems/Scramble.h"

namespace {

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// Rows as the content loader reads them: UTF-8 with an optional byte-order
// mark, LF or CR LF, the last line break ending the last row.
bool readRows(const QString& path, QStringList* rows) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << path << ": " << file.errorString() << "\n";
        return false;
    }
    const std::optional<QStringList> read = setor::listFileRows(file.readAll());
    if (!read) {
        err() << path << ": not valid UTF-8 text\n";
        return false;
    }
    *rows = *read;
    return true;
}

// "content/Kelo_Zad/Uslowie_L/07.lst" names problem 7.
QString what(const QString& relative) {
    bool ok = false;
    const int k = QFileInfo(relative).completeBaseName().toInt(&ok);
    return ok ? QStringLiteral("%1 (problem %2)").arg(relative).arg(k) : relative;
}

bool scrambleFile(const QString& sourceRoot, const QString& outputRoot, const QString& relative) {
    QStringList rows;
    if (!readRows(QDir(sourceRoot).filePath(relative), &rows)) return false;
    QString out;
    for (int r = 0; r < rows.size(); ++r) {
        const QString stored = setor::scrambleRow(rows[r]);
        if (stored.isNull()) {
            err() << what(relative) << " row " << r
                  << ": a character does not survive scrambling (Windows-1251 cannot carry it); rewrite the row\n";
            return false;
        }
        out += stored + u'\n';
    }
    const QString target = QDir(outputRoot).filePath(relative);
    if (!QDir().mkpath(QFileInfo(target).path())) {
        err() << "cannot create the folder of " << target << "\n";
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit()) {
        err() << target << ": " << file.errorString() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        err() << "usage: setor-scramble SOURCE_ROOT OUTPUT_ROOT FILE...\n";
        return 2;
    }
    for (int i = 3; i < args.size(); ++i)
        if (!scrambleFile(args[1], args[2], args[i])) {
            // Leave no half-scrambled lesson behind: the build must not use it.
            for (int j = 3; j < args.size(); ++j) QFile::remove(QDir(args[2]).filePath(args[j]));
            return 1;
        }
    return 0;
}
