// Leaving the lesson: a confirmation, the answers log, and the end.
#include "data/Switches.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/Codec1251.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"
#include "services/Messages.h"

namespace setor {

QString Kelo::answersLogName(int switch31) {
    return switch31 == 1 ? QStringLiteral("OTGOVORI.TXT") : QStringLiteral("OTGOVORI_TEKST.TXT");
}

void Kelo::Izhod_Click() {
    if (Greska_Otgowor1(m_app.services(), 2) != QLatin1String("Yes")) return;
    if (Write_Answers_Log()) End_Lesson();
}

// The frame's close box takes the same way out, with its confirmation.
void Kelo::closeBox() { Izhod_Click(); }

// Returns false only when the pupils' answers could be kept nowhere; the
// lesson then stays open so that nothing typed is lost.
bool Kelo::Write_Answers_Log() {
    if (Switch_Value(m_app, 12) < 1) return true;
    Services& services = m_app.services();
    const int drive = services.drive->currentDriveType();
    if (drive < 1 || drive > 2) return true;
    const QString name = answersLogName(Switch_Value(m_app, 31));

    const QString crlf = QStringLiteral("\r\n");
    QString log = QStringLiteral("Има въведен текст по следните задачи:") + crlf;
    const int M = m_app.store().Kelo_Zad.Uslowie_L(0).count() - 1;
    const ListBox& answers = m_app.kelo_n().List_Un(3);
    for (int i = 1; i <= M; ++i) {
        const QString t = answers.list(i);
        if (t.size() > 5) log += QStringLiteral("Задача ") + decimalWithSign(i) + crlf + t + crlf;
    }
    const QByteArray bytes = toCp1251(log);

    QString error;
    if (services.files->writeAtomic(name, bytes, &error)) return true;
    const QString folder = services.files->fallbackFolder();
    QString fallbackError;
    if (!folder.isEmpty()) {
        const QString fallback = folder + QLatin1Char('/') + name;
        if (services.files->writeAtomic(fallback, bytes, &fallbackError)) {
            askUser(services,
                    {QStringLiteral("Дневникът с отговорите не можа да бъде записан в папката на урока:"), error,
                     QStringLiteral("Записан е тук:"), fallback},
                    StyleError);
            return true;
        }
    }
    askUser(services,
            {QStringLiteral("Дневникът с отговорите не може да бъде записан:"), error, fallbackError,
             QStringLiteral("Урокът остава отворен, за да не се загубят отговорите.")},
            StyleError);
    return false;
}

void Kelo::End_Lesson() { m_app.endProgram(); }

}  // namespace setor
