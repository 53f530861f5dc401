#include "qt/TitleWidth.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace setor {

void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bold = box.font();
    bold.setBold(true);
    // The frame's title font is the window manager's; a bold application
    // font and room for the frame's buttons come close enough.
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 140;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace setor
