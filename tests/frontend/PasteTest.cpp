// Nothing comes into the lesson's text boxes from outside, and nothing a
// paste reads is pulled away from under it: every way a paste arrives, in
// every text box of every window, with the clipboard empty, holding text,
// or holding data without any format (which Qt 6.4's own paste crashes on).
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "auxiliary/Kelo_Zad.h"
#include "frontend/RealLesson.h"
#include "lesson/Kelo.h"
#include "platform/SystemServices.h"
#include "presentation/Cwiat.h"
#include "problems/Kelo_n.h"

namespace setor::test {
namespace {

const QString kOutside = QStringLiteral("преписан текст");

QMimeData* withText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// What the clipboard may hold when a pupil pastes.
struct Held {
    const char* name;
    std::function<QMimeData*()> make;
};
const Held kHeld[] = {
    {"text from another program", [] { return withText(kOutside); }},
    {"data without any format", [] { return new QMimeData; }},
};

QWidget* editorOf(QWidget* w) {
    auto* plain = qobject_cast<QPlainTextEdit*>(w);
    return plain ? plain->viewport() : w;
}

// Opens the standard context menu as the menu key does and returns its
// paste item.
QAction* contextPasteItem(QWidget* w) {
    QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(4, 4), w->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(w, &e);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return nullptr;
    // A text box names it; a one-line box's has only its words.
    const QString words = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().section(u'\t', 0, 0) == words) return a;
    return nullptr;
}

void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
}

// Every way a paste comes into a box; the box's text must not change.
void tryEveryWayIn(QWidget* box, const std::function<QString()>& text) {
    box->setFocus();
    const QString before = text();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Paste, Qt::NoModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        // As the system sends them; QTest has no text for the paste key.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, key, modifiers);
            QApplication::sendEvent(box, &e);
        }
        EXPECT_EQ(text(), before) << "key " << QKeySequence(key | modifiers).toString().toStdString();
    }
    QTest::mouseClick(editorOf(box), Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(text(), before) << "middle click";

    // The context menu offers no paste.
    QAction* paste = contextPasteItem(box);
    ASSERT_NE(paste, nullptr) << "no paste item in the context menu";
    EXPECT_FALSE(paste->isEnabled());
    closePopups();

    // The paste that assistive technology calls by name.
    QMetaObject::invokeMethod(box, "paste");
    EXPECT_EQ(text(), before) << "paste called by name";

    // A drop from another program is refused, and one forced in inserts nothing.
    QMimeData dragged;
    dragged.setText(kOutside);
    QWidget* target = editorOf(box);
    const QPoint at(4, 4);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "a drag is welcome";
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(text(), before) << "drop";
}

}  // namespace

// Tries every way in on every editable text box of the shown windows, with
// each kind of content on the clipboard; returns how many boxes it tried.
int tryShownBoxes(RealLesson& l) {
    int boxes = 0;
    for (Form* form : l.app.forms()) {
        for (Control* c : form->controls()) {
            if (c->kind() != ControlKind::TextBox) continue;
            QWidget* w = l.ui.widget(*c);
            if (!w || !w->isVisible()) continue;
            auto* plain = qobject_cast<QPlainTextEdit*>(w);
            auto* line = qobject_cast<QLineEdit*>(w);
            EXPECT_TRUE(plain || line) << c->name().toStdString();
            if (!(plain || line) || (plain ? plain->isReadOnly() : line->isReadOnly())) continue;
            ++boxes;
            const auto text = [plain, line] { return plain ? plain->toPlainText() : line->text(); };
            for (const Held& held : kHeld) {
                SCOPED_TRACE(c->name().toStdString() + ", " + held.name);
                QGuiApplication::clipboard()->setMimeData(held.make());
                tryEveryWayIn(w, text);
            }
        }
    }
    closePopups();
    return boxes;
}

TEST(Paste, NoWayInToAnyTextBoxOfAnyWindow) {
    RealLesson l(true, classroomConfig([](QString& s) {
        s.replace(QStringLiteral("switch 16 0"), QStringLiteral("switch 16 1"));
    }));
    Kelo& k = l.app.kelo();
    l.ui.window(k)->show();
    QApplication::processEvents();
    // The lesson window's topic.
    EXPECT_EQ(tryShownBoxes(l), 1);

    // The answer, its big view ("Фокус" on the answer) and the colour dialog's sample.
    l.ui.action(*k.mnu_Wyprosi)->trigger();
    Kelo_n& n = l.app.kelo_n();
    ASSERT_TRUE(n.visible());
    n.Text_Un(0).setText(QStringLiteral("int x;"));
    n.Text_Un(0).gotFocus();
    l.ui.action(*n.mnu_Pylen_Ekran)->trigger();
    k.mnu_Cwqt->click();
    QApplication::processEvents();
    EXPECT_EQ(tryShownBoxes(l), 3);
}

TEST(Paste, TheClipboardIsEmptiedOnlyOnceTheCallerHasReturned) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(withText(kOutside));
    QPointer<const QMimeData> read = clipboard->mimeData();
    ASSERT_TRUE(read);
    SystemClipboard lesson;
    lesson.clear();
    // Whoever read the clipboard before may go on reading it.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(), kOutside);
    QApplication::processEvents();
    EXPECT_FALSE(read);
    const QMimeData* empty = clipboard->mimeData();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->text().isEmpty());
    // An empty text, never data without any format.
    EXPECT_FALSE(empty->formats().isEmpty());
    // Kept while the lesson still owns it (the system tells only where
    // there are other owners, as on X11): nothing new is put on.
    if (clipboard->ownsClipboard()) {
        lesson.clear();
        QApplication::processEvents();
        EXPECT_EQ(clipboard->mimeData(), empty);
    }
}

}  // namespace setor::test
