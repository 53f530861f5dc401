// The delivered lesson in real widgets: what the model holds is what the
// widgets show, and real resizes, boxes and colours reach them.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include "auxiliary/Kelo_Zad.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "presentation/Cwiat.h"
#include "problems/Kelo_n.h"
#include "qt/QtFrontEnd.h"
#include "qt/QtMessageBox.h"
#include "services/ConfigSettings.h"
#include "services/Messages.h"
#include "frontend/RealLesson.h"
#include "support/ScriptedServices.h"

using namespace setor;

using test::RealLesson;
using test::rowsOf;

// Builds the delivered lesson with real widgets and checks the main window, topic box, plan list,
// point text and menu bar against what the model holds. It then chooses a plan row by keyboard and
// checks the point's text, the plan lock and the focus.
TEST(LessonWindow, WidgetsShowWhatTheModelHolds) {
    RealLesson l;
    Kelo& k = l.app.kelo();
    QWidget* window = l.ui.window(k);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), QStringLiteral("Kelo"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Сетор - урочно съдържание. Двумерни масиви в C++  Версия  1 от  20261212"));
    auto* topic = l.widget<QPlainTextEdit>(k.Text_U(0));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->toPlainText(), QStringLiteral("Двумерни масиви в C++"));
    auto* plan = l.widget<QListWidget>(k.List_Ur(0));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->objectName(), QStringLiteral("List_Ur_0"));
    // The list widget mirrors the model's rows one for one, in order, so a row index in the widget
    // is the same index in the model.
    EXPECT_EQ(rowsOf(plan), k.List_Ur(0).rows().rows());
    EXPECT_EQ(plan->count(), 23);
    EXPECT_TRUE(plan->isEnabled());
    auto* main = l.widget<QPlainTextEdit>(k.Text_U(1));
    EXPECT_EQ(main->toPlainText(), QStringLiteral("Съдържание на избраната точка/подточка от урока\n"));
    // The screen reader's description comes straight from the model's spoken description, so
    // changing that text changes what is read out.
    EXPECT_EQ(main->accessibleDescription(), k.Text_U(1).spokenDescription());
    EXPECT_EQ(main->accessibleName(), QStringLiteral("Текст на точката"));
    // The menu bar, left to right, enabled as the switches say.
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList captions;
    for (QAction* a : bar->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Изход", "Фокус", "Цвят/шрифт", "Задачи/Речник", "Информация за урока", "Автори"}));
    EXPECT_FALSE(l.ui.action(*k.mnu_Wyprosi)->isEnabled());  // switch 16 is 0: held until the plan is covered
    EXPECT_TRUE(l.ui.action(*k.mnu_Fokus)->isEnabled());
    // Choosing a row by the keyboard shows its text in the real widget, and
    // the keyboard goes there: read-only, called by its point.
    plan->setFocus();
    // Nothing is selected yet, so Down lands on row 0, and Return chooses it; processEvents lets
    // the choice handlers finish before the checks.
    QTest::keyClick(plan, Qt::Key_Down);
    QTest::keyClick(plan, Qt::Key_Return);
    QApplication::processEvents();
    // Row 0 is the first point, and its text is Podtochki(1) in the store. The stored text may
    // hold \r\n, while the widget's plain text reports line breaks as \n, so the expected value is
    // normalised first.
    EXPECT_EQ(k.List_Ur(0).listIndex(), 0);
    EXPECT_EQ(main->toPlainText(), QString(l.app.store().Kelo_Dis.Podtochki(1)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_FALSE(plan->isEnabled());  // locked on its point
    EXPECT_TRUE(main->hasFocus());
    EXPECT_TRUE(main->isReadOnly());
    EXPECT_EQ(main->accessibleName(), QStringLiteral("Точка 1: Какво е двумерен масив"));
}

// RealLesson(false) starts without a configuration file. The scripted box must report exactly one
// message, the plan stays disabled, the point text becomes the refusal, and the problems menu
// stays off.
TEST(LessonWindow, WithoutConfigurationTheMaterialIsRefused) {
    RealLesson l(false);
    ASSERT_EQ(l.services.messageBox.shown.size(), 1u);
    Kelo& k = l.app.kelo();
    EXPECT_FALSE(l.widget<QListWidget>(k.List_Ur(0))->isEnabled());
    EXPECT_EQ(l.widget<QPlainTextEdit>(k.Text_U(1))->toPlainText(), QStringLiteral("Достъпът до учебния материал е забранен!"));
    EXPECT_FALSE(l.ui.action(*k.mnu_Wyprosi)->isEnabled());
}

TEST(LessonWindow, ResizingTheLessonWindowMovesBothWindowsWidgets) {
    RealLesson l;
    Kelo& k = l.app.kelo();
    Kelo_n& n = l.app.kelo_n();
    QWidget* window = l.ui.window(k);
    // showNormal takes the window out of any maximised or full-screen state, so the later resize
    // calls actually change its size.
    window->showNormal();
    const QSize client = l.ui.clientArea(k)->size();
    // These controls come from both the lesson window and the problems window, so the check covers
    // a window that is not the one being resized.
    std::vector<const Control*> laid = {&k.Text_U(0), &k.List_Ur(0), &k.Shape_Lenta(2), &n.Text_Un(0), &n.List_Un(1)};
    std::vector<QRect> before;
    for (const Control* c : laid) before.push_back(l.ui.widget(*c)->geometry());
    // Widening by the client width doubles the client area, for example from 800 to 1600. A widget
    // at x=100 with width 200 must then sit at about x=200 with width 400. The tolerance of 1
    // allows for rounding, and only horizontal values scale.
    window->resize(window->width() + client.width(), window->height());
    QApplication::processEvents();
    ASSERT_EQ(l.ui.clientArea(k)->width(), 2 * client.width());
    for (size_t i = 0; i < laid.size(); ++i) {
        const QRect now = l.ui.widget(*laid[i])->geometry();
        EXPECT_NEAR(now.x(), 2 * before[i].x(), 1) << laid[i]->name().toStdString();
        EXPECT_NEAR(now.width(), 2 * before[i].width(), 1) << laid[i]->name().toStdString();
        EXPECT_EQ(now.y(), before[i].y());
        EXPECT_EQ(now.height(), before[i].height());
    }
    // Shrinking back must restore every geometry exactly, so the layout is computed from the size,
    // not from repeated scaling that would accumulate rounding.
    window->resize(window->width() - client.width(), window->height());
    QApplication::processEvents();
    for (size_t i = 0; i < laid.size(); ++i) EXPECT_EQ(l.ui.widget(*laid[i])->geometry(), before[i]);
}

// Greska_Otgowor1 is called with a real QtMessageBox in place of the scripted one. A timer reads
// the visible box and answers it, and the test checks the returned string and the box's look for
// each code.
TEST(LessonWindow, CatalogueShowsARealBox) {
    QtMessageBox box;
    test::ScriptedServices scripted;
    Services services = scripted.services();
    services.messageBox = &box;
    // Filled by the timer callback while the box is open, then checked after the call returns.
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    // Each row holds the error code, the button the user presses, the expected return string, and
    // the icon, buttons and default button the box should show.
    const struct {
        int code;
        QMessageBox::StandardButton press;
        const char* result;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    } cases[] = {
        {1, QMessageBox::Ok, "No", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {2, QMessageBox::Yes, "Yes", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {2, QMessageBox::No, "No", QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {3, QMessageBox::Ok, "No", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {7, QMessageBox::Ok, "No", QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
    };
    for (const auto& c : cases) {
        Seen seen{};
        // Greska_Otgowor1 blocks in the box's modal loop, so the 50 ms timer is armed beforehand.
        // It fires inside that loop, records the box's state and clicks the chosen button to end
        // the call.
        QTimer::singleShot(50, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* b = qobject_cast<QMessageBox*>(w);
                if (!b || !b->isVisible()) continue;
                QPushButton* def = b->defaultButton();
                seen = {b->windowTitle(), b->text(), b->icon(), b->standardButtons(),
                        def ? b->standardButton(def) : QMessageBox::NoButton};
                b->button(c.press)->click();
            }
        });
        // Codes 1, 3 and 7 return "No" even though Ok is pressed; only code 2 passes the user's
        // Yes or No through.
        EXPECT_EQ(Greska_Otgowor1(services, uint8_t(c.code)), QString::fromUtf8(c.result)) << c.code;
        EXPECT_EQ(seen.title, QStringLiteral("Електронен урок"));
        EXPECT_EQ(seen.icon, c.icon) << c.code;
        EXPECT_EQ(seen.buttons, c.buttons) << c.code;
        EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.code;
        if (c.code == 1) {
            // Shown as lines; the trailing blanks stay.
            EXPECT_EQ(seen.text, QStringLiteral("1\nЛипсва съответстващ конфигурационен файл  \nМоля, копирайте "
                                                "изпълнимия и коректния конфигурационен файл\nв основната директория на урока "));
        }
        if (c.code == 7) {
            // Code 7 shows a box with no text at all.
            EXPECT_EQ(seen.text, QString());
        }
    }
}

TEST(LessonWindow, GreenChosenAndSavedReachesTheRealTextControls) {
    RealLesson l;
    Kelo& k = l.app.kelo();
    Kelo_n& n = l.app.kelo_n();
    // Opens the colour dialog through the lesson's menu item.
    k.mnu_Cwqt->click();
    Cwiat& dialog = l.app.cwiat();
    QApplication::processEvents();
    ASSERT_TRUE(l.ui.window(dialog)->isVisible());
    // Option1(1) is the target whose colour becomes the Base role of the text controls, as the
    // list of targets in the next test also shows.
    dialog.Option1(1).click();
    auto* green = l.widget<QSlider>(dialog.Slider1(1));
    ASSERT_NE(green, nullptr);
    green->triggerAction(QAbstractSlider::SliderToMaximum);  // as the user's keyboard would
    QApplication::processEvents();
    // A green slider at its maximum is written to the problems window's list as 65280, which is
    // 255 × 256.
    EXPECT_EQ(n.List_Un(2).list(7), QStringLiteral("65280"));
    // The chosen colour is applied to the widgets through "Запис" (mnu_zapis).
    dialog.mnu_zapis->click();
    QApplication::processEvents();
    const QColor expected(0, 255, 0);
    std::vector<const Control*> texts = {&k.Text_U(0), &k.Text_U(1), &k.List_Ur(0)};
    for (int i = 0; i <= 4; ++i) texts.push_back(&n.Text_Un(i));
    for (const Control* c : texts)
        EXPECT_EQ(l.ui.widget(*c)->palette().color(QPalette::Base), expected) << c->name().toStdString();
    // Text_Un(5) is not among the controls this target colours, so it must keep a different Base
    // colour.
    EXPECT_NE(l.ui.widget(n.Text_Un(5))->palette().color(QPalette::Base), expected);
}

// "Запис" for each of the dialog's four targets, chosen with the real radio
// button and sliders and read back from the real widgets: the target's
// controls take its colour, and no other target's controls do.
TEST(LessonWindow, EachColourTargetSavedReachesItsOwnWidgetsOnly) {
    // Pairs a label for failure messages with a reader that fetches the current colour from
    // whichever lesson it is given.
    struct Shown {
        const char* what;
        std::function<QColor(RealLesson&)> colour;
    };
    // The readers take getters rather than references because each target gets a fresh RealLesson,
    // so a reference into an earlier lesson would dangle.
    const auto windowOf = [](auto form) {
        return [form](RealLesson& l) { return l.ui.clientArea(form(l))->palette().color(QPalette::Window); };
    };
    // Builds a reader for one palette role of the widget behind a control.
    const auto role = [](QPalette::ColorRole r, auto control) {
        return [r, control](RealLesson& l) { return l.ui.widget(control(l))->palette().color(r); };
    };
    // The controls of each target, in the dialog's order of targets.
    std::vector<std::vector<Shown>> targets(4);
    // The form-colour target covers the three windows' client areas plus the labels and pictures
    // drawn on their backgrounds.
    targets[0] = {{"lesson window", windowOf([](RealLesson& l) -> Form& { return l.app.kelo(); })},
                  {"problems window", windowOf([](RealLesson& l) -> Form& { return l.app.kelo_n(); })},
                  {"problem text window", windowOf([](RealLesson& l) -> Form& { return l.app.kelo_Zad(); })},
                  {"Label_U(1)", role(QPalette::Window, [](RealLesson& l) -> Control& { return l.app.kelo().Label_U(1); })},
                  {"Label_U(2)", role(QPalette::Window, [](RealLesson& l) -> Control& { return l.app.kelo().Label_U(2); })},
                  {"Picture_Ur(0)", role(QPalette::Window, [](RealLesson& l) -> Control& { return l.app.kelo().Picture_Ur(0); })},
                  {"Picture_Un(0)", role(QPalette::Window, [](RealLesson& l) -> Control& { return l.app.kelo_n().Picture_Un(0); })}};
    // The button-colour target reaches only the two captions "План" and "Тема".
    targets[3] = {{"План", role(QPalette::Window, [](RealLesson& l) -> Control& { return l.app.kelo().Label_U(0); })},
                  {"Тема", role(QPalette::Window, [](RealLesson& l) -> Control& { return l.app.kelo().Label_U(3); })}};
    const std::vector<std::pair<const char*, std::function<Control&(RealLesson&)>>> texts = {
        {"Text_U(0)", [](RealLesson& l) -> Control& { return l.app.kelo().Text_U(0); }},
        {"Text_U(1)", [](RealLesson& l) -> Control& { return l.app.kelo().Text_U(1); }},
        {"List_Ur(0)", [](RealLesson& l) -> Control& { return l.app.kelo().List_Ur(0); }},
        {"Obsho_Pole", [](RealLesson& l) -> Control& { return *l.app.kelo_Zad().Obsho_Pole; }},
        {"Text_Un(0)", [](RealLesson& l) -> Control& { return l.app.kelo_n().Text_Un(0); }},
        {"Text_Un(1)", [](RealLesson& l) -> Control& { return l.app.kelo_n().Text_Un(1); }},
        {"Text_Un(2)", [](RealLesson& l) -> Control& { return l.app.kelo_n().Text_Un(2); }},
        {"Text_Un(3)", [](RealLesson& l) -> Control& { return l.app.kelo_n().Text_Un(3); }},
        {"Text_Un(4)", [](RealLesson& l) -> Control& { return l.app.kelo_n().Text_Un(4); }},
    };
    // The same nine text controls make up two targets: the Base role for text background and the
    // Text role for text colour.
    for (const auto& [name, control] : texts) {
        targets[1].push_back({name, role(QPalette::Base, control)});
        targets[2].push_back({name, role(QPalette::Text, control)});
    }
    // A colour of its own for each target, made of full and empty sliders.
    const std::array<std::array<bool, 3>, 4> full = {{{true, true, false}, {false, true, true}, {true, false, true}, {true, true, true}}};
    for (int t = 0; t < 4; ++t) {
        // A new lesson for each target, so colours saved for an earlier target cannot be mistaken
        // for leaks.
        RealLesson l;
        l.app.kelo().mnu_Cwqt->click();
        Cwiat& dialog = l.app.cwiat();
        QApplication::processEvents();
        auto* option = l.widget<QAbstractButton>(dialog.Option1(t));
        ASSERT_NE(option, nullptr);
        option->click();
        for (int k = 0; k < 3; ++k)
            l.widget<QSlider>(dialog.Slider1(k))
                ->triggerAction(full[size_t(t)][size_t(k)] ? QAbstractSlider::SliderToMaximum : QAbstractSlider::SliderToMinimum);
        QApplication::processEvents();
        const QColor chosen(full[size_t(t)][0] ? 255 : 0, full[size_t(t)][1] ? 255 : 0, full[size_t(t)][2] ? 255 : 0);
        // The save goes through the real menu action, the path a user's click takes.
        l.ui.action(*dialog.mnu_zapis)->trigger();
        QApplication::processEvents();
        for (int other = 0; other < 4; ++other)
            for (const Shown& s : targets[size_t(other)]) {
                const QColor seen = s.colour(l);
                if (other == t) {
                    EXPECT_EQ(seen, chosen) << "target " << t << ": " << s.what;
                } else {
                    // No control of any other target may end up with this target's colour.
                    EXPECT_NE(seen, chosen) << "target " << t << " reached target " << other << ": " << s.what;
                }
            }
    }
}

TEST(LessonWindow, RealTimerShowsTheHintAfterItsDelayAndLocksAtTheEnd) {
    // Switches from the classroom file, with problem 1 short: hint after 1 s, 3 s in all.
    QFile f(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    // The regex replaces the whole problem 1 line, up to its line break, with short settings, so
    // the real timer finishes within seconds.
    text.replace(QRegularExpression(QStringLiteral("\\nproblem 1 [^\\n]*")), QStringLiteral("\nproblem 1 level 1 hint 2 budget 3"));
    // With switch 16 at 1, the problems menu is enabled from the start, which the click below
    // needs.
    text.replace(QStringLiteral("switch 16 0"), QStringLiteral("switch 16 1"));
    SettingsError e;
    const auto file = parseSettings(text, &e);
    ASSERT_TRUE(file.has_value()) << e.reason.toStdString();
    test::ScriptedServices services;
    // The edited settings are stored under the name the app reads its configuration from, in the
    // scripted file service.
    services.files.files[QStringLiteral("MASIVI2D.UFG")] = file->serialize();
    App app(services.services(), ContentStore::delivered());
    QtFrontEnd ui(app);
    // The observer is attached before start so the front end receives every change from the first
    // one.
    app.setObserver(&ui);
    app.start();
    app.kelo().mnu_Wyprosi->click();
    Kelo_n& p = app.kelo_n();
    auto* hint = qobject_cast<QPlainTextEdit*>(ui.widget(p.Text_Un(4)));
    auto* answer = qobject_cast<QPlainTextEdit*>(ui.widget(p.Text_Un(0)));
    ASSERT_TRUE(hint && answer);
    // After 400 ms the hint must still be empty, so it appears only after its delay.
    QTest::qWait(400);
    EXPECT_TRUE(hint->toPlainText().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint->toPlainText().isEmpty(); }, 3000));
    EXPECT_TRUE(hint->toPlainText().startsWith(QStringLiteral("Имате достъп до допълнително упътване за въпроса")));
    EXPECT_FALSE(answer->isReadOnly());
    // When the budget runs out, the answer box turns read-only and the author's solution is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer->isReadOnly(); }, 4000));
    auto* solution = qobject_cast<QPlainTextEdit*>(ui.widget(p.Text_Un(3)));
    EXPECT_TRUE(solution->toPlainText().contains(QStringLiteral("int main")));
    // ui is destroyed before app, in reverse order of declaration, so the observer is detached
    // first and app cannot call into a destroyed front end.
    app.setObserver(nullptr);
}
