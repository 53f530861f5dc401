/*
 * Builds every modal box here from lines of text, a fixed title and a style, and turns the button
 * pressed into "Yes" or "No". Greska_Otgowor1 picks one of three fixed texts by a code. The
 * file-error reports add, through whereAndWhy, the path and a readable reason taken from a
 * FileError. Every box in this file goes through askUser.
 */
#include "services/Messages.h"

#include "platform/Services.h"

namespace setor {

QString messageTitle() { return QStringLiteral("Електронен урок"); }

QString askUser(Services& services, const QStringList& lines, int style) {
    const int pressed = services.messageBox->show(lines.join(QStringLiteral("\r\n")), messageTitle(), style);
    // Any button other than MsgYes gives "No", whatever the style, so a caller that compares with
    // "Yes" reads anything else as a refusal.
    return pressed == MsgYes ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString Greska_Otgowor1(Services& services, uint8_t Ot_kyde) {
    switch (Ot_kyde) {
    case 1:
        return askUser(services,
                       {QStringLiteral("1"), QStringLiteral("Липсва съответстващ конфигурационен файл  "),
                        QStringLiteral("Моля, копирайте изпълнимия и коректния конфигурационен файл"),
                        QStringLiteral("в основната директория на урока ")},
                       StyleError);
    case 2:
        return askUser(services, {QStringLiteral("Желаете ли изход от урока?")}, StyleQuestion);
    case 3:
        return askUser(services,
                       {QStringLiteral("3"), QStringLiteral("Използваният конфигурационния файл е некоректен!"),
                        QStringLiteral("Кодът на несъответствие е: "), QStringLiteral("Моля, минете през режим Настройка.")},
                       StyleError);
    // Any code other than 1, 2 and 3 shows a single empty line with only an OK button.
    default:
        return askUser(services, {QString()}, MsgStyleOkOnly);
    }
}

QString fileErrorReason(const FileError& error) {
    switch (error.kind) {
    case FileErrorKind::NoPermission: return QStringLiteral("няма разрешение за запис");
    case FileErrorKind::DiskFull: return QStringLiteral("дискът е пълен");
    case FileErrorKind::ReadOnlyMedium: return QStringLiteral("носителят е само за четене");
    case FileErrorKind::FolderMissing: return QStringLiteral("папката не съществува");
    case FileErrorKind::Other: return QStringLiteral("грешка при запис с код %1").arg(error.code);
    case FileErrorKind::None: break;
    }
    // FileErrorKind::None, and any value the switch does not name, ends here with the "unknown
    // reason" text.
    return QStringLiteral("неизвестна причина");
}

namespace {
QStringList whereAndWhy(const FileError& error) {
    return {error.path, QStringLiteral("Причина: ") + fileErrorReason(error) + QLatin1Char('.')};
}
}  // namespace

void reportSolutionNotSaved(Services& services, const FileError& error) {
    askUser(services,
            QStringList{QStringLiteral("Решението не можа да бъде записано във файла")} + whereAndWhy(error) +
                QStringList{QStringLiteral("Написаното остава в прозореца; ако файлът вече е съществувал, той е непроменен.")},
            StyleError);
}

void reportLogMoved(Services& services, const FileError& lessonFolder, const QString& writtenTo) {
    askUser(services,
            QStringList{QStringLiteral("Дневникът с отговорите не можа да бъде записан в папката на урока:")} +
                whereAndWhy(lessonFolder) + QStringList{QStringLiteral("Записан е тук:"), writtenTo},
            StyleNotice);
}

QString askLeaveWithoutLog(Services& services, const FileError& lessonFolder, const FileError* fallback) {
    QStringList lines{QStringLiteral("Дневникът с отговорите не може да бъде записан."),
                      QStringLiteral("В папката на урока:")};
    lines += whereAndWhy(lessonFolder);
    // With no fallback, the box says the user has no folder of their own instead of giving a
    // second path and reason. The closing question is asked in both cases.
    if (fallback) {
        lines += QStringLiteral("В папката на потребителя:");
        lines += whereAndWhy(*fallback);
    } else {
        lines += QStringLiteral("Потребителят няма своя папка, в която да бъде записан.");
    }
    lines += QStringLiteral("Докато урокът е отворен, всички отговори се пазят.");
    lines += QStringLiteral("Желаете ли изход от урока без дневника?");
    return askUser(services, lines, StyleWarningQuestion);
}

}  // namespace setor
