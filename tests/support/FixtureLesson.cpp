/*
 * Builds a small in-memory lesson for tests: a plan of a title and the rows given, pictures, a
 * glossary, switch rows, times and the lists the lesson reads at start. Row 0 of most lists is a
 * header or blank, so the row index of a plan point, switch or time is its number. setSwitch
 * writes switch n as "v - " in row n of Otgowori(2), the same form fixtureLesson gives all 40
 * switches as 0, and allSwitchesOn sets all of them to 1.
 */
#include "support/FixtureLesson.h"

#include <memory>

namespace setor::test {

namespace {
// The picture is filled with one colour; its width and height are 15 times the pixel size.
PictureRef picture(int wPx, int hPx, QRgb colour) {
    auto p = std::make_shared<Picture>();
    p->image = QImage(wPx, hPx, QImage::Format_RGB32);
    p->image.fill(colour);
    p->width = wPx * 15.0;
    p->height = hPx * 15.0;
    return p;
}
}  // namespace

ContentStore fixtureLesson(const QStringList& planRows) {
    ContentStore s;
    RowList& plan = s.Kelo_Dis.Plan_Kelo(0);
    plan.add(QStringLiteral("Тестова тема"));
    for (const QString& r : planRows) plan.add(r);
    // Every plan row, the title included, gets a text of its own numbered by row.
    for (int j = 0; j < plan.count(); ++j) s.Kelo_Dis.Podtochki(j) = QStringLiteral("Текст на ред %1").arg(j);
    for (int i = 1; i <= 9; ++i) s.Kelo_Dis.Dopyln_M(i) = QStringLiteral("Информация %1").arg(i);

    s.Kelo_Gra.Grafika_W(1) = std::make_shared<Picture>();
    s.Kelo_Gra.Grafika_W(2) = picture(200, 100, qRgb(200, 200, 0));
    // Grafika_W(3) shares the same Picture object as Grafika_W(1).
    s.Kelo_Gra.Grafika_W(3) = s.Kelo_Gra.Grafika_W(1);
    s.Kelo_Gra.Grafika_G(1) = picture(300, 200, qRgb(0, 0, 200));
    s.Kelo_Gra.Grafika_G(2) = picture(50, 40, qRgb(0, 200, 0));
    // Four lists of 36 "0" rows, some of which are overwritten just below.
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < 36; ++r) s.Kelo_Gra.Spi_GR(g).add(QStringLiteral("0"));
    s.Kelo_Gra.Spi_GR(0).setRow(0, QStringLiteral(" речник"));
    s.Kelo_Gra.Spi_GR(1).setRow(0, QStringLiteral("задача"));
    s.Kelo_Gra.Spi_GR(2).setRow(0, QStringLiteral("TEST2D"));
    s.Kelo_Gra.Spi_GR(3).setRow(0, QStringLiteral("1"));

    RowList& sw = s.Kelo_Par.Otgowori(2);
    sw.add(QStringLiteral("Ключове"));
    // Row 0 is the header, so row n is switch n, the row setSwitch replaces.
    for (int n = 1; n <= 40; ++n) sw.add(QStringLiteral("0 - "));
    for (int i = 1; i <= 3; ++i) s.Kelo_Par.Reklama_Par(i) = QStringLiteral("Автори %1").arg(i);

    RowList& times = s.Kelo_Glos.Wremena(2);
    times.add(QStringLiteral(" Време за разглеждане на точка от урока"));
    // Each plan point k after the title gets 8 + 2k: with three plan rows, 10, 12 and 14.
    for (int k = 1; k < plan.count(); ++k) times.add(QString::number(8 + 2 * k));
    s.Kelo_Glos.glos_All(0) = RowList({QStringLiteral("Речник"), QStringLiteral("масив"), QStringLiteral("индекс")});
    s.Kelo_Glos.Glos(1) = QStringLiteral("Статия за масив");
    s.Kelo_Glos.Glos(2) = QStringLiteral("Статия за индекс");
    s.Kelo_Gra.Spi_GR(0).setRow(2, QStringLiteral("2"));
    for (int g : {0, 1, 4, 6}) s.Kelo_Glos.Wremena(g).add(QStringLiteral("заглавие"));

    s.Kelo.List_Ur(1) = RowList({"бележка", "0", "0", "бележка", "12", "0"});
    s.Kelo.List_Ur(2) = RowList({QString(21, u' ') + QStringLiteral("подреждане")});
    RowList reg;
    for (int i = 0; i <= 10; ++i) reg.add(QStringLiteral("бележка"));
    // Rows 0 to 10 hold "бележка" except row 3 and row 10, set just below.
    reg.setRow(3, QStringLiteral("100"));
    reg.setRow(10, QStringLiteral("2026/12/12"));
    s.Kelo.List_Ur(3) = reg;

    s.Kelo_n.List_Un(2) = RowList({"всичко това е за управление на цветове", "Times New Roman", "12", "128", "128",
                                  "0", "0", "32768", "0", "128", "0", "8", "8", "0", "0", "192", "192", "0", "0"});
    RowList answers;
    // 98 blank rows.
    for (int i = 0; i < 98; ++i) answers.add(QStringLiteral(" "));
    s.Kelo_n.List_Un(3) = answers;
    RowList psw;
    psw.add(QStringLiteral(" "));
    // Row 0 blank, then rows 1 to 98 "0".
    for (int i = 1; i < 99; ++i) psw.add(QStringLiteral("0"));
    s.Kelo_n.List_Un(4) = psw;
    s.Kelo_Zad.Uslowie_L(0).add(QStringLiteral("0"));
    return s;
}

void setSwitch(ContentStore& store, int n, int v) {
    store.Kelo_Par.Otgowori(2).setRow(n, QString::number(v) + QStringLiteral(" - "));
}

void allSwitchesOn(ContentStore& store) {
    for (int n = 1; n <= 40; ++n) setSwitch(store, n, 1);
}

}  // namespace setor::test
