#include "qt/QtTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace setor {

bool installBulgarianQtTexts(QCoreApplication& app) {
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        // A missing folder would be asked for each of the locale's dozen name forms.
        if (!QFileInfo(folder).isDir()) continue;
        auto* translator = new QTranslator(&app);
        // "qtbase" holds the widgets' texts; "qt" is the catalogue that includes it.
        if (translator->load(bulgarian, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
            translator->load(bulgarian, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

}  // namespace setor
