// "Проверка" in the real menu bar: where it stands, the reason a person sees
// when it is disabled, and the progress shown while a check runs.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QMenuBar>
#include <QTimer>
#include <QListWidget>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "problems/Kelo_n.h"
#include "qt/MenuBarToolTips.h"
#include "qt/QtFrontEnd.h"
#include "services/ConfigSettings.h"
#include "support/ScriptedServices.h"

using namespace setor;

namespace {

// The delivered lesson with the classroom configuration, "Задачи/Речник"
// open from the start and switch 32 as given.
struct CheckLesson {
    explicit CheckLesson(int switch32) : app(services.services(), ContentStore::delivered(), ProblemTests::delivered()), ui(app) {
        QFile f(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!line.startsWith(QLatin1String("switch 16 ")) && !line.startsWith(QLatin1String("switch 32 "))) lines << line;
        lines << QStringLiteral("switch 16 1") << QStringLiteral("switch 32 %1").arg(switch32);
        SettingsError e;
        const auto file = parseSettings(lines.join(u'\n'), &e);
        EXPECT_TRUE(file.has_value()) << e.reason.toStdString();
        if (file) services.files.files[QStringLiteral("MASIVI2D.UFG")] = file->serialize();
        app.setObserver(&ui);
        app.start();
        app.kelo().mnu_Wyprosi->click();
        QApplication::processEvents();
    }
    ~CheckLesson() { app.setObserver(nullptr); }
    Kelo_n& n() { return app.kelo_n(); }
    QAction* action() { return ui.action(*n().mnu_Proverka); }
    QMenuBar* bar() { return qobject_cast<QMenuBar*>(action()->parent()); }
    // What a person sees resting the mouse on a menu of the bar.
    QString hover(QAction* item) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        const QPoint at = bar()->actionGeometry(item).center();
        QHelpEvent event(QEvent::ToolTip, at, bar()->mapToGlobal(at));
        QApplication::sendEvent(bar(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    test::ScriptedServices services;
    App app;
    QtFrontEnd ui;
    MenuBarToolTips tips{app};
};

}  // namespace

TEST(CheckMenu, StandsAfterSaveAndADisabledItemSaysWhyOnHover) {
    CheckLesson l(0);
    ASSERT_NE(l.action(), nullptr);
    ASSERT_NE(l.bar(), nullptr);
    const QList<QAction*> actions = l.bar()->actions();
    const qsizetype at = actions.indexOf(l.action());
    ASSERT_GE(at, 1);
    EXPECT_EQ(actions[at - 1], l.ui.action(*l.n().zap_resheshenie));
    EXPECT_EQ(l.action()->text(), QStringLiteral("Проверка"));
    EXPECT_FALSE(l.action()->isEnabled());
    EXPECT_EQ(l.hover(l.action()), QStringLiteral("Проверката не е включена в настройките на урока"));
    // A screen reader hears the same reason.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(l.bar());
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* item = bar->child(int(at));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Проверка"));
    EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("Проверката не е включена в настройките на урока"));
    EXPECT_TRUE(item->state().disabled);
    EXPECT_EQ(item->parent()->object(), l.bar());
    EXPECT_EQ(item->rect().center(), l.bar()->mapToGlobal(l.bar()->actionGeometry(l.action()).center()));
    // The other menus stay as Qt tells them.
    QAccessibleInterface* save = bar->child(int(at - 1));
    EXPECT_EQ(save->text(QAccessible::Name), QStringLiteral("Запис"));
    EXPECT_EQ(save->text(QAccessible::Description), QString());
    // A menu without a tooltip of its own shows none.
    EXPECT_EQ(l.hover(l.ui.action(*l.n().zap_resheshenie)), QString());
}

TEST(CheckMenu, ChosenItemShowsProgressThenTheResult) {
    CheckLesson l(1);
    ASSERT_FALSE(l.app.problemTests().of(1).empty());
    ASSERT_TRUE(l.action()->isEnabled());
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(l.action());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->state().disabled);
    EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(l.hover(l.action()), QStringLiteral("Компилира написаната програма и я изпълнява с тестовете на задачата"));
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // as a screen reader presses it
    ASSERT_TRUE(l.services.programCheck.waiting());
    EXPECT_FALSE(l.action()->isEnabled());
    // The real timer shows the progress after half a second.
    QTimer* progress = l.ui.timer(*l.n().Timer_Proverka);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isActive());
    EXPECT_EQ(progress->interval(), 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return l.action()->text() == QStringLiteral("Проверява се…"); }, 2000));
    ProgramCheckResult r;
    for (size_t i = 0; i < l.app.problemTests().of(1).size(); ++i) r.runs.push_back({RunEnd::Exited, 0, "0"});
    l.services.programCheck.finish(r);
    QApplication::processEvents();
    EXPECT_FALSE(progress->isActive());
    EXPECT_EQ(l.action()->text(), QStringLiteral("Проверка"));
    EXPECT_TRUE(l.action()->isEnabled());
    // The result is in the pane, not in a box to close.
    EXPECT_TRUE(l.services.messageBox.shown.empty());
    auto* pane = qobject_cast<QListWidget*>(l.ui.widget(*l.n().List_Proverka));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    ASSERT_GT(pane->count(), 0);
    EXPECT_EQ(pane->item(0)->text(),
              QStringLiteral("Издържани тестове: 0 от %1").arg(l.app.problemTests().of(1).size()));
}
