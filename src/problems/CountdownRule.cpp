#include "problems/CountdownRule.h"

#include <cmath>

namespace setor {

double levelMultiplier(double level) { return level > 2 ? 1000 : level > 1 ? 10 : 1; }

double countdownStep(double remaining) { return remaining - 0.1; }

bool hintIsDue(double budget, double remaining, double scaledDelay) {
    const double elapsed = budget - remaining;
    return elapsed - scaledDelay > -1;
}

namespace {
// Ticking through costs a few milliseconds up to here (over 27 hours of
// countdown); longer countdowns, only possible at level 3, are computed.
constexpr long long kMostTicksRun = 1'000'000;
}  // namespace

std::optional<HintMoment> hintMoment(int level, int hintDelay, int budget) {
    const double m = levelMultiplier(level);
    const double scaledDelay = m * hintDelay;
    double remaining = m * budget;
    if (remaining * 10 <= double(kMostTicksRun)) {
        long long tick = 0;
        while (remaining > 0) {
            remaining = countdownStep(remaining);
            ++tick;
            if (hintIsDue(budget, remaining, scaledDelay)) return HintMoment{tick, std::floor(remaining), false};
        }
        return std::nullopt;
    }
    // After t ticks about m * budget - t / 10 remains; the hint is due once
    // t / 10 > m * budget + scaledDelay - budget - 1, and only while time is left.
    const double total = m * budget;
    const double firstTick = std::floor((total + scaledDelay - budget - 1) * 10) + 1;
    const double tick = firstTick < 1 ? 1 : firstTick;
    if (tick > total * 10) return std::nullopt;
    return HintMoment{(long long)tick, std::floor(total - tick / 10), true};
}

}  // namespace setor
