// Opening the problems window, returning to the lesson, and choosing a
// problem: the questions, the kept answers and the condition shown.
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"
#include "services/Messages.h"

namespace setor {

void Kelo_n::Open_From_Lesson() {
    Kelo& lesson = m_app.kelo();
    lesson.Timer1->setEnabled(false);
    lesson.hide();
    Timer_n->setEnabled(true);
    // With an empty problem list there is nothing to select; the window still
    // opens, so the dictionary stays reachable.
    if (List_Un(1).listIndex() < 0) List_Un(1).setListIndex(0);
    show();
    bringToFront();
    m_app.results().showProblem(Current_Problem);
}

void Kelo_n::mnu_IzhodN_Click() {
    const int r = List_Un(1).listIndex();
    if (r >= 0) List_Un(3).setList(r + 1, Text_Un(0).text());
    Kelo& lesson = m_app.kelo();
    lesson.List_Ur(1).setList(2, QString::number(r + 1));
    Timer_n->setEnabled(false);
    lesson.Timer1->setEnabled(true);
    lesson.show();
    hide();
    m_app.results().leaveProblems();
}

// Closing the window by its frame must never leave the pupil without a
// window: it returns to the lesson, keeping the answer.
void Kelo_n::closeBox() { mnu_IzhodN_Click(); }

QString Kelo_n::Greska_Otgowor2(uint8_t Ot_kyde) {
    Services& services = m_app.services();
    switch (Ot_kyde) {
    case 2:
        return askUser(services, {QStringLiteral("Да премина ли към друга задача?")}, StyleQuestion);
    case 3:
        return askUser(services,
                       {QStringLiteral("Задачата е с повишена трудност! "), QStringLiteral("Смятате ли, че ще се справите?")},
                       StyleQuestion);
    default:
        return askUser(services, {QString()}, MsgStyleOkOnly);
    }
}

void Kelo_n::List_Un_Click_Problem() {
    int r = List_Un(1).listIndex();
    if (r + 1 != Current_Problem && !Confirm_Switch()) return;
    r = List_Un(1).listIndex();
    const bool wasLocked = Text_Un(0).locked();
    if (m_app.store().Kelo_Glos.Wremena(1).value(r + 1) > 0) Text_Un(0).setLocked(false);
    // A harder problem declined leaves the problem still shown as it was.
    if (!Show_Problem()) Text_Un(0).setLocked(wasLocked);
}

// Declined, the row of the problem still shown is put back without a new
// choice: nothing is asked or shown again, and its countdown goes on.
bool Kelo_n::Confirm_Switch() {
    Timer_n->setEnabled(false);
    const bool agreed = Greska_Otgowor2(2) != QLatin1String("No");
    if (!agreed) List_Un(1).putBack(Current_Problem <= 0 ? 0 : Current_Problem - 1);
    Timer_n->setEnabled(true);
    return agreed;
}

bool Kelo_n::Show_Problem() {
    const int a = List_Un(1).listIndex() + 1;
    ContentStore& store = m_app.store();
    if (Problem_Switch_Value(25) > 0 && store.Kelo_Glos.Wremena(4).value(a) > 1) {
        if (Greska_Otgowor2(3) != QLatin1String("Yes")) {
            List_Un(1).putBack(Current_Problem - 1);
            return false;
        }
    }
    List_Un(3).setList(Current_Problem, Text_Un(0).text());
    ListBox& reg = m_app.kelo().List_Ur(1);
    if (reg.value(2) != a) {
        Chasownik_Label(0).setCaption(QString());
        Compute_Time(1);
    }
    if (Current_Problem != a) Clear_Check_Outcome();
    Current_Problem = int16_t(a);
    reg.setList(2, QString::number(a));
    Text_Un(2).setText(QString());
    Text_Un(3).setText(QString());
    Text_Un(3).setCode(false);
    Text_Un(4).setText(QString());
    Picture_Mode = 1;
    Show_Picture(a);
    const RowList& rows = store.Kelo_Zad.Uslowie_L(a);
    QString condition;
    const int first = int(store.Kelo_Zad.Redowe_L(1).value(a));
    const int past = int(store.Kelo_Zad.Redowe_L(2).value(a));
    for (int i = first; i <= past - 1; ++i) condition += QStringLiteral("\r\n") + Fn_Decrypt(rows.row(i));
    Text_Un(2).setText(condition);
    Text_Un(0).setText(List_Un(3).list(a));
    Show_Answer_Kind();
    nameProblemBoxes();
    if (visible()) m_app.results().showProblem(a);
    return true;
}

// The boxes of the problem shown say whose they are.
void Kelo_n::nameProblemBoxes() {
    const QString of = Current_Problem > 0 ? QStringLiteral(" на задача %1").arg(Current_Problem) : QString();
    Text_Un(0).setSpokenName(QStringLiteral("Отговор") + of);
    Text_Un(2).setSpokenName(QStringLiteral("Условие") + of);
    Text_Un(3).setSpokenName(QStringLiteral("Авторско решение") + of);
    updateSpokenTime();
}

}  // namespace setor
