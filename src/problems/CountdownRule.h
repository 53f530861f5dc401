#pragma once
// The arithmetic of a problem's countdown, apart from the window: the
// problems window ticks with it, and the setup tool runs the same ticks to
// tell a teacher when a hint will really appear.
#include <optional>

namespace setor {

// A level above 2 stretches the budget a thousandfold, above 1 tenfold.
double levelMultiplier(double level);

// One tick of the countdown: a tenth of a second less.
double countdownStep(double remaining);

// Whether the hint is due: the time used, measured against the unscaled
// budget, has come within a second of the scaled hint delay.
bool hintIsDue(double budget, double remaining, double scaledDelay);

// The first tick (from 1, ten a second) on which the hint of a problem is
// shown while it counts down, and what the countdown label shows then.
struct HintMoment {
    long long tick = 0;
    double labelShown = 0;
    bool approximate = false;  // the countdown was too long to tick through
};

// Runs the countdown of a problem with the given level, hint delay and
// budget, as the window does with the hint switch on. Empty when the time
// runs out first: the hint then comes only with the author's solution.
std::optional<HintMoment> hintMoment(int level, int hintDelay, int budget);

}  // namespace setor
