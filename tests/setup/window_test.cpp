// The window "Настройка на урока" offscreen: its pages show and edit the
// document, every control is named as a person sees it and reached with
// Tab, and nothing is lost without a question.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "SetupDocument.h"
#include "SetupFiles.h"
#include "SetupTables.h"
#include "SetupWindow.h"
#include "qt/Keyboard.h"

using namespace setor;

namespace {

// dir, document and window are built in their declared order, so window gets an already built
// document and openFolder sees an existing temporary folder; reordering the members would break
// that.
struct OpenSetup {
    explicit OpenSetup(bool open = true) : document(LessonFacts::delivered(), defaults()), window(document) {
        if (open) window.openFolder(dir.path());
    }
    // A failure is recorded but an empty ConfigFile is returned, so the fixture can still be built
    // and the test reports its own checks.
    static ConfigFile defaults() {
        QString problem;
        const std::optional<ConfigFile> f = classroomDefaults(&problem);
        EXPECT_TRUE(f) << problem.toStdString();
        return f.value_or(ConfigFile{});
    }
    template <class W>
    W* find(const QString& name) {
        // A missing child is recorded as a failure and null is returned; callers that use the
        // widget assert on it first.
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Showing and activating the window is needed before keys are sent or a modal box can become
    // the active modal widget.
    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The configuration file the window reads and writes inside the temporary folder.
    QString file() const { return dir.filePath(QStringLiteral("MASIVI2D.UFG")); }
    QTemporaryDir dir;
    SetupDocument document;
    SetupWindow window;
};

// Runs once the next message box is open: records its text and answers it with a key.
void answerNextBox(Qt::Key key, QString* text) {
    // A box opened with exec blocks the caller, so the answer must come from a timer set before
    // the call; it checks every 20 ms, does nothing until a QMessageBox is the active modal
    // widget, then stops, deletes itself and presses the key once.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, key, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        *text = box->text();
        QTest::keyClick(box, key);
    });
    poll->start(20);
}

// An empty name is returned when the widget has no accessible interface, which the naming check
// counts as a fault.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The tab bar is left out because the Tab walk starts from it, and a widget with a focus proxy is
// left out because its focus goes to the proxy.
bool takesTab(QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
           !qobject_cast<QTabBar*>(w) && !w->focusProxy();
}

}  // namespace

TEST(SetupWindowPages, ShowAndEditTheDocument) {
    OpenSetup s;
    QTabWidget* pages = s.window.pages();
    // Tab texts carry & before the letter reached with Alt, so the expected texts include it.
    ASSERT_EQ(pages->count(), 5);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("&Възможности"));
    EXPECT_EQ(pages->tabText(3), QStringLiteral("В&ерсия"));
    EXPECT_EQ(pages->tabText(4), QStringLiteral("&Клас"));
    EXPECT_TRUE(s.window.windowTitle().startsWith(QStringLiteral("Настройка на урока – MASIVI2D.UFG")));

    // "Възможности": each switch the lesson uses, with its note beside it.
    for (const SwitchInfo& info : lessonSwitches()) {
        auto* check = s.find<QCheckBox>(QStringLiteral("switch_%1").arg(info.number));
        ASSERT_TRUE(check);
        EXPECT_EQ(check->isChecked(), s.document.switchOn(info.number)) << info.number;
        EXPECT_TRUE(check->accessibleDescription().contains(QString::fromUtf8(info.off))) << info.number;
    }
    auto* switch16 = s.find<QCheckBox>(QStringLiteral("switch_16"));
    ASSERT_FALSE(switch16->isChecked());
    // A click changes the document at once, and the note label must then read as
    // tasksMenuNote(true, true) gives it.
    switch16->click();
    EXPECT_TRUE(s.document.switchOn(16));
    bool noted = false;
    for (QLabel* label : s.window.findChildren<QLabel*>()) noted |= label->text() == tasksMenuNote(true, true);
    EXPECT_TRUE(noted) << "the note on 13 and 16 follows the switches";

    // "Задачи": the counts and the table, within their limits.
    auto* kept = s.find<QSpinBox>(QStringLiteral("kept"));
    auto* listed = s.find<QSpinBox>(QStringLiteral("listed"));
    EXPECT_EQ(kept->maximum(), LessonFacts::delivered().configuredProblems());
    // Setting kept to 8 limits listed to 8 and the spin box clamps listed's value to that maximum.
    kept->setValue(8);
    EXPECT_EQ(s.document.kept(), 8);
    EXPECT_EQ(listed->maximum(), 8);
    EXPECT_EQ(listed->value(), 8);
    auto* problems = s.find<QTableView>(QStringLiteral("problems"));
    QAbstractItemModel* model = problems->model();
    // Rows are zero-based: row 15 is problem 16 and row 25 is problem 26.
    const QModelIndex level16 = model->index(15, ProblemTableModel::Level);
    EXPECT_EQ(model->data(level16).toInt(), 2);
    // The classroom defaults bring every hint at about half of its countdown.
    EXPECT_EQ(model->data(model->index(15, ProblemTableModel::HintMoment)).toString(),
              QStringLiteral("след 4 мин 1 с (50% от отброяването), броячът показва 238"));
    EXPECT_FALSE(model->setData(level16, 4)) << "a value outside the limits is refused";
    EXPECT_TRUE(model->setData(level16, 3));
    EXPECT_EQ(s.document.level(16), 3);
    // At level 3 the countdown is 48000 s, longer than the lesson, so the hint moment falls after
    // its end.
    EXPECT_TRUE(model->data(model->index(15, ProblemTableModel::HintMoment)).toString().endsWith(QStringLiteral("след края на урока")));
    EXPECT_EQ(model->data(model->index(15, ProblemTableModel::Countdown)).toString(), QStringLiteral("13 ч 20 мин (48000 с)"));
    EXPECT_EQ(model->data(model->index(25, ProblemTableModel::Place)).toString(), QStringLiteral("не е в урока"));
    QStyleOptionViewItem option;
    // The editor comes from the view's own delegate, so its limits and name are those a person
    // editing the cell meets; unique_ptr deletes it at the end.
    std::unique_ptr<QWidget> editor(problems->itemDelegate()->createEditor(problems->viewport(), option, level16));
    auto* spin = qobject_cast<QSpinBox*>(editor.get());
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 3);
    EXPECT_EQ(spin->accessibleName(), QStringLiteral("Ниво"));

    // "План": seconds in, the nearest time the rate allows out, and the total.
    auto* points = s.find<QTableView>(QStringLiteral("points"));
    // Seconds typed in a cell are turned into the nearest rate, so the document then reports the
    // time that rate gives.
    EXPECT_TRUE(points->model()->setData(points->model()->index(0, PointTableModel::Seconds), 40));
    EXPECT_EQ(s.document.pointSeconds(1), 38);  // 516 characters: rate 7 gives 38.1 s, rate 8 gives 43.3 s
    EXPECT_EQ(points->model()->data(points->model()->index(0, PointTableModel::Rate)).toInt(), 7);
    EXPECT_TRUE(s.find<QLabel>(QStringLiteral("planTotal"))->text().contains(QStringLiteral("от 45 мин на урока")));

    // "Версия": the caption as the lesson will show it; a comma typed is a period.
    s.find<QDateEdit>(QStringLiteral("date"))->setDate(QDate(2027, 1, 31));
    // Typing "1,05" and Return must be read as 1.05, stored as 105, and shown in the caption with
    // the date set above.
    auto* version = s.find<QAbstractSpinBox>(QStringLiteral("version"));
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("1,05"));
    QTest::keyClick(version, Qt::Key_Return);
    EXPECT_EQ(s.document.version(), 105);
    EXPECT_TRUE(s.find<QLineEdit>(QStringLiteral("caption"))->text().endsWith(QStringLiteral("Версия  1.05 от  20270131")));
    // Any edit marks the window as modified, which the closing question relies on.
    EXPECT_TRUE(s.window.isWindowModified());
}

// "Днешният час": one choice gives the points of the day and the main list;
// the table and the total say which points are today's.
TEST(SetupWindowPages, OneChoiceSpreadsTheLessonOverClassHours) {
    OpenSetup s;
    const LessonFacts& facts = LessonFacts::delivered();
    ASSERT_EQ(facts.hours.size(), 2);
    auto* hour = s.find<QComboBox>(QStringLiteral("hour"));
    auto* points = s.find<QTableView>(QStringLiteral("points"));
    auto* total = s.find<QLabel>(QStringLiteral("planTotal"));
    ASSERT_TRUE(hour && points && total);
    auto title = [&](int k) { return points->model()->data(points->model()->index(k - 1, PointTableModel::Title)).toString(); };
    // The classroom defaults are the first of two hours.
    EXPECT_EQ(hour->count(), 3);
    EXPECT_EQ(hour->currentIndex(), 1);
    EXPECT_EQ(hour->itemText(1), QStringLiteral("час 1 от 2: точки 1-14, задачи 1-11"));
    EXPECT_FALSE(title(14).endsWith(QStringLiteral("(друг час)")));
    EXPECT_TRUE(title(15).endsWith(QStringLiteral("(друг час)")));
    EXPECT_TRUE(total->text().contains(QStringLiteral("Днешните точки")));

    // activated is the signal of a person's choice; setCurrentIndex would not emit it, so it is
    // emitted directly.
    Q_EMIT hour->activated(2);
    EXPECT_EQ(s.document.listed(), facts.hours[1].listed);
    EXPECT_FALSE(s.document.pointToday(1));
    EXPECT_TRUE(s.document.pointToday(23));
    EXPECT_TRUE(title(1).endsWith(QStringLiteral("(друг час)")));
    // The second hour's plan time is kept to show that the whole plan, chosen next, takes longer.
    const int secondHour = s.document.planSeconds();

    Q_EMIT hour->activated(0);
    EXPECT_EQ(hour->currentIndex(), 0);
    EXPECT_TRUE(s.document.pointToday(1) && s.document.pointToday(15));
    EXPECT_GT(s.document.planSeconds(), secondHour);
    EXPECT_TRUE(total->text().startsWith(QStringLiteral("Целият план")));

    // A spread of the file's own is shown as it is, not replaced.
    Q_EMIT hour->activated(1);
    // Changing listed in the document gives a spread matching no hour, so the window adds a fourth
    // choice, selects it and keeps the file's own values.
    s.document.setListed(5);
    EXPECT_EQ(hour->count(), 4);
    EXPECT_EQ(hour->currentIndex(), 3);
    EXPECT_EQ(hour->currentText(), QStringLiteral("друго разпределение: точки 1-14, задачи 1-5"));
}

TEST(SetupWindowPages, EveryControlIsNamedAsSeenAndReachedWithTab) {
    OpenSetup s;
    s.show();
    for (int page = 0; page < s.window.pages()->count(); ++page) {
        s.window.pages()->setCurrentIndex(page);
        // Lets the new page become visible, so takesTab sees only this page's controls.
        QApplication::processEvents();
        std::set<QWidget*> controls;
        for (QWidget* w : s.window.findChildren<QWidget*>())
            if (takesTab(w)) controls.insert(w);
        for (QWidget* w : controls) {
            const QString name = accessibleName(w);
            EXPECT_FALSE(name.isEmpty()) << page << " " << w->metaObject()->className() << " " << w->objectName().toStdString();
            EXPECT_NE(name, w->objectName()) << page;
        }
        // Tab from the page tabs around the window comes back having met every control.
        s.window.pages()->tabBar()->setFocus();
        std::set<QWidget*> met;
        // At most 200 presses, so a control Tab can never reach ends the loop instead of hanging.
        for (int i = 0; i < 200 && met.size() < controls.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            while (f && !controls.count(f)) f = f->parentWidget();
            if (f) met.insert(f);
        }
        EXPECT_EQ(met.size(), controls.size()) << "page " << page;
    }
    // The tabs say what they are; F10, and Alt alone, go to the menu.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(s.window.pages()->tabBar());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), QStringLiteral("Задачи"));
    // Without the keys main installs, F10 and Alt alone would not open the menu.
    installMenuKeys();  // as main does
    QMenuBar* menuBar = s.window.menuBar();
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Alt}) {
        QApplication::setActiveWindow(&s.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
        s.window.pages()->tabBar()->setFocus();
        ASSERT_EQ(menuBar->activeAction(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_NE(menuBar->activeAction(), nullptr) << key;
        EXPECT_EQ(menuBar->activeAction()->text(), QStringLiteral("&Файл"));
        // Escape closes the menu, so the next key starts again with no active action.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    }
}

TEST(SetupWindowSaving, LeavingWithUnsavedChangesAsksFirst) {
    OpenSetup s;
    s.show();
    // The folder has no file yet, so the window counts as changed before any edit.
    ASSERT_TRUE(s.window.isWindowModified()) << "the empty folder has no file yet";
    QString asked;
    // Escape cancels: close must fail, the window stay open and nothing be written.
    answerNextBox(Qt::Key_Escape, &asked);
    EXPECT_FALSE(s.window.close());
    EXPECT_TRUE(asked.contains(QStringLiteral("не са записани. Да се запишат ли?"))) << asked.toStdString();
    EXPECT_TRUE(s.window.isVisible());
    EXPECT_FALSE(QFile::exists(s.file()));

    answerNextBox(Qt::Key_Return, &asked);  // the default: save
    EXPECT_TRUE(s.window.close());
    EXPECT_TRUE(QFile::exists(s.file()));
    EXPECT_FALSE(s.document.isModified());

    // Saved and unchanged: leaving asks nothing.
    s.show();
    EXPECT_TRUE(s.window.close());
}

TEST(SetupWindowSaving, AFolderFileItCannotUseIsReportedAndTheDefaultsShown) {
    OpenSetup s(false);
    QFile bad(s.file());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 599 zero bytes: one short of the size a configuration file must have.
    bad.write(QByteArray(599, '\0'));
    bad.close();
    s.show();
    QString told;
    // The answer is set up before openFolder, which reports the file in a modal box.
    answerNextBox(Qt::Key_Return, &told);
    s.window.openFolder(s.dir.path());
    EXPECT_TRUE(told.contains(QStringLiteral("файлът има 599 байта, а конфигурационният файл на урока има точно 600")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Отворени са настройките по подразбиране")));
    // The defaults are shown while the bad file is left untouched until a save.
    EXPECT_EQ(s.document.file().serialize(), OpenSetup::defaults().serialize());
    EXPECT_EQ(QFileInfo(s.file()).size(), 599);

    // "Запис" replaces it with what is shown.
    EXPECT_TRUE(s.window.save());
    EXPECT_EQ(QFileInfo(s.file()).size(), ConfigFileSize);
}

// "Клас": the class folder is kept in KLAS.TXT beside the configuration
// file, which keeps its 600 bytes; an empty field removes the file.
TEST(SetupWindowSaving, ClassFolderGoesBesideTheConfigurationFile) {
    OpenSetup s;
    auto* folder = s.find<QLineEdit>(QStringLiteral("classFolder"));
    EXPECT_TRUE(folder->text().isEmpty());
    const QString klas = s.dir.filePath(QStringLiteral("KLAS.TXT"));
    // Typed as a teacher types it, Cyrillic and all.
    for (const QChar c : QStringLiteral("\\\\УЧИТЕЛ\\Сетор"))
        QTest::sendKeyEvent(QTest::Click, folder, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(s.document.classFolder(), QStringLiteral("\\\\УЧИТЕЛ\\Сетор"));
    ASSERT_TRUE(s.window.save());
    // The class folder does not change the configuration file's 600 bytes; it goes to KLAS.TXT as
    // UTF-8 ending with a newline.
    EXPECT_EQ(QFileInfo(s.file()).size(), 600);
    QFile written(klas);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QStringLiteral("\\\\УЧИТЕЛ\\Сетор\n").toUtf8());
    written.close();

    // A second fixture opens the first one's folder, so the field must be filled from KLAS.TXT on
    // disk.
    OpenSetup again(false);
    again.window.openFolder(s.dir.path());
    EXPECT_EQ(again.find<QLineEdit>(QStringLiteral("classFolder"))->text(), QStringLiteral("\\\\УЧИТЕЛ\\Сетор"));
    again.find<QLineEdit>(QStringLiteral("classFolder"))->selectAll();
    QTest::keyClick(again.find<QLineEdit>(QStringLiteral("classFolder")), Qt::Key_Delete);
    EXPECT_TRUE(again.document.isModified());
    // Saving with the field empty removes KLAS.TXT.
    ASSERT_TRUE(again.document.saveAs(s.file(), nullptr));
    EXPECT_FALSE(QFile::exists(klas));
}
