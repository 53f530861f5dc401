// QtMessageBox: the classic style flags on a real QMessageBox, answered as a
// user would answer it.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "qt/QtMessageBox.h"

namespace setor::test {
namespace {

// Waits for the box to appear and hands it to answer, which closes it.
void answerNextBox(const std::function<void(QMessageBox*)>& answer) {
    // service.show blocks in a modal loop, so the answer comes from a heap timer started
    // beforehand. It checks every 10 ms for the box.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Only a visible box named "Greska_Otgowor" counts, which skips any other top-level
            // widget and any box not yet shown.
            if (box && box->objectName() == QLatin1String("Greska_Otgowor") && box->isVisible()) {
                // The timer is stopped before answering so it cannot fire again on the same box.
                // deleteLater is used because the timer is still running its own slot.
                poll->stop();
                poll->deleteLater();
                answer(box);
                return;
            }
        }
    });
    poll->start();
}

// What the box looked like while open, captured before it is answered.
struct Seen {
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// One style value, the look the box should have for it, how the user answers it, and the return
// code expected.
struct Case {
    int style;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
    // How the user answers: a button, or NoButton to close the box otherwise.
    QMessageBox::StandardButton press;
    int answer;
};

TEST(QtMessageBoxTest, StyleChoosesButtonsIconAndDefault) {
    using B = QMessageBox;
    // Rows with NoButton close the box without pressing a button. Here that yields MsgNo for style
    // 4, MsgOk for style 0, and MsgCancel when Cancel is present.
    const Case cases[] = {
        {260, B::Yes | B::No, B::NoIcon, B::No, B::Yes, MsgYes},
        {260, B::Yes | B::No, B::NoIcon, B::No, B::No, MsgNo},
        {4, B::Yes | B::No, B::NoIcon, B::Yes, B::NoButton, MsgNo},
        {272, B::Ok, B::Critical, B::Ok, B::Ok, MsgOk},
        {0, B::Ok, B::NoIcon, B::Ok, B::NoButton, MsgOk},
        {1 + 48, B::Ok | B::Cancel, B::Warning, B::Ok, B::Cancel, MsgCancel},
        {3 + 32 + 512, B::Yes | B::No | B::Cancel, B::Question, B::Cancel, B::NoButton, MsgCancel},
        {3 + 64 + 256, B::Yes | B::No | B::Cancel, B::Information, B::No, B::No, MsgNo},
        // A default past the last button falls back to the first.
        {0 + 512, B::Ok, B::NoIcon, B::Ok, B::Ok, MsgOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Seen seen;
        answerNextBox([&](QMessageBox* box) {
            seen = {box->windowTitle(), box->text(), box->standardButtons(), box->icon(),
                    box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
            // close() stands for the user dismissing the box by means other than a button.
            if (c.press == QMessageBox::NoButton) box->close();
            else box->button(c.press)->click();
        });
        QtMessageBox service;
        // Returns only after answerNextBox's callback has answered the box.
        const int answer = service.show(QStringLiteral("Отговорът не е записан."), QStringLiteral("Грешка"), c.style);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.title, QStringLiteral("Грешка"));
        EXPECT_EQ(seen.text, QStringLiteral("Отговорът не е записан."));
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

// On a Yes/No box with no Cancel, both the Escape key and a programmatic reject must map to MsgNo.
TEST(QtMessageBoxTest, EscapeAndRejectOnYesNoMeanNo) {
    const std::function<void(QMessageBox*)> ways[] = {
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
        [](QMessageBox* box) { box->reject(); },
    };
    for (const auto& way : ways) {
        answerNextBox(way);
        QtMessageBox service;
        EXPECT_EQ(service.show(QStringLiteral("Да продължа ли?"), QStringLiteral("Въпрос"), 4), MsgNo);
    }
}

// The \r\n becomes a line break, and the tags stay literal because the box is set to plain text.
TEST(QtMessageBoxTest, TextIsPlainWithItsLineBreaks) {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    answerNextBox([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox service;
    service.show(QStringLiteral("<b>Ред 1</b>\r\nРед 2"), QStringLiteral("Съобщение"), 0);
    EXPECT_EQ(text, QStringLiteral("<b>Ред 1</b>\nРед 2"));
    EXPECT_EQ(format, Qt::PlainText);
}

// The box must be wider than the title's bold advance by more than 100 pixels, so the title is not
// cut off.
TEST(QtMessageBoxTest, BoxIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("Проверка на решението");
    int width = 0, needed = 0;
    answerNextBox([&](QMessageBox* box) {
        width = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        // The title is measured in the box's font made bold.
        needed = QFontMetrics(bold).horizontalAdvance(title);
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox service;
    service.show(QStringLiteral("Тест 1: верен"), title, 64);
    EXPECT_GT(width, needed + 100);
}

}  // namespace
}  // namespace setor::test
