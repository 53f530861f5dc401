// Leaving the lesson: a confirmation, the answers log, and the end.
#include <QDir>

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

// Returns whether the lesson may end. The log goes to the lesson folder, else
// to the user's own folder; when it can go nowhere the answers are still in
// memory, so the user decides whether to leave without them (No keeps the
// lesson open with every answer, and nobody is trapped in it).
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

    FileError error;
    if (services.files->writeAtomic(name, bytes, &error)) return true;
    const QString folder = services.files->fallbackFolder();
    if (folder.isEmpty()) return askLeaveWithoutLog(services, error, nullptr) == QLatin1String("Yes");
    const QString fallback = folder + QLatin1Char('/') + name;
    FileError fallbackError;
    if (services.files->writeAtomic(fallback, bytes, &fallbackError)) {
        reportLogMoved(services, error, QDir::toNativeSeparators(fallback));
        return true;
    }
    return askLeaveWithoutLog(services, error, &fallbackError) == QLatin1String("Yes");
}

void Kelo::End_Lesson() {
    m_app.results().finish();
    m_app.endProgram();
}

}  // namespace setor
