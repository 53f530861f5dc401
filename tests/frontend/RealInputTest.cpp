// The delivered lesson under real input: focus, Tab and window activation
// choose nothing; captions are shown as written; every control speaks as a
// person sees it; the keyboard reaches the menus.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include "auxiliary/Kelo_Glos.h"
#include "auxiliary/Kelo_Zad.h"
#include "frontend/RealLesson.h"
#include "lesson/Kelo.h"
#include "lesson/Kelo_Gra.h"
#include "presentation/Cwiat.h"
#include "problems/Kelo_n.h"
#include "qt/QtMessageBox.h"
#include "qt/QtTranslation.h"

namespace setor::test {
namespace {

// Counts every run of the choice handlers of the given lists.
class ChoiceCounter {
public:
    void watch(ListBox& list) {
        auto before = list.onClick;
        list.onClick = [this, &list, before] {
            ++m_runs[list.name()];
            if (before) before();
        };
    }
    int runs() const {
        int n = 0;
        for (const auto& [name, count] : m_runs) n += count;
        return n;
    }
    QString report() const {
        QStringList parts;
        for (const auto& [name, count] : m_runs) parts << QStringLiteral("%1: %2").arg(name).arg(count);
        return parts.join(QStringLiteral(", "));
    }

private:
    std::map<QString, int> m_runs;
};

void activate(QWidget* window) {
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
}

// Tab through a window twice round, then Shift+Tab back, as a pupil would.
void tabAround(QWidget* window, int steps) {
    for (int i = 0; i < steps; ++i) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : window, Qt::Key_Tab);
        QApplication::processEvents();
    }
    for (int i = 0; i < steps; ++i) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : window, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
    }
}

QByteArray configWithPlanFree() {
    return classroomConfig([](QString& s) { s.replace(QStringLiteral("switch 16 0"), QStringLiteral("switch 16 1")); });
}

TEST(RealInput, TabAndActivationChooseNothingInAnyWindow) {
    RealLesson l(true, configWithPlanFree());
    Kelo& k = l.app.kelo();
    Kelo_n& n = l.app.kelo_n();
    ChoiceCounter choices;
    choices.watch(k.List_Ur(0));

    // The lesson window: tabbing into the plan starts no point.
    QWidget* lesson = l.ui.window(k);
    activate(lesson);
    const QString shownText = k.Text_U(1).text();
    tabAround(lesson, 8);
    EXPECT_EQ(choices.runs(), 0) << choices.report().toStdString();
    EXPECT_EQ(k.List_Ur(0).listIndex(), -1);
    EXPECT_EQ(k.PointTime[0], 0);
    EXPECT_EQ(k.Text_U(1).text(), shownText);
    EXPECT_TRUE(l.widget<QListWidget>(k.List_Ur(0))->isEnabled());

    // The problems window, its own windows and the colour dialog.
    // Opening shows problem 1, chosen by the lesson itself; from here on only the pupil chooses.
    l.ui.action(*k.mnu_Wyprosi)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(n.visible());
    for (int i : {0, 1}) choices.watch(n.List_Un(i));
    const int problem = n.List_Un(1).listIndex();
    const int term = n.List_Un(0).listIndex();
    const double remaining = n.Remaining_Time;
    QWidget* problems = l.ui.window(n);
    activate(problems);
    tabAround(problems, 10);
    EXPECT_EQ(choices.runs(), 0) << choices.report().toStdString();
    EXPECT_EQ(n.List_Un(1).listIndex(), problem);
    EXPECT_EQ(n.List_Un(0).listIndex(), term);
    EXPECT_TRUE(l.services.messageBox.shown.empty());

    l.ui.action(*n.mnu_Tip_Wid)->trigger();
    Kelo_Glos& glos = l.app.kelo_Glos();
    choices.watch(glos.Wremena(3));
    choices.watch(glos.Wremena(5));
    QWidget* times = l.ui.window(glos);
    activate(times);
    tabAround(times, 4);
    // Still open, nothing chosen, no question asked: the pupil has not chosen yet.
    EXPECT_TRUE(glos.visible());
    EXPECT_TRUE(times->isVisible());
    EXPECT_EQ(glos.Wremena(3).listIndex(), -1);
    EXPECT_EQ(glos.Wremena(5).listIndex(), -1);
    EXPECT_TRUE(l.widget<QListWidget>(glos.Wremena(3))->selectedItems().isEmpty());
    EXPECT_EQ(n.List_Un(1).listIndex(), problem);
    EXPECT_TRUE(l.services.messageBox.shown.empty());

    l.ui.action(*n.mnu_Pylen_Ekran)->trigger();
    Kelo_Zad& zad = l.app.kelo_Zad();
    choices.watch(*zad.List_font);
    const int size = zad.List_font->listIndex();
    QWidget* text = l.ui.window(zad);
    activate(text);
    tabAround(text, 4);
    EXPECT_EQ(zad.List_font->listIndex(), size);

    k.mnu_Cwqt->click();
    Cwiat& dialog = l.app.cwiat();
    for (int i : {0, 1}) choices.watch(dialog.List_font(i));
    const QString font = dialog.Text_Cv(0).fontName();
    QWidget* colours = l.ui.window(dialog);
    activate(colours);
    tabAround(colours, 12);
    EXPECT_EQ(dialog.Text_Cv(0).fontName(), font);

    // Every window activated again, one after the other.
    for (QWidget* w : {problems, times, text, colours, problems}) activate(w);
    EXPECT_EQ(choices.runs(), 0) << choices.report().toStdString();
    EXPECT_EQ(n.List_Un(1).listIndex(), problem);
    // The countdown ran on as before, no second one started.
    EXPECT_LE(n.Remaining_Time, remaining);
    EXPECT_TRUE(glos.visible());
}

TEST(RealInput, TimesAndTypesWindowWaitsForThePupilsChoice) {
    RealLesson l(true, configWithPlanFree());
    Kelo_n& n = l.app.kelo_n();
    l.app.kelo().mnu_Wyprosi->click();
    l.ui.action(*n.mnu_Tip_Wid)->trigger();
    Kelo_Glos& glos = l.app.kelo_Glos();
    QWidget* times = l.ui.window(glos);
    activate(times);
    auto* levels = l.widget<QListWidget>(glos.Wremena(3));
    ASSERT_TRUE(levels->hasFocus());
    EXPECT_TRUE(times->isVisible());
    EXPECT_EQ(glos.Wremena(3).listIndex(), -1);
    // The pupil's arrow key moves to the first row; Enter chooses it:
    // problem 1, the current one, whose answer box then has the keyboard.
    QTest::keyClick(levels, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(glos.Wremena(3).listIndex(), -1);
    EXPECT_TRUE(times->isVisible());
    QTest::keyClick(levels, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(glos.Wremena(3).listIndex(), 0);
    EXPECT_FALSE(times->isVisible());
    EXPECT_EQ(n.List_Un(1).listIndex(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(l.ui.window(n)));
    EXPECT_EQ(QApplication::focusWidget(), l.ui.widget(n.Text_Un(0)));
}

TEST(RealInput, CaptionsShowTheirAmpersands) {
    RealLesson l;
    Kelo& k = l.app.kelo();
    QAction* literature = l.ui.action(k.Sydyrv_pla(2));
    ASSERT_NE(literature, nullptr);
    // What Qt draws and reads out, mnemonic marks taken away.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(literature->parent())->role(), QAccessible::PopupMenu);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(literature->parent());
    QStringList shown;
    for (int i = 0; i < menu->childCount(); ++i) shown << menu->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(shown.contains(QStringLiteral("Използвана литература & Internet site"))) << shown.join('|').toStdString();
    EXPECT_EQ(literature->text(), QStringLiteral("Използвана литература && Internet site"));
    // No caption of the lesson carries a mnemonic.
    for (QWidget* window : {l.ui.window(k), l.ui.window(l.app.kelo_n())})
        for (QAction* a : window->findChildren<QAction*>())
            EXPECT_FALSE(a->text().remove(QStringLiteral("&&")).contains(QLatin1Char('&'))) << a->text().toStdString();
}

struct Spoken {
    const Control* control;
    QString name;
    QAccessible::Role role;
    QString description;  // empty where it would say the name again
};

// Names are short and say what a control is; the tooltip follows as the
// description, unless it would repeat the name; pictures say what they show
// and which key enlarges them.
TEST(RealInput, EveryControlSpeaksAsAPersonSeesIt) {
    RealLesson l;
    Kelo& k = l.app.kelo();
    Kelo_n& n = l.app.kelo_n();
    l.ui.window(n);  // built, as when first shown
    const QString startPicture = l.app.store().Kelo_Gra.Grafika_G(int(k.PictureNumber))->text;
    ASSERT_FALSE(startPicture.isEmpty());
    ASSERT_FALSE(n.Picture_Un(0).picture()->text.isEmpty());  // the term the start chose
    const QString enlarge = QStringLiteral("Enter показва графиката в пълен размер.");
    const std::vector<Spoken> expected = {
        {&k.Text_U(0), QStringLiteral("Тема"), QAccessible::EditableText, QStringLiteral("Тема на урока")},
        {&k.List_Ur(0), QStringLiteral("План"), QAccessible::List, QString()},
        {&k.Text_U(1), QStringLiteral("Текст на точката"), QAccessible::EditableText,
         QStringLiteral("Имате ограничено време да запишете темата и плана на урока! Менюто „Фокус“ показва текста в "
                        "едър шрифт.")},
        {&k.Picture_Ur(0), QStringLiteral("Илюстрация към точката: ") + startPicture, QAccessible::Graphic, enlarge},
        {&k.Label_U(0), QStringLiteral("План"), QAccessible::StaticText,
         QStringLiteral("Планът на урока, трябва да бъде записан.")},
        {&k.Label_U(2),
         QStringLiteral("Показва оставащащото време, за което трябва да се напише заглавието и плана на урока"),
         QAccessible::StaticText, QString()},
        {&k.Shape_Lenta(0), QString(), QAccessible::Client, QString()},
        {&n.List_Un(0), QStringLiteral("Речник"), QAccessible::List, QStringLiteral("Списък с използваната терминология")},
        {&n.List_Un(1), QStringLiteral("Задачи"), QAccessible::List,
         QStringLiteral("Изберете от списъка желан номер въпрос/задача")},
        {&n.Text_Un(0), QStringLiteral("Отговор"), QAccessible::EditableText,
         QStringLiteral("В това поле се въвежда от обучавания отговора на поставения въпрос/задача")},
        {&n.Text_Un(1), QStringLiteral("Определение"), QAccessible::EditableText,
         QStringLiteral("Определения, дефиниции за използваната терминология")},
        {&n.Text_Un(2), QStringLiteral("Условие"), QAccessible::EditableText,
         QStringLiteral("Съдържание на въпроси/условия на задачи")},
        {&n.Text_Un(3), QStringLiteral("Авторско решение"), QAccessible::EditableText,
         QStringLiteral("Решение на задача/обяснения на въпроса")},
        {&n.Text_Un(4), QStringLiteral("Упътване"), QAccessible::EditableText,
         QStringLiteral("Указания за текущия въпрос/задача")},
        {&n.Picture_Un(0), QStringLiteral("Илюстрация: ") + n.Picture_Un(0).picture()->text, QAccessible::Graphic,
         enlarge},
        {&n.Chasownik_Label(0), QStringLiteral("Оставащо време"), QAccessible::StaticText, QString()},
    };
    for (const Spoken& s : expected) {
        SCOPED_TRACE(s.control->name().toStdString());
        QWidget* w = l.ui.widget(*s.control);
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), s.name);
        EXPECT_EQ(a->role(), s.role);
        EXPECT_EQ(a->text(QAccessible::Description), s.description);
    }
    // A problem shown: its boxes say whose they are, the countdown how much is left.
    l.app.kelo().mnu_Wyprosi->setEnabled(true);
    l.app.kelo().mnu_Wyprosi->click();
    n.Timer_n->tick();
    const auto nameOf = [&](const Control& c) {
        return QAccessible::queryAccessibleInterface(l.ui.widget(c))->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(n.Text_Un(0)), QStringLiteral("Отговор на задача 1"));
    EXPECT_EQ(nameOf(n.Text_Un(2)), QStringLiteral("Условие на задача 1"));
    const int seconds = int(n.Remaining_Time);
    EXPECT_EQ(nameOf(n.Chasownik_Label(0)),
              QStringLiteral("Оставащо време: %1 мин. %2 с").arg(seconds / 60).arg(seconds % 60));
    // No control of any window is called by its internal name.
    k.mnu_Cwqt->click();
    Cwiat& dialog = l.app.cwiat();
    for (Form* f : std::vector<Form*>{&k, &n, &dialog, &l.app.kelo_Glos(), &l.app.kelo_Zad(), &l.app.kelo_Gra()}) {
        l.ui.window(*f);
        for (const Control* c : f->controls()) {
            QWidget* w = l.ui.widget(*c);
            if (!w) continue;
            const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            EXPECT_NE(name, c->name()) << f->name().toStdString();
            if (c->visible() && c->kind() != ControlKind::Shape && c->kind() != ControlKind::Label) {
                EXPECT_FALSE(name.isEmpty()) << c->name().toStdString();
            }
        }
    }
    // The colour dialog: sliders by their colours (the captions are letters),
    // options as radio buttons with their state.
    l.ui.window(dialog);
    const QString colours[3] = {QStringLiteral("Червено"), QStringLiteral("Зелено"), QStringLiteral("Синьо")};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(l.ui.widget(dialog.Slider1(i)));
        EXPECT_EQ(slider->text(QAccessible::Name), colours[i]);
        EXPECT_EQ(slider->role(), QAccessible::Slider);
    }
    EXPECT_EQ(dialog.Label_Cv(0).caption(), QStringLiteral("Ч"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(l.ui.widget(dialog.List_font(1)))->text(QAccessible::Name),
              QStringLiteral("Размер  шрифт"));
    const QString targets[4] = {QStringLiteral("Цвят форма"), QStringLiteral("Фон текст"), QStringLiteral("Цвят текст"),
                                QStringLiteral("Цвят бутон")};
    for (int t = 0; t < 4; ++t) {
        QAccessibleInterface* o = QAccessible::queryAccessibleInterface(l.ui.widget(dialog.Option1(t)));
        EXPECT_EQ(o->text(QAccessible::Name), targets[t]);
        EXPECT_EQ(o->role(), QAccessible::RadioButton);
        EXPECT_TRUE(o->state().checkable);
        EXPECT_EQ(bool(o->state().checked), dialog.Option1(t).value()) << t;
    }
    // Pressed through assistive technology, an option is chosen as by a click.
    QAccessibleInterface* third = QAccessible::queryAccessibleInterface(l.ui.widget(dialog.Option1(2)));
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(dialog.Option1(2).value());
    EXPECT_TRUE(third->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(l.ui.widget(dialog.Option1(0)))->state().checked);
}

TEST(RealInput, F10AndAltTakeTheKeyboardToTheMenuBar) {
    RealLesson l(true, configWithPlanFree());
    Kelo& k = l.app.kelo();
    QWidget* lesson = l.ui.window(k);
    activate(lesson);
    auto* bar = lesson->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (bool f10 : {true, false}) {
        SCOPED_TRACE(f10 ? "F10" : "Alt");
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        if (f10) {
            QTest::keyClick(at, Qt::Key_F10);
        } else {
            QTest::keyPress(at, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(at, Qt::Key_Alt, Qt::NoModifier);
        }
        EXPECT_TRUE(bar->hasFocus());
        ASSERT_NE(bar->activeAction(), nullptr);
        EXPECT_EQ(bar->activeAction(), l.ui.action(*k.Izhod));
        // Esc leaves the menu bar, back where the pupil was.
        QTest::keyClick(bar, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(bar->hasFocus());
    }
    // Right to "Задачи/Речник": disabled, the walk still stops there, and
    // Enter does nothing; enabled, Enter opens the problems window.
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        k.mnu_Wyprosi->setEnabled(enabled);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        for (int i = 0; i < 3; ++i) QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->activeAction(), l.ui.action(*k.mnu_Wyprosi));
        QTest::keyClick(bar, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(l.app.kelo_n().visible(), enabled);
        EXPECT_EQ(k.visible(), !enabled);
    }
}

TEST(RealInput, MessageBoxKeysAndQtTextsAreBulgarian) {
    ASSERT_TRUE(installBulgarianQtTexts(*QCoreApplication::instance()));
    QtMessageBox service;
    QStringList buttons;
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTimer::singleShot(50, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                buttons.clear();
                for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(QLatin1Char('&'));
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key(key));
            }
        });
        // Yes/No with No the default: Enter and Esc both answer No.
        EXPECT_EQ(service.show(QStringLiteral("Да излезете ли?"), QStringLiteral("Електронен урок"), 4 + 256), MsgNo);
        EXPECT_TRUE(buttons.contains(QStringLiteral("Да"))) << buttons.join('|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Не"))) << buttons.join('|').toStdString();
    }
    // Yes as the default: Enter gives Yes.
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    });
    EXPECT_EQ(service.show(QStringLiteral("Да продължа ли?"), QStringLiteral("Електронен урок"), 4), MsgYes);
    // A text box's own menu.
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_FALSE(items.join('|').contains(QStringLiteral("Copy"))) << items.join('|').toStdString();
    EXPECT_FALSE(items.join('|').contains(QStringLiteral("Select All"))) << items.join('|').toStdString();
}

}  // namespace
}  // namespace setor::test
