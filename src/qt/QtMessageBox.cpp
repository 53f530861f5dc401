/*
 * Shows a modal QMessageBox whose buttons, icon and default button come from bit fields of one
 * style number, and returns the code of the button pressed. buttonSet gives the button list and
 * escape index, iconFor the icon; show adds buttons in list order, so a list index finds both the
 * pushed button and its code.
 */
#include "qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "qt/TitleWidth.h"

namespace setor {

namespace {

struct Choice {
    QMessageBox::StandardButton button;
    int code;
};

// The classic button sets in their classic order, which numbers the default
// button, and the answer a box of that set gives when it is closed otherwise.
struct ButtonSet {
    std::vector<Choice> choices;
    int escape;
};

ButtonSet buttonSet(int style) {
    const Choice ok{QMessageBox::Ok, MsgOk}, cancel{QMessageBox::Cancel, MsgCancel};
    const Choice yes{QMessageBox::Yes, MsgYes}, no{QMessageBox::No, MsgNo};
    const Choice abort{QMessageBox::Abort, 3}, retry{QMessageBox::Retry, 4}, ignore{QMessageBox::Ignore, 5};
    // Only the low three bits count; 0, 6 and 7 all give the single OK button.
    switch (style & 7) {
    case 1: return {{ok, cancel}, 1};
    case 2: return {{abort, retry, ignore}, 0};
    case 3: return {{yes, no, cancel}, 2};
    case 4: return {{yes, no}, 1};
    case 5: return {{retry, cancel}, 1};
    default: return {{ok}, 0};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtMessageBox::show(const QString& text, const QString& title, int style) {
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("Greska_Otgowor"));
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    box.setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setIcon(iconFor(style));
    fitTitle(box);

    const ButtonSet set = buttonSet(style);
    std::vector<QPushButton*> buttons;
    for (const Choice& c : set.choices) buttons.push_back(box.addButton(c.button));
    // Bits 8 and 9 index the list: 0x103 gives Yes, No, Cancel with No as default; an index past
    // the list, as 0x204 with two buttons, falls back to the first.
    std::size_t preferred = std::size_t((style & 0x300) >> 8);
    if (preferred >= buttons.size()) preferred = 0;
    box.setDefaultButton(buttons[preferred]);
    box.setEscapeButton(buttons[std::size_t(set.escape)]);

    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return set.choices[i].code;
    // When no listed button was clicked, the answer is the escape choice's code.
    return set.choices[std::size_t(set.escape)].code;
}

}  // namespace setor
