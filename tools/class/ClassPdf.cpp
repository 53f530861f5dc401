/*
 * Draws the class summary as a landscape A4 PDF at 300 dpi. Each page carries a title with the
 * folder and the current time, then the column heads. Below them comes one row per pupil whose
 * results were read, ordered by shown name without regard to case. A row that would pass the
 * page's foot starts a new page that repeats the heading. The result is false when painting cannot
 * begin, and otherwise whatever QPainter::end reports.
 */
#include "ClassPdf.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>

namespace setor {

namespace {

// Joins the numbers of problems in the given state, e.g. problems 1 and 3 solved give "1, 3"; when
// none match, a dash stands in the cell.
QString numbersIn(const LessonResults& r, ProblemState state) {
    QStringList out;
    for (const ProblemRecord& p : r.problems)
        if (problemState(r, p.number) == state) out << QString::number(p.number);
    return out.isEmpty() ? QStringLiteral("—") : out.join(QStringLiteral(", "));
}

}  // namespace

bool writeClassPdf(const QString& path, const std::vector<PupilRow>& rows, const QString& folder) {
    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("Класът"));
    pdf.setCreator(QStringLiteral("setor-class"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    QPainter p;
    if (!p.begin(&pdf)) return false;

    std::vector<const PupilRow*> pupils;
    for (const PupilRow& row : rows)
        if (row.entry.results) pupils.push_back(&row);
    // A stable sort keeps pupils with equal names in the order the rows came.
    std::stable_sort(pupils.begin(), pupils.end(), [](const PupilRow* a, const PupilRow* b) {
        return pupilName(*a).compare(pupilName(*b), Qt::CaseInsensitive) < 0;
    });

    const QRect page = p.viewport();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    p.setFont(font);
    // The row height is 1.4 font heights, in the writer's device units.
    const int line = QFontMetrics(font, &pdf).height() * 14 / 10;
    // The six shares add up to 1.00 of the page width, one for each heading.
    const double widths[] = {0.22, 0.10, 0.08, 0.08, 0.26, 0.26};
    const QStringList heads{QStringLiteral("Ученик"),        QStringLiteral("Точки"),
                            QStringLiteral("Решени"),        QStringLiteral("Опитани"),
                            QStringLiteral("Решени задачи"), QStringLiteral("Опитани, нерешени задачи")};
    int y = 0;
    auto drawRow = [&](const QStringList& cells, bool bold) {
        QFont f = font;
        f.setBold(bold);
        p.setFont(f);
        int x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const int w = int(page.width() * widths[i]);
            // Each cell's box is a third of a line narrower than its column, leaving a gap, and
            // its text is cut with an ellipsis to fit that box.
            p.drawText(QRect(x, y, w - line / 3, line), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(f, &pdf).elidedText(cells[i], Qt::ElideRight, w - line / 3));
            x += w;
        }
        y += line;
        // The rule sits an eighth of a line above the next row's top.
        p.drawLine(0, y - line / 8, page.width(), y - line / 8);
    };
    auto heading = [&] {
        QFont title = font;
        title.setPointSizeF(14);
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRect(0, 0, page.width(), line * 2), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Класът: %1, %2")
                       .arg(QDir::toNativeSeparators(folder),
                            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
        // The title takes two lines and the heads a third, so pupil rows on every page begin at y
        // = 3 lines.
        y = line * 2;
        drawRow(heads, true);
    };
    heading();
    for (const PupilRow* row : pupils) {
        // The check runs before drawing, so a row is never split across pages.
        if (y + line > page.height()) {
            pdf.newPage();
            heading();
        }
        const LessonResults& r = *row->entry.results;
        drawRow({pupilName(*row), QStringLiteral("%1 от %2").arg(r.covered.size()).arg(r.planPoints),
                 QString::number(r.solvedCount()), QString::number(r.openedCount()),
                 numbersIn(r, ProblemState::Solved), numbersIn(r, ProblemState::Tried)},
                false);
    }
    return p.end();
}

}  // namespace setor
