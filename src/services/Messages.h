#pragma once
// The lesson window's message catalogue: a code in, a modal box out,
// "Yes" or "No" back.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace setor {

struct Services;

// Style values of the catalogue.
constexpr int StyleQuestion = 260;  // Yes and No, no icon, No the default
constexpr int StyleError = 272;     // OK only, critical icon

QString messageTitle();

// Shows the lines joined by CR LF in a modal box; "Yes" only when Yes closed it.
QString askUser(Services& services, const QStringList& lines, int style);

QString Greska_Otgowor1(Services& services, uint8_t Ot_kyde);

}  // namespace setor
