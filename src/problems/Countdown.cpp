// Each problem is worked against a countdown scaled by its level; when the
// time runs out the answer box is locked and the solution shown or refused.
#include <algorithm>
#include <cmath>

#include "lesson/App.h"
#include "platform/TextNumber.h"
#include "problems/CountdownRule.h"
#include "problems/Kelo_n.h"

namespace setor {

namespace {
const QString kHintShown = QStringLiteral("Показано е упътване към задачата.");
}  // namespace

// v is the 1-based problem number. kind 1 sets the whole countdown and kind 2 the hint delay, each
// as the stored value times levelMultiplier of the stored level. At level 2 with a budget of 300,
// Remaining_Time becomes 3000. Any other kind changes nothing.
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
    // Nothing happens when no problem row is chosen or when the solution box already has text.
    if (v < 1 || !Text_Un(3).text().isEmpty()) return;
    if (Text_Un(0).locked()) {
        Remaining_Time = 0;
        Chasownik_Label(0).setCaption(QString());
        updateSpokenTime();
        // Checked before showing, so only a hint that is newly shown is announced.
        const bool hadHint = !Text_Un(4).text().isEmpty();
        Show_Hint();
        Show_Solution();
        if (!Text_Un(3).text().isEmpty()) announce(QStringLiteral("Показани са упътването и авторското решение."));
        else if (!hadHint && !Text_Un(4).text().isEmpty()) announce(kHintShown);
        return;
    }
    if (Remaining_Time > 0) {
        const double before = std::floor(Remaining_Time);
        Remaining_Time = countdownStep(Remaining_Time);
        // The last step leaves a hair below 0 for one tick: the pupil sees 0, not -1.
        const double now = std::max(0.0, std::floor(Remaining_Time));
        // The label and its spoken name are rewritten only when the whole seconds change, which is
        // once in ten ticks.
        if (!isDecimalText(Chasownik_Label(0).caption(), now)) {
            Chasownik_Label(0).setCaption(decimalText(now));
            updateSpokenTime();
        }
        // Heard, not watched: the last minute and the last ten seconds, once each.
        if (before > 60 && now <= 60) announce(QStringLiteral("Остава една минута."));
        else if (before > 10 && now <= 10) announce(QStringLiteral("Остават 10 секунди."));
        // Recomputed every tick, so a changed level or delay takes effect on the next tick.
        Compute_Time(2);
        TimesStore& times = m_app.store().Kelo_Glos;
        // The hint is shown only when the problem's switch, rounded half to even, is positive.
        // After that the stored delay is set to "0".
        const double hintSwitch = roundHalfEven(m_app.store().Kelo_Par.Otgowori(2).value(5));
        if (hintSwitch > 0 && hintIsDue(times.Wremena(1).value(v), Remaining_Time, Hint_Delay)) {
            const bool hadHint = !Text_Un(4).text().isEmpty();
            Show_Hint();
            times.Wremena(0).setRow(v, QStringLiteral("0"));
            if (!hadHint) announce(kHintShown);
        }
    } else {
        // Remaining_Time at or below 0 ends the problem on this tick.
        Time_Out();
    }
}

// Locks the answer, mirrors the lock into the full-screen view, and zeroes both stored times of
// this problem. It then shows the solution unless it is refused.
void Kelo_n::Time_Out() {
    Text_Un(0).setLocked(true);
    Follow_Answer();
    const int v = List_Un(1).listIndex() + 1;
    TimesStore& times = m_app.store().Kelo_Glos;
    times.Wremena(1).setRow(v, QStringLiteral("0"));
    times.Wremena(0).setRow(v, QStringLiteral("0"));
    // Problem 1's solution is always shown; for any later problem, switch 6 below 1 refuses it.
    const bool refused = Problem_Switch_Value(6) < 1 && v > 1;
    if (refused)
        Text_Un(3).setText(QStringLiteral("Нямате достъп за раглеждане на решението!"));
    else
        Show_Solution();
    updateSpokenTime();
    announce(QStringLiteral("Времето за задача %1 изтече. Полето за отговор е заключено. %2")
                 .arg(v)
                 .arg(refused ? QStringLiteral("Авторското решение не е достъпно.")
                              : QStringLiteral("Показано е авторското решение.")));
}

// The countdown label's name, read on demand: what it is and how much is left.
QString Kelo_n::spokenTimeLeft() const {
    const QString shown = Chasownik_Label(0).caption();
    if (Text_Un(0).locked()) return QStringLiteral("Оставащо време: изтекло");
    if (shown.isEmpty()) return QStringLiteral("Оставащо време");
    // The label holds whole seconds, so 125 is read as 2 minutes and 5 seconds.
    const int s = int(numericValue(shown));
    if (s < 60) return QStringLiteral("Оставащо време: %1 с").arg(s);
    return QStringLiteral("Оставащо време: %1 мин. %2 с").arg(s / 60).arg(s % 60);
}

void Kelo_n::updateSpokenTime() { Chasownik_Label(0).setSpokenName(spokenTimeLeft()); }

}  // namespace setor
