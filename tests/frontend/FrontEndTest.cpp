// The Qt front end with real widgets: rendering of the model, and real user
// actions coming back as the model's events.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "frontend/TestForm.h"
#include "qt/Colours.h"
#include "qt/QtFrontEnd.h"
#include "qt/Widgets.h"

// Colours in failures read as #aarrggbb, not as bytes.
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }

namespace setor::test {
namespace {

// The tooltip a widget shows when the mouse rests on it.
QString toolTipShown(QWidget* w) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Types text, Cyrillic included, as key presses a keyboard would send.
void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

class FrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        app.setObserver(&fe);
        form = &app.form();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    QWidget* window() { return fe.window(*form); }
    QWidget* client() { return fe.clientArea(*form); }
    template <class W>
    W* widget(const Control& c) {
        return qobject_cast<W*>(fe.widget(c));
    }
    void activate() {
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }
    // A real click through the window system: Qt finds the widget under it.
    void clickWindowAt(Qt::MouseButton button, QPoint inClient) {
        QTest::mouseClick(window()->windowHandle(), button, {}, client()->mapTo(window(), inClient));
    }
    bool is96Dpi() const { return fe.scale().dpi() == 96.0; }

    TestApp app;
    QtFrontEnd fe{app};
    TestForm* form = nullptr;
};

TEST(TwipScaleTest, ConvertsByLogicalDpi) {
    struct Case {
        double dpi, twips;
        int px;
    };
    for (const Case& c : {Case{96, 1500, 100}, Case{96, 15, 1}, Case{96, 7, 0}, Case{96, 8, 1}, Case{120, 1440, 120},
                          Case{144, 1500, 150}}) {
        EXPECT_EQ(TwipScale(c.dpi).px(c.twips), c.px) << c.dpi << " dpi, " << c.twips << " twips";
    }
    EXPECT_DOUBLE_EQ(TwipScale(96).twips(100), 1500);
    EXPECT_DOUBLE_EQ(TwipScale(120).twips(120), 1440);
    // Adjacent controls stay adjacent after rounding.
    const TwipScale s(96);
    EXPECT_EQ(s.rect(100, 0, 200, 10).right() + 1, s.rect(300, 0, 200, 10).left());
}

TEST_F(FrontEnd, PlacesControlsByTwipsAndNamesThem) {
    const TwipScale& s = fe.scale();
    EXPECT_EQ(s.dpi(), window()->screen()->logicalDotsPerInch());
    for (Control* c : form->controls()) {
        QWidget* w = fe.widget(*c);
        if (c->kind() == ControlKind::Menu || c->kind() == ControlKind::Timer) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr) << c->name().toStdString();
        EXPECT_EQ(w->objectName(), c->name());
        EXPECT_EQ(w->parentWidget(), client());
        EXPECT_EQ(w->geometry(), s.rect(c->left(), c->top(), c->width(), c->height())) << c->name().toStdString();
        EXPECT_EQ(window()->findChild<QWidget*>(c->name()), w);
    }
    if (is96Dpi()) {
        EXPECT_EQ(fe.widget(form->list)->geometry(), QRect(10, 150, 200, 100));
        EXPECT_EQ(fe.widget(form->picture)->geometry(), QRect(220, 40, 100, 100));
        EXPECT_EQ(client()->size(), QSize(500, 350));
    }
    EXPECT_EQ(window()->objectName(), QStringLiteral("Frm_Test"));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Проба"));
    EXPECT_EQ(client()->size(), QSize(s.px(7500), s.px(5250)));
    // Showing at the model's own size is no resize by the user.
    EXPECT_EQ(form->resizes, 0);
    EXPECT_EQ(form->clientWidth(), 7500);
}

TEST_F(FrontEnd, CarriesTooltipsAndAccessibleNames) {
    QWidget* line = fe.widget(form->line);
    EXPECT_EQ(toolTipShown(line), QStringLiteral(" Отговор"));
    // Shown on its own: a widget's tooltip would come back to assistive
    // technology as the description left out below.
    EXPECT_EQ(line->toolTip(), QString());
    // A person knows a box by its label, else by its tooltip; never by its
    // internal name. A description that would say the name again is left out.
    EXPECT_EQ(line->accessibleName(), QStringLiteral("Отговор"));
    EXPECT_EQ(line->accessibleDescription(), QString());
    EXPECT_EQ(fe.widget(form->label)->accessibleName(), QStringLiteral("План"));
    QWidget* list = fe.widget(form->list);
    EXPECT_EQ(list->accessibleName(), QString());
    form->list.setToolTip(QStringLiteral("Избери точка"));
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Избери точка"));
    EXPECT_EQ(list->accessibleDescription(), QString());
    form->list.setNameLabel(&form->label);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("План"));
    EXPECT_EQ(list->accessibleDescription(), QStringLiteral("Избери точка"));
    form->label.setCaption(QStringLiteral("Тема"));
    EXPECT_EQ(fe.widget(form->label)->accessibleName(), QStringLiteral("Тема"));
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Тема"));
    // The name the form gives wins over every caption; its description over the tooltip.
    form->list.setSpokenName(QStringLiteral("Точки"));
    form->list.setSpokenDescription(QStringLiteral("Enter избира точката."));
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Точки"));
    EXPECT_EQ(list->accessibleDescription(), QStringLiteral("Enter избира точката."));
    form->label.setSpokenName(QStringLiteral("Оставащо време: 1 мин. 5 с"));
    EXPECT_EQ(fe.widget(form->label)->accessibleName(), QStringLiteral("Оставащо време: 1 мин. 5 с"));
    EXPECT_EQ(fe.widget(form->label)->accessibleDescription(), QString());
    // A picture known by its place says what it shows, and a shape is only decoration.
    QWidget* picture = fe.widget(form->picture);
    EXPECT_EQ(picture->accessibleName(), QString());
    form->picture.setSpokenName(QStringLiteral("Илюстрация"));
    EXPECT_EQ(picture->accessibleName(), QStringLiteral("Илюстрация"));
    auto shown = std::make_shared<Picture>();
    shown->image = QImage(4, 4, QImage::Format_RGB32);
    shown->text = QStringLiteral("Таблица от 3 реда");
    form->picture.setPicture(shown);
    EXPECT_EQ(picture->accessibleName(), QStringLiteral("Илюстрация: Таблица от 3 реда"));
    form->picture.setPicture(std::make_shared<Picture>());
    EXPECT_EQ(picture->accessibleName(), QStringLiteral("Илюстрация"));
    form->shape.setToolTip(QStringLiteral("Лента"));
    EXPECT_EQ(fe.widget(form->shape)->accessibleName(), QString());
}

TEST_F(FrontEnd, BuildsTheMenuBarFromTheMenus) {
    auto* bar = window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(client()->geometry().top(), bar->height());
    QAction* file = fe.action(form->mnuFile);
    ASSERT_NE(file, nullptr);
    // The caption is shown as written: its "&" is no mnemonic mark.
    EXPECT_EQ(file->text(), QStringLiteral("&&Файл"));
    ASSERT_NE(file->menu(), nullptr);
    const QList<QAction*> items = file->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], fe.action(form->mnuOpen));
    EXPECT_EQ(items[0]->objectName(), QStringLiteral("mnu_Open"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Изход"));
    EXPECT_FALSE(fe.action(form->mnuPopup)->isVisible());

    form->mnuQuit.setCaption(QStringLiteral("Край"));
    form->mnuQuit.setEnabled(false);
    form->mnuOpen.setVisible(false);
    EXPECT_EQ(items[1]->text(), QStringLiteral("Край"));
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[0]->isVisible());

    // No visible menu: no menu bar, and the client takes the whole window,
    // which is a resize of the form.
    form->mnuFile.setVisible(false);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(client()->geometry(), window()->rect());
    EXPECT_EQ(form->resizes, 1);
    EXPECT_DOUBLE_EQ(form->clientHeight(), fe.scale().twips(window()->height()));
}

TEST_F(FrontEnd, ListRowChosenByMouseOrKeyboardRunsTheChoiceOnce) {
    auto* list = widget<QListWidget>(form->list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form->listClicks, 1);
    EXPECT_EQ(form->list.listIndex(), 2);
    // The arrow moves the cursor; Enter chooses the row under it.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form->listClicks, 1);
    EXPECT_EQ(list->currentRow(), 3);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(form->listClicks, 2);
    EXPECT_EQ(form->list.listIndex(), 3);
    // The row already chosen is no new choice, by Space or by the mouse.
    QTest::keyClick(list, Qt::Key_Space);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(form->listClicks, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentRow(), 3);
}

// The keys a pupil browses with move a cursor and choose nothing, until
// Enter or Space; where choosing is harmless, the cursor chooses.
TEST_F(FrontEnd, KeysBrowseAListAndEnterOrSpaceChooses) {
    auto* list = widget<QListWidget>(form->list);
    activate();
    list->setFocus(Qt::TabFocusReason);
    const struct {
        const char* keys;
        std::function<void()> press;
        int cursor;
    } moves[] = {
        {"Down", [&] { QTest::keyClick(list, Qt::Key_Down); }, 0},  // the first row, not the second
        {"End", [&] { QTest::keyClick(list, Qt::Key_End); }, 3},
        {"Home", [&] { QTest::keyClick(list, Qt::Key_Home); }, 0},
        {"Page Down", [&] { QTest::keyClick(list, Qt::Key_PageDown); }, 3},
        {"a letter", [&] { typeText(list, QStringLiteral("Т")); }, 2},
        {"Ctrl+Space", [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); }, 2},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.keys);
        m.press();
        EXPECT_EQ(list->currentRow(), m.cursor);
        EXPECT_EQ(form->listClicks, 0);
        EXPECT_EQ(form->list.listIndex(), -1);
        EXPECT_TRUE(list->selectedItems().isEmpty());
    }
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(form->listClicks, 1);
    EXPECT_EQ(form->list.listIndex(), 2);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->list.listIndex(), 1);
    EXPECT_EQ(form->listClicks, 2);

    form->list.setCursorChooses(true);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form->list.listIndex(), 2);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(form->list.listIndex(), 3);
    EXPECT_EQ(form->listClicks, 4);
}

// After a choice with the keyboard the keyboard goes where the content is;
// not after a choice the handler declined and put back, nor after a click.
TEST_F(FrontEnd, AKeyboardChoiceTakesTheKeyboardToTheContent) {
    auto* list = widget<QListWidget>(form->list);
    form->list.setKeyboardAfterChoice(&form->memo);
    bool decline = false;
    form->list.onClick = [&] {
        ++form->listClicks;
        if (decline) form->list.putBack(0);
        // A choice that locks the list, as the plan locks while a point runs.
        form->list.setEnabled(false);
    };
    activate();
    const struct {
        const char* how;
        bool byKeyboard, declined;
        QWidget* keyboardAfter;
    } cases[] = {
        {"Enter", true, false, fe.widget(form->memo)},
        {"Enter on a choice put back", true, true, fe.widget(form->optA)},
        {"a click", false, false, fe.widget(form->optA)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        form->list.setEnabled(true);
        form->list.putBack(0);
        QCoreApplication::processEvents();
        list->setFocus(Qt::TabFocusReason);
        decline = c.declined;
        if (c.byKeyboard) {
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(form->list.listIndex(), c.declined ? 0 : 1);
        EXPECT_EQ(QApplication::focusWidget(), c.keyboardAfter);
    }
}

// A window the pupil opens on the side closes with Escape, as by its close
// box; a window that is not one keeps Escape for its controls.
TEST_F(FrontEnd, EscapeClosesAWindowThatSaysSo) {
    activate();
    form->keepOpenOnCloseBox = true;
    for (bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closes on Escape" : "keeps Escape");
        form->setClosesOnEscape(closes);
        for (QWidget* at : {fe.widget(form->list), fe.widget(form->memo), fe.widget(form->slider)}) {
            at->setFocus(Qt::TabFocusReason);
            QTest::keyClick(at, Qt::Key_Escape);
        }
        EXPECT_EQ(form->closeBoxes, closes ? 3 : 0);
        form->closeBoxes = 0;
    }
}

TEST_F(FrontEnd, FocusArrivingChoosesNoRow) {
    auto* list = widget<QListWidget>(form->list);
    activate();
    // Tab from box to box reaches the list; Qt would make its first row current.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (list->hasFocus()) break;
    }
    ASSERT_TRUE(list->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->listClicks, 0);
    EXPECT_EQ(form->list.listIndex(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(list->currentIndex().isValid());
    // Another window comes and goes: still nothing chosen.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->listClicks, 0);
    // The secondary button chooses nothing; a deselecting Ctrl+click leaves the model's row shown.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form->listClicks, 1);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(form->list.listIndex(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(2)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->list.listIndex(), 2);
    EXPECT_TRUE(list->item(2)->isSelected());
    EXPECT_EQ(form->listClicks, 1);
}

TEST_F(FrontEnd, TabFollowsTheLayoutAndSkipsHiddenAndDisabledControls) {
    activate();
    const auto order = [this] {
        QStringList names;
        QWidget* start = QApplication::focusWidget();
        QWidget* w = start;
        do {
            names << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
        } while (w && w != start && names.size() < 20);
        return names;
    };
    // Rows top to bottom, each left to right; the picture takes Tab because a click does something.
    EXPECT_EQ(order(), (QStringList{"Text_Un_0", "Text_Un_1", "Picture_Ur_0", "List_Ur_0", "Option_0", "Option_1", "Slider1"}));
    form->memo.setVisible(false);
    form->list.setEnabled(false);
    EXPECT_EQ(order(), (QStringList{"Text_Un_0", "Picture_Ur_0", "Option_0", "Option_1", "Slider1"}));
    // Shift+Tab goes back the same way.
    fe.widget(form->optA)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fe.widget(form->optA), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fe.widget(form->picture));
    // Enter or Space on a focused picture is its click.
    QTest::keyClick(fe.widget(form->picture), Qt::Key_Return);
    QTest::keyClick(fe.widget(form->picture), Qt::Key_Space);
    EXPECT_EQ(form->pictureClicks, 2);
}

TEST_F(FrontEnd, TheControlWithTheKeyboardWearsAFrameOnAnyColours) {
    activate();
    QWidget* memo = fe.widget(form->memo);
    auto* list = widget<QListWidget>(form->list);
    QWidget* picture = fe.widget(form->picture);
    // The frame lies along the edges of where the rows or the picture show.
    const auto area = [&](QWidget* control) { return control == list ? list->viewport()->geometry() : picture->rect(); };
    const auto expectFramed = [&](QWidget* control) {
        const QImage shown = control->grab().toImage();
        const QRect r = area(control);
        const int y = r.center().y();
        EXPECT_EQ(shown.pixelColor(r.left() + 1, y), QColor(Qt::black));
        EXPECT_EQ(shown.pixelColor(r.left() + 2, y), QColor(Qt::white));
        EXPECT_EQ(shown.pixelColor(r.right() - 1, y), QColor(Qt::black));
        EXPECT_EQ(shown.pixelColor(r.center().x(), r.top() + 1), QColor(Qt::black));
        EXPECT_EQ(shown.pixelColor(r.center().x(), r.bottom() - 1), QColor(Qt::black));
    };
    // A list with nothing chosen and a picture: neither shows focus by itself.
    for (QWidget* control : {static_cast<QWidget*>(list), picture}) {
        SCOPED_TRACE(control->objectName().toStdString());
        memo->setFocus(Qt::TabFocusReason);
        const QImage before = control->grab().toImage();
        const QPoint edge = area(control).topLeft() + QPoint(1, area(control).height() / 2);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        expectFramed(control);
        EXPECT_NE(before.pixelColor(edge), control->grab().toImage().pixelColor(edge));
        memo->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(control->grab().toImage().pixelColor(edge), before.pixelColor(edge));
    }
    // Rows enough for a scroll bar narrow the rows' area while the list has
    // the keyboard; the frame follows it.
    const int wide = list->viewport()->width();
    list->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) form->list.addItem(QStringLiteral("Ред %1").arg(i));
    QCoreApplication::processEvents();
    ASSERT_LT(list->viewport()->width(), wide);
    expectFramed(list);
    // The row under the keyboard's cursor wears the frame too, where the
    // list has scrolled to show it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_End);
    QCoreApplication::processEvents();
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    const QRect row = list->visualRect(list->currentIndex()).translated(list->viewport()->pos());
    const QImage shown = list->grab().toImage();
    EXPECT_EQ(shown.pixelColor(row.center().x(), row.top() + 1), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(row.center().x(), row.top() + 2), QColor(Qt::white));
    EXPECT_EQ(form->listClicks, 0);
}

// A label a pupil reaches with Tab, as the countdown, changes every second
// of an idle lesson: it is drawn as any label, with no text document behind
// it to lay out again (and paint twice) for each new text.
TEST_F(FrontEnd, ALabelThatTakesTabIsDrawnAsAnyLabelWithNoTextDocument) {
    activate();
    form->label.setTabStop(true);
    auto* label = widget<QLabel>(form->label);
    const auto documents = [&] {
        int n = 0;
        for (QObject* child : label->findChildren<QObject*>())
            if (QByteArray(child->metaObject()->className()).contains("TextControl")) ++n;
        return n;
    };
    label->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(label->hasFocus());
    for (const QString& text : {QStringLiteral("125"), QStringLiteral("Оставащо време до края на задачата")}) {
        form->label.setCaption(text);
        QCoreApplication::processEvents();
        EXPECT_EQ(documents(), 0) << text.toStdString();
    }
    fe.widget(form->memo)->setFocus(Qt::TabFocusReason);
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setAutoFillBackground(true);
    plain.setPalette(label->palette());
    plain.setFont(label->font());
    plain.setText(label->text());
    plain.resize(label->size());
    EXPECT_EQ(label->grab().toImage(), plain.grab().toImage());
    EXPECT_EQ(documents(), 0);
}

TEST_F(FrontEnd, ALockedControlGivesTheKeyboardToItsNeighbourAndGetsItBack) {
    activate();
    QWidget* list = fe.widget(form->list);
    list->setFocus(Qt::TabFocusReason);
    form->list.setEnabled(false);
    // The next control in reading order, not the first of the window.
    EXPECT_EQ(QApplication::focusWidget(), fe.widget(form->optA));
    form->list.setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(form->listClicks, 0);
    // Once the pupil has gone elsewhere, the keyboard stays where the pupil put it.
    form->list.setEnabled(false);
    fe.widget(form->memo)->setFocus(Qt::TabFocusReason);
    form->list.setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), fe.widget(form->memo));
}

// A window that finds itself without the keyboard gives it back to the
// control that had it last, else to the first in reading order.
TEST_F(FrontEnd, TheKeyboardIsNeverLostInTheActiveWindow) {
    activate();
    QWidget* memo = fe.widget(form->memo);
    memo->setFocus(Qt::TabFocusReason);
    memo->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), memo);
    // The control it had is gone: the first in reading order.
    QWidget* slider = fe.widget(form->slider);
    slider->setFocus(Qt::TabFocusReason);
    slider->clearFocus();
    form->slider.setVisible(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), fe.widget(form->line));
}

// What the lesson does over time reaches a screen reader as a notification
// of the window, shown anew for each; texts of one moment are said together.
TEST_F(FrontEnd, AnnouncementsReachAScreenReaderAsANotification) {
    int shown = 0;
    form->announce(QStringLiteral("Точка 1 е премината."));
    form->announce(QStringLiteral("Целият план е преминат."));
    QCoreApplication::processEvents();
    QWidget* notice = window()->findChild<QWidget*>(QStringLiteral("notice"));
    ASSERT_NE(notice, nullptr);
    new EventHook(notice, [&](QEvent* e) { shown += e->type() == QEvent::Show; });
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Точка 1 е премината. Целият план е преминат."));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    form->announce(QStringLiteral("Остава една минута."));
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Остава една минута."));
    EXPECT_EQ(shown, 1);
    // A hidden window says nothing, and shown again it does not repeat itself.
    form->hide();
    form->announce(QStringLiteral("Остават 10 секунди."));
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Остава една минута."));
    form->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(shown, 1);
}

TEST_F(FrontEnd, ListHandlerMayRefillItsOwnList) {
    auto* list = widget<QListWidget>(form->list);
    form->list.onClick = [this] {
        ++form->listClicks;
        form->list.clear();
        form->list.addItem(QStringLiteral("Нов ред"));
        form->list.addItem(QStringLiteral("Втори нов"));
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->listClicks, 1);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Нов ред"));
    EXPECT_EQ(form->list.listIndex(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST_F(FrontEnd, ListShowsTheModelsRowsAndSelection) {
    auto* list = widget<QListWidget>(form->list);
    form->list.setListIndex(1);  // from code: the model runs the choice itself
    EXPECT_EQ(form->listClicks, 1);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(list->item(1)->isSelected());

    form->list.setList(1, QStringLiteral("Две и половина"));
    form->list.addItem(QStringLiteral("Пет"));
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Две и половина"));
    EXPECT_EQ(list->item(4)->text(), QStringLiteral("Пет"));
    EXPECT_EQ(list->currentRow(), 1);

    form->list.removeItem(0);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 0);
    form->list.clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // Syncing the widget is never a user's choice.
    EXPECT_EQ(form->listClicks, 1);
}

TEST_F(FrontEnd, TypingReachesTheModelWithCrLfLineBreaks) {
    auto* line = widget<QLineEdit>(form->line);
    auto* memo = widget<QPlainTextEdit>(form->memo);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(memo, nullptr);
    typeText(line, QStringLiteral("абв"));
    EXPECT_EQ(form->line.text(), QStringLiteral("абв"));
    typeText(memo, QStringLiteral("ab"));
    QTest::keyClick(memo, Qt::Key_Return);
    typeText(memo, QStringLiteral("cd"));
    EXPECT_EQ(form->memo.text(), QStringLiteral("ab\r\ncd"));
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\ncd"));

    // A re-sync that finds the same text leaves the cursor where the user is.
    EXPECT_EQ(line->cursorPosition(), 3);
    form->line.setToolTip(QStringLiteral("друг"));
    EXPECT_EQ(line->cursorPosition(), 3);

    form->line.setLocked(true);
    EXPECT_TRUE(line->isReadOnly());
    typeText(line, QStringLiteral("x"));
    EXPECT_EQ(form->line.text(), QStringLiteral("абв"));
}

TEST_F(FrontEnd, ModelTextShowsWithLineBreaks) {
    auto* memo = widget<QPlainTextEdit>(form->memo);
    form->memo.setText(QStringLiteral("първи\r\nвтори\r\nтрети"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("първи\nвтори\nтрети"));
    EXPECT_EQ(memo->blockCount(), 3);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    form->line.setText(QStringLiteral("готово"));
    EXPECT_EQ(widget<QLineEdit>(form->line)->text(), QStringLiteral("готово"));
    // Shown text is not typed text.
    EXPECT_EQ(form->memo.text(), QStringLiteral("първи\r\nвтори\r\nтрети"));
}

TEST_F(FrontEnd, FocusArrivingRunsGotFocusButNotWhenItsWindowComesBack) {
    // The window opens with the first control focused: that is an arrival.
    activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fe.widget(form->line)->hasFocus());
    EXPECT_EQ(form->gotFocus, 1);
    fe.widget(form->memo)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->gotFocus, 2);
    QTest::mouseClick(fe.widget(form->line), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->gotFocus, 3);

    // Another window takes the focus and gives it back: same control, no event.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(fe.widget(form->line)->hasFocus());
    activate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fe.widget(form->line)->hasFocus());
    EXPECT_EQ(form->gotFocus, 3);
}

TEST_F(FrontEnd, MouseDownReachesTheFormOnlyFromItsOwnSurface) {
    const TwipScale& s = fe.scale();
    const QPoint empty(400, 250);
    clickWindowAt(Qt::RightButton, empty);
    ASSERT_EQ(form->mouseDowns.size(), 1u);
    EXPECT_EQ(std::get<0>(form->mouseDowns[0]), 2);
    EXPECT_DOUBLE_EQ(std::get<1>(form->mouseDowns[0]), s.twips(400));
    EXPECT_DOUBLE_EQ(std::get<2>(form->mouseDowns[0]), s.twips(250));
    clickWindowAt(Qt::LeftButton, empty);
    ASSERT_EQ(form->mouseDowns.size(), 2u);
    EXPECT_EQ(std::get<0>(form->mouseDowns[1]), 1);

    struct Case {
        const char* what;
        Control* control;
        bool reachesForm;
    };
    form->picture.setEnabled(false);
    form->slider.setRange(5, 5);  // a slider with nothing to move ignores presses itself
    for (const Case& c : {Case{"label", &form->label, false}, Case{"list", &form->list, false},
                          Case{"text box", &form->line, false}, Case{"option", &form->optA, false},
                          Case{"slider", &form->slider, false},
                          // Shapes have no events; a disabled control takes none.
                          Case{"shape", &form->shape, true}, Case{"disabled picture", &form->picture, true}}) {
        const std::size_t before = form->mouseDowns.size();
        clickWindowAt(Qt::RightButton, fe.widget(*c.control)->geometry().center());
        EXPECT_EQ(form->mouseDowns.size(), before + (c.reachesForm ? 1 : 0)) << c.what;
        // A text box answers with its edit menu; close it for the next case.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

TEST_F(FrontEnd, ClicksOnLabelsPicturesAndOptionsRunTheirHandlers) {
    QTest::mouseClick(fe.widget(form->label), Qt::LeftButton);
    EXPECT_EQ(form->labelClicks, 1);
    QTest::mouseClick(fe.widget(form->label), Qt::RightButton);
    EXPECT_EQ(form->labelClicks, 1);
    QTest::mouseClick(fe.widget(form->picture), Qt::LeftButton);
    EXPECT_EQ(form->pictureClicks, 1);

    auto* a = widget<QRadioButton>(form->optA);
    auto* b = widget<QRadioButton>(form->optB);
    // Anywhere on the button, not only on its circle.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(a->width() - 3, a->height() / 2));
    EXPECT_EQ(form->optionClicks, 1);
    EXPECT_TRUE(form->optA.value());
    EXPECT_TRUE(a->isChecked());
    // Clicking the chosen one again keeps it chosen, as the model says.
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(form->optB.value());
    EXPECT_FALSE(form->optA.value());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
}

TEST_F(FrontEnd, UserSliderMovesAreEventsProgrammaticOnesAreNot) {
    auto* slider = widget<QSlider>(form->slider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 255);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(form->scrolls, (std::vector<int>{1, 6}));
    EXPECT_EQ(form->slider.value(), 6);

    form->slider.setValue(200);
    EXPECT_EQ(slider->value(), 200);
    form->slider.setRange(10, 20);
    EXPECT_EQ(slider->maximum(), 20);
    EXPECT_EQ(slider->value(), 20);
    EXPECT_EQ(form->scrolls.size(), 2u);

    // Dragging: every position on the way is a move.
    form->slider.setRange(0, 255);
    form->slider.setValue(0);
    slider->setSliderDown(true);
    slider->setSliderPosition(40);
    slider->setSliderPosition(80);
    slider->setSliderDown(false);
    EXPECT_EQ(form->scrolls, (std::vector<int>{1, 6, 40, 80}));
}

TEST_F(FrontEnd, MenuChoiceRunsItsHandler) {
    fe.action(form->mnuOpen)->trigger();
    EXPECT_EQ(form->opened, 1);
    form->mnuOpen.setEnabled(false);
    EXPECT_FALSE(fe.action(form->mnuOpen)->isEnabled());
}

TEST_F(FrontEnd, PopupMenuShowsItemsAndRunsTheChosenOne) {
    QString title;
    QTimer::singleShot(50, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu) return;
        title = menu->objectName();
        QAction* item = menu->findChild<QAction*>(QStringLiteral("pop_A"));
        if (item) item->trigger();
        menu->close();
    });
    form->popupMenu(form->mnuPopup);
    EXPECT_EQ(title, QStringLiteral("mnu_Popup"));
    EXPECT_EQ(form->popupChoices, 1);
}

TEST_F(FrontEnd, UserResizeTellsTheFormItsClientSizeInTwips) {
    const TwipScale& s = fe.scale();
    const int bar = client()->geometry().top();
    window()->resize(600, 400);
    EXPECT_EQ(form->resizes, 1);
    EXPECT_EQ(client()->size(), QSize(600, 400 - bar));
    EXPECT_DOUBLE_EQ(form->clientWidth(), s.twips(600));
    EXPECT_DOUBLE_EQ(form->clientHeight(), s.twips(400 - bar));
    EXPECT_GE(form->height(), form->clientHeight());

    // The model's own size, even one between two pixels: the window
    // follows, and that is no resize event, nor is the size rounded back.
    form->setClientSize(6007, 3001);
    EXPECT_EQ(client()->size(), QSize(s.px(6007), s.px(3001)));
    EXPECT_EQ(form->resizes, 1);
    EXPECT_DOUBLE_EQ(form->clientWidth(), 6007);
    EXPECT_DOUBLE_EQ(form->clientHeight(), 3001);
}

TEST_F(FrontEnd, CloseBoxAsksTheForm) {
    QPointer<QWidget> w = window();
    form->keepOpenOnCloseBox = true;
    w->close();
    EXPECT_EQ(form->closeBoxes, 1);
    EXPECT_TRUE(w->isVisible());
    form->keepOpenOnCloseBox = false;
    w->close();
    EXPECT_EQ(form->closeBoxes, 2);
    EXPECT_FALSE(form->visible());
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FrontEnd, TimerTicksWhileEnabled) {
    QTimer* t = fe.timer(form->timer);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isActive());
    form->timer.setEnabled(true);
    EXPECT_EQ(t->interval(), 100);
    QTest::qWait(350);
    EXPECT_GE(form->ticks, 2);
    EXPECT_LE(form->ticks, 4);
    form->timer.setEnabled(false);
    const int ticks = form->ticks;
    QTest::qWait(250);
    EXPECT_EQ(form->ticks, ticks);
    form->timer.setInterval(50);
    form->timer.setEnabled(true);
    EXPECT_EQ(t->interval(), 50);
    EXPECT_TRUE(t->isActive());
}

TEST_F(FrontEnd, ModelPropertiesShowInTheWidgets) {
    QWidget* line = fe.widget(form->line);
    form->line.setEnabled(false);
    EXPECT_FALSE(line->isEnabled());
    form->line.setVisible(false);
    EXPECT_FALSE(line->isVisible());
    form->line.setVisible(true);
    EXPECT_TRUE(line->isVisible());
    form->line.move(300, 450, 1500, 300);
    EXPECT_EQ(line->geometry(), fe.scale().rect(300, 450, 1500, 300));

    form->label.setFontName(QStringLiteral("Arial"));
    form->label.setFontSize(14);
    form->label.setFontBold(true);
    const QFont f = fe.widget(form->label)->font();
    EXPECT_EQ(f.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 14);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(widget<QLabel>(form->label)->text(), QStringLiteral("План"));
}

TEST_F(FrontEnd, ColoursGoToThePaletteRoleOfEachKind) {
    const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    form->line.setBackColor(rgb(255, 0, 0));
    form->line.setForeColor(rgb(0, 0, 255));
    form->list.setBackColor(rgb(0, 128, 0));
    form->label.setBackColor(rgb(0, 0, 255));
    form->label.setForeColor(rgb(255, 0, 0));
    form->shape.setFillColor(rgb(0, 128, 0));
    form->optA.setBackColor(rgb(255, 0, 0));
    form->setBackColor(rgb(0, 0, 255));
    EXPECT_EQ(fe.widget(form->line)->palette().color(QPalette::Base), red);
    EXPECT_EQ(fe.widget(form->line)->palette().color(QPalette::Text), blue);
    EXPECT_EQ(fe.widget(form->list)->palette().color(QPalette::Base), green);
    EXPECT_EQ(fe.widget(form->label)->palette().color(QPalette::Window), blue);
    EXPECT_EQ(fe.widget(form->label)->palette().color(QPalette::WindowText), red);
    EXPECT_TRUE(fe.widget(form->label)->autoFillBackground());
    EXPECT_EQ(fe.widget(form->shape)->palette().color(QPalette::Window), green);
    EXPECT_EQ(fe.widget(form->optA)->palette().color(QPalette::Window), red);
    EXPECT_EQ(client()->palette().color(QPalette::Window), blue);
    EXPECT_EQ(client()->grab().toImage().pixelColor(495, 345), blue);

    // System colours come from the palette; a transparent label paints none.
    form->line.setBackColor(systemColour(SysInfoBk));
    form->label.setTransparent(true);
    EXPECT_EQ(fe.widget(form->line)->palette().color(QPalette::Base),
              QGuiApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_FALSE(fe.widget(form->label)->autoFillBackground());
}

// Counts the palette changes a widget gets.
class PaletteChanges : public QObject {
public:
    explicit PaletteChanges(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::PaletteChange) ++count;
        return false;
    }
};

TEST_F(FrontEnd, OnlyAChangedColourSetsAPalette) {
    form->list.setBackColor(rgb(0, 128, 0));
    form->line.setBackColor(systemColour(SysInfoBk));
    PaletteChanges listChanges(fe.widget(form->list));
    const int rows = widget<QListWidget>(form->list)->count();
    for (int i = 0; i < 5; ++i) form->list.addItem(QString::number(i));
    form->list.setListIndex(2);
    EXPECT_EQ(listChanges.count, 0);
    EXPECT_EQ(widget<QListWidget>(form->list)->count(), rows + 5);

    form->list.setForeColor(rgb(255, 0, 0));
    EXPECT_EQ(listChanges.count, 1);
    EXPECT_EQ(fe.widget(form->list)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(fe.widget(form->list)->palette().color(QPalette::Base), QColor(0, 128, 0));

    // A widget made anew gets the colours, though the control's are as before.
    form->line.setMultiLine(true);
    ASSERT_NE(qobject_cast<QPlainTextEdit*>(fe.widget(form->line)), nullptr);
    EXPECT_EQ(fe.widget(form->line)->palette().color(QPalette::Base),
              QGuiApplication::palette().color(QPalette::ToolTipBase));

    // A system colour follows a new application palette at the next sync.
    const QPalette before = QGuiApplication::palette();
    QPalette yellowTips = before;
    yellowTips.setColor(QPalette::ToolTipBase, QColor(255, 255, 0));
    QGuiApplication::setPalette(yellowTips);
    form->line.setText(QStringLiteral("нов текст"));
    const QColor afterChange = fe.widget(form->line)->palette().color(QPalette::Base);
    QGuiApplication::setPalette(before);
    EXPECT_EQ(afterChange, QColor(255, 255, 0));
}

TEST(ColoursTest, ModelColoursBecomeQtColours) {
    QPalette p;
    p.setColor(QPalette::Base, QColor(1, 2, 3));
    p.setColor(QPalette::Text, QColor(4, 5, 6));
    p.setColor(QPalette::Button, QColor(7, 8, 9));
    p.setColor(QPalette::ButtonText, QColor(10, 11, 12));
    p.setColor(QPalette::ToolTipBase, QColor(13, 14, 15));
    p.setColor(QPalette::Highlight, QColor(16, 17, 18));
    struct Case {
        Colour model;
        QColor qt;
    };
    for (const Case& c : {Case{rgb(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)}, Case{rgb(255, 255, 255), Qt::white},
                          Case{systemColour(SysWindow), QColor(1, 2, 3)},
                          Case{systemColour(SysWindowText), QColor(4, 5, 6)},
                          Case{systemColour(SysButtonFace), QColor(7, 8, 9)},
                          Case{systemColour(SysButtonText), QColor(10, 11, 12)},
                          Case{systemColour(SysInfoBk), QColor(13, 14, 15)}, Case{systemColour(13), QColor(16, 17, 18)},
                          // Any non-zero high byte marks a system colour.
                          Case{Colour(0x01000005), QColor(1, 2, 3)}}) {
        EXPECT_EQ(toQColor(c.model, p), c.qt) << std::hex << c.model;
    }
}

TEST_F(FrontEnd, PictureIsDrawnAtNaturalSizeTopLeftAndClipped) {
    // 150 x 50 pixels, red left half and blue right half, in a 100 x 100 box.
    auto pic = std::make_shared<Picture>();
    pic->image = QImage(150, 50, QImage::Format_RGB32);
    pic->image.fill(Qt::blue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 75; ++x) pic->image.setPixelColor(x, y, Qt::red);
    form->picture.setBackColor(rgb(0, 255, 0));
    form->picture.setPicture(pic);
    QWidget* box = fe.widget(form->picture);
    const QImage shot = box->grab().toImage();
    const int w = box->width(), h = box->height();
    ASSERT_GT(w, 80);
    ASSERT_GT(h, 60);
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(70, 10), QColor(Qt::red));   // not squeezed into the box
    EXPECT_EQ(shot.pixelColor(80, 10), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(w - 1, 49), QColor(Qt::blue));  // clipped at the edge
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(0, 255, 0));   // background under it
    EXPECT_EQ(shot.pixelColor(w - 1, h - 1), QColor(0, 255, 0));

    form->picture.setPicture(nullptr);
    EXPECT_EQ(box->grab().toImage().pixelColor(0, 0), QColor(0, 255, 0));
}

// The lesson's working lists and boxes are never shown: they cost no
// widget, until one is shown after all.
TEST_F(FrontEnd, AHiddenControlGetsItsWidgetWhenFirstShown) {
    const auto shown = [&] { return client()->findChild<QListWidget*>(QStringLiteral("List_Ur_1")); };
    EXPECT_EQ(shown(), nullptr);
    form->workList.addItem(QStringLiteral("Втори ред"));
    form->workList.setListIndex(1);
    EXPECT_EQ(shown(), nullptr);
    form->workList.setVisible(true);
    QListWidget* list = shown();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Втори ред"));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->geometry(), fe.scale().rect(3300, 3300, 1500, 600));
    EXPECT_EQ(fe.widget(form->workList), list);
    // Hidden again it keeps its widget, in step with the model.
    form->workList.setVisible(false);
    form->workList.addItem(QStringLiteral("Трети ред"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 3);
}

TEST_F(FrontEnd, LateControlsGetWidgets) {
    Label& late = form->addLateLabel();
    late.setCaption(QStringLiteral("Късно"));
    auto* w = widget<QLabel>(late);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text(), QStringLiteral("Късно"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(FrontEnd, ShapesLieUnderLabelsAndLabelsUnderWindowedControls) {
    const QObjectList order = client()->children();  // bottom first
    const auto at = [&](const Control& c) { return order.indexOf(fe.widget(c)); };
    EXPECT_LT(at(form->shape), at(form->label));
    EXPECT_LT(at(form->label), at(form->line));
    EXPECT_LT(at(form->label), at(form->picture));
    EXPECT_LT(at(form->line), at(form->list));  // windowed ones in the form's order
}

TEST_F(FrontEnd, UnloadingInsideItsOwnHandlerFreesTheFormAfterwards) {
    bool destroyed = false;
    form->destroyed = &destroyed;
    QPointer<QWidget> w = window();
    form->list.onClick = [this] { app.unload(); };
    auto* list = widget<QListWidget>(form->list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(app.hasForm());
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(w.isNull());
    // A new touch gives a new form with new widgets.
    form = &app.form();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(form->resizes, 0);
}

TEST_F(FrontEnd, WindowStyleFollowsTheForm) {
    form->setBorderStyle(BorderStyle::FixedToolWindow);
    EXPECT_TRUE(window()->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->minimumSize(), window()->maximumSize());
    form->setClientSize(4500, 3000);
    EXPECT_EQ(client()->size(), QSize(fe.scale().px(4500), fe.scale().px(3000)));
    EXPECT_EQ(window()->minimumSize(), window()->size());

    form->setWindowState(WindowState::Maximized);
    EXPECT_TRUE(window()->isMaximized());
    form->hide();
    EXPECT_FALSE(window()->isVisible());
}

TEST(FrontEndStart, CentredFormOpensInTheMiddleOfTheScreen) {
    TestApp app;
    QtFrontEnd fe(app);
    app.setObserver(&fe);
    TestForm& form = app.form();
    form.setCentred(true);
    form.show();
    QWidget* w = fe.window(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QPoint middle = w->screen()->availableGeometry().center();
    // The frame is not known before the first show: centred to within its thickness.
    const QRect frame = w->frameGeometry();
    const QPoint off = frame.center() - middle;
    EXPECT_LE(std::abs(off.x()), (frame.width() - w->width()) / 2 + 1);
    EXPECT_LE(std::abs(off.y()), (frame.height() - w->height()) / 2 + 1);
}

TEST(FrontEndStart, EndProgramHidesEverythingAndLeavesTheEventLoop) {
    TestApp app;
    QtFrontEnd fe(app);
    app.setObserver(&fe);
    TestForm& form = app.form();
    form.show();
    form.timer.setEnabled(true);
    QWidget* w = fe.window(form);
    bool visibleAtEnd = true;
    QTimer::singleShot(0, [&] {
        app.endProgram();
        visibleAtEnd = w->isVisible();
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(visibleAtEnd);
    EXPECT_FALSE(fe.timer(form.timer)->isActive());
    // Nothing the user does reaches an ended program.
    fe.action(form.mnuOpen)->trigger();
    EXPECT_EQ(form.opened, 0);
}

}  // namespace
}  // namespace setor::test
