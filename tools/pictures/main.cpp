// Draws the lesson's pictures and writes them as JPEG files into the folder
// named on the command line; with --icon, the program's icon at one size as
// PNG. The output depends on nothing but this code and the installed fonts:
// fixed sizes, two font families (Liberation Sans and Liberation Mono), no
// time, no randomness, so the files in content/Kelo_Gra can be regenerated
// byte for byte.
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");
const QString kMonoFamily = QStringLiteral("Liberation Mono");
constexpr int kQuality = 90;

const QColor kInk(30, 30, 40);
const QColor kFrame(60, 60, 80);
const QColor kPaper(255, 255, 255);
const QColor kTitle(20, 50, 120);
const QColor kRow0(190, 215, 245);
const QColor kRow1(200, 235, 190);
const QColor kRow2(250, 220, 180);
const QColor kAccent(200, 40, 40);
const QColor kSoft(235, 240, 250);

QFont font(int pixels, bool bold = false) {
    QFont f(kFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QFont monoFont(int pixels, bool bold = false) {
    QFont f = font(pixels, bold);
    f.setFamily(kMonoFamily);
    return f;
}

QColor rowColour(int i) {
    static const QColor colours[] = {kRow0, kRow1, kRow2};
    return colours[i % 3];
}

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void text(QPainter& p, const QRectF& box, const QString& s, int pixels, bool bold = false,
          const QColor& colour = kInk, int flags = Qt::AlignCenter) {
    p.setFont(font(pixels, bold));
    p.setPen(colour);
    p.drawText(box, flags, s);
}

// Left-aligned lines of C++, one a line, from the top-left corner given.
void code(QPainter& p, QPointF topLeft, const QStringList& lines, int pixels, const QColor& colour = kInk,
          double lineHeight = 0) {
    p.setFont(monoFont(pixels));
    p.setPen(colour);
    const double step = lineHeight > 0 ? lineHeight : pixels * 1.35;
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(topLeft.x(), topLeft.y() + i * step, 1000, step), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
}

void title(QPainter& p, int width, const QString& s) {
    text(p, QRectF(0, 6, width, 28), s, 18, true, kTitle);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double widthPx = 2.0) {
    p.setPen(QPen(colour, widthPx, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double len = 9;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() - len * std::cos(angle - 0.4), to.y() - len * std::sin(angle - 0.4));
    head.lineTo(to.x() - len * std::cos(angle + 0.4), to.y() - len * std::sin(angle + 0.4));
    head.closeSubpath();
    p.fillPath(head, colour);
}

// A table of cells with its row indexes at the left and column indexes on top.
struct Grid {
    double left, top, cellW, cellH;
    int rows, cols;
    QRectF cell(int i, int j) const { return QRectF(left + j * cellW, top + i * cellH, cellW, cellH); }
    QPointF centre(int i, int j) const { return cell(i, j).center(); }
};

void drawGrid(QPainter& p, const Grid& g, const std::function<QColor(int, int)>& fill,
              const std::function<QString(int, int)>& label, int labelPixels, bool indexes = true) {
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.cols; ++j) {
            p.fillRect(g.cell(i, j), fill(i, j));
            p.setPen(QPen(kFrame, 1));
            p.drawRect(g.cell(i, j));
            text(p, g.cell(i, j), label(i, j), labelPixels);
        }
    p.setPen(QPen(kFrame, 2));
    p.drawRect(QRectF(g.left, g.top, g.cols * g.cellW, g.rows * g.cellH));
    if (!indexes) return;
    for (int j = 0; j < g.cols; ++j)
        text(p, QRectF(g.left + j * g.cellW, g.top - 22, g.cellW, 20), QString::number(j), 14, true, kAccent);
    for (int i = 0; i < g.rows; ++i)
        text(p, QRectF(g.left - 26, g.top + i * g.cellH, 22, g.cellH), QString::number(i), 14, true, kAccent);
}

// Grafika_G(1): the start picture, a 3 x 4 array with its indexes.
QImage startPicture() {
    const int values[3][4] = {{5, 8, 1, 3}, {2, 7, 9, 4}, {6, 0, 3, 8}};
    QImage image = canvas(360, 260);
    QPainter p(&image);
    begin(p);
    title(p, 360, QStringLiteral("Двумерен масив   int a[3][4];"));
    const Grid g{112, 92, 56, 38, 3, 4};
    text(p, QRectF(g.left, 40, g.cols * g.cellW, 22), QStringLiteral("стълб (колона)  j →"), 15, false, kAccent);
    text(p, QRectF(10, g.top, 70, g.rows * g.cellH), QStringLiteral("ред\ni\n↓"), 15, false, kAccent);
    drawGrid(
        p, g,
        [](int i, int j) {
            if (i == 1 && j == 2) return QColor(250, 200, 90);
            if (i == 1 || j == 2) return kSoft;
            return kPaper;
        },
        [&](int i, int j) { return QString::number(values[i][j]); }, 17);
    p.setPen(QPen(kAccent, 3));
    p.drawRect(g.cell(1, 2));
    const QPointF under(g.centre(2, 2).x(), g.top + g.rows * g.cellH);
    arrow(p, QPointF(under.x(), under.y() + 24), QPointF(under.x(), under.y() + 3), kAccent);
    text(p, QRectF(0, 230, 360, 24), QStringLiteral("a[1][2] = 9   (ред 1, стълб 2)"), 16, true, kInk);
    return image;
}

// Grafika_G(2): the rows of the array lie one after another in memory.
QImage memoryPicture() {
    QImage image = canvas(480, 250);
    QPainter p(&image);
    begin(p);
    title(p, 480, QStringLiteral("В паметта: ред след ред"));
    const Grid table{48, 64, 34, 24, 3, 4};
    drawGrid(
        p, table, [](int i, int) { return rowColour(i); },
        [](int i, int j) { return QStringLiteral("%1,%2").arg(i).arg(j); }, 12);
    text(p, QRectF(210, 62, 260, 24), QStringLiteral("int a[3][4];"), 17, true, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(210, 88, 260, 44), QStringLiteral("3 реда × 4 стълба = 12 елемента,\nзаписани плътно един след друг"),
         14, false, kInk, Qt::AlignLeft | Qt::AlignVCenter);

    const Grid strip{24, 168, 36, 34, 1, 12};
    drawGrid(
        p, strip, [](int, int k) { return rowColour(k / 4); },
        [](int, int k) { return QStringLiteral("%1,%2").arg(k / 4).arg(k % 4); }, 12, false);
    for (int r = 0; r < 3; ++r) {
        const double x0 = strip.left + r * 4 * strip.cellW + 3;
        const double x1 = strip.left + (r + 1) * 4 * strip.cellW - 3;
        p.setPen(QPen(kFrame, 1.5));
        p.drawLine(QPointF(x0, 158), QPointF(x1, 158));
        p.drawLine(QPointF(x0, 158), QPointF(x0, 163));
        p.drawLine(QPointF(x1, 158), QPointF(x1, 163));
        text(p, QRectF(x0, 138, x1 - x0, 18), QStringLiteral("ред %1").arg(r), 14, true, kTitle);
    }
    for (int k = 0; k < 12; ++k)
        text(p, QRectF(strip.left + k * strip.cellW, 204, strip.cellW, 16), QString::number(k), 12, false, kAccent);
    text(p, QRectF(0, 222, 480, 24), QStringLiteral("място на a[i][j] в паметта:  i · 4 + j"), 15, true, kInk);
    return image;
}

// Grafika_G(3): visiting order by rows and by columns.
QImage traversalPicture() {
    QImage image = canvas(500, 270);
    QPainter p(&image);
    begin(p);
    title(p, 500, QStringLiteral("Обхождане на масива a[3][4]"));
    const Grid byRows{52, 90, 44, 36, 3, 4};
    const Grid byCols{300, 90, 44, 36, 3, 4};
    text(p, QRectF(byRows.left - 30, 40, 210, 22), QStringLiteral("по редове"), 16, true, kTitle);
    text(p, QRectF(byCols.left - 30, 40, 210, 22), QStringLiteral("по стълбове"), 16, true, kTitle);
    drawGrid(
        p, byRows, [](int i, int) { return rowColour(i); },
        [](int i, int j) { return QString::number(i * 4 + j + 1); }, 16);
    drawGrid(
        p, byCols, [](int, int) { return kSoft; },
        [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    const QColor path(200, 40, 40, 150);
    for (int i = 0; i < 3; ++i) {
        const double y = byRows.centre(i, 0).y() + 11;
        arrow(p, QPointF(byRows.left + 8, y), QPointF(byRows.left + 4 * byRows.cellW - 6, y), path);
    }
    for (int j = 0; j < 4; ++j) {
        const double x = byCols.centre(0, j).x() + 13;
        arrow(p, QPointF(x, byCols.top + 6), QPointF(x, byCols.top + 3 * byCols.cellH - 5), path);
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(byRows.left - 24, 208, 220, 56),
         QStringLiteral("външен цикъл: ред i\nвътрешен цикъл: стълб j"), 14, false, kInk, flags);
    text(p, QRectF(byCols.left - 24, 208, 220, 56),
         QStringLiteral("външен цикъл: стълб j\nвътрешен цикъл: ред i"), 14, false, kInk, flags);
    return image;
}

// Grafika_G(4): the two diagonals of a 5 x 5 square matrix.
QImage diagonalsPicture() {
    QImage image = canvas(540, 330);
    QPainter p(&image);
    begin(p);
    title(p, 540, QStringLiteral("Квадратна матрица 5 × 5: диагонали"));
    const Grid mainG{50, 88, 36, 36, 5, 5};
    const Grid secondG{320, 88, 36, 36, 5, 5};
    text(p, QRectF(20, 40, 250, 22), QStringLiteral("главен диагонал"), 16, true, kTitle);
    text(p, QRectF(290, 40, 250, 22), QStringLiteral("второстепенен диагонал"), 16, true, kTitle);
    const auto index = [](int i, int j) { return QStringLiteral("%1,%2").arg(i).arg(j); };
    drawGrid(
        p, mainG,
        [](int i, int j) {
            if (i == j) return QColor(230, 90, 80);
            return i < j ? kRow0 : kRow2;
        },
        index, 12);
    drawGrid(
        p, secondG,
        [](int i, int j) {
            if (i + j == 4) return QColor(90, 170, 90);
            return i + j < 4 ? kRow0 : kRow2;
        },
        index, 12);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(24, 274, 260, 54), QStringLiteral("по диагонала: i == j\nнад него: i < j;   под него: i > j"), 14,
         false, kInk, flags);
    text(p, QRectF(294, 274, 246, 54), QStringLiteral("по диагонала: i + j == n − 1\nнад: i + j < n − 1;  под: i + j > n − 1"),
         13, false, kInk, flags);
    return image;
}

// A curved arrow through a control point, for swaps and moves.
void curvedArrow(QPainter& p, QPointF from, QPointF via, QPointF to, const QColor& colour, double widthPx = 2.0) {
    QPainterPath path(from);
    path.quadTo(via, to);
    p.setPen(QPen(colour, widthPx, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const double angle = std::atan2(to.y() - via.y(), to.x() - via.x());
    const double len = 9;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() - len * std::cos(angle - 0.4), to.y() - len * std::sin(angle - 0.4));
    head.lineTo(to.x() - len * std::cos(angle + 0.4), to.y() - len * std::sin(angle + 0.4));
    head.closeSubpath();
    p.fillPath(head, colour);
}

// The array of the start picture: the running example of the point texts.
const int kExample[3][4] = {{5, 8, 1, 3}, {2, 7, 9, 4}, {6, 0, 3, 8}};

QString exampleValue(int i, int j) { return QString::number(kExample[i][j]); }

const QColor kMax(240, 120, 100);
const QColor kMin(120, 170, 240);
const QColor kGrey(225, 225, 225);

// Grafika_G(5): the braces of an initialisation give the rows of the table.
QImage initialisationPicture() {
    QImage image = canvas(600, 330);
    QPainter p(&image);
    begin(p);
    title(p, 600, QStringLiteral("Деклариране и инициализиране"));
    const QStringList lines = {QStringLiteral("int a[3][4] = {"), QStringLiteral("    {5, 8, 1, 3},"),
                               QStringLiteral("    {2, 7, 9, 4},"), QStringLiteral("    {6, 0, 3, 8}"),
                               QStringLiteral("};")};
    const double lineH = 30;
    const QPointF at(24, 52);
    for (int r = 0; r < 3; ++r)
        p.fillRect(QRectF(at.x() + 36, at.y() + (r + 1) * lineH + 2, 150, lineH - 4), rowColour(r));
    code(p, at, lines, 17, kInk, lineH);
    const Grid g{370, 82, 44, 30, 3, 4};
    drawGrid(
        p, g, [](int i, int) { return rowColour(i); }, exampleValue, 16);
    for (int r = 0; r < 3; ++r)
        arrow(p, QPointF(at.x() + 196, at.y() + (r + 1.5) * lineH), QPointF(g.left - 32, g.centre(r, 0).y()), kAccent);
    text(p, QRectF(g.left - 30, g.top + 3 * g.cellH + 4, 4 * g.cellW + 30, 22), QStringLiteral("всяка двойка { } е един ред"),
         14, false, kTitle);

    code(p, QPointF(24, 236), {QStringLiteral("int b[2][3] = { {1}, {4, 5} };")}, 16);
    const Grid b{370, 230, 44, 30, 2, 3};
    drawGrid(
        p, b, [](int i, int j) { return (i == 0 && j > 0) || (i == 1 && j == 2) ? kGrey : rowColour(i); },
        [](int i, int j) {
            const int v[2][3] = {{1, 0, 0}, {4, 5, 0}};
            return QString::number(v[i][j]);
        },
        16, false);
    text(p, QRectF(24, 270, 330, 44), QStringLiteral("незададените елементи на реда\nполучават стойност 0 (в сиво)"), 14,
         false, kInk, Qt::AlignLeft | Qt::AlignTop);
    return image;
}

// Grafika_G(6): a sum for every row, for every column and for the whole.
QImage sumsPicture() {
    QImage image = canvas(520, 320);
    QPainter p(&image);
    begin(p);
    title(p, 520, QStringLiteral("Суми по редове и по стълбове"));
    const Grid g{60, 70, 52, 36, 3, 4};
    drawGrid(
        p, g, [](int, int) { return kPaper; }, exampleValue, 17);
    const int rowSums[3] = {17, 22, 17};
    const int colSums[4] = {13, 15, 13, 15};
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(g.left + 4 * g.cellW + 30, g.top + i * g.cellH, 60, g.cellH);
        p.fillRect(cell, kRow0);
        p.setPen(QPen(kFrame, 1));
        p.drawRect(cell);
        text(p, cell, QString::number(rowSums[i]), 17, true);
        arrow(p, QPointF(g.left + 4 * g.cellW + 4, cell.center().y()), QPointF(cell.left() - 3, cell.center().y()), kTitle, 1.5);
    }
    for (int j = 0; j < 4; ++j) {
        const QRectF cell(g.left + j * g.cellW, g.top + 3 * g.cellH + 26, g.cellW, 34);
        p.fillRect(cell, kRow2);
        p.setPen(QPen(kFrame, 1));
        p.drawRect(cell);
        text(p, cell, QString::number(colSums[j]), 17, true);
        arrow(p, QPointF(cell.center().x(), g.top + 3 * g.cellH + 3), QPointF(cell.center().x(), cell.top() - 3), kTitle, 1.5);
    }
    const QRectF total(g.left + 4 * g.cellW + 30, g.top + 3 * g.cellH + 26, 60, 34);
    p.fillRect(total, QColor(250, 200, 90));
    p.setPen(QPen(kFrame, 1));
    p.drawRect(total);
    text(p, total, QStringLiteral("56"), 17, true);
    text(p, QRectF(g.left + 4 * g.cellW + 96, g.top, 140, g.cellH * 3), QStringLiteral("суми\nпо редове"), 14, false, kTitle,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(g.left + 4 * g.cellW + 96, total.top(), 140, 34), QStringLiteral("обща сума"), 14, false, kTitle,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(0, total.bottom() + 2, g.left + 4 * g.cellW + 30, 20), QStringLiteral("суми по стълбове"), 14, false,
         kTitle);
    text(p, QRectF(10, 278, 500, 40),
         QStringLiteral("s = 0 преди вътрешния цикъл: нова сума за всеки ред (стълб)\n17 + 22 + 17 = 13 + 15 + 13 + 15 = 56"), 14,
         false, kInk);
    return image;
}

// Grafika_G(7): the largest and the smallest element, and the largest of each row.
QImage minMaxPicture() {
    QImage image = canvas(540, 300);
    QPainter p(&image);
    begin(p);
    title(p, 540, QStringLiteral("Най-голям и най-малък елемент"));
    const Grid g{60, 74, 52, 36, 3, 4};
    drawGrid(
        p, g,
        [](int i, int j) {
            if (i == 1 && j == 2) return kMax;
            if (i == 2 && j == 1) return kMin;
            if (i == 0 && j == 0) return QColor(250, 230, 150);
            return kPaper;
        },
        exampleValue, 17);
    const int rowMax[3] = {8, 9, 8};
    text(p, QRectF(g.left + 4 * g.cellW + 20, 44, 90, 24), QStringLiteral("макс. на реда"), 13, false, kTitle);
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(g.left + 4 * g.cellW + 40, g.top + i * g.cellH, 50, g.cellH);
        p.fillRect(cell, kRow0);
        p.setPen(QPen(kFrame, 1));
        p.drawRect(cell);
        text(p, cell, QString::number(rowMax[i]), 17, true);
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const double x = g.left + 4 * g.cellW + 112;
    p.fillRect(QRectF(x, 76, 16, 16), kMax);
    text(p, QRectF(x + 22, 72, 200, 44), QStringLiteral("максимум 9\nв ред 1, стълб 2"), 14, false, kInk, flags);
    p.fillRect(QRectF(x, 128, 16, 16), kMin);
    text(p, QRectF(x + 22, 124, 200, 44), QStringLiteral("минимум 0\nв ред 2, стълб 1"), 14, false, kInk, flags);
    p.fillRect(QRectF(x, 180, 16, 16), QColor(250, 230, 150));
    text(p, QRectF(x + 22, 176, 200, 44), QStringLiteral("начало: mx = a[0][0]"), 14, false, kInk, flags);
    code(p, QPointF(30, 200), {QStringLiteral("int mx = a[0][0];"), QStringLiteral("if (a[i][j] > mx) mx = a[i][j];"),
                               QStringLiteral("// за реда i: mr = a[i][0]")},
         15);
    text(p, QRectF(10, 266, 520, 26), QStringLiteral("Началната стойност е елемент на масива, а не 0!"), 15, true, kAccent);
    return image;
}

// Grafika_G(8): searching stops at the first match; counting visits all.
QImage searchCountPicture() {
    QImage image = canvas(600, 300);
    QPainter p(&image);
    begin(p);
    title(p, 600, QStringLiteral("Търсене и преброяване"));
    const Grid s{48, 88, 50, 36, 3, 4};
    const Grid c{340, 88, 50, 36, 3, 4};
    text(p, QRectF(10, 40, 280, 22), QStringLiteral("търсим x = 9"), 16, true, kTitle);
    text(p, QRectF(300, 40, 290, 22), QStringLiteral("броим четните елементи"), 16, true, kTitle);
    drawGrid(
        p, s,
        [](int i, int j) {
            const int k = i * 4 + j;
            if (k == 6) return QColor(120, 200, 120);
            return k < 6 ? kSoft : kPaper;
        },
        exampleValue, 17);
    for (int k = 0; k < 7; ++k)
        text(p, QRectF(s.cell(k / 4, k % 4).right() - 16, s.cell(k / 4, k % 4).top() + 1, 14, 12), QString::number(k + 1), 10,
             false, kAccent);
    drawGrid(
        p, c, [](int i, int j) { return kExample[i][j] % 2 == 0 ? kRow2 : kPaper; }, exampleValue, 17);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(22, 206, 270, 80),
         QStringLiteral("проверени са 7 елемента;\nнамерен в ред 1, стълб 2 –\nциклите спират (found = true)"), 14, false, kInk,
         flags);
    text(p, QRectF(314, 206, 280, 80),
         QStringLiteral("обхождаме всички 12 елемента;\nпри a[i][j] % 2 == 0: cnt++\nчетни: 6"), 14, false, kInk, flags);
    return image;
}

// Grafika_G(9): the parts of a square matrix cut by its diagonals.
QImage trianglesPicture() {
    QImage image = canvas(620, 380);
    QPainter p(&image);
    begin(p);
    title(p, 620, QStringLiteral("Триъгълни части на квадратна матрица 5 × 5"));
    const Grid left{46, 92, 40, 40, 5, 5};
    const Grid right{356, 92, 40, 40, 5, 5};
    text(p, QRectF(10, 42, 300, 22), QStringLiteral("над и под главния диагонал"), 15, true, kTitle);
    text(p, QRectF(320, 42, 300, 22), QStringLiteral("четирите части между диагоналите"), 15, true, kTitle);
    drawGrid(
        p, left,
        [](int i, int j) {
            if (i == j) return QColor(230, 90, 80);
            return i < j ? kRow0 : kRow2;
        },
        [](int i, int j) { return i < j ? QStringLiteral("Н") : i > j ? QStringLiteral("П") : QString(); }, 15);
    const QColor parts[4] = {kRow0, kRow1, kRow2, QColor(230, 200, 240)};
    const auto part = [](int i, int j) {
        if (i == j || i + j == 4) return -1;
        if (i < j) return i + j < 4 ? 0 : 1;
        return i + j > 4 ? 2 : 3;
    };
    drawGrid(
        p, right, [&](int i, int j) { return part(i, j) < 0 ? kGrey : parts[part(i, j)]; },
        [&](int i, int j) { return part(i, j) < 0 ? QString() : QString::number(part(i, j) + 1); }, 15);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(20, 300, 300, 90),
         QStringLiteral("Н – над: i < j\n      for (j = i + 1; j < n; j++)\nП – под: i > j\n      for (j = 0; j < i; j++)"), 13,
         false, kInk, flags);
    text(p, QRectF(330, 300, 290, 90),
         QStringLiteral("1 горна: i < j и i + j < n - 1\n2 дясна: i < j и i + j > n - 1\n3 долна: i > j и i + j > n - 1\n"
                        "4 лява:  i > j и i + j < n - 1"),
         13, false, kInk, flags);
    return image;
}

// Grafika_G(10): rows become columns, into a new matrix or in place.
QImage transpositionPicture() {
    QImage image = canvas(600, 470);
    QPainter p(&image);
    begin(p);
    title(p, 600, QStringLiteral("Транспониране"));
    const Grid a{60, 96, 44, 34, 2, 3};
    const Grid t{360, 96, 44, 34, 3, 2};
    text(p, QRectF(a.left, 42, 3 * a.cellW, 22), QStringLiteral("a: 2 × 3"), 15, true, kTitle);
    text(p, QRectF(t.left, 42, 2 * t.cellW, 22), QStringLiteral("t: 3 × 2"), 15, true, kTitle);
    drawGrid(
        p, a, [](int i, int) { return rowColour(i); }, [](int i, int j) { return QString::number(i * 3 + j + 1); }, 16);
    drawGrid(
        p, t, [](int, int j) { return rowColour(j); }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    arrow(p, QPointF(a.left + 3 * a.cellW + 14, a.top + a.cellH), QPointF(t.left - 36, a.top + a.cellH), kAccent);
    text(p, QRectF(a.left + 3 * a.cellW + 8, a.top + a.cellH - 30, t.left - a.left - 3 * a.cellW - 40, 22),
         QStringLiteral("t[j][i] = a[i][j]"), 14, true, kAccent);
    text(p, QRectF(t.left + 2 * t.cellW + 14, t.top, 150, 3 * t.cellH), QStringLiteral("ред i на a\nстава\nстълб i на t"), 14,
         false, kInk, Qt::AlignLeft | Qt::AlignVCenter);

    p.setPen(QPen(kFrame, 1, Qt::DashLine));
    p.drawLine(QPointF(20, 212), QPointF(580, 212));
    text(p, QRectF(0, 218, 600, 24), QStringLiteral("квадратна матрица – на място, в същия масив"), 15, true, kTitle);
    const Grid before{90, 274, 38, 34, 3, 3};
    const Grid after{360, 274, 38, 34, 3, 3};
    const auto part = [](int i, int j) {
        if (i == j) return QColor(230, 90, 80);
        return i < j ? kRow0 : kRow2;
    };
    drawGrid(
        p, before, part, [](int i, int j) { return QString::number(i * 3 + j + 1); }, 16);
    drawGrid(
        p, after, [&](int i, int j) { return part(j, i); }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    arrow(p, QPointF(before.left + 3 * before.cellW + 20, before.top + 1.5 * before.cellH),
          QPointF(after.left - 36, before.top + 1.5 * before.cellH), kAccent);
    text(p, QRectF(before.left + 3 * before.cellW + 14, before.top + 1.5 * before.cellH - 30,
                   after.left - before.left - 3 * before.cellW - 44, 22),
         QStringLiteral("a[i][j] ↔ a[j][i]"), 14, true, kAccent);
    code(p, QPointF(60, 386),
         {QStringLiteral("for (int i = 0; i < n; i++)"), QStringLiteral("    for (int j = i + 1; j < n; j++)"),
          QStringLiteral("        swap(a[i][j], a[j][i]);")},
         14);
    text(p, QRectF(0, 442, 600, 22), QStringLiteral("само над диагонала (j > i): от j = 0 всяка двойка се разменя два пъти"), 13,
         false, kAccent);
    return image;
}

// Grafika_G(11) and (12): two rows or two columns change places.
QImage swapPicture(bool rows) {
    QImage image = canvas(580, 300);
    QPainter p(&image);
    begin(p);
    title(p, 580, rows ? QStringLiteral("Размяна на ред 0 и ред 2") : QStringLiteral("Размяна на стълб 0 и стълб 3"));
    const Grid before{90, 100, 44, 34, 3, 4};
    const Grid after{370, 100, 44, 34, 3, 4};
    text(p, QRectF(before.left, 44, 4 * before.cellW, 20), QStringLiteral("преди"), 15, true, kTitle);
    text(p, QRectF(after.left, 44, 4 * after.cellW, 20), QStringLiteral("след"), 15, true, kTitle);
    const auto marked = [rows](int i, int j) { return rows ? (i == 0 || i == 2) : (j == 0 || j == 3); };
    const auto colourOf = [rows](int i, int j) {
        if (rows) return i == 0 ? kRow0 : i == 2 ? kRow2 : kPaper;
        return j == 0 ? kRow0 : j == 3 ? kRow2 : kPaper;
    };
    drawGrid(p, before, colourOf, exampleValue, 16);
    drawGrid(
        p, after,
        [&](int i, int j) {
            if (!marked(i, j)) return kPaper;
            return rows ? colourOf(2 - i, j) : colourOf(i, 3 - j);
        },
        [&](int i, int j) {
            if (!marked(i, j)) return exampleValue(i, j);
            return rows ? exampleValue(2 - i, j) : exampleValue(i, 3 - j);
        },
        16);
    const QColor swapColour(200, 40, 40, 170);
    if (rows) {
        const double x = before.left - 40;
        curvedArrow(p, QPointF(x, before.centre(0, 0).y()), QPointF(x - 26, before.centre(1, 0).y()),
                    QPointF(x, before.centre(2, 0).y()), swapColour);
        curvedArrow(p, QPointF(x + 4, before.centre(2, 0).y() - 4), QPointF(x - 8, before.centre(1, 0).y()),
                    QPointF(x + 4, before.centre(0, 0).y() + 4), swapColour);
    } else {
        const double y = before.top + 3 * before.cellH + 12;
        curvedArrow(p, QPointF(before.centre(0, 0).x(), y), QPointF(before.centre(1, 0).x() + 22, y + 30),
                    QPointF(before.centre(0, 3).x(), y), swapColour);
        curvedArrow(p, QPointF(before.centre(0, 3).x() - 4, y + 2), QPointF(before.centre(1, 0).x() + 22, y + 14),
                    QPointF(before.centre(0, 0).x() + 4, y + 2), swapColour);
    }
    code(p, QPointF(40, 240),
         rows ? QStringList{QStringLiteral("for (int j = 0; j < m; j++)   // по стълбовете"),
                            QStringLiteral("    swap(a[r1][j], a[r2][j]);")}
              : QStringList{QStringLiteral("for (int i = 0; i < n; i++)   // по редовете"),
                            QStringLiteral("    swap(a[i][c1], a[i][c2]);")},
         15);
    return image;
}

// Grafika_G(13): the function works on the caller's array itself.
QImage functionPicture() {
    QImage image = canvas(620, 320);
    QPainter p(&image);
    begin(p);
    title(p, 620, QStringLiteral("Матрица като параметър на функция"));
    const QRectF mainBox(16, 46, 250, 196);
    const QRectF funBox(300, 46, 304, 196);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(kSoft);
    p.drawRoundedRect(mainBox, 8, 8);
    p.drawRoundedRect(funBox, 8, 8);
    p.setBrush(Qt::NoBrush);
    code(p, QPointF(28, 54), {QStringLiteral("int main()"), QStringLiteral("int a[MAXN][MAXN];")}, 14);
    const Grid g{56, 122, 40, 30, 3, 4};
    drawGrid(
        p, g, [](int i, int) { return rowColour(i); }, exampleValue, 15);
    code(p, QPointF(28, 214), {QStringLiteral("readMatrix(a, n, m);")}, 14);
    code(p, QPointF(310, 54),
         {QStringLiteral("void readMatrix("), QStringLiteral("    int a[][MAXN],"), QStringLiteral("    int n, int m)"),
          QStringLiteral("{ ... cin >> a[i][j]; ... }")},
         14);
    arrow(p, QPointF(funBox.left() + 30, 83), QPointF(g.left + 4 * g.cellW + 8, g.centre(0, 3).y()), kAccent, 2.5);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(310, 140, 290, 100),
         QStringLiteral("a е самият масив на main,\nне копие: промените остават.\nБроят на стълбовете MAXN\nсе посочва задължително."),
         14, false, kInk, flags);
    text(p, QRectF(16, 254, 600, 60),
         QStringLiteral("n и m – реално използваните редове и стълбове;\nако функцията само чете: const int a[][MAXN]"), 14,
         false, kTitle, flags);
    return image;
}

// Grafika_G(14): an index past the bounds lands on another element.
QImage boundsPicture() {
    QImage image = canvas(600, 384);
    QPainter p(&image);
    begin(p);
    title(p, 600, QStringLiteral("Грешка: излизане извън границите"));
    const Grid g{60, 80, 48, 34, 3, 4};
    drawGrid(
        p, g, [](int i, int) { return rowColour(i); }, exampleValue, 16);
    p.setPen(QPen(kAccent, 2, Qt::DashLine));
    const QRectF outRight = g.cell(0, 4);
    const QRectF outBelow = g.cell(3, 0);
    p.drawRect(outRight);
    p.drawRect(outBelow);
    text(p, outRight, QStringLiteral("?"), 18, true, kAccent);
    text(p, outBelow, QStringLiteral("?"), 18, true, kAccent);
    text(p, QRectF(outRight.right() + 6, outRight.top(), 100, outRight.height()), QStringLiteral("a[0][4]"), 14, true, kAccent,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(outBelow.right() + 6, outBelow.top(), 100, outBelow.height()), QStringLiteral("a[3][0]"), 14, true, kAccent,
         Qt::AlignLeft | Qt::AlignVCenter);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(370, 74, 226, 120),
         QStringLiteral("int a[3][4];\nредове: 0 .. 2\nстълбове: 0 .. 3\nC++ не проверява индексите!"), 14, false, kInk,
         flags);

    const Grid strip{36, 280, 40, 28, 1, 12};
    drawGrid(
        p, strip, [](int, int k) { return k == 4 ? QColor(250, 200, 90) : rowColour(k / 4); },
        [](int, int k) { return QStringLiteral("%1,%2").arg(k / 4).arg(k % 4); }, 11, false);
    text(p, QRectF(20, 250, 560, 24), QStringLiteral("в паметта a[0][4] е всъщност a[1][0] – друг елемент:"), 14, false, kInk,
         Qt::AlignLeft | Qt::AlignVCenter);
    arrow(p, QPointF(strip.centre(0, 4).x(), 340), QPointF(strip.centre(0, 4).x(), strip.top + strip.cellH + 3), kAccent);
    text(p, QRectF(20, 344, 560, 30), QStringLiteral("честа причина: i <= n вместо i < n"), 15, true, kAccent);
    return image;
}

// Grafika_G(15): two orders of visiting used by the problems.
QImage snakeSpiralPicture() {
    QImage image = canvas(600, 340);
    QPainter p(&image);
    begin(p);
    title(p, 600, QStringLiteral("Обхождане като змия и по спирала"));
    const Grid snake{50, 96, 48, 44, 4, 4};
    const Grid spiral{340, 96, 48, 44, 4, 4};
    text(p, QRectF(snake.left, 40, 4 * snake.cellW, 22), QStringLiteral("змия"), 16, true, kTitle);
    text(p, QRectF(spiral.left, 40, 4 * spiral.cellW, 22), QStringLiteral("спирала"), 16, true, kTitle);
    const int spiralOrder[4][4] = {{1, 2, 3, 4}, {12, 13, 14, 5}, {11, 16, 15, 6}, {10, 9, 8, 7}};
    drawGrid(
        p, snake, [](int i, int) { return rowColour(i); },
        [](int i, int j) { return QString::number(i * 4 + (i % 2 == 0 ? j : 3 - j) + 1); }, 15);
    drawGrid(
        p, spiral, [](int, int) { return kSoft; }, [&](int i, int j) { return QString::number(spiralOrder[i][j]); }, 15);
    const QColor path(200, 40, 40, 160);
    for (int i = 0; i < 4; ++i) {
        const double y = snake.centre(i, 0).y() + 12;
        const double l = snake.left + 8, r = snake.left + 4 * snake.cellW - 8;
        if (i % 2 == 0)
            arrow(p, QPointF(l, y), QPointF(r, y), path);
        else
            arrow(p, QPointF(r, y), QPointF(l, y), path);
    }
    const QPointF cells[] = {spiral.centre(0, 0), spiral.centre(0, 3), spiral.centre(3, 3), spiral.centre(3, 0),
                             spiral.centre(1, 0), spiral.centre(1, 2), spiral.centre(2, 2), spiral.centre(2, 1)};
    for (size_t k = 0; k + 1 < std::size(cells); ++k) {
        const QPointF shift(12, 12);
        arrow(p, cells[k] + shift, cells[k + 1] + shift, path);
    }
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(24, 284, 280, 50), QStringLiteral("четен ред: j = 0 .. m - 1\nнечетен ред: j = m - 1 .. 0"), 14, false,
         kInk, flags);
    text(p, QRectF(314, 284, 286, 50), QStringLiteral("граници top, bottom, left, right\nсе местят навътре след всяка страна"),
         14, false, kInk, flags);
    return image;
}

// The emblem's mark: a navy badge with a golden edge around a 3 x 3 array
// whose diagonal is golden. The sponsor's picture and the program's icon
// both carry it.
const QColor kEmblemGold(250, 200, 90);
const QColor kEmblemCell(120, 160, 230);

void emblemBadge(QPainter& p, const QRectF& box, double radius, double edge, double skyTop, double skyBottom) {
    QLinearGradient sky(0, skyTop, 0, skyBottom);
    sky.setColorAt(0, QColor(25, 60, 130));
    sky.setColorAt(1, QColor(10, 30, 80));
    QPainterPath badge;
    badge.addRoundedRect(box, radius, radius);
    p.fillPath(badge, sky);
    p.setPen(QPen(kEmblemGold, edge));
    p.drawPath(badge);
}

void emblemArray(QPainter& p, const Grid& grid, double gap) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.fillRect(grid.cell(i, j).adjusted(gap, gap, -gap, -gap), i == j ? kEmblemGold : kEmblemCell);
}

// Grafika_W(2): the emblem shown with the sponsor's message.
QImage emblemPicture() {
    QImage image = canvas(260, 170);
    QPainter p(&image);
    begin(p);
    emblemBadge(p, QRectF(8, 8, 244, 154), 18, 3, 0, 170);
    emblemArray(p, Grid{28, 40, 18, 18, 3, 3}, 2);
    text(p, QRectF(96, 30, 150, 70), QStringLiteral("Сетор"), 40, true, QColor(255, 255, 255),
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(16, 108, 228, 24), QStringLiteral("уроци по информатика"), 17, false, QColor(230, 235, 250));
    text(p, QRectF(16, 132, 228, 20), QStringLiteral("двумерни масиви в C++"), 14, false, QColor(250, 200, 90));
    return image;
}

// The program's icon: the emblem's mark alone, square, on a transparent
// ground, drawn at each size rather than scaled so that small sizes stay sharp.
QImage iconPicture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    begin(p);
    p.scale(size / 256.0, size / 256.0);
    emblemBadge(p, QRectF(10, 10, 236, 236), 44, 10, 10, 246);
    emblemArray(p, Grid{44, 44, 56, 56, 3, 3}, 5);
    return image;
}

// Pictures of the problems, drawn at the end of this file.
QImage maxMinSwapPicture();
QImage framesPicture();
QImage productPicture();
QImage rotationPicture();
QImage neighboursPicture();
QImage jaggedPicture();
QImage prefixSumsPicture();

struct Output {
    QString file;
    std::function<QImage()> draw;
};

}  // namespace

int main(int argc, char** argv) {
    // Always the offscreen platform: no display needed, same output anywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--icon")) {
        bool isNumber = false;
        const int size = args[2].toInt(&isNumber);
        if (!isNumber || size < 16 || size > 1024) {
            err << "icon size from 16 to 1024 expected, not " << args[2] << "\n";
            return 2;
        }
        QImageWriter writer(args[3], "png");
        if (!writer.write(iconPicture(size))) {
            err << args[3] << ": " << writer.errorString() << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() != 2) {
        err << "usage: setor-pictures <output folder>\n"
               "       setor-pictures --icon <size> <file.png>\n";
        return 2;
    }
    for (const QFont& f : {font(14), monoFont(14)})
        if (QFontInfo(f).family() != f.family()) {
            err << "font \"" << f.family() << "\" is not installed; the pictures would differ\n";
            return 1;
        }
    const QDir out(args[1]);
    if (!out.exists() && !QDir().mkpath(args[1])) {
        err << "cannot create " << args[1] << "\n";
        return 1;
    }
    const Output outputs[] = {
        {"g1_masiv.jpg", startPicture},
        {"g2_pamet.jpg", memoryPicture},
        {"g3_obhojdane.jpg", traversalPicture},
        {"g4_diagonali.jpg", diagonalsPicture},
        {"g5_init.jpg", initialisationPicture},
        {"g6_sumi.jpg", sumsPicture},
        {"g7_minmax.jpg", minMaxPicture},
        {"g8_tyrsene.jpg", searchCountPicture},
        {"g9_chasti.jpg", trianglesPicture},
        {"g10_transp.jpg", transpositionPicture},
        {"g11_redove.jpg", [] { return swapPicture(true); }},
        {"g12_stylbove.jpg", [] { return swapPicture(false); }},
        {"g13_funkcia.jpg", functionPicture},
        {"g14_granici.jpg", boundsPicture},
        {"g15_zmia.jpg", snakeSpiralPicture},
        {"w2_setor.jpg", emblemPicture},
        {"g16_maxmin.jpg", maxMinSwapPicture},
        {"g17_ramki.jpg", framesPicture},
        {"g18_proizv.jpg", productPicture},
        {"g19_zavyrt.jpg", rotationPicture},
        {"g20_sysedi.jpg", neighboursPicture},
        {"g21_vector.jpg", jaggedPicture},
        {"g22_prefiks.jpg", prefixSumsPicture},
    };
    for (const Output& o : outputs) {
        QImageWriter writer(out.filePath(o.file), "jpg");
        writer.setQuality(kQuality);
        if (!writer.write(o.draw())) {
            err << out.filePath(o.file) << ": " << writer.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}

namespace {

// Grafika_G(16): the first largest and the first smallest change places.
QImage maxMinSwapPicture() {
    QImage image = canvas(580, 320);
    QPainter p(&image);
    begin(p);
    title(p, 580, QStringLiteral("Размяна на най-големия и най-малкия елемент"));
    const int values[2][3] = {{3, 9, 1}, {4, 1, 9}};
    const Grid before{90, 120, 52, 36, 2, 3};
    const Grid after{370, 120, 52, 36, 2, 3};
    text(p, QRectF(before.left, 44, 3 * before.cellW, 20), QStringLiteral("преди"), 15, true, kTitle);
    text(p, QRectF(after.left, 44, 3 * after.cellW, 20), QStringLiteral("след"), 15, true, kTitle);
    const auto colourOf = [](int i, int j) {
        if (i == 0 && j == 1) return kMax;
        if (i == 0 && j == 2) return kMin;
        return kPaper;
    };
    drawGrid(p, before, colourOf, [&](int i, int j) { return QString::number(values[i][j]); }, 17);
    drawGrid(
        p, after,
        [&](int i, int j) {
            if (i == 0 && j == 1) return kMin;
            if (i == 0 && j == 2) return kMax;
            return kPaper;
        },
        [&](int i, int j) {
            if (i == 0 && j == 1) return QString::number(values[0][2]);
            if (i == 0 && j == 2) return QString::number(values[0][1]);
            return QString::number(values[i][j]);
        },
        17);
    const QColor swapColour(200, 40, 40, 170);
    const double y = before.top - 26;
    curvedArrow(p, QPointF(before.centre(0, 1).x(), y), QPointF(before.centre(0, 1).x() + 26, y - 24),
                QPointF(before.centre(0, 2).x(), y), swapColour);
    arrow(p, QPointF(before.left + 3 * before.cellW + 20, before.top + before.cellH),
          QPointF(after.left - 36, before.top + before.cellH), kAccent);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(40, 204, 520, 44),
         QStringLiteral("9 и 1 се срещат по два пъти: разменят се първите им срещания\nпри обхождане по редове – строги сравнения > и <"),
         14, false, kInk, flags);
    code(p, QPointF(40, 252),
         {QStringLiteral("if (a[i][j] > a[maxI][maxJ]) { maxI = i; maxJ = j; }"),
          QStringLiteral("if (a[i][j] < a[minI][minJ]) { minI = i; minJ = j; }"),
          QStringLiteral("swap(a[maxI][maxJ], a[minI][minJ]);   // след циклите")},
         13);
    return image;
}

// Grafika_G(17): every element belongs to the frame of its distance to the
// nearest edge.
QImage framesPicture() {
    QImage image = canvas(600, 330);
    QPainter p(&image);
    begin(p);
    title(p, 600, QStringLiteral("Рамки на матрица 5 × 6"));
    const Grid g{50, 76, 40, 36, 5, 6};
    const auto frame = [](int i, int j) { return std::min(std::min(i, j), std::min(4 - i, 5 - j)); };
    drawGrid(
        p, g, [&](int i, int j) { return rowColour(frame(i, j)); },
        [&](int i, int j) { return QString::number(frame(i, j)); }, 16);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    const double x = g.left + 6 * g.cellW + 30;
    for (int k = 0; k < 3; ++k) {
        p.fillRect(QRectF(x, 84 + k * 30, 18, 18), rowColour(k));
        text(p, QRectF(x + 26, 80 + k * 30, 200, 26), QStringLiteral("рамка %1").arg(k), 15, false, kInk, flags);
    }
    text(p, QRectF(x, 176, 300, 60), QStringLiteral("в клетките: номерът на рамката,\nразстоянието до най-близкия край"),
         14, false, kInk, flags);
    code(p, QPointF(20, 262),
         {QStringLiteral("рамка на a[i][j] = min(min(i, j), min(n - 1 - i, m - 1 - j))"),
          QStringLiteral("брой рамки = (min(n, m) + 1) / 2")},
         15);
    return image;
}

// Grafika_G(18): c[i][j] comes from row i of A and column j of B.
QImage productPicture() {
    QImage image = canvas(660, 340);
    QPainter p(&image);
    begin(p);
    title(p, 660, QStringLiteral("Произведение на матрици: C = A · B"));
    const Grid a{40, 96, 40, 34, 2, 3};
    const Grid b{250, 80, 40, 34, 3, 2};
    const Grid c{440, 96, 48, 34, 2, 2};
    text(p, QRectF(a.left, 42, 3 * a.cellW, 22), QStringLiteral("A: 2 × 3"), 15, true, kTitle);
    text(p, QRectF(b.left - 10, 42, 2 * b.cellW + 20, 22), QStringLiteral("B: 3 × 2"), 15, true, kTitle);
    text(p, QRectF(c.left, 42, 2 * c.cellW, 22), QStringLiteral("C: 2 × 2"), 15, true, kTitle);
    const int av[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const int bv[3][2] = {{7, 8}, {9, 10}, {11, 12}};
    const int cv[2][2] = {{58, 64}, {139, 154}};
    drawGrid(
        p, a, [](int i, int) { return i == 0 ? kRow0 : kPaper; }, [&](int i, int j) { return QString::number(av[i][j]); }, 16);
    drawGrid(
        p, b, [](int, int j) { return j == 1 ? kRow2 : kPaper; }, [&](int i, int j) { return QString::number(bv[i][j]); }, 16);
    drawGrid(
        p, c, [](int i, int j) { return i == 0 && j == 1 ? kRow1 : kPaper; },
        [&](int i, int j) { return QString::number(cv[i][j]); }, 16);
    text(p, QRectF(a.left + 3 * a.cellW, a.top, b.left - 30 - a.left - 3 * a.cellW + 30, 2 * a.cellH), QStringLiteral("·"), 30,
         true);
    text(p, QRectF(b.left + 2 * b.cellW, a.top, c.left - 30 - b.left - 2 * b.cellW + 30, 2 * a.cellH), QStringLiteral("="), 26,
         true);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(40, 196, 600, 24), QStringLiteral("ред 0 на A по стълб 1 на B дава c[0][1]:"), 15, false, kInk, flags);
    code(p, QPointF(40, 222),
         {QStringLiteral("c[0][1] = 1·8 + 2·10 + 3·12 = 64"), QStringLiteral("c[i][j] += a[i][k] * b[k][j];   // k = 0 .. m - 1")},
         15);
    text(p, QRectF(40, 288, 600, 44),
         QStringLiteral("стълбовете на A трябва да са колкото редовете на B;\nn · p елемента по m умножения: общо n · m · p"), 14,
         false, kTitle, flags);
    return image;
}

// Grafika_G(19): a quarter turn clockwise is a transposition followed by
// reversing every row.
QImage rotationPicture() {
    QImage image = canvas(660, 320);
    QPainter p(&image);
    begin(p);
    title(p, 660, QStringLiteral("Завъртане на 90° по часовниковата стрелка"));
    const Grid g0{40, 100, 40, 36, 3, 3};
    const Grid g1{270, 100, 40, 36, 3, 3};
    const Grid g2{500, 100, 40, 36, 3, 3};
    text(p, QRectF(g0.left - 20, 44, 3 * g0.cellW + 40, 22), QStringLiteral("дадена"), 15, true, kTitle);
    text(p, QRectF(g1.left - 20, 44, 3 * g1.cellW + 40, 22), QStringLiteral("транспонирана"), 15, true, kTitle);
    text(p, QRectF(g2.left - 20, 44, 3 * g2.cellW + 40, 22), QStringLiteral("завъртяна"), 15, true, kTitle);
    // Colour follows the original row: row 0 ends as the last column.
    drawGrid(
        p, g0, [](int i, int) { return rowColour(i); }, [](int i, int j) { return QString::number(i * 3 + j + 1); }, 16);
    drawGrid(
        p, g1, [](int, int j) { return rowColour(j); }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    drawGrid(
        p, g2, [](int, int j) { return rowColour(2 - j); },
        [](int i, int j) { return QString::number((2 - j) * 3 + i + 1); }, 16);
    const double y = g0.top + 1.5 * g0.cellH;
    arrow(p, QPointF(g0.left + 3 * g0.cellW + 14, y), QPointF(g1.left - 34, y), kAccent);
    arrow(p, QPointF(g1.left + 3 * g1.cellW + 14, y), QPointF(g2.left - 34, y), kAccent);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(g0.left, 220, 240, 44), QStringLiteral("1. a[i][j] ↔ a[j][i]\n    само над диагонала"), 14, false, kInk,
         flags);
    text(p, QRectF(g1.left + 10, 220, 240, 44), QStringLiteral("2. всеки ред отзад напред:\n    a[i][j] ↔ a[i][n - 1 - j], j < n / 2"),
         14, false, kInk, flags);
    text(p, QRectF(0, 280, 660, 24), QStringLiteral("ред 0 става последен стълб: нов a[i][j] = стар a[n - 1 - j][i]"), 15,
         true, kAccent);
    return image;
}

// Grafika_G(20): the eight neighbours and the direction arrays that reach them.
QImage neighboursPicture() {
    QImage image = canvas(660, 330);
    QPainter p(&image);
    begin(p);
    title(p, 660, QStringLiteral("Осемте съседа и масивите на посоките"));
    const Grid g{60, 80, 76, 52, 3, 3};
    drawGrid(
        p, g, [](int i, int j) { return i == 1 && j == 1 ? kRow2 : kRow0; },
        [](int i, int j) {
            if (i == 1 && j == 1) return QStringLiteral("i, j");
            return QStringLiteral("%1, %2").arg(i - 1).arg(j - 1);
        },
        15, false);
    const QColor path(200, 40, 40, 160);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1) continue;
            const QPointF from = g.centre(1, 1), to = g.centre(i, j);
            arrow(p, from + (to - from) * 0.28, from + (to - from) * 0.62, path, 1.8);
        }
    text(p, QRectF(g.left, g.top + 3 * g.cellH + 6, 3 * g.cellW, 22), QStringLiteral("в клетките: di, dj"), 14, false, kTitle);
    code(p, QPointF(320, 84),
         {QStringLiteral("int di[8] = {-1,-1,-1, 0, 0, 1, 1, 1};"), QStringLiteral("int dj[8] = {-1, 0, 1,-1, 1,-1, 0, 1};"),
          QString(), QStringLiteral("for (int d = 0; d < 8; d++) {"), QStringLiteral("    int r = i + di[d];"),
          QStringLiteral("    int c = j + dj[d];"), QStringLiteral("    if (r >= 0 && r < n &&"),
          QStringLiteral("        c >= 0 && c < m) ..."), QStringLiteral("}")},
         13);
    text(p, QRectF(30, 280, 600, 40),
         QStringLiteral("първо границите: клетка в ъгъла има 3 съседа, по края – 5"), 15, true, kAccent);
    return image;
}

// Grafika_G(21): a vector of rows, each with its own length.
QImage jaggedPicture() {
    QImage image = canvas(620, 320);
    QPainter p(&image);
    begin(p);
    title(p, 620, QStringLiteral("vector<vector<int>>: редове с различна дължина"));
    const QList<QList<int>> rows = {{1, 2, 3}, {-5}, {2, 2, 2, 9}};
    const double left = 110, top = 66, w = 44, h = 36;
    for (int i = 0; i < rows.size(); ++i) {
        const Grid row{left, top + i * (h + 12), w, h, 1, int(rows[i].size())};
        drawGrid(
            p, row, [&](int, int) { return rowColour(i); }, [&](int, int j) { return QString::number(rows[i][j]); }, 16,
            false);
        code(p, QPointF(24, row.top + 6), {QStringLiteral("a[%1]").arg(i)}, 15, kAccent);
        code(p, QPointF(left + 4 * w + 30, row.top + 6), {QStringLiteral("a[%1].size() == %2").arg(i).arg(rows[i].size())},
             15);
    }
    code(p, QPointF(40, 214),
         {QStringLiteral("for (const vector<int>& row : a) {   // всеки ред, без копие"),
          QStringLiteral("    for (int x : row)               // всяко число на реда"),
          QStringLiteral("        ...")},
         14);
    return image;
}

// Grafika_G(22): a rectangle's sum from four prefix sums.
QImage prefixSumsPicture() {
    QImage image = canvas(680, 360);
    QPainter p(&image);
    begin(p);
    title(p, 680, QStringLiteral("Префиксни суми: сума на правоъгълник"));
    const Grid g{50, 70, 40, 34, 6, 7};
    const int r1 = 2, c1 = 3, r2 = 4, c2 = 5;
    const QColor top(190, 215, 245), leftC(250, 220, 180), corner(205, 170, 215), query(170, 225, 160);
    drawGrid(
        p, g,
        [&](int i, int j) {
            if (i >= r1 && i <= r2 && j >= c1 && j <= c2) return query;
            if (i < r1 && j < c1) return corner;
            if (i < r1 && j <= c2) return top;
            if (i <= r2 && j < c1) return leftC;
            return kPaper;
        },
        [](int, int) { return QString(); }, 12);
    p.setPen(QPen(kAccent, 3));
    p.drawRect(QRectF(g.left + c1 * g.cellW, g.top + r1 * g.cellH, (c2 - c1 + 1) * g.cellW, (r2 - r1 + 1) * g.cellH));
    text(p, QRectF(g.left + c1 * g.cellW, g.top + r1 * g.cellH, (c2 - c1 + 1) * g.cellW, (r2 - r1 + 1) * g.cellH),
         QStringLiteral("?"), 26, true, kAccent);
    const double x = g.left + 7 * g.cellW + 30;
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(x, 66, 330, 44), QStringLiteral("P[i][j] – сумата на редове 0 .. i - 1\nи стълбове 0 .. j - 1"), 14, false,
         kInk, flags);
    const struct {
        QColor colour;
        QString line;
    } legend[] = {
        {query, QStringLiteral("  P[r2+1][c2+1]  всичко до ъгъла")},
        {top, QStringLiteral("- P[r1][c2+1]    отгоре")},
        {leftC, QStringLiteral("- P[r2+1][c1]    отляво")},
        {corner, QStringLiteral("+ P[r1][c1]      извадено 2 пъти")},
    };
    for (int k = 0; k < 4; ++k) {
        p.fillRect(QRectF(x, 130 + k * 30, 18, 18), legend[k].colour);
        code(p, QPointF(x + 26, 126 + k * 30), {legend[k].line}, 14);
    }
    text(p, QRectF(30, 290, 620, 60),
         QStringLiteral("P се пресмята веднъж за n · m стъпки;\nвсеки въпрос после отнема четири четения вместо цял правоъгълник"),
         14, false, kTitle, flags);
    return image;
}

}  // namespace
