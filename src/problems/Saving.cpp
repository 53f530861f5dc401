// Saving the current problem's work as a text file, one file per problem.
#include "lesson/App.h"
#include "platform/Codec1251.h"
#include "platform/Services.h"
#include "problems/Kelo_n.h"
#include "services/Messages.h"

namespace setor {

QString Kelo_n::twoDigitNumber(int n) {
    const QString d = QString::number(n);
    return n > 9 ? d.right(2) : QStringLiteral("0") + d.right(1);
}

void Kelo_n::mnu_ZapReshen_Click(int index) {
    Make_Solution_File_Name();
    if (!List_Un(1).enabled()) List_Un(1).setEnabled(true);
    Write_Solution_File(index);
}

void Kelo_n::Make_Solution_File_Name() {
    const int n = List_Un(1).listIndex() + 1;
    Solution_File_Name = m_app.store().Kelo_Gra.Spi_GR(2).row(0) + QStringLiteral("_") + twoDigitNumber(n) +
                         QStringLiteral(".TXT");
}

// The file is replaced whole or not at all: a failed save leaves the
// previous one untouched and says why.
bool Kelo_n::Write_Solution_File(int kind) {
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    if (kind == 1) text += QStringLiteral("Условие на задачата:") + crlf + Text_Un(2).text() +
                           QStringLiteral("Представено решение:") + crlf;
    if (kind == 1 || kind == 2) text += Text_Un(0).text();
    if (kind == 3) text += Text_Un(3).text();
    FileError error;
    if (m_app.services().files->writeAtomic(Solution_File_Name, toCp1251(text), &error)) return true;
    reportSolutionNotSaved(m_app.services(), error);
    return false;
}

}  // namespace setor
