#include "services/Messages.h"

#include "platform/Services.h"

namespace setor {

QString messageTitle() { return QStringLiteral("Електронен урок"); }

QString askUser(Services& services, const QStringList& lines, int style) {
    const int pressed = services.messageBox->show(lines.join(QStringLiteral("\r\n")), messageTitle(), style);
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
    default:
        return askUser(services, {QString()}, MsgStyleOkOnly);
    }
}

}  // namespace setor
