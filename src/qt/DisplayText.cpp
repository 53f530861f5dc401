/*
 * Converts line breaks between the model's CR LF and Qt's LF, and doubles "&" so captions show it
 * literally.
 */
#include "qt/DisplayText.h"

namespace setor {

QString toDisplayText(const QString& s) {
    QString t = s;
    // Only CR LF pairs are replaced; a lone CR stays in the text.
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString toModelText(const QString& s) {
    QString t = s;
    return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString shownCaption(const QString& caption) {
    QString s = caption;
    return s.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace setor
