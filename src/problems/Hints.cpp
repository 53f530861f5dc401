// The hint after its delay and the author's solution after the time-out.
#include "lesson/App.h"
#include "problems/Kelo_n.h"
#include "problems/Scramble.h"

namespace setor {

void Kelo_n::Show_Hint() {
    // A hint already shown is not rebuilt, so hintShown is reported once even when the timer calls
    // this on every due tick.
    if (!Text_Un(4).text().isEmpty()) return;
    const int a = List_Un(1).listIndex() + 1;
    const RowList& rows = m_app.store().Kelo_Zad.Uslowie_L(a);
    QString text = QStringLiteral("Имате достъп до допълнително упътване за въпроса") + QStringLiteral("\r\n");
    // With switch 31 on, the hint is row 1 and is unscrambled by Fn_Decrypt; with it off, it is
    // row 0 as stored.
    text += QStringLiteral("\r\n") + Fn_Decrypt(rows.row(Problem_Switch_Value(31) > 0 ? 1 : 0));
    Text_Un(4).setText(text);
    m_app.results().hintShown(a);
}

void Kelo_n::Show_Solution() {
    // Only a locked answer box shows the solution.
    if (!Text_Un(0).locked()) return;
    const int v = List_Un(1).listIndex() + 1;
    const ContentStore& store = m_app.store();
    const RowList rows = store.Kelo_Zad.Uslowie_L(v);
    const int n = rows.count();
    // Redowe_L(2) gives the first solution row. Each row from there to the last is joined, with
    // CRLF before each one.
    const int g = int(store.Kelo_Zad.Redowe_L(2).value(v));
    QString text;
    for (int i = g; i <= n - 1; ++i) text += QStringLiteral("\r\n") + Fn_Decrypt(rows.row(i));
    Text_Un(3).setText(text);
    // The author's solution is a program: shown as one, read-only.
    Text_Un(3).setCode(true);
    Picture_Mode = 2;
    Show_Picture(v);
    m_app.results().solutionShown(v);
}

QString Kelo_n::Fn_Decrypt(const QString& Tekst_za_dekodirane) const {
    if (Problem_Switch_Value(31) < 1) return Tekst_za_dekodirane;
    return unscrambleRow(Tekst_za_dekodirane);
}

}  // namespace setor
