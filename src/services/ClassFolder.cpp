/*
 * Reads and writes the small class-folder file, picks the class folder from three possible
 * sources, and pulls the class-folder line out of settings text. classFolderFromFile reads back
 * what classFolderFileBytes writes for one folder. takeClassFolderLine has to run before the text
 * reaches parseSettings, which refuses any line it does not know, and it blanks the line rather
 * than removing it.
 */
#include "services/ClassFolder.h"

#include <QStringList>

#include "services/ConfigSettings.h"

namespace setor {

QString classFolderFromFile(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    // A leading byte order mark is not whitespace to trimmed(), so it would otherwise stay stuck
    // to the first folder.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString folder = line.trimmed();
        // trimmed() also drops the '\r' of Windows line ends.
        if (!folder.isEmpty() && !folder.startsWith(QLatin1Char('#'))) return folder;
    }
    return QString();
}

QByteArray classFolderFileBytes(const QString& folder) { return folder.trimmed().toUtf8() + '\n'; }

QString chooseClassFolder(const std::optional<QString>& environment, const std::optional<QString>& lessonFile,
                          const std::optional<QString>& machine) {
    // Checks only whether each optional is present, so an empty environment value gives an empty
    // folder and the file and machine are never consulted.
    for (const auto* setting : {&environment, &lessonFile, &machine})
        if (*setting) return (*setting)->trimmed();
    return QString();
}

bool takeClassFolderLine(QString* text, std::optional<QString>* folder, SettingsError* error) {
    QStringList lines = text->split(QLatin1Char('\n'));
    int found = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // The keyword is the first word, ending at a space or a tab.
        const QString word = line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('\t'), 0, 0);
        if (word.compare(classFolderKeyword(), Qt::CaseInsensitive) != 0) continue;
        if (found) {
            error->line = i + 1;
            error->reason = QStringLiteral("„%1“ е даден два пъти (и на ред %2)").arg(classFolderKeyword()).arg(found);
            return false;
        }
        found = i + 1;
        // A path may hold '#'; a comment begins with " #".
        QString path = line.mid(word.size());
        const qsizetype comment = path.indexOf(QStringLiteral(" #"));
        if (comment >= 0) path.truncate(comment);
        *folder = path.trimmed();
        lines[i].clear();
    }
    // The text is left untouched when no line matched.
    if (found) *text = lines.join(QLatin1Char('\n'));
    return true;
}

}  // namespace setor
