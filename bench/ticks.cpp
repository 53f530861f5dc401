// The lesson logic on scripted services with the delivered lesson, driven
// the way the front end drives it, so that callgrind can count the
// instructions of one timer tick or one resize of the lesson window.
//
//   setor_ticks SETTINGS timer1|timern|resize COUNT
//
// SETTINGS is a readable configuration (config/classroom.settings with
// switch 16 = 1, so that the problems window opens from the start). Only the
// functions setor_bench_* do the measured work: run under
// valgrind --tool=callgrind --toggle-collect=setor_bench_<mode>. A few
// rounds run first, outside them, so one-off costs stay out of the count.
#include <QFile>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"
#include "services/ConfigSettings.h"
#include "support/ScriptedServices.h"

using namespace setor;

namespace {

constexpr int kWarmUp = 10;  // one whole second of the lesson timer

void timer1Ticks(Kelo* k, int count) {
    for (int i = 0; i < count; ++i) k->Timer1->tick();
}

void timerNTicks(Kelo_n* n, int count) {
    for (int i = 0; i < count; ++i) n->Timer_n->tick();
}

// Alternates between the design size and a maximized window on a
// 1366 x 768 screen, in twips, so every call is a real change.
void resizes(Kelo* k, int count) {
    for (int i = 0; i < count; ++i) {
        const double w = i % 2 ? 11880 : 20490, h = i % 2 ? 8190 : 10500;
        k->userResize(w, h, w, h);
    }
}

[[noreturn]] void fail(const char* what) {
    fprintf(stderr, "setor_ticks: %s\n", what);
    exit(1);
}

}  // namespace

// The measured work, under names callgrind can be told.
extern "C" {
[[gnu::noinline]] void setor_bench_timer1(Kelo* k, int count) { timer1Ticks(k, count); }
[[gnu::noinline]] void setor_bench_timern(Kelo_n* n, int count) { timerNTicks(n, count); }
[[gnu::noinline]] void setor_bench_resize(Kelo* k, int count) { resizes(k, count); }
}

int main(int argc, char** argv) {
    if (argc != 4) fail("usage: setor_ticks SETTINGS timer1|timern|resize COUNT");
    const char* mode = argv[2];
    const int count = atoi(argv[3]);
    if (count < 1) fail("COUNT must be at least 1");

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) fail("cannot read the settings");
    SettingsError error;
    const auto config = parseSettings(QString::fromUtf8(file.readAll()), &error);
    if (!config) fail(qPrintable(QStringLiteral("settings line %1: %2").arg(error.line).arg(error.reason)));

    test::ScriptedServices services;
    services.files.files[QStringLiteral("MASIVI2D.UFG")] = config->serialize();
    App app(services.services(), ContentStore::delivered());
    app.start();
    if (!services.messageBox.shown.empty())
        fail(qPrintable(QStringLiteral("the start showed a message: ") + services.messageBox.shown.front().text));
    Kelo& k = app.kelo();

    if (!strcmp(mode, "timer1")) {
        // The longest point, so that its time runs through every measured tick.
        int row = 0;
        for (int r = 0; r < k.List_Ur(0).listCount(); ++r)
            if (k.PointTime[size_t(r + 1)] > k.PointTime[size_t(row + 1)]) row = r;
        k.List_Ur(0).setListIndex(row);
        const int seconds = k.PointTime[size_t(row + 1)];
        if (k.PointTime[0] == 0 || (kWarmUp + count) / 10 >= seconds) fail("the point's time does not cover the ticks");
        timer1Ticks(&k, kWarmUp);
        setor_bench_timer1(&k, count);
        const int left = k.PointTime[size_t(row + 1)];
        if (left != seconds - (kWarmUp + count) / 10) fail("the point's time did not run down with the ticks");
        printf("timer1: %d ticks on point %d, %d of %d seconds left\n", count, row + 1, left, seconds);
    } else if (!strcmp(mode, "timern")) {
        if (!k.mnu_Wyprosi->enabled()) fail("\"Задачи/Речник\" is disabled: set switch 16 to 1");
        k.mnu_Wyprosi->click();
        Kelo_n& n = app.kelo_n();
        const double budget = n.Remaining_Time;
        if (!n.Timer_n->enabled() || n.List_Un(1).listIndex() != 0 || budget <= (kWarmUp + count) / 10.0)
            fail("the countdown of problem 1 is not running long enough");
        timerNTicks(&n, kWarmUp);
        setor_bench_timern(&n, count);
        if (std::abs(budget - n.Remaining_Time - (kWarmUp + count) / 10.0) > 0.01)
            fail("the countdown did not run down with the ticks");
        printf("timern: %d ticks of problem 1, %.1f of %.0f seconds left\n", count, n.Remaining_Time, budget);
    } else if (!strcmp(mode, "resize")) {
        resizes(&k, kWarmUp);
        setor_bench_resize(&k, count);
        if (k.clientWidth() != (count % 2 ? 20490 : 11880)) fail("the last resize did not arrive");
        printf("resize: %d resizes, Text_U(1) now %.0f twips wide\n", count, k.Text_U(1).width());
    } else {
        fail("the mode is timer1, timern or resize");
    }
    return 0;
}
