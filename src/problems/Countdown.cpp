// Each problem is worked against a countdown scaled by its level; when the
// time runs out the answer box is locked and the solution shown or refused.
#include <algorithm>
#include <cmath>

#include "lesson/App.h"
#include "platform/TextNumber.h"
#include "problems/CountdownRule.h"
#include "problems/Kelo_n.h"

namespace setor {

void Kelo_n::Compute_Time(uint8_t kind) {
    const int v = List_Un(1).listIndex() + 1;
    const TimesStore& times = m_app.store().Kelo_Glos;
    const double m = levelMultiplier(times.Wremena(4).value(v));
    if (kind == 1) Remaining_Time = m * times.Wremena(1).value(v);
    else if (kind == 2) Hint_Delay = m * times.Wremena(0).value(v);
}

void Kelo_n::Timer_n_Timer() {
    m_app.services().clipboard->clear();
    const int v = List_Un(1).listIndex() + 1;
    if (v < 1 || !Text_Un(3).text().isEmpty()) return;
    if (Text_Un(0).locked()) {
        Remaining_Time = 0;
        Chasownik_Label(0).setCaption(QString());
        Show_Hint();
        Show_Solution();
        return;
    }
    if (Remaining_Time > 0) {
        Remaining_Time = countdownStep(Remaining_Time);
        // The last step leaves a hair below 0 for one tick: the pupil sees 0, not -1.
        Chasownik_Label(0).setCaption(decimalText(std::max(0.0, std::floor(Remaining_Time))));
        Compute_Time(2);
        TimesStore& times = m_app.store().Kelo_Glos;
        const double hintSwitch = roundHalfEven(m_app.store().Kelo_Par.Otgowori(2).value(5));
        if (hintSwitch > 0 && hintIsDue(times.Wremena(1).value(v), Remaining_Time, Hint_Delay)) {
            Show_Hint();
            times.Wremena(0).setRow(v, QStringLiteral("0"));
        }
    } else {
        Time_Out();
    }
}

void Kelo_n::Time_Out() {
    Text_Un(0).setLocked(true);
    const int v = List_Un(1).listIndex() + 1;
    TimesStore& times = m_app.store().Kelo_Glos;
    times.Wremena(1).setRow(v, QStringLiteral("0"));
    times.Wremena(0).setRow(v, QStringLiteral("0"));
    if (Problem_Switch_Value(6) < 1 && v > 1)
        Text_Un(3).setText(QStringLiteral("Нямате достъп за раглеждане на решението!"));
    else
        Show_Solution();
}

}  // namespace setor
