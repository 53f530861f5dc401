// Draws the lesson's pictures and writes them as JPEG files into the folder
// named on the command line; with --icon, the program's icon at one size as
// PNG; with --ico, the icon as a Windows icon file with every size Windows
// shows. The output depends on nothing but this code and the installed fonts:
// fixed sizes, two font families (Liberation Sans and Liberation Mono), no
// time, no randomness, so the files in content/Kelo_Gra can be regenerated
// byte for byte.
//
// Two rules for every picture, checked while drawing; a picture that breaks
// one is reported and nothing is written:
// - no text smaller than 14 pixels, so that a projector shows it readably;
// - the lesson window's small picture box shows only the top-left corner of a
//   picture, unscaled: 190 pixels high and 133, 166 or 178 wide on a screen
//   1024, 1280 or 1366 pixels wide. A text that begins in such a corner must
//   end in it, so that the box never shows half a word or half a line.
//   Compose each picture so that the corner alone says what it is about: a
//   short title there, and the start of the drawing below it.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// All text uses these two families. main refuses to draw when either one resolves to another
// family, because other metrics would change every picture.
const QString kFamily = QStringLiteral("Liberation Sans");
const QString kMonoFamily = QStringLiteral("Liberation Mono");
// The JPEG quality given to QImageWriter for every picture.
constexpr int kQuality = 90;

// The smallest pixel size font() accepts without recording a fault.
constexpr int kMinPixels = 14;
// One corner width for each of the three screen widths, with kCornerHeight shared by all three.
// checkCorner tests every text against each pair.
constexpr double kCornerWidths[] = {133, 166, 178};
constexpr double kCornerHeight = 190;

// A fixed palette. The three row colours are the ones rowColour cycles through; kAccent marks
// indexes, arrows and warnings; kSoft is a light background for highlighted areas.
const QColor kInk(30, 30, 40);
const QColor kFrame(60, 60, 80);
const QColor kPaper(255, 255, 255);
const QColor kTitle(20, 50, 120);
const QColor kRow0(190, 215, 245);
const QColor kRow1(200, 235, 190);
const QColor kRow2(250, 220, 180);
const QColor kAccent(200, 40, 40);
const QColor kSoft(235, 240, 250);

// The picture being drawn and what is wrong with it so far.
QString drawing;
// drawing names the picture being made and faults collects every broken rule. They are globals
// because font() and checkCorner() are called from deep inside the drawing functions. main sets
// drawing before each picture and reads faults only after all of them are drawn.
QStringList faults;

// Every font, including the code font, passes through here, so the size rule covers all text. A
// too-small size is recorded but still returned, so drawing goes on and every fault is reported in
// one run.
QFont font(int pixels, bool bold = false) {
    if (pixels < kMinPixels)
        faults << QStringLiteral("%1: a %2-pixel font, smaller than %3").arg(drawing).arg(pixels).arg(kMinPixels);
    QFont f(kFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // With no font merging, glyphs missing from the family are not taken from another font. With
    // no hinting, glyph outlines do not depend on hinting settings. Both help keep the output
    // repeatable.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// Built through font(), so code text gets the same size check.
QFont monoFont(int pixels, bool bold = false) {
    QFont f = font(pixels, bold);
    f.setFamily(kMonoFamily);
    return f;
}

// A text breaks the corner rule for a width when it starts inside the corner (left below the
// width, top below 190) but its drawn rect reaches past the width or past 190. For example, a
// title drawn from x 6 to 140 fits the 166 and 178 corners but crosses 133, so it is reported.
// Only the first failing width is recorded for each text.
void checkCorner(const QRectF& drawn, const QString& s) {
    for (double width : kCornerWidths)
        if (drawn.left() < width && drawn.top() < kCornerHeight &&
            (drawn.right() > width || drawn.bottom() > kCornerHeight)) {
            faults << QStringLiteral("%1: \"%2\" at x %3 to %4, y %5 to %6 runs out of the %7 x %8 corner")
                          .arg(drawing, s)
                          .arg(drawn.left(), 0, 'f', 1)
                          .arg(drawn.right(), 0, 'f', 1)
                          .arg(drawn.top(), 0, 'f', 1)
                          .arg(drawn.bottom(), 0, 'f', 1)
                          .arg(width)
                          .arg(kCornerHeight);
            return;
        }
}

// i % 3 cycles the three row colours, so row 3 gets the colour of row 0.
QColor rowColour(int i) {
    static const QColor colours[] = {kRow0, kRow1, kRow2};
    return colours[i % 3];
}

// RGB32 has no alpha, so the white fill is the final background the JPEG stores.
QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// Antialiasing for both shapes and text is set on every picture's painter, and is part of what
// makes the output repeatable.
void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void text(QPainter& p, const QRectF& box, const QString& s, int pixels, bool bold = false,
          const QColor& colour = kInk, int flags = Qt::AlignCenter) {
    p.setFont(font(pixels, bold));
    p.setPen(colour);
    QRectF drawn;
    // drawText fills drawn with the rect the text actually covers, not the box it was given. That
    // lets checkCorner see where the text really ends.
    p.drawText(box, flags, s, &drawn);
    checkCorner(drawn, s);
}

// Left-aligned text, one line after another, from the top-left point given.
void lines(QPainter& p, QPointF topLeft, const QStringList& rows, int pixels, bool bold = false,
           const QColor& colour = kInk) {
    // The line step is 1.3 times the pixel size, rounded: 15 px gives 19.5, which rounds to 20.
    const double step = std::round(pixels * 1.3);
    // Each line gets a box 2000 px wide, so it neither wraps nor clips. The corner check still
    // sees only the text's own extent.
    for (int i = 0; i < rows.size(); ++i)
        text(p, QRectF(topLeft.x(), topLeft.y() + i * step, 2000, step), rows[i], pixels, bold, colour,
             Qt::AlignLeft | Qt::AlignVCenter);
}

// Left-aligned lines of C++, one a line, from the top-left corner given.
void code(QPainter& p, QPointF topLeft, const QStringList& rows, int pixels, const QColor& colour = kInk,
          double lineHeight = 0) {
    p.setFont(monoFont(pixels));
    p.setPen(colour);
    // The default step is 1.35 times the size, not rounded, so 14 px lines are 18.9 apart. Callers
    // pass lineHeight to line code up with boxes drawn behind it. The font is set once, and each
    // row is checked against the corner separately.
    const double step = lineHeight > 0 ? lineHeight : pixels * 1.35;
    for (int i = 0; i < rows.size(); ++i) {
        QRectF drawn;
        p.drawText(QRectF(topLeft.x(), topLeft.y() + i * step, 2000, step), Qt::AlignLeft | Qt::AlignVCenter, rows[i],
                   &drawn);
        checkCorner(drawn, rows[i]);
    }
}

// The title in the top-left corner, one short line or two.
void heading(QPainter& p, const QStringList& rows, int pixels = 16) { lines(p, QPointF(6, 6), rows, pixels, true, kTitle); }

void arrowHead(QPainter& p, QPointF to, double angle, const QColor& colour) {
    // The head is a filled triangle: two points 9 px back from the tip, 0.4 rad either side of the
    // direction of travel given by angle.
    const double len = 9;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() - len * std::cos(angle - 0.4), to.y() - len * std::sin(angle - 0.4));
    head.lineTo(to.x() - len * std::cos(angle + 0.4), to.y() - len * std::sin(angle + 0.4));
    head.closeSubpath();
    p.fillPath(head, colour);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double widthPx = 2.0) {
    p.setPen(QPen(colour, widthPx, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // atan2 of the shaft gives the head its direction, so arrows at any slope get a matching head.
    arrowHead(p, to, std::atan2(to.y() - from.y(), to.x() - from.x()), colour);
}

// A curved arrow through a control point, for swaps and moves.
void curvedArrow(QPainter& p, QPointF from, QPointF via, QPointF to, const QColor& colour, double widthPx = 2.0) {
    QPainterPath path(from);
    path.quadTo(via, to);
    p.setPen(QPen(colour, widthPx, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The head follows the curve's end tangent. For a quadratic, that tangent runs from the
    // control point to the end point.
    arrowHead(p, to, std::atan2(to.y() - via.y(), to.x() - via.x()), colour);
}

// A table of cells with its row indexes at the left and column indexes on top.
struct Grid {
    // The pixel origin, cell size and counts. cell(i, j) is row i and column j, so i moves down
    // and j moves right.
    double left, top, cellW, cellH;
    int rows, cols;
    QRectF cell(int i, int j) const { return QRectF(left + j * cellW, top + i * cellH, cellW, cellH); }
    QPointF centre(int i, int j) const { return cell(i, j).center(); }
    // right() and bottom() are the outer edges. cell() does not check the counts, so it can place
    // a box just outside the grid, as boundsPicture does.
    double right() const { return left + cols * cellW; }
    double bottom() const { return top + rows * cellH; }
};

void drawGrid(QPainter& p, const Grid& g, const std::function<QColor(int, int)>& fill,
              const std::function<QString(int, int)>& label, int labelPixels, bool indexes = true) {
    // Each cell is filled, outlined and labelled in turn, and then a 2 px border is drawn around
    // the whole grid. The labels go through text() and so are checked against the corner.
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
    // Column indexes sit in a 20 px band 22 px above the grid, and row indexes in a 22 px column
    // 26 px to its left. All are 14 px bold accent text.
    for (int j = 0; j < g.cols; ++j)
        text(p, QRectF(g.left + j * g.cellW, g.top - 22, g.cellW, 20), QString::number(j), 14, true, kAccent);
    for (int i = 0; i < g.rows; ++i)
        text(p, QRectF(g.left - 26, g.top + i * g.cellH, 22, g.cellH), QString::number(i), 14, true, kAccent);
}

// The array of the start picture: the running example of the point texts.
const int kExample[3][4] = {{5, 8, 1, 3}, {2, 7, 9, 4}, {6, 0, 3, 8}};

// Both label functions take (row, column) as drawGrid passes them. exampleValue must get only i
// below 3 and j below 4.
QString exampleValue(int i, int j) { return QString::number(kExample[i][j]); }
QString indexPair(int i, int j) { return QStringLiteral("%1,%2").arg(i).arg(j); }

const QColor kMax(240, 120, 100);
const QColor kMin(120, 170, 240);
const QColor kGrey(225, 225, 225);
const QColor kGold(250, 200, 90);
const QColor kDiagonal(230, 90, 80);
const QColor kPath(200, 40, 40, 150);

constexpr int kLeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;

// Grafika_G(1): the start picture, a 3 x 4 array with its indexes.
QImage startPicture() {
    QImage image = canvas(300, 276);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Двумерен"), QStringLiteral("масив a[3][4]")});
    const Grid g{58, 120, 46, 36, 3, 4};
    text(p, QRectF(g.left, 72, 120, 20), QStringLiteral("стълб j →"), 15, false, kAccent, kLeftMiddle);
    text(p, QRectF(4, g.top + 4, 28, 60), QStringLiteral("ред\ni\n↓"), 15, false, kAccent, Qt::AlignHCenter | Qt::AlignTop);
    drawGrid(
        p, g,
        [](int i, int j) {
            // Cell (1, 2) holds 9 in kExample, matching the caption. Its row and column are tinted
            // to show how the two indexes meet there.
            if (i == 1 && j == 2) return kGold;
            if (i == 1 || j == 2) return kSoft;
            return kPaper;
        },
        exampleValue, 17);
    p.setPen(QPen(kAccent, 3));
    p.drawRect(g.cell(1, 2));
    // The arrow points up at column 2 from 24 px below the grid and ends 3 px short of the border.
    const double x = g.centre(2, 2).x();
    arrow(p, QPointF(x, g.bottom() + 24), QPointF(x, g.bottom() + 3), kAccent);
    text(p, QRectF(6, 248, 290, 24), QStringLiteral("a[1][2] = 9   (ред 1, стълб 2)"), 16, true, kInk, kLeftMiddle);
    return image;
}

// Grafika_G(23): a table printed with a blank between the numbers, and with setw.
QImage outputPicture() {
    QImage image = canvas(560, 274);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Извеждане"), QStringLiteral("като таблица")});
    const int values[3][3] = {{5, 120, 7}, {13, 4, 2026}, {-8, 60, 9}};
    // The width of one monospace digit at 16 px. The setw fields are sized from it so each spans
    // exactly five characters.
    const double charW = QFontMetricsF(monoFont(16)).horizontalAdvance(QLatin1Char('0'));
    const double lineH = 24;

    // Without setw: a blank after each number, the columns drift.
    text(p, QRectF(6, 52, 200, 20), QStringLiteral("с интервал"), 15, true, kTitle, kLeftMiddle);
    const QRectF plain(6, 76, 120, 3 * lineH + 12);
    p.fillRect(plain, kSoft);
    QStringList rows;
    for (const auto& row : values) {
        QString s;
        // Each number is followed by one blank. 120 and 2026 are wider than 5 or 13, so the
        // columns drift.
        for (int v : row) s += QString::number(v) + QLatin1Char(' ');
        rows << s;
    }
    code(p, QPointF(plain.left() + 8, plain.top() + 6), rows, 16, kInk, lineH);
    code(p, QPointF(6, 192), {QStringLiteral("cout << a[i][j] << ' ';")}, 14);
    text(p, QRectF(6, 216, 240, 40), QStringLiteral("стълбовете се разместват"), 15, false, kAccent, kLeftTop);

    // With setw(5): every number right-aligned in a field of 5 positions.
    const double x0 = 290;
    text(p, QRectF(x0, 52, 260, 20), QStringLiteral("със setw(5)"), 15, true, kTitle, kLeftMiddle);
    // Three fields of five characters each, plus 8 px of padding on either side: 15 · charW + 16
    // wide.
    const QRectF fields(x0, 76, 3 * 5 * charW + 16, 3 * lineH + 12);
    p.fillRect(fields, kSoft);
    const double fx = fields.left() + 8;
    for (int f = 0; f < 3; ++f) {
        const QRectF field(fx + f * 5 * charW, fields.top() + 4, 5 * charW, 3 * lineH + 4);
        // Fields alternate between two light blues so their edges show. The adjustment leaves a 1
        // px gap at each side.
        p.fillRect(field.adjusted(1, 0, -1, 0), f % 2 == 0 ? QColor(215, 228, 248) : QColor(228, 238, 252));
        text(p, QRectF(field.left(), fields.bottom() + 2, field.width(), 20), QStringLiteral("5"), 14, false, kTitle);
    }
    rows.clear();
    for (const auto& row : values) {
        QString s;
        // arg(v, 5) right-aligns each number in five characters, padding with blanks on the left:
        // -8 becomes three blanks followed by -8.
        for (int v : row) s += QStringLiteral("%1").arg(v, 5);
        rows << s;
    }
    // Drawing starts at fx, the left edge of the first field, so each five-character group lands
    // inside its own field.
    code(p, QPointF(fx, fields.top() + 6), rows, 16, kInk, lineH);
    code(p, QPointF(x0, 192), {QStringLiteral("cout << setw(5) << a[i][j];")}, 14);
    text(p, QRectF(x0, 216, 260, 60), QStringLiteral("поле от 5 позиции за всяко число,\nчислото е подравнено вдясно"), 15,
         false, kInk, kLeftTop);
    return image;
}

// Grafika_G(2): the rows of the array lie one after another in memory.
QImage memoryPicture() {
    QImage image = canvas(530, 292);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("В паметта:"), QStringLiteral("ред след ред")});
    const Grid table{28, 80, 36, 28, 3, 4};
    // Cells are tinted by row and labelled with their index pairs, so the strip below can repeat
    // both.
    drawGrid(p, table, [](int i, int) { return rowColour(i); }, indexPair, 14);
    text(p, QRectF(220, 78, 300, 24), QStringLiteral("int a[3][4];"), 17, true, kInk, kLeftMiddle);
    lines(p, QPointF(220, 108), {QStringLiteral("3 реда × 4 стълба = 12 елемента,"), QStringLiteral("записани плътно един след друг")},
          15);

    // The strip is one row of 12 cells. k / 4 and k % 4 turn a position back into (i, j); for
    // example, k = 6 gives 1,2 in the colour of row 1.
    const Grid strip{24, 200, 40, 34, 1, 12};
    drawGrid(
        p, strip, [](int, int k) { return rowColour(k / 4); }, [](int, int k) { return indexPair(k / 4, k % 4); }, 14,
        false);
    for (int r = 0; r < 3; ++r) {
        // Each bracket spans the four cells of one array row, positions 4r to 4r + 3, inset by 3
        // px at both ends.
        const double x0 = strip.left + r * 4 * strip.cellW + 3;
        const double x1 = strip.left + (r + 1) * 4 * strip.cellW - 3;
        p.setPen(QPen(kFrame, 1.5));
        p.drawLine(QPointF(x0, 190), QPointF(x1, 190));
        p.drawLine(QPointF(x0, 190), QPointF(x0, 195));
        p.drawLine(QPointF(x1, 190), QPointF(x1, 195));
        text(p, QRectF(x0, 170, x1 - x0, 18), QStringLiteral("ред %1").arg(r), 14, true, kTitle);
    }
    // Positions 0 to 11 are printed under the strip, matching i · 4 + j in the caption.
    for (int k = 0; k < 12; ++k)
        text(p, QRectF(strip.left + k * strip.cellW, 236, strip.cellW, 18), QString::number(k), 14, false, kAccent);
    text(p, QRectF(6, 260, 520, 26), QStringLiteral("място на a[i][j] в паметта:  i · 4 + j"), 16, true, kInk, kLeftMiddle);
    return image;
}

// Grafika_G(3): visiting order by rows and by columns.
QImage traversalPicture() {
    QImage image = canvas(520, 262);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Обхождане")});
    const Grid byRows{28, 76, 46, 34, 3, 4};
    const Grid byCols{310, 76, 46, 34, 3, 4};
    text(p, QRectF(6, 30, 200, 20), QStringLiteral("по редове"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(byCols.left - 24, 30, 200, 20), QStringLiteral("по стълбове"), 15, true, kTitle, kLeftMiddle);
    // By rows, cell (i, j) is visited in place i · 4 + j + 1; by columns, in place j · 3 + i + 1.
    // For example, (2, 1) is 10th by rows and 6th by columns.
    drawGrid(
        p, byRows, [](int i, int) { return rowColour(i); }, [](int i, int j) { return QString::number(i * 4 + j + 1); }, 16);
    drawGrid(
        p, byCols, [](int, int) { return kSoft; }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    for (int i = 0; i < 3; ++i) {
        // The path arrows run 11 px below the cell centres in the row grid and 13 px right of them
        // in the column grid, so they do not cover the numbers.
        const double y = byRows.centre(i, 0).y() + 11;
        arrow(p, QPointF(byRows.left + 8, y), QPointF(byRows.right() - 6, y), kPath);
    }
    for (int j = 0; j < 4; ++j) {
        const double x = byCols.centre(0, j).x() + 13;
        arrow(p, QPointF(x, byCols.top + 6), QPointF(x, byCols.bottom() - 5), kPath);
    }
    lines(p, QPointF(6, 196), {QStringLiteral("външен цикъл: ред i"), QStringLiteral("вътрешен цикъл: стълб j")}, 15);
    lines(p, QPointF(byCols.left - 24, 196), {QStringLiteral("външен цикъл: стълб j"), QStringLiteral("вътрешен цикъл: ред i")},
          15);
    return image;
}

// Grafika_G(4): the two diagonals of a 5 x 5 square matrix.
QImage diagonalsPicture() {
    QImage image = canvas(560, 330);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Диагонали на"), QStringLiteral("матрица 5 × 5")});
    const Grid mainG{28, 100, 36, 32, 5, 5};
    const Grid secondG{316, 100, 36, 32, 5, 5};
    text(p, QRectF(6, 54, 200, 20), QStringLiteral("главен"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(secondG.left - 22, 54, 240, 20), QStringLiteral("второстепенен"), 15, true, kTitle, kLeftMiddle);
    drawGrid(
        p, mainG,
        [](int i, int j) {
            // i == j is the main diagonal. Cells above it (i < j) and below it get different row
            // colours.
            if (i == j) return kDiagonal;
            return i < j ? kRow0 : kRow2;
        },
        indexPair, 14);
    drawGrid(
        p, secondG,
        [](int i, int j) {
            // For n = 5 the secondary diagonal is i + j == 4, the caption's n - 1.
            if (i + j == 4) return QColor(90, 170, 90);
            return i + j < 4 ? kRow0 : kRow2;
        },
        indexPair, 14);
    lines(p, QPointF(6, 266), {QStringLiteral("по диагонала: i == j"), QStringLiteral("над: i < j;  под: i > j")}, 15);
    lines(p, QPointF(secondG.left - 22, 266),
          {QStringLiteral("по диагонала: i + j == n - 1"), QStringLiteral("над: i + j < n - 1;  под: i + j > n - 1")}, 15);
    return image;
}

// Grafika_G(5): the braces of an initialisation give the rows of the table.
QImage initialisationPicture() {
    QImage image = canvas(600, 316);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Деклариране и"), QStringLiteral("инициализиране")}, 15);
    const Grid g{28, 78, 36, 30, 3, 4};
    drawGrid(p, g, [](int i, int) { return rowColour(i); }, exampleValue, 16);
    lines(p, QPointF(6, 192), {QStringLiteral("всяка двойка { }"), QStringLiteral("е един ред")}, 15, false, kTitle);

    const QStringList codeRows = {QStringLiteral("int a[3][4] = {"), QStringLiteral("    {5, 8, 1, 3},"),
                                  QStringLiteral("    {2, 7, 9, 4},"), QStringLiteral("    {6, 0, 3, 8}"),
                                  QStringLiteral("};")};
    const double lineH = 30;
    const QPointF at(300, 48);
    // The tints sit one line down, starting 36 px in and stopping 2 px short of each line's edges,
    // behind the braces of row r.
    for (int r = 0; r < 3; ++r)
        p.fillRect(QRectF(at.x() + 36, at.y() + (r + 1) * lineH + 2, 150, lineH - 4), rowColour(r));
    code(p, at, codeRows, 16, kInk, lineH);
    // Each arrow leaves the middle of code line r + 1 (offset r + 1.5 lines) and ends 8 px right
    // of grid row r.
    for (int r = 0; r < 3; ++r)
        arrow(p, QPointF(at.x() + 30, at.y() + (r + 1.5) * lineH), QPointF(g.right() + 8, g.centre(r, 0).y()), kAccent);

    const Grid b{28, 244, 36, 30, 2, 3};
    // The cells the short initialiser leaves out are grey and hold 0: row 0 after its first value,
    // and the last cell of row 1.
    drawGrid(
        p, b, [](int i, int j) { return (i == 0 && j > 0) || (i == 1 && j == 2) ? kGrey : rowColour(i); },
        [](int i, int j) {
            const int v[2][3] = {{1, 0, 0}, {4, 5, 0}};
            return QString::number(v[i][j]);
        },
        16, false);
    code(p, QPointF(170, 240), {QStringLiteral("int b[2][3] = { {1}, {4, 5} };")}, 16);
    lines(p, QPointF(170, 270), {QStringLiteral("незададените елементи на реда"), QStringLiteral("получават стойност 0 (в сиво)")},
          15);
    return image;
}

// Grafika_G(6): a sum for every row, for every column and for the whole.
QImage sumsPicture() {
    QImage image = canvas(520, 326);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Суми по редове"), QStringLiteral("и по стълбове")}, 15);
    const Grid g{28, 76, 48, 36, 3, 4};
    drawGrid(p, g, [](int, int) { return kPaper; }, exampleValue, 17);
    // The sums are written out for kExample. The rows give 5+8+1+3 = 17, 2+7+9+4 = 22 and 6+0+3+8
    // = 17. The columns give 13, 15, 13 and 15, and both sets add up to 56. They must change
    // together with kExample.
    const int rowSums[3] = {17, 22, 17};
    const int colSums[4] = {13, 15, 13, 15};
    const double sumsLeft = g.right() + 30;
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(sumsLeft, g.top + i * g.cellH, 60, g.cellH);
        p.fillRect(cell, kRow0);
        p.setPen(QPen(kFrame, 1));
        p.drawRect(cell);
        text(p, cell, QString::number(rowSums[i]), 17, true);
        // A 1.5 px arrow runs from the grid's right edge to each row-sum cell. The column sums
        // below get the same treatment.
        arrow(p, QPointF(g.right() + 4, cell.center().y()), QPointF(cell.left() - 3, cell.center().y()), kTitle, 1.5);
    }
    for (int j = 0; j < 4; ++j) {
        const QRectF cell(g.left + j * g.cellW, g.bottom() + 26, g.cellW, 34);
        p.fillRect(cell, kRow2);
        p.setPen(QPen(kFrame, 1));
        p.drawRect(cell);
        text(p, cell, QString::number(colSums[j]), 17, true);
        arrow(p, QPointF(cell.center().x(), g.bottom() + 3), QPointF(cell.center().x(), cell.top() - 3), kTitle, 1.5);
    }
    const QRectF total(sumsLeft, g.bottom() + 26, 60, 34);
    p.fillRect(total, kGold);
    p.setPen(QPen(kFrame, 1));
    p.drawRect(total);
    text(p, total, QStringLiteral("56"), 17, true);
    text(p, QRectF(sumsLeft + 70, g.top, 150, g.cellH * 3), QStringLiteral("суми\nпо редове"), 15, false, kTitle, kLeftMiddle);
    text(p, QRectF(sumsLeft + 70, total.top(), 150, 34), QStringLiteral("обща сума"), 15, false, kTitle, kLeftMiddle);
    text(p, QRectF(g.left, total.bottom() + 2, g.right() - g.left, 20), QStringLiteral("суми по стълбове"), 15, false, kTitle);
    // Starting at y 274, these lines lie below the 190 px corner, so checkCorner lets them run
    // wide.
    lines(p, QPointF(6, 274),
          {QStringLiteral("s = 0 преди вътрешния цикъл: нова сума за всеки ред (стълб)"),
           QStringLiteral("17 + 22 + 17 = 13 + 15 + 13 + 15 = 56")},
          15);
    return image;
}

// Grafika_G(7): the largest and the smallest element, and the largest of each row.
QImage minMaxPicture() {
    QImage image = canvas(560, 318);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Максимум"), QStringLiteral("и минимум")});
    const Grid g{28, 76, 48, 36, 3, 4};
    const QColor start(250, 230, 150);
    drawGrid(
        p, g,
        [&](int i, int j) {
            // Cell (1, 2) holds the maximum 9 and (2, 1) the minimum 0 of kExample. (0, 0) marks
            // the starting value.
            if (i == 1 && j == 2) return kMax;
            if (i == 2 && j == 1) return kMin;
            if (i == 0 && j == 0) return start;
            return kPaper;
        },
        exampleValue, 17);
    // The row maxima of kExample, 8, 9 and 8, are written out and must follow the array.
    const int rowMax[3] = {8, 9, 8};
    const double rowMaxLeft = g.right() + 30;
    text(p, QRectF(rowMaxLeft - 10, 30, 120, 40), QStringLiteral("максимум\nна реда"), 14, false, kTitle);
    for (int i = 0; i < 3; ++i) {
        const QRectF cell(rowMaxLeft + 25, g.top + i * g.cellH, 50, g.cellH);
        p.fillRect(cell, kRow0);
        p.setPen(QPen(kFrame, 1));
        p.drawRect(cell);
        text(p, cell, QString::number(rowMax[i]), 17, true);
    }
    // The legend starts 100 px right of the row-maxima column. Each swatch is 16 px, with two text
    // lines beside it.
    const double x = rowMaxLeft + 100;
    p.fillRect(QRectF(x, 80, 16, 16), kMax);
    lines(p, QPointF(x + 22, 76), {QStringLiteral("максимум 9"), QStringLiteral("в ред 1, стълб 2")}, 15);
    p.fillRect(QRectF(x, 132, 16, 16), kMin);
    lines(p, QPointF(x + 22, 128), {QStringLiteral("минимум 0"), QStringLiteral("в ред 2, стълб 1")}, 15);
    p.fillRect(QRectF(x, 184, 16, 16), start);
    lines(p, QPointF(x + 22, 180), {QStringLiteral("начало:"), QStringLiteral("mx = a[0][0]")}, 15);
    code(p, QPointF(6, 200),
         {QStringLiteral("int mx = a[0][0];"), QStringLiteral("if (a[i][j] > mx) mx = a[i][j];"),
          QStringLiteral("// за реда i: mr = a[i][0]")},
         15);
    text(p, QRectF(6, 282, 550, 26), QStringLiteral("Началната стойност е елемент на масива, а не 0!"), 16, true, kAccent,
         kLeftMiddle);
    return image;
}

// Grafika_G(8): searching stops at the first match; counting visits all.
QImage searchCountPicture() {
    QImage image = canvas(620, 320);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Търсене и"), QStringLiteral("преброяване")});
    const Grid s{40, 102, 46, 40, 3, 4};
    const Grid c{350, 102, 54, 40, 3, 4};
    text(p, QRectF(6, 50, 200, 20), QStringLiteral("търсим 9"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(c.left - 22, 50, 260, 20), QStringLiteral("броим четните елементи"), 15, true, kTitle, kLeftMiddle);
    // kExample's 9 sits at row-major position 6, so the cells before it are tinted as visited.
    // Labels are left empty here and drawn below, shifted right, to make room for the order discs.
    drawGrid(
        p, s,
        [](int i, int j) {
            const int k = i * 4 + j;
            if (k == 6) return QColor(120, 200, 120);
            return k < 6 ? kSoft : kPaper;
        },
        [](int, int) { return QString(); }, 17);
    // Each value a little to the right, the order of the visits in a disc
    // in the visited cell's corner.
    for (int k = 0; k < 12; ++k) {
        const QRectF cell = s.cell(k / 4, k % 4);
        text(p, cell.adjusted(12, 0, 0, 0), exampleValue(k / 4, k % 4), 17);
        // Discs numbered 1 to 7 mark the seven visits up to and including the match. Later cells
        // show only their value.
        if (k >= 7) continue;
        const QRectF disc(cell.left() + 3, cell.top() + 3, 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(disc);
        p.setBrush(Qt::NoBrush);
        text(p, disc, QString::number(k + 1), 14, true, kPaper);
    }
    // The even values of kExample are 8, 2, 4, 6, 0 and 8, six of them, as the caption says.
    drawGrid(
        p, c, [](int i, int j) { return kExample[i][j] % 2 == 0 ? kRow2 : kPaper; }, exampleValue, 17);
    lines(p, QPointF(6, 230),
          {QStringLiteral("проверени са 7 елемента;"), QStringLiteral("намерен в ред 1, стълб 2 –"),
           QStringLiteral("циклите спират (found = true)")},
          15);
    lines(p, QPointF(c.left - 22, 230),
          {QStringLiteral("обхождаме всички 12 елемента;"), QStringLiteral("при a[i][j] % 2 == 0: cnt++"),
           QStringLiteral("четни: 6")},
          15);
    return image;
}

// Grafika_G(9): the parts of a square matrix cut by its diagonals.
QImage trianglesPicture() {
    QImage image = canvas(640, 410);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Триъгълни"), QStringLiteral("части")});
    const Grid left{28, 100, 50, 40, 5, 5};
    const Grid right{356, 100, 50, 40, 5, 5};
    text(p, QRectF(6, 54, 260, 20), QStringLiteral("главен диагонал"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(right.left - 22, 54, 280, 20), QStringLiteral("двата диагонала"), 15, true, kTitle, kLeftMiddle);
    drawGrid(
        p, left,
        [](int i, int j) {
            if (i == j) return kDiagonal;
            return i < j ? kRow0 : kRow2;
        },
        [](int i, int j) { return i < j ? QStringLiteral("над") : i > j ? QStringLiteral("под") : QString(); }, 14);
    const QColor parts[4] = {kRow0, kRow1, kRow2, QColor(230, 200, 240)};
    // part numbers the four triangles cut by both diagonals of the 5 × 5 grid, and gives -1 on
    // either diagonal. For example, (0, 1) has i < j and i + j = 1 < 4, so it is part 0, shown as
    // 1; (2, 4) has i + j = 6 > 4, so it is part 1.
    const auto part = [](int i, int j) {
        if (i == j || i + j == 4) return -1;
        if (i < j) return i + j < 4 ? 0 : 1;
        return i + j > 4 ? 2 : 3;
    };
    // Diagonal cells are grey and unlabelled. The others are labelled part + 1 to match the
    // legend's 1 to 4.
    drawGrid(
        p, right, [&](int i, int j) { return part(i, j) < 0 ? kGrey : parts[part(i, j)]; },
        [&](int i, int j) { return part(i, j) < 0 ? QString() : QString::number(part(i, j) + 1); }, 15);
    lines(p, QPointF(6, 310),
          {QStringLiteral("над: i < j,  for (j = i + 1; j < n; j++)"), QStringLiteral("под: i > j,  for (j = 0; j < i; j++)")},
          15);
    lines(p, QPointF(right.left - 22, 310),
          {QStringLiteral("1 горна: i < j и i + j < n - 1"), QStringLiteral("2 дясна: i < j и i + j > n - 1"),
           QStringLiteral("3 долна: i > j и i + j > n - 1"), QStringLiteral("4 лява: i > j и i + j < n - 1")},
          15);
    return image;
}

// Grafika_G(10): rows become columns, into a new matrix or in place.
QImage transpositionPicture() {
    QImage image = canvas(600, 480);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Транспониране")});
    const Grid a{28, 84, 46, 34, 2, 3};
    const Grid t{360, 84, 46, 34, 3, 2};
    text(p, QRectF(6, 32, 200, 20), QStringLiteral("a: 2 × 3"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(t.left - 22, 32, 200, 20), QStringLiteral("t: 3 × 2"), 15, true, kTitle, kLeftMiddle);
    // a holds 1 to 6 row by row. t's cell (i, j) shows j · 3 + i + 1, the value of a[j][i]; for
    // example, t(2, 1) = 6 = a(1, 2).
    drawGrid(
        p, a, [](int i, int) { return rowColour(i); }, [](int i, int j) { return QString::number(i * 3 + j + 1); }, 16);
    drawGrid(
        p, t, [](int, int j) { return rowColour(j); }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    arrow(p, QPointF(a.right() + 14, a.top + a.cellH), QPointF(t.left - 36, a.top + a.cellH), kAccent);
    text(p, QRectF(a.right() + 8, a.top + a.cellH - 30, t.left - a.right() - 40, 22), QStringLiteral("t[j][i] = a[i][j]"), 15,
         true, kAccent);
    text(p, QRectF(t.right() + 14, t.top, 150, t.bottom() - t.top), QStringLiteral("ред i на a\nстава\nстълб i на t"), 15, false,
         kInk, kLeftMiddle);

    // A dashed line separates the new-matrix case above from the in-place case below.
    p.setPen(QPen(kFrame, 1, Qt::DashLine));
    p.drawLine(QPointF(20, 206), QPointF(580, 206));
    text(p, QRectF(6, 212, 590, 24), QStringLiteral("на място: всеки елемент над диагонала се разменя с огледалния му"), 15,
         true, kTitle, kLeftMiddle);
    const Grid before{90, 270, 38, 34, 3, 3};
    const Grid after{360, 270, 38, 34, 3, 3};
    const auto part = [](int i, int j) {
        if (i == j) return kDiagonal;
        return i < j ? kRow0 : kRow2;
    };
    drawGrid(
        p, before, part, [](int i, int j) { return QString::number(i * 3 + j + 1); }, 16);
    // after swaps colours as well as values: its cell (i, j) takes before's colour at (j, i), so
    // the blue upper part ends up below the diagonal.
    drawGrid(
        p, after, [&](int i, int j) { return part(j, i); }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    arrow(p, QPointF(before.right() + 20, before.top + 1.5 * before.cellH), QPointF(after.left - 36, before.top + 1.5 * before.cellH),
          kAccent);
    text(p, QRectF(before.right() + 14, before.top + 1.5 * before.cellH - 30, after.left - before.right() - 44, 22),
         QStringLiteral("a[i][j] ↔ a[j][i]"), 15, true, kAccent);
    code(p, QPointF(60, 384),
         {QStringLiteral("for (int i = 0; i < n; i++)"), QStringLiteral("    for (int j = i + 1; j < n; j++)"),
          QStringLiteral("        swap(a[i][j], a[j][i]);")},
         15);
    text(p, QRectF(6, 448, 590, 24), QStringLiteral("само над диагонала (j > i): от j = 0 всяка двойка се разменя два пъти"), 14,
         false, kAccent);
    return image;
}

// Grafika_G(11) and (12): two rows or two columns change places.
QImage swapPicture(bool rows) {
    QImage image = canvas(600, 310);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Размяна"), rows ? QStringLiteral("на два реда") : QStringLiteral("на два стълба")});
    // For rows, the first grid moves right to 74 px to leave room for the curved arrows on its
    // left.
    const Grid before{rows ? 74.0 : 28.0, 104, 46, 30, 3, 4};
    const Grid after{360, 104, 46, 30, 3, 4};
    text(p, QRectF(6, 54, 200, 20), rows ? QStringLiteral("ред 0 и ред 2") : QStringLiteral("стълб 0 и 3"), 15, true, kTitle,
         kLeftMiddle);
    text(p, QRectF(after.left, 54, 200, 20), QStringLiteral("след размяната"), 15, true, kTitle, kLeftMiddle);
    // marked picks the cells that change places: rows 0 and 2, or columns 0 and 3.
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
            // A marked cell takes its value and colour from its mirror, 2 - i for rows or 3 - j
            // for columns. The row swap, for example, puts kExample's row 2 (6, 0, 3, 8) into row
            // 0.
            return rows ? colourOf(2 - i, j) : colourOf(i, 3 - j);
        },
        [&](int i, int j) {
            if (!marked(i, j)) return exampleValue(i, j);
            return rows ? exampleValue(2 - i, j) : exampleValue(i, 3 - j);
        },
        16);
    const QColor swapColour(200, 40, 40, 170);
    if (rows) {
        // The two curves bulge left of the grid in opposite directions. The second is tighter and
        // offset 4 px so the two do not overlap.
        const double x = before.left - 36;
        curvedArrow(p, QPointF(x, before.centre(0, 0).y()), QPointF(x - 26, before.centre(1, 0).y()),
                    QPointF(x, before.centre(2, 0).y()), swapColour);
        curvedArrow(p, QPointF(x + 4, before.centre(2, 0).y() - 4), QPointF(x - 8, before.centre(1, 0).y()),
                    QPointF(x + 4, before.centre(0, 0).y() + 4), swapColour);
    } else {
        // For columns, the curves hang 12 px below the grid, one deeper than the other, between
        // the centres of columns 0 and 3.
        const double y = before.bottom() + 12;
        curvedArrow(p, QPointF(before.centre(0, 0).x(), y), QPointF(before.centre(1, 0).x() + 22, y + 30),
                    QPointF(before.centre(0, 3).x(), y), swapColour);
        curvedArrow(p, QPointF(before.centre(0, 3).x() - 4, y + 2), QPointF(before.centre(1, 0).x() + 22, y + 14),
                    QPointF(before.centre(0, 0).x() + 4, y + 2), swapColour);
    }
    code(p, QPointF(28, 250),
         rows ? QStringList{QStringLiteral("for (int j = 0; j < m; j++) // по стълбовете"),
                            QStringLiteral("    swap(a[r1][j], a[r2][j]);")}
              : QStringList{QStringLiteral("for (int i = 0; i < n; i++) // по редовете"),
                            QStringLiteral("    swap(a[i][c1], a[i][c2]);")},
         15);
    return image;
}

// Grafika_G(13): the function works on the caller's array itself.
QImage functionPicture() {
    QImage image = canvas(690, 536);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Матрица като"), QStringLiteral("параметър")});
    lines(p, QPointF(6, 60), {QStringLiteral("Функцията работи"), QStringLiteral("със самия масив,"), QStringLiteral("не с копие.")}, 15);

    // Three rounded boxes: the function at the top right, main at the bottom left and the vector
    // version across the bottom.
    const QRectF funBox(182, 10, 500, 150);
    const QRectF mainBox(6, 190, 300, 226);
    const QRectF vectorBox(6, 428, 676, 102);
    p.setPen(QPen(kFrame, 1.5));
    p.setBrush(kSoft);
    p.drawRoundedRect(funBox, 8, 8);
    p.drawRoundedRect(mainBox, 8, 8);
    p.drawRoundedRect(vectorBox, 8, 8);
    p.setBrush(Qt::NoBrush);
    code(p, QPointF(funBox.left() + 12, funBox.top() + 8),
         {QStringLiteral("void readMatrix(int a[][MAXN], int n, int m) {"), QStringLiteral("    for (int i = 0; i < n; i++)"),
          QStringLiteral("        for (int j = 0; j < m; j++)"), QStringLiteral("            cin >> a[i][j];"),
          QStringLiteral("}")},
         14, kInk, 20);
    lines(p, QPointF(funBox.left() + 12, funBox.top() + 112),
          {QStringLiteral("Броят на стълбовете е задължителен, броят на редовете – не.")}, 14);

    code(p, QPointF(mainBox.left() + 10, mainBox.top() + 8),
         {QStringLiteral("int main() {"), QStringLiteral("    int a[MAXN][MAXN], n, m;")}, 14, kInk, 20);
    const Grid g{mainBox.left() + 60, mainBox.top() + 74, 40, 28, 3, 4};
    drawGrid(p, g, [](int i, int) { return rowColour(i); }, exampleValue, 15);
    code(p, QPointF(mainBox.left() + 10, g.bottom() + 8),
         {QStringLiteral("    readMatrix(a, n, m);"), QStringLiteral("}")}, 14, kInk, 20);
    // The arrow runs from below the function box to the top right of main's grid, showing that the
    // parameter refers to main's array.
    arrow(p, QPointF(310, funBox.bottom() + 4), QPointF(g.right() + 10, g.top + 12), kAccent, 2.5);

    lines(p, QPointF(340, 234),
          {QStringLiteral("a във функцията е масивът на main:"), QStringLiteral("readMatrix го попълва."),
           QStringLiteral("n и m – реално използваните"), QStringLiteral("редове и стълбове."),
           QStringLiteral("Само за четене: const int a[][MAXN]")},
          15);

    code(p, QPointF(vectorBox.left() + 12, vectorBox.top() + 8),
         {QStringLiteral("int total(const vector<vector<int>>& v) {"),
          QStringLiteral("    for (const vector<int>& row : v)"), QStringLiteral("        for (int x : row) ..."),
          QStringLiteral("}")},
         14, kInk, 22);
    lines(p, QPointF(vectorBox.left() + 420, vectorBox.top() + 10),
          {QStringLiteral("vector знае размерите си:"), QStringLiteral("v.size() – броят на редовете,"),
           QStringLiteral("v[i].size() – елементите в ред i."), QStringLiteral("& – без копие, const – само четене.")},
          15);
    return image;
}

// Grafika_G(14): an index past the bounds lands on another element, and in a
// larger array swapped indexes quietly read cells nobody filled.
QImage boundsPicture() {
    QImage image = canvas(640, 560);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Излизане извън"), QStringLiteral("границите")}, 15);
    const Grid g{28, 84, 46, 34, 3, 4};
    drawGrid(p, g, [](int i, int) { return rowColour(i); }, exampleValue, 16);
    p.setPen(QPen(kAccent, 2, Qt::DashLine));
    // cell(0, 4) and cell(3, 0) lie one past the last column and one past the last row, so the
    // dashed boxes fall just outside the grid.
    const QRectF outRight = g.cell(0, 4);
    const QRectF outBelow = g.cell(3, 0);
    p.drawRect(outRight);
    p.drawRect(outBelow);
    text(p, outRight, QStringLiteral("?"), 18, true, kAccent);
    text(p, outBelow, QStringLiteral("?"), 18, true, kAccent);
    text(p, QRectF(outRight.right() + 6, outRight.top(), 100, outRight.height()), QStringLiteral("a[0][4]"), 15, true, kAccent,
         kLeftMiddle);
    text(p, QRectF(outBelow.right() + 6, outBelow.top(), 100, outBelow.height()), QStringLiteral("a[3][0]"), 15, true, kAccent,
         kLeftMiddle);
    lines(p, QPointF(380, 70),
          {QStringLiteral("int a[3][4];"), QStringLiteral("редове: 0 .. 2"), QStringLiteral("стълбове: 0 .. 3"),
           QStringLiteral("C++ не проверява индексите!")},
          15);

    const Grid strip{28, 262, 48, 30, 1, 12};
    text(p, QRectF(6, 228, 620, 24), QStringLiteral("в паметта a[0][4] сочи мястото на a[1][0] – и пак е недефинирано поведение"),
         15, false, kInk, kLeftMiddle);
    // Position 4 in the memory strip is gold: a[0][4] works out to 0 · 4 + 4, which is where
    // a[1][0] sits.
    drawGrid(
        p, strip, [](int, int k) { return k == 4 ? kGold : rowColour(k / 4); },
        [](int, int k) { return indexPair(k / 4, k % 4); }, 14, false);
    arrow(p, QPointF(strip.centre(0, 4).x(), 322), QPointF(strip.centre(0, 4).x(), strip.bottom() + 3), kAccent);
    text(p, QRectF(6, 324, 620, 24), QStringLiteral("честа причина: i <= n вместо i < n"), 16, true, kAccent, kLeftMiddle);

    // int a[MAXN][MAXN] with a 2 x 3 matrix in it: a[j][i] reads row 2, never filled.
    p.setPen(QPen(kFrame, 1, Qt::DashLine));
    p.drawLine(QPointF(20, 356), QPointF(620, 356));
    text(p, QRectF(6, 362, 620, 24), QStringLiteral("int a[MAXN][MAXN]; матрица 2 × 3: a[j][i] вместо a[i][j]"), 15, true, kTitle,
         kLeftMiddle);
    // A 4 × 5 grid stands for the larger array. The filled 2 × 3 part uses the first two rows of
    // kExample's values. Cells (2, 0) and (2, 1) are red because a[j][i], with j up to 2 and i up
    // to 1, reaches them.
    const Grid big{54, 414, 44, 30, 4, 5};
    const int filled[2][3] = {{5, 8, 1}, {2, 7, 9}};
    drawGrid(
        p, big,
        [](int i, int j) {
            if (i < 2 && j < 3) return rowColour(i);
            if (i == 2 && j < 2) return QColor(245, 170, 160);
            return kGrey;
        },
        [&](int i, int j) {
            if (i < 2 && j < 3) return QString::number(filled[i][j]);
            return i == 2 && j < 2 ? QStringLiteral("?") : QString();
        },
        16);
    lines(p, QPointF(300, 404),
          {QStringLiteral("i < 2, j < 3: a[j][i] стига до a[2][0]"), QStringLiteral("и a[2][1] – клетки, които никой"),
           QStringLiteral("не е попълнил (в червено)."), QStringLiteral("Няма аварийно спиране и няма"),
           QStringLiteral("съобщение – само грешен отговор.")},
          15);
    return image;
}

// Grafika_G(15): two orders of visiting used by the problems.
QImage snakeSpiralPicture() {
    QImage image = canvas(600, 292);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Обхождане")});
    const Grid snake{28, 76, 48, 38, 4, 4};
    const Grid spiral{340, 76, 48, 38, 4, 4};
    text(p, QRectF(6, 30, 200, 20), QStringLiteral("змия"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(spiral.left - 22, 30, 200, 20), QStringLiteral("спирала"), 15, true, kTitle, kLeftMiddle);
    // The spiral visiting order for 4 × 4, written out.
    const int spiralOrder[4][4] = {{1, 2, 3, 4}, {12, 13, 14, 5}, {11, 16, 15, 6}, {10, 9, 8, 7}};
    // Even rows count left to right and odd rows right to left: row 1, column 0 gives 1 · 4 + 3 +
    // 1 = 8.
    drawGrid(
        p, snake, [](int i, int) { return rowColour(i); },
        [](int i, int j) { return QString::number(i * 4 + (i % 2 == 0 ? j : 3 - j) + 1); }, 15);
    drawGrid(
        p, spiral, [](int, int) { return kSoft; }, [&](int i, int j) { return QString::number(spiralOrder[i][j]); }, 15);
    const QColor path(200, 40, 40, 160);
    for (int i = 0; i < 4; ++i) {
        const double y = snake.centre(i, 0).y() + 11;
        const double l = snake.left + 8, r = snake.right() - 8;
        if (i % 2 == 0)
            arrow(p, QPointF(l, y), QPointF(r, y), path);
        else
            arrow(p, QPointF(r, y), QPointF(l, y), path);
    }
    // The cells where the spiral turns, in order. Each is joined to the next by an arrow shifted
    // 12 px down and right, off the numbers.
    const QPointF cells[] = {spiral.centre(0, 0), spiral.centre(0, 3), spiral.centre(3, 3), spiral.centre(3, 0),
                             spiral.centre(1, 0), spiral.centre(1, 2), spiral.centre(2, 2), spiral.centre(2, 1)};
    // k + 1 < size draws one arrow fewer than there are points: seven arrows for eight cells.
    for (size_t k = 0; k + 1 < std::size(cells); ++k) {
        const QPointF shift(12, 12);
        arrow(p, cells[k] + shift, cells[k + 1] + shift, path);
    }
    lines(p, QPointF(6, 240), {QStringLiteral("четен ред: j = 0 .. m - 1"), QStringLiteral("нечетен ред: j = m - 1 .. 0")}, 15);
    lines(p, QPointF(spiral.left - 22, 240),
          {QStringLiteral("граници top, bottom, left, right"), QStringLiteral("се местят навътре след всяка страна")}, 15);
    return image;
}

// The emblem's mark: a navy badge with a golden edge around a 3 x 3 array
// whose diagonal is golden. The sponsor's picture and the program's icon
// both carry it.
const QColor kEmblemGold(250, 200, 90);
const QColor kEmblemCell(120, 160, 230);

// The badge is a rounded rect filled with a vertical navy gradient from skyTop to skyBottom and
// outlined in gold, edge px wide.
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

// Only a 3 × 3 block of the grid is drawn, each cell inset by gap px on every side, with gold on
// the diagonal.
void emblemArray(QPainter& p, const Grid& grid, double gap) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p.fillRect(grid.cell(i, j).adjusted(gap, gap, -gap, -gap), i == j ? kEmblemGold : kEmblemCell);
}

// Grafika_W(2): the emblem shown with the sponsor's message.
QImage emblemPicture() {
    QImage image = canvas(210, 236);
    QPainter p(&image);
    begin(p);
    emblemBadge(p, QRectF(4, 4, 202, 228), 16, 3, 0, 236);
    emblemArray(p, Grid{18, 18, 18, 18, 3, 3}, 2);
    text(p, QRectF(16, 80, 120, 40), QStringLiteral("Сетор"), 30, true, QColor(255, 255, 255), kLeftMiddle);
    lines(p, QPointF(16, 126), {QStringLiteral("уроци по"), QStringLiteral("информатика")}, 17, false, QColor(230, 235, 250));
    lines(p, QPointF(16, 192), {QStringLiteral("двумерни масиви"), QStringLiteral("в C++")}, 14, false, kEmblemGold);
    return image;
}

// The program's icon: the emblem's mark alone, square, on a transparent
// ground, drawn at each size rather than scaled so that small sizes stay sharp.
QImage iconPicture(int size) {
    // Unlike canvas(), this is ARGB with a transparent fill, so no white shows around the rounded
    // badge.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    begin(p);
    // The layout is drawn on a 256-unit square and scaled. Size 32, for example, gives a scale of
    // 0.125 and a 1.25 px gold edge.
    p.scale(size / 256.0, size / 256.0);
    emblemBadge(p, QRectF(10, 10, 236, 236), 44, 10, 10, 246);
    emblemArray(p, Grid{44, 44, 56, 56, 3, 3}, 5);
    return image;
}

// A Windows icon file: a directory of images, each a PNG, which Windows
// reads since Vista. Qt's own writer puts one size in a file; Explorer, the
// Start menu and the taskbar each want their own.
bool writeWindowsIcon(const QString& path, QString* error) {
    // The sizes written into the icon file. Each entry holds a PNG drawn at that size.
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    constexpr int count = int(std::size(sizes));
    // The ICO header is 6 bytes (reserved, type, count), followed by one 16-byte directory entry
    // per image. For 8 sizes that is 134 bytes before the first PNG.
    QByteArray head(6 + 16 * count, '\0'), data;
    qToLittleEndian<quint16>(1, head.data() + 2);  // type: icon
    qToLittleEndian<quint16>(count, head.data() + 4);
    for (int i = 0; i < count; ++i) {
        QByteArray png;
        QBuffer buffer(&png);
        // Each PNG is encoded into memory first, because its byte size goes into the entry.
        buffer.open(QIODevice::WriteOnly);
        if (!iconPicture(sizes[i]).save(&buffer, "png")) {
            *error = QStringLiteral("PNG cannot be written");
            return false;
        }
        char* entry = head.data() + 6 + 16 * i;
        // The width and height bytes take size & 0xFF, which is 0 for 256, as the format reads it.
        entry[0] = entry[1] = char(sizes[i] & 0xFF);  // 256 is written as 0
        qToLittleEndian<quint16>(1, entry + 4);       // planes
        qToLittleEndian<quint16>(32, entry + 6);      // bits per pixel
        qToLittleEndian<quint32>(quint32(png.size()), entry + 8);
        // The offset counts from the start of the file: the header plus every PNG already
        // appended. The first image's offset is 134.
        qToLittleEndian<quint32>(quint32(head.size() + data.size()), entry + 12);
        data += png;
    }
    QFile file(path);
    // Header and data are written in one call. A short write or a failed flush counts as an error,
    // reported with the file's error string.
    if (!file.open(QIODevice::WriteOnly) || file.write(head + data) != head.size() + data.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Grafika_G(16): the first largest and the first smallest change places.
QImage maxMinSwapPicture() {
    QImage image = canvas(580, 320);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Размяна на"), QStringLiteral("най-големия и"), QStringLiteral("най-малкия")});
    // 9 and 1 each occur twice. Scanning by rows with strict comparisons keeps the first of each,
    // at (0, 1) and (0, 2).
    const int values[2][3] = {{3, 9, 1}, {4, 1, 9}};
    const Grid before{80, 120, 52, 36, 2, 3};
    const Grid after{370, 120, 52, 36, 2, 3};
    text(p, QRectF(before.left, 70, 3 * before.cellW, 20), QStringLiteral("преди"), 15, true, kTitle, kLeftMiddle);
    text(p, QRectF(after.left, 70, 3 * after.cellW, 20), QStringLiteral("след"), 15, true, kTitle, kLeftMiddle);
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
            // after swaps only those two cells. The second 9 and 1, in row 1, keep their places.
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
         15, false, kInk, flags);
    code(p, QPointF(40, 252),
         {QStringLiteral("if (a[i][j] > a[maxI][maxJ]) { maxI = i; maxJ = j; }"),
          QStringLiteral("if (a[i][j] < a[minI][minJ]) { minI = i; minJ = j; }"),
          QStringLiteral("swap(a[maxI][maxJ], a[minI][minJ]);   // след циклите")},
         14);
    return image;
}

// Grafika_G(17): every element belongs to the frame of its distance to the
// nearest edge.
QImage framesPicture() {
    QImage image = canvas(600, 330);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Рамки на"), QStringLiteral("матрица 5 × 6")});
    const Grid g{50, 76, 40, 36, 5, 6};
    // The frame number is the distance to the nearest edge of the 5 × 6 grid: (2, 2) gives min(2,
    // 2, 2, 3) = 2. There are (5 + 1) / 2 = 3 frames, so rowColour needs no wrap.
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
         15, false, kInk, flags);
    code(p, QPointF(20, 262),
         {QStringLiteral("рамка на a[i][j] = min(min(i, j), min(n - 1 - i, m - 1 - j))"),
          QStringLiteral("брой рамки = (min(n, m) + 1) / 2")},
         15);
    return image;
}

// Grafika_G(18): c[i][j] comes from row i of A and column j of B.
QImage productPicture() {
    QImage image = canvas(660, 354);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Произведение"), QStringLiteral("C = A · B")});
    const Grid a{40, 110, 40, 34, 2, 3};
    const Grid b{250, 94, 40, 34, 3, 2};
    const Grid c{440, 110, 48, 34, 2, 2};
    text(p, QRectF(a.left, 52, 3 * a.cellW, 22), QStringLiteral("A: 2 × 3"), 15, true, kTitle);
    text(p, QRectF(b.left - 10, 48, 2 * b.cellW + 20, 22), QStringLiteral("B: 3 × 2"), 15, true, kTitle);
    text(p, QRectF(c.left, 52, 2 * c.cellW, 22), QStringLiteral("C: 2 × 2"), 15, true, kTitle);
    const int av[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const int bv[3][2] = {{7, 8}, {9, 10}, {11, 12}};
    // C is written out: c[0][0] = 7 + 18 + 33 = 58, c[0][1] = 8 + 20 + 36 = 64, c[1][0] = 28 + 45
    // + 66 = 139 and c[1][1] = 32 + 50 + 72 = 154.
    const int cv[2][2] = {{58, 64}, {139, 154}};
    // Row 0 of A, column 1 of B and cell (0, 1) of C are tinted to show which row and column give
    // which cell.
    drawGrid(
        p, a, [](int i, int) { return i == 0 ? kRow0 : kPaper; }, [&](int i, int j) { return QString::number(av[i][j]); }, 16);
    drawGrid(
        p, b, [](int, int j) { return j == 1 ? kRow2 : kPaper; }, [&](int i, int j) { return QString::number(bv[i][j]); }, 16);
    drawGrid(
        p, c, [](int i, int j) { return i == 0 && j == 1 ? kRow1 : kPaper; },
        [&](int i, int j) { return QString::number(cv[i][j]); }, 16);
    // The box width works out to the gap between A and B, so the dot is centred there. The equals
    // sign below is placed the same way between B and C.
    text(p, QRectF(a.left + 3 * a.cellW, a.top, b.left - 30 - a.left - 3 * a.cellW + 30, 2 * a.cellH), QStringLiteral("·"), 30,
         true);
    text(p, QRectF(b.left + 2 * b.cellW, a.top, c.left - 30 - b.left - 2 * b.cellW + 30, 2 * a.cellH), QStringLiteral("="), 26,
         true);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(40, 210, 600, 24), QStringLiteral("ред 0 на A по стълб 1 на B дава c[0][1]:"), 15, false, kInk, flags);
    code(p, QPointF(40, 236),
         {QStringLiteral("c[0][1] = 1·8 + 2·10 + 3·12 = 64"), QStringLiteral("c[i][j] += a[i][k] * b[k][j];   // k = 0 .. m - 1")},
         15);
    text(p, QRectF(40, 302, 600, 44),
         QStringLiteral("стълбовете на A трябва да са колкото редовете на B;\nn · p елемента по m умножения: общо n · m · p"), 15,
         false, kTitle, flags);
    return image;
}

// Grafika_G(19): a quarter turn clockwise is a transposition followed by
// reversing every row.
QImage rotationPicture() {
    QImage image = canvas(660, 332);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Завъртане"), QStringLiteral("на 90° надясно")});
    text(p, QRectF(200, 6, 450, 22), QStringLiteral("по часовниковата стрелка"), 15, false, kTitle, kLeftMiddle);
    const Grid g0{40, 112, 40, 36, 3, 3};
    const Grid g1{270, 112, 40, 36, 3, 3};
    const Grid g2{500, 112, 40, 36, 3, 3};
    text(p, QRectF(g0.left - 20, 56, 3 * g0.cellW + 40, 22), QStringLiteral("дадена"), 15, true, kTitle);
    text(p, QRectF(g1.left - 20, 56, 3 * g1.cellW + 40, 22), QStringLiteral("транспонирана"), 15, true, kTitle);
    text(p, QRectF(g2.left - 20, 56, 3 * g2.cellW + 40, 22), QStringLiteral("завъртяна"), 15, true, kTitle);
    // Colour follows the original row: row 0 ends as the last column.
    drawGrid(
        p, g0, [](int i, int) { return rowColour(i); }, [](int i, int j) { return QString::number(i * 3 + j + 1); }, 16);
    drawGrid(
        p, g1, [](int, int j) { return rowColour(j); }, [](int i, int j) { return QString::number(j * 3 + i + 1); }, 16);
    // The rotated cell (i, j) shows the original value at (2 - j, i). For (0, 2) that is (0, 0),
    // value 1, so row 0 becomes the last column.
    drawGrid(
        p, g2, [](int, int j) { return rowColour(2 - j); },
        [](int i, int j) { return QString::number((2 - j) * 3 + i + 1); }, 16);
    const double y = g0.top + 1.5 * g0.cellH;
    arrow(p, QPointF(g0.left + 3 * g0.cellW + 14, y), QPointF(g1.left - 34, y), kAccent);
    arrow(p, QPointF(g1.left + 3 * g1.cellW + 14, y), QPointF(g2.left - 34, y), kAccent);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(g0.left, 232, 240, 44), QStringLiteral("1. a[i][j] ↔ a[j][i]\n    само над диагонала"), 15, false, kInk,
         flags);
    text(p, QRectF(g1.left + 10, 232, 260, 44), QStringLiteral("2. всеки ред отзад напред:\n    a[i][j] ↔ a[i][n - 1 - j], j < n / 2"),
         15, false, kInk, flags);
    text(p, QRectF(0, 294, 660, 24), QStringLiteral("ред 0 става последен стълб: нов a[i][j] = стар a[n - 1 - j][i]"), 15,
         true, kAccent);
    return image;
}

// Grafika_G(20): the eight neighbours and the direction arrays that reach them.
QImage neighboursPicture() {
    QImage image = canvas(700, 330);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Осемте съседа"), QStringLiteral("и посоките")});
    const Grid g{72, 70, 84, 52, 3, 3};
    drawGrid(
        p, g, [](int i, int j) { return i == 1 && j == 1 ? kRow2 : kRow0; },
        [](int i, int j) {
            if (i == 1 && j == 1) return QStringLiteral("i, j");
            // The cells other than the centre show their offsets di, dj; for example, (0, 2) gives
            // -1, 1.
            return QStringLiteral("%1, %2").arg(i - 1).arg(j - 1);
        },
        15, false);
    const QColor path(200, 40, 40, 160);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1) continue;
            const QPointF from = g.centre(1, 1), to = g.centre(i, j);
            // Each arrow covers 28 % to 62 % of the way from the centre to a neighbour's centre,
            // keeping clear of both labels.
            arrow(p, from + (to - from) * 0.28, from + (to - from) * 0.62, path, 1.8);
        }
    text(p, QRectF(g.left, g.top + 3 * g.cellH + 6, 3 * g.cellW, 22), QStringLiteral("в клетките: di, dj"), 14, false, kTitle);
    code(p, QPointF(350, 60),
         {QStringLiteral("int di[8] = {-1,-1,-1, 0, 0, 1, 1, 1};"), QStringLiteral("int dj[8] = {-1, 0, 1,-1, 1,-1, 0, 1};"),
          QString(), QStringLiteral("for (int d = 0; d < 8; d++) {"), QStringLiteral("    int r = i + di[d];"),
          QStringLiteral("    int c = j + dj[d];"), QStringLiteral("    if (r >= 0 && r < n &&"),
          QStringLiteral("        c >= 0 && c < m) ..."), QStringLiteral("}")},
         14);
    text(p, QRectF(30, 280, 600, 40),
         QStringLiteral("първо границите: клетка в ъгъла има 3 съседа, по края – 5"), 15, true, kAccent);
    return image;
}

// Grafika_G(21): a vector of rows, each with its own length.
QImage jaggedPicture() {
    QImage image = canvas(620, 320);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Редове"), QStringLiteral("с различна"), QStringLiteral("дължина")});
    code(p, QPointF(200, 8), {QStringLiteral("vector<vector<int>> a;")}, 16, kTitle);
    // Three rows of lengths 3, 1 and 4.
    const QList<QList<int>> rows = {{1, 2, 3}, {-5}, {2, 2, 2, 9}};
    const double left = 96, top = 80, w = 40, h = 36;
    for (int i = 0; i < rows.size(); ++i) {
        // Each row is its own one-row Grid, 16 px below the previous one, with as many columns as
        // it has values.
        const Grid row{left, top + i * (h + 16), w, h, 1, int(rows[i].size())};
        drawGrid(
            p, row, [&](int, int) { return rowColour(i); }, [&](int, int j) { return QString::number(rows[i][j]); }, 16,
            false);
        code(p, QPointF(24, row.top + 6), {QStringLiteral("a[%1]").arg(i)}, 15, kAccent);
        // The size line starts four cell widths plus 30 px to the right, past the longest row.
        code(p, QPointF(left + 4 * w + 30, row.top + 6), {QStringLiteral("a[%1].size() == %2").arg(i).arg(rows[i].size())},
             15);
    }
    code(p, QPointF(40, 236),
         {QStringLiteral("for (const vector<int>& row : a) {   // всеки ред, без копие"),
          QStringLiteral("    for (int x : row)               // всяко число на реда"),
          QStringLiteral("        ...")},
         14);
    return image;
}

// Grafika_G(22): a rectangle's sum from four prefix sums.
QImage prefixSumsPicture() {
    QImage image = canvas(680, 382);
    QPainter p(&image);
    begin(p);
    heading(p, {QStringLiteral("Префиксни"), QStringLiteral("суми: сума на"), QStringLiteral("правоъгълник")});
    const Grid g{50, 92, 40, 34, 6, 7};
    // The queried rectangle covers rows 2 to 4 and columns 3 to 5. The colours split what
    // P[r2+1][c2+1] adds up into corner, top, left and query parts.
    const int r1 = 2, c1 = 3, r2 = 4, c2 = 5;
    const QColor top(190, 215, 245), leftC(250, 220, 180), corner(205, 170, 215), query(170, 225, 160);
    drawGrid(
        p, g,
        [&](int i, int j) {
            // Order matters: the query is tested first, then the corner, and only then top and
            // left, whose conditions would also match the corner cells.
            if (i >= r1 && i <= r2 && j >= c1 && j <= c2) return query;
            if (i < r1 && j < c1) return corner;
            if (i < r1 && j <= c2) return top;
            if (i <= r2 && j < c1) return leftC;
            return kPaper;
        },
        [](int, int) { return QString(); }, 14);
    p.setPen(QPen(kAccent, 3));
    p.drawRect(QRectF(g.left + c1 * g.cellW, g.top + r1 * g.cellH, (c2 - c1 + 1) * g.cellW, (r2 - r1 + 1) * g.cellH));
    text(p, QRectF(g.left + c1 * g.cellW, g.top + r1 * g.cellH, (c2 - c1 + 1) * g.cellW, (r2 - r1 + 1) * g.cellH),
         QStringLiteral("?"), 26, true, kAccent);
    const double x = g.left + 7 * g.cellW + 30;
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    text(p, QRectF(x, 88, 330, 44), QStringLiteral("P[i][j] – сумата на редове 0 .. i - 1\nи стълбове 0 .. j - 1"), 15, false,
         kInk, flags);
    // A swatch holds every colour its rectangle covers: P[r1][c2+1] is the
    // blue and the violet part, not the blue alone.
    const struct {
        std::vector<QColor> colours;
        QString line;
    } legend[] = {
        {{corner, top, leftC, query}, QStringLiteral("  P[r2+1][c2+1]  всичко до ъгъла")},
        {{corner, top}, QStringLiteral("- P[r1][c2+1]    отгоре")},
        {{corner, leftC}, QStringLiteral("- P[r2+1][c1]    отляво")},
        {{corner}, QStringLiteral("+ P[r1][c1]      извадено 2 пъти")},
    };
    for (int k = 0; k < 4; ++k) {
        const std::vector<QColor>& c = legend[k].colours;
        const QRectF box(x, 152 + k * 30, 18, 18);
        // The four-colour swatch is split into 2 × 2 quarters, with q % 2 giving the column and q
        // / 2 the row. The other swatches are split into equal vertical stripes.
        if (c.size() == 4) {
            for (int q = 0; q < 4; ++q)
                p.fillRect(QRectF(box.left() + (q % 2) * 9, box.top() + (q / 2) * 9, 9, 9), c[size_t(q)]);
        } else {
            const double w = box.width() / double(c.size());
            for (size_t q = 0; q < c.size(); ++q)
                p.fillRect(QRectF(box.left() + double(q) * w, box.top(), w, box.height()), c[q]);
        }
        code(p, QPointF(x + 26, 148 + k * 30), {legend[k].line}, 14);
    }
    text(p, QRectF(30, 312, 620, 60),
         QStringLiteral("P се пресмята веднъж за n · m стъпки;\nвсеки въпрос после отнема четири четения вместо цял правоъгълник"),
         14, false, kTitle, flags);
    return image;
}


// Pairs an output file name with the function that draws its picture.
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
    // --icon SIZE FILE writes one PNG. The size must parse as an integer from 16 to 1024.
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
    if (args.size() == 3 && args[1] == QLatin1String("--ico")) {
        QString error;
        if (writeWindowsIcon(args[2], &error)) return 0;
        err << args[2] << ": " << error << "\n";
        return 1;
    }
    if (args.size() != 2) {
        err << "usage: setor-pictures <output folder>\n"
               "       setor-pictures --icon <size> <file.png>\n"
               "       setor-pictures --ico <file.ico>\n";
        return 2;
    }
    // QFontInfo reports the family actually matched. If it differs from the one asked for, that
    // family is not installed and the output would not repeat. At 14 px the check records no size
    // fault.
    for (const QFont& f : {font(14), monoFont(14)})
        if (QFontInfo(f).family() != f.family()) {
            err << "font \"" << f.family() << "\" is not installed; the pictures would differ\n";
            return 1;
        }
    const QDir out(args[1]);
    // mkpath also creates any missing parent folders.
    if (!out.exists() && !QDir().mkpath(args[1])) {
        err << "cannot create " << args[1] << "\n";
        return 1;
    }
    const Output outputs[] = {
        {"g1_masiv.jpg", startPicture},
        {"g23_izvejdane.jpg", outputPicture},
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
    // Everything is drawn and checked first: a picture that breaks a rule
    // leaves the folder as it was.
    std::vector<QImage> images;
    for (const Output& o : outputs) {
        // drawing names the picture in any fault recorded while it is drawn.
        drawing = o.file;
        images.push_back(o.draw());
    }
    if (!faults.isEmpty()) {
        for (const QString& f : faults) err << f << "\n";
        return 1;
    }
    // Writing stops at the first failure. Files written before it stay in the folder.
    for (size_t k = 0; k < images.size(); ++k) {
        QImageWriter writer(out.filePath(outputs[k].file), "jpg");
        writer.setQuality(kQuality);
        if (!writer.write(images[k])) {
            err << out.filePath(outputs[k].file) << ": " << writer.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}

