// One simulated lesson hour on the delivered lesson and the classroom
// configuration: both timers tick 36,000 times while a class reads the plan,
// works problems, answers questions, looks up terms, leaves and comes back
// and resizes the window. The model must not grow once every kind of action
// has happened, and every answer typed must reach the answers log.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "auxiliary/Kelo_Zad.h"
#include "data/Switches.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/Codec1251.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"
#include "services/ConfigSettings.h"
#include "support/ScriptedServices.h"

#if defined(__SANITIZE_ADDRESS__)
#define SETOR_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SETOR_UNDER_ASAN 1
#endif
#endif

using namespace setor;
using namespace setor::test;

namespace {

constexpr int kTicks = 36000;  // one hour of 100 ms ticks

// What the model holds: it must stay bounded however long the lesson runs.
struct ModelSize {
    size_t forms = 0;
    size_t controls = 0;
    size_t rows = 0;   // rows of every list box and every list of the store
    size_t chars = 0;  // characters of every text, caption and row
};

void countRows(const RowList& list, ModelSize& s) {
    s.rows += size_t(list.count());
    for (const QString& r : list.rows()) s.chars += size_t(r.size());
}

ModelSize measure(App& app) {
    ModelSize s;
    for (Form* f : app.forms()) {
        ++s.forms;
        s.chars += size_t(f->caption().size());
        for (Control* c : f->controls()) {
            ++s.controls;
            switch (c->kind()) {
            case ControlKind::ListBox: countRows(static_cast<ListBox*>(c)->rows(), s); break;
            case ControlKind::TextBox: s.chars += size_t(static_cast<TextBox*>(c)->text().size()); break;
            case ControlKind::Label: s.chars += size_t(static_cast<Label*>(c)->caption().size()); break;
            case ControlKind::Menu: s.chars += size_t(static_cast<Menu*>(c)->caption().size()); break;
            default: break;
            }
        }
    }
    ContentStore& store = app.store();
    for (const Group<RowList>* g :
         {&store.Kelo_Dis.Plan_Kelo, &store.Kelo_Gra.Spi_GR, &store.Kelo_Par.Otgowori, &store.Kelo_Glos.Wremena,
          &store.Kelo_Glos.glos_All, &store.Kelo_Zad.Uslowie_L, &store.Kelo_Zad.Redowe_L, &store.Kelo.List_Ur,
          &store.Kelo_n.List_Un})
        for (const auto& [n, list] : g->items()) countRows(list, s);
    return s;
}

// Resident memory in KiB, or -1 where the system does not say.
long residentKiB() {
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
#endif
    return -1;
}

QByteArray classroomConfiguration() {
    QFile f(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    SettingsError e;
    const auto file = parseSettings(QString::fromUtf8(f.readAll()), &e);
    return file ? file->serialize() : QByteArray();
}

struct Hour {
    Hour() : app(services.services(), ContentStore::delivered()) {
        const QByteArray config = classroomConfiguration();
        EXPECT_EQ(config.size(), ConfigFileSize);
        services.files.files[QStringLiteral("MASIVI2D.UFG")] = config;
        app.start();
    }
    Kelo& k() { return app.kelo(); }
    Kelo_n& n() { return app.kelo_n(); }

    ScriptedServices services;
    App app;
};

}  // namespace

TEST(Soak, AnHourOfLessonKeepsTheModelBoundedAndEveryAnswer) {
    Hour h;
    Kelo& k = h.k();
    Kelo_n& n = h.n();
    const TimesStore& times = h.app.store().Kelo_Glos;
    ScriptedMessageBox& boxes = h.services.messageBox;
    ASSERT_TRUE(boxes.shown.empty()) << "the classroom configuration was refused: "
                                     << boxes.shown.front().text.toStdString();
    ASSERT_EQ(Switch_Value(h.app, 31), 1) << "the classroom log goes under the first name";
    const int planRows = k.List_Ur(0).listCount();
    const int terms = n.List_Un(0).listCount();
    ASSERT_GT(planRows, 0);
    ASSERT_GT(terms, 0);
    ASSERT_GT(n.List_Un(1).listCount(), 0);

    std::mt19937 random(20261212);
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    auto pick = [&](int count) { return int(random() % unsigned(count)); };

    std::map<int, QString> typed;  // problem -> the last answer the box took
    int answersTyped = 0, answersTaken = 0;
    int problemChoices = 0, termChoices = 0, visits = 0, resizes = 0, pointChoices = 0;
    int nextPoint = 0;
    int stayUntil = 0;  // tick until which the class stays in the current window
    bool allProblemsAsked = false;
    bool focused = false;
    int timeOuts = 0, hints = 0;

    ModelSize firstHalfMax, secondHalfMax;
    long rssQuarter = -1;
    auto keepMax = [](ModelSize& m, const ModelSize& s) {
        m.forms = std::max(m.forms, s.forms);
        m.controls = std::max(m.controls, s.controls);
        m.rows = std::max(m.rows, s.rows);
        m.chars = std::max(m.chars, s.chars);
    };

    for (int t = 1; t <= kTicks; ++t) {
        const bool wasLocked = n.Text_Un(0).locked(), hadHint = !n.Text_Un(4).text().isEmpty();
        k.Timer1->tick();
        n.Timer_n->tick();
        timeOuts += !wasLocked && n.Text_Un(0).locked();
        hints += !hadHint && !n.Text_Un(4).text().isEmpty();

        if (t % 30 == 0) {  // the class does something every three seconds
            boxes.answers.clear();
            if (k.visible()) {
                if (k.List_Ur(0).enabled()) {
                    // The first pass reads the plan in order, later passes at will.
                    int row = nextPoint < planRows ? nextPoint++ : pick(planRows);
                    if (row == k.List_Ur(0).listIndex()) row = (row + 1) % planRows;
                    k.List_Ur(0).setListIndex(row);
                    ++pointChoices;
                }
                if (chance(10)) {
                    const double w = 9000 + pick(10000), hgt = 6000 + pick(8000);
                    k.userResize(w, hgt, w + 120, hgt + 690);
                    ++resizes;
                }
                if (chance(5)) k.mnu_Fokus->click();
                if (chance(5) && h.app.hasKelo_Zad()) h.app.kelo_Zad().closeBox();
                if (chance(3)) k.Sydyrv_pla(1 + pick(9)).click();
                if (chance(3)) k.Picture_Ur(0).click();
                if (k.mnu_Wyprosi->enabled() && t >= stayUntil) {
                    k.mnu_Wyprosi->click();
                    // Visits alternate: one to two minutes browsing problems,
                    // then one problem of level 1, as the lesson's course has
                    // it, worked up to a minute past its time.
                    focused = visits % 2 == 1;
                    stayUntil = t + 600 + pick(600);
                    if (focused) {
                        std::vector<int> firstLevel;
                        for (int r = 0; r < n.List_Un(1).listCount(); ++r)
                            if (times.Wremena(4).value(r + 1) == 1 && times.Wremena(1).value(r + 1) > 0 &&
                                r != n.List_Un(1).listIndex())
                                firstLevel.push_back(r);
                        if (!firstLevel.empty()) {
                            boxes.setNextAnswer(MsgYes);
                            const int row = firstLevel[size_t(pick(int(firstLevel.size())))];
                            n.List_Un(1).setListIndex(row);
                            ++problemChoices;
                            stayUntil = t + int(times.Wremena(1).value(row + 1)) * 10 + pick(600);
                        }
                    }
                    ++visits;
                }
            } else if (n.visible()) {
                if (!allProblemsAsked && n.mnu_All_zadachi->enabled()) {
                    n.mnu_All_zadachi->click();
                    allProblemsAsked = true;
                }
                if (chance(60)) {
                    const QString answer = QStringLiteral("Отговор %1 на задача %2: сума += a[i][j];")
                                               .arg(++answersTyped)
                                               .arg(n.Current_Problem);
                    TextBox& box = n.Text_Un(0);
                    box.userEdit(answer);
                    if (!box.locked()) {
                        EXPECT_EQ(box.text(), answer);
                        typed[n.Current_Problem] = answer;
                        ++answersTaken;
                    }
                }
                if (!focused && chance(30)) {
                    // "Другата задача?" and, for a harder one, "Ще се справите?"
                    boxes.setNextAnswer(chance(70) ? MsgYes : MsgNo);
                    boxes.setNextAnswer(chance(70) ? MsgYes : MsgNo);
                    int row = pick(n.List_Un(1).listCount());
                    if (row == n.List_Un(1).listIndex()) row = (row + 1) % n.List_Un(1).listCount();
                    n.List_Un(1).setListIndex(row);
                    ++problemChoices;
                }
                if (chance(15)) {
                    n.List_Un(0).setListIndex(pick(terms));
                    ++termChoices;
                }
                if (visits == 1 || chance(3)) n.mnu_Tip_Wid->click();
                if (visits == 1 || chance(3)) n.mnu_Pylen_Ekran->click();
                if (t >= stayUntil) {
                    n.mnu_IzhodN->click();
                    stayUntil = t + 200 + pick(200);  // back to the lesson for a while
                }
            }
            // Questions only: nothing the class does here is an error.
            for (const ShownBox& b : boxes.shown) EXPECT_NE(b.style, 272) << t << ": " << b.text.toStdString();
            boxes.shown.clear();
        }
        h.app.purgeUnloaded();  // as the front end does between events

        if (t % 500 == 0) keepMax(t <= kTicks / 2 ? firstHalfMax : secondHalfMax, measure(h.app));
        if (t == kTicks / 4) rssQuarter = residentKiB();
    }

    // Every kind of action happened, and in the first half.
    EXPECT_GT(pointChoices, planRows);
    EXPECT_GT(visits, 5);
    EXPECT_GT(answersTaken, 100);
    EXPECT_GT(problemChoices, 20);
    EXPECT_GT(termChoices, 20);
    EXPECT_GT(resizes, 20);
    EXPECT_TRUE(allProblemsAsked);
    EXPECT_GT(timeOuts, 0);
    EXPECT_GT(hints, 0);
    EXPECT_LT(answersTaken, answersTyped) << "a locked answer box took typing";
    EXPECT_GT(typed.size(), 10u);

    // Bounded: nothing accumulates over the second half.
    EXPECT_LE(secondHalfMax.forms, firstHalfMax.forms);
    EXPECT_LE(secondHalfMax.controls, firstHalfMax.controls);
    EXPECT_LE(secondHalfMax.rows, firstHalfMax.rows);
    // Texts shown change with the problem chosen; an accumulation over half
    // an hour would be far beyond this.
    EXPECT_LE(secondHalfMax.chars, firstHalfMax.chars * 3 / 2);
#ifndef SETOR_UNDER_ASAN
    // AddressSanitizer holds freed memory back on purpose; elsewhere the
    // resident size stays within a small slack for the allocator.
    const long rssEnd = residentKiB();
    if (rssQuarter > 0 && rssEnd > 0) {
        EXPECT_LE(rssEnd, rssQuarter + 2048) << "KiB at 1/4: " << rssQuarter;
    }
#endif

    // Back to the lesson (the answer box is kept), then leave with Yes.
    if (n.visible()) n.mnu_IzhodN->click();
    for (const auto& [problem, answer] : typed) EXPECT_EQ(n.List_Un(3).list(problem), answer) << problem;
    boxes.answers.clear();
    boxes.setNextAnswer(MsgYes);
    k.Izhod->click();
    EXPECT_TRUE(h.app.ended());
    // The log holds every problem's last answer, in order, and nothing else.
    const QString crlf = QStringLiteral("\r\n");
    QString expected = QStringLiteral("Има въведен текст по следните задачи:") + crlf;
    for (const auto& [problem, answer] : typed)
        expected += QStringLiteral("Задача ") + decimalWithSign(problem) + crlf + answer + crlf;
    EXPECT_EQ(h.services.files.files.value(QStringLiteral("OTGOVORI.TXT")), toCp1251(expected));
    EXPECT_EQ(h.services.files.files.keys(), (QStringList{"MASIVI2D.UFG", "OTGOVORI.TXT"}));

    std::printf("soak: %d answers typed, %d taken (%zu problems), %d problem choices, %d terms, %d visits, "
                "%d plan choices, %d resizes, %d time-outs, %d hints; model %zu forms %zu controls %zu rows "
                "%zu chars (first half max), %zu rows %zu chars (second half max); "
                "VmRSS %ld KiB at 1/4, %ld KiB at the end\n",
                answersTyped, answersTaken, typed.size(), problemChoices, termChoices, visits, pointChoices, resizes,
                timeOuts, hints, firstHalfMax.forms, firstHalfMax.controls, firstHalfMax.rows, firstHalfMax.chars,
                secondHalfMax.rows, secondHalfMax.chars, rssQuarter, residentKiB());
}
