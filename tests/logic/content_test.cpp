// The delivered lesson as compiled in, checked against the limits the
// windows take for granted, and the loader on small fixture folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentStore.h"
#include "data/ListFile.h"
#include "platform/Codec1251.h"
#include "platform/TextNumber.h"
#include "problems/Scramble.h"
#include "problems/CountdownRule.h"
#include "services/ConfigSettings.h"
#include "services/SettingsMeaning.h"

using namespace setor;

namespace {

const ContentStore& lesson() {
    static const ContentStore store = ContentStore::delivered();
    return store;
}

int planPoints(const ContentStore& s) { return s.Kelo_Dis.Plan_Kelo(0).count() - 1; }
int problemCount(const ContentStore& s) { return s.Kelo_Zad.Uslowie_L(0).count() - 1; }

bool isWhole(double v) { return v == floorValue(v); }

// A problem row as the problems window shows it: the build may compile the
// problem texts in scrambled (then the classroom configuration's switch 31
// unscrambles them).
QString shown(const QString& stored) { return SETOR_PROBLEMS_SCRAMBLED ? unscrambleRow(stored) : stored; }
QString stored(const QString& plain) { return SETOR_PROBLEMS_SCRAMBLED ? scrambleRow(plain) : plain; }

// Each check returns the violations it finds, one line each; none means the
// limit holds.
using Check = std::function<QStringList(const ContentStore&)>;

struct Limit {
    const char* name;
    Check check;
};

// A failing test names its limit, not the parameter's bytes.
void PrintTo(const Limit& limit, std::ostream* os) { *os << limit.name; }

QStringList planSize(const ContentStore& s) {
    const int n = planPoints(s);
    if (n < 1 || n > 50) return {QStringLiteral("%1 plan points, expected 1 to 50").arg(n)};
    return {};
}

QStringList planRows(const ContentStore& s) {
    QStringList bad;
    const RowList& plan = s.Kelo_Dis.Plan_Kelo(0);
    if (plan.row(0).trimmed().isEmpty()) bad << "row 0: no topic";
    static const QRegularExpression prefix(QStringLiteral("^\\d{3} "));
    for (int j = 1; j < plan.count(); ++j)
        if (plan.row(j).size() < 4 || !prefix.match(plan.row(j)).hasMatch())
            bad << QStringLiteral("row %1 \"%2\": not a 3-digit code and a blank").arg(j).arg(plan.row(j));
    return bad;
}

// The lesson pairs plan row j with visible position j (the viewing time of
// point j is row j of Wremena(2)); that holds only when the codes ascend and
// no row is a placeholder.
QStringList planOrder(const ContentStore& s) {
    QStringList bad;
    const RowList& plan = s.Kelo_Dis.Plan_Kelo(0);
    for (int j = 1; j < plan.count(); ++j) {
        if (plan.row(j).size() < 7) bad << QStringLiteral("row %1 is a placeholder").arg(j);
        if (j > 1 && plan.row(j).left(3) <= plan.row(j - 1).left(3))
            bad << QStringLiteral("row %1: code %2 does not follow %3").arg(j).arg(plan.row(j).left(3), plan.row(j - 1).left(3));
    }
    return bad;
}

QStringList pointTexts(const ContentStore& s) {
    QStringList bad;
    for (int j = 0; j <= planPoints(s); ++j) {
        if (!s.Kelo_Dis.Podtochki.has(j))
            bad << QStringLiteral("Podtochki(%1) missing").arg(j);
        // A point of a first lesson: one idea and its code, read in about a minute.
        else if (j > 0 && (s.Kelo_Dis.Podtochki(j).size() < 300 || s.Kelo_Dis.Podtochki(j).size() > 1000))
            bad << QStringLiteral("Podtochki(%1) has %2 characters, not 300 to 1000").arg(j).arg(s.Kelo_Dis.Podtochki(j).size());
    }
    return bad;
}

// The term and plan lists have rows 0 to 35; the two problem lists one row
// for each of up to 40 problems.
QStringList pictureListSizes(const ContentStore& s) {
    QStringList bad;
    for (int g = 0; g <= 3; ++g) {
        const int rows = g == 1 || g == 2 ? 41 : 36;
        if (s.Kelo_Gra.Spi_GR(g).count() != rows)
            bad << QStringLiteral("Spi_GR(%1) has %2 rows, not %3").arg(g).arg(s.Kelo_Gra.Spi_GR(g).count()).arg(rows);
    }
    return bad;
}

QStringList pictureNumbers(const ContentStore& s) {
    QStringList bad;
    for (int g = 0; g <= 3; ++g) {
        const RowList& list = s.Kelo_Gra.Spi_GR(g);
        // Row 0 holds a label in lists 0 to 2 and the start picture in list 3.
        for (int r = (g == 3 ? 0 : 1); r < list.count(); ++r) {
            const double n = list.value(r);
            if (n == 0) continue;
            if (n < 0 || !isWhole(n) || !s.Kelo_Gra.Grafika_G.has(int(n)) ||
                !s.Kelo_Gra.Grafika_G(int(n))->hasImage())
                bad << QStringLiteral("Spi_GR(%1) row %2: \"%3\" names no picture").arg(g).arg(r).arg(list.row(r));
        }
    }
    static const QRegularExpression number(QStringLiteral("^\\s*\\d"));
    if (!number.match(s.Kelo_Gra.Spi_GR(3).row(0)).hasMatch())
        bad << QStringLiteral("Spi_GR(3) row 0 \"%1\" is not a number").arg(s.Kelo_Gra.Spi_GR(3).row(0));
    return bad;
}

QStringList viewingTimes(const ContentStore& s) {
    QStringList bad;
    for (int k = 1; k <= planPoints(s); ++k)
        if (roundHalfEven(s.Kelo_Glos.Wremena(2).value(k)) < 1)
            bad << QStringLiteral("point %1: viewing time \"%2\"").arg(k).arg(s.Kelo_Glos.Wremena(2).row(k));
    return bad;
}

QStringList problemSet(const ContentStore& s) {
    QStringList bad;
    const int labels = problemCount(s);
    const RowList& index = s.Kelo_Zad.Uslowie_L(0);
    if (labels < 1 || labels > 40) bad << QStringLiteral("%1 problems, expected 1 to 40").arg(labels);
    if (index.value(0) < 1 || index.value(0) > labels || !isWhole(index.value(0)))
        bad << QStringLiteral("Uslowie_L(0) row 0 \"%1\" is not a problem count up to %2").arg(index.row(0)).arg(labels);
    for (const auto& [k, rows] : s.Kelo_Zad.Uslowie_L.items())
        if (k > 40) bad << QStringLiteral("Uslowie_L(%1) past the 40 problem slots").arg(k);
    for (int k = 1; k <= labels; ++k) {
        if (index.row(k).trimmed().isEmpty()) bad << QStringLiteral("problem %1 has no label").arg(k);
        if (!s.Kelo_Zad.Uslowie_L.has(k)) bad << QStringLiteral("Uslowie_L(%1) missing").arg(k);
    }
    return bad;
}

// Row 0 is the hint, row 1 the alternative hint; the condition and the
// solution follow, and neither may be empty.
QStringList problemRows(const ContentStore& s) {
    QStringList bad;
    for (int k = 1; k <= problemCount(s); ++k) {
        const RowList& slot = s.Kelo_Zad.Uslowie_L(k);
        const double first = s.Kelo_Zad.Redowe_L(1).value(k);
        const double solution = s.Kelo_Zad.Redowe_L(2).value(k);
        if (!isWhole(first) || !isWhole(solution) || first < 2 || first >= solution || solution >= slot.count())
            bad << QStringLiteral("problem %1: condition from row %2, solution from row %3, %4 rows")
                       .arg(k).arg(first).arg(solution).arg(slot.count());
        if (slot.row(0).trimmed().isEmpty()) bad << QStringLiteral("problem %1: no hint in row 0").arg(k);
    }
    return bad;
}

// What a pupil reads: a short label for the narrow list, the hint in both
// hint rows (the window takes row 1 when the texts are scrambled, row 0
// otherwise), a condition that starts with its own number and a solution
// that is a whole program.
QStringList problemTexts(const ContentStore& s) {
    QStringList bad;
    for (int k = 1; k <= problemCount(s); ++k) {
        const QString label = s.Kelo_Zad.Uslowie_L(0).row(k);
        if (label.size() > 10) bad << QStringLiteral("problem %1: label \"%2\" is longer than 10 characters").arg(k).arg(label);
        const RowList& slot = s.Kelo_Zad.Uslowie_L(k);
        if (shown(slot.row(1)) != shown(slot.row(0)))
            bad << QStringLiteral("problem %1: row 1 is not the hint of row 0").arg(k);
        const int first = int(s.Kelo_Zad.Redowe_L(1).value(k));
        const int solution = int(s.Kelo_Zad.Redowe_L(2).value(k));
        const QString title = QStringLiteral("Задача %1. ").arg(k);
        if (!shown(slot.row(first)).startsWith(title))
            bad << QStringLiteral("problem %1: the condition starts \"%2\", not \"%3\"").arg(k).arg(shown(slot.row(first)), title);
        if (!shown(slot.row(solution)).startsWith(QLatin1String("#include")) ||
            shown(slot.row(solution - 1)).startsWith(QLatin1String("#include")))
            bad << QStringLiteral("problem %1: the solution does not start at row %2 with its first #include").arg(k).arg(solution);
        if (shown(slot.row(slot.count() - 1)) != QLatin1String("}"))
            bad << QStringLiteral("problem %1: the solution does not end with the closing brace of main").arg(k);
        // The output is only what the condition asks for: no message of the
        // solution's own, such as a complaint about the sizes.
        static const QRegularExpression message(QStringLiteral("\"[^\"]*[\\x{0400}-\\x{04FF}][^\"]*\""));
        for (int r = solution; r < slot.count(); ++r)
            if (message.match(shown(slot.row(r))).hasMatch())
                bad << QStringLiteral("problem %1 row %2: the solution prints a text of its own: %3").arg(k).arg(r).arg(shown(slot.row(r)));
    }
    return bad;
}

QStringList perProblemRows(const ContentStore& s) {
    QStringList bad;
    const TimesStore& t = s.Kelo_Glos;
    for (int k = 1; k <= problemCount(s); ++k) {
        const double level = t.Wremena(4).value(k);
        if (level < 1 || level > 3 || !isWhole(level)) bad << QStringLiteral("problem %1: level \"%2\"").arg(k).arg(t.Wremena(4).row(k));
        if (t.Wremena(1).value(k) <= 0) bad << QStringLiteral("problem %1: no time budget").arg(k);
        if (t.Wremena(0).row(k).isEmpty()) bad << QStringLiteral("problem %1: no hint delay").arg(k);
        if (t.Wremena(6).row(k).trimmed().isEmpty()) bad << QStringLiteral("problem %1: no solution type").arg(k);
    }
    return bad;
}

QStringList dictionary(const ContentStore& s) {
    QStringList bad;
    const RowList& terms = s.Kelo_Glos.glos_All(0);
    if (terms.count() < 2) bad << "no dictionary terms";
    if (terms.count() - 1 > 35) bad << "more terms than picture rows";
    for (int i = 1; i < terms.count(); ++i)
        if (terms.row(i).trimmed().isEmpty() || s.Kelo_Glos.Glos(i).trimmed().isEmpty())
            bad << QStringLiteral("term %1 \"%2\": no name or no article").arg(i).arg(terms.row(i));
        else if (s.Kelo_Glos.Glos(i).size() < 100 || s.Kelo_Glos.Glos(i).size() > 600)
            bad << QStringLiteral("term %1 \"%2\": an article of %3 characters, not 100 to 600")
                       .arg(i).arg(terms.row(i)).arg(s.Kelo_Glos.Glos(i).size());
        // The list shows the term, the box its article: both must name the same thing.
        else if (!s.Kelo_Glos.Glos(i).startsWith(terms.row(i), Qt::CaseInsensitive))
            bad << QStringLiteral("term %1 \"%2\": the article starts \"%3\"").arg(i).arg(terms.row(i), s.Kelo_Glos.Glos(i).left(30));
    return bad;
}

// The text boxes use a proportional font: blanks between words line nothing
// up, so a text whose columns must line up (code with aligned comments, a
// printed table) comes out ragged. Indenting a line is fine.
QStringList alignedColumns(const ContentStore& s) {
    QStringList bad;
    static const QRegularExpression gap(QStringLiteral("\\S {2,}\\S"));
    const auto each = [&](const char* name, const Group<QString>& g) {
        for (const auto& [n, t] : g.items()) {
            const QStringList rows = t.split(QStringLiteral("\r\n"));
            for (int r = 0; r < rows.size(); ++r)
                if (gap.match(rows[r]).hasMatch())
                    bad << QStringLiteral("%1(%2) line %3: \"%4\"").arg(name).arg(n).arg(r + 1).arg(rows[r]);
        }
    };
    each("Podtochki", s.Kelo_Dis.Podtochki);
    each("Dopyln_M", s.Kelo_Dis.Dopyln_M);
    each("Glos", s.Kelo_Glos.Glos);
    each("Reklama_Par", s.Kelo_Par.Reklama_Par);
    return bad;
}

QStringList informationTexts(const ContentStore& s) {
    QStringList bad;
    for (int i = 1; i <= 9; ++i)
        if (s.Kelo_Dis.Dopyln_M(i).trimmed().isEmpty()) bad << QStringLiteral("Dopyln_M(%1) empty").arg(i);
    for (int i = 1; i <= 3; ++i)
        if (s.Kelo_Par.Reklama_Par(i).trimmed().isEmpty()) bad << QStringLiteral("Reklama_Par(%1) empty").arg(i);
    return bad;
}

// A colour row and its three component rows must agree: the dialog and the
// problem text window read either.
QStringList appearanceRecord(const ContentStore& s) {
    QStringList bad;
    const RowList& rec = s.Kelo_n.List_Un(2);
    if (rec.count() != 19) bad << QStringLiteral("%1 rows, expected 19").arg(rec.count());
    if (rec.row(1).trimmed().isEmpty() || rec.value(2) <= 0) bad << "no font name or size";
    for (int t = 0; t < 4; ++t) {
        const double c = rec.value(4 * t + 3);
        const double r = rec.value(4 * t + 4), g = rec.value(4 * t + 5), b = rec.value(4 * t + 6);
        if (r + 256 * g + 65536 * b != c) bad << QStringLiteral("target %1: colour %2 is not its components").arg(t).arg(c);
    }
    return bad;
}

QStringList switchLists(const ContentStore& s) {
    QStringList bad;
    if (s.Kelo_Par.Otgowori(2).count() != 41) bad << "the switch list is not rows 0 to 40";
    if (s.Kelo_n.List_Un(4).count() < 41) bad << "the problems switch list is shorter than 41 rows";
    for (int k = 0; k < s.Kelo_n.List_Un(4).count(); ++k)
        if (s.Kelo_n.List_Un(4).value(k) != 0) bad << QStringLiteral("List_Un(4) row %1 does not read 0").arg(k);
    return bad;
}

QStringList workingRows(const ContentStore& s) {
    QStringList bad;
    const RowList& order = s.Kelo.List_Ur(2);
    // The fixed row must sort before every plan row.
    if (order.count() != 1 || !order.row(0).startsWith(QString(21, u' ')))
        bad << "List_Ur(2) is not one row of 21 blanks and a note";
    if (s.Kelo_n.List_Un(3).count() > 98) bad << "the answers list is longer than 98 rows";
    const RowList& reg = s.Kelo.List_Ur(3);
    if (reg.count() < 11 || reg.value(3) <= 0) bad << "the lesson register has no version in row 3";
    if (!QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$")).match(reg.row(10)).hasMatch())
        bad << QStringLiteral("release date \"%1\"").arg(reg.row(10));
    if (s.Kelo_Gra.Spi_GR(2).row(0).trimmed().isEmpty()) bad << "no lesson file stem";
    return bad;
}

// Display sizes fit their pictures; the full-size view of every picture fits
// a 1366 x 768 screen (the problems window adds 100 x 150 twips of margins);
// every picture is worth enlarging from the lesson window's small box of
// 1545 x 2160 twips, being larger in at least one direction.
QStringList pictureSizes(const ContentStore& s) {
    QStringList bad;
    const auto each = [&](const char* group, const Group<PictureRef>& pictures) {
        for (const auto& [n, pic] : pictures.items()) {
            const QString name = QStringLiteral("%1(%2)").arg(group).arg(n);
            if (!pic) {
                bad << name + " is null";
                continue;
            }
            if (!pic->hasImage()) {
                if (pic != s.blank()) bad << name + " has no image but is not the blank picture";
                continue;
            }
            if (pic->width != pic->pixels().width() * 15 || pic->height != pic->pixels().height() * 15)
                bad << QStringLiteral("%1: %2 x %3 twips for %4 x %5 pixels")
                           .arg(name).arg(pic->width).arg(pic->height).arg(pic->pixels().width()).arg(pic->pixels().height());
            if (pic->width + 100 > 1366 * 15 || pic->height + 150 > 768 * 15) bad << name + " does not fit the screen";
            if (pic->width <= 1545 && pic->height <= 2160) bad << name + " fits the small picture box: not worth enlarging";
        }
    };
    each("Grafika_G", s.Kelo_Gra.Grafika_G);
    each("Grafika_W", s.Kelo_Gra.Grafika_W);
    const PictureRef blank = s.blank();
    if (!blank || blank->hasImage() || blank->width != 0 || blank->height != 0)
        bad << "Grafika_W(1) is not an empty 0 x 0 picture";
    if (!s.Kelo_Gra.Grafika_W(2) || !s.Kelo_Gra.Grafika_W(2)->hasImage()) bad << "no sponsor picture";
    if (s.Kelo_Gra.Grafika_W(3) != blank) bad << "Grafika_W(3) is not the shared blank picture";
    return bad;
}

// Every picture says what it shows to a pupil who cannot see it, in a
// sentence or two that a screen reader reads out with the picture's name.
QStringList pictureTexts(const ContentStore& s) {
    QStringList bad;
    const auto each = [&](const char* group, const Group<PictureRef>& pictures) {
        for (const auto& [n, pic] : pictures.items()) {
            if (!pic || !pic->hasImage()) continue;
            const QString name = QStringLiteral("%1(%2)").arg(group).arg(n);
            const QString text = pic->text.trimmed();
            if (text.isEmpty()) bad << name + " says nothing of what it shows";
            else if (text.size() > 200) bad << name + QStringLiteral("'s text has %1 characters, more than 200").arg(text.size());
        }
    };
    each("Grafika_G", s.Kelo_Gra.Grafika_G);
    each("Grafika_W", s.Kelo_Gra.Grafika_W);
    return bad;
}

// Saved solutions and the answers log are Windows-1251: every text of the
// lesson must be writable there.
QStringList codePage(const ContentStore& s) {
    QStringList bad;
    const auto text = [&](const QString& where, const QString& t) {
        for (QChar c : t)
            if (cp1251Byte(c) < 0) {
                bad << QStringLiteral("%1: U+%2 '%3'").arg(where).arg(c.unicode(), 4, 16, QChar(u'0')).arg(c);
                return;
            }
    };
    const auto lists = [&](const char* name, const Group<RowList>& g) {
        for (const auto& [n, list] : g.items())
            for (int r = 0; r < list.count(); ++r) text(QStringLiteral("%1(%2) row %3").arg(name).arg(n).arg(r), list.row(r));
    };
    const auto texts = [&](const char* name, const Group<QString>& g) {
        for (const auto& [n, t] : g.items()) text(QStringLiteral("%1(%2)").arg(name).arg(n), t);
    };
    lists("Plan_Kelo", s.Kelo_Dis.Plan_Kelo);
    texts("Podtochki", s.Kelo_Dis.Podtochki);
    texts("Dopyln_M", s.Kelo_Dis.Dopyln_M);
    lists("Spi_GR", s.Kelo_Gra.Spi_GR);
    lists("Otgowori", s.Kelo_Par.Otgowori);
    texts("Reklama_Par", s.Kelo_Par.Reklama_Par);
    lists("Wremena", s.Kelo_Glos.Wremena);
    lists("glos_All", s.Kelo_Glos.glos_All);
    texts("Glos", s.Kelo_Glos.Glos);
    lists("Uslowie_L", s.Kelo_Zad.Uslowie_L);
    lists("Redowe_L", s.Kelo_Zad.Redowe_L);
    lists("List_Ur", s.Kelo.List_Ur);
    lists("List_Un", s.Kelo_n.List_Un);
    for (const auto& [n, pic] : s.Kelo_Gra.Grafika_G.items()) text(QStringLiteral("Grafika_G(%1)'s text").arg(n), pic->text);
    for (const auto& [n, pic] : s.Kelo_Gra.Grafika_W.items()) text(QStringLiteral("Grafika_W(%1)'s text").arg(n), pic->text);
    return bad;
}

// The lesson as delivered to a class: every part there.
QStringList lessonComplete(const ContentStore& s) {
    QStringList bad;
    if (planPoints(s) != 23) bad << QStringLiteral("%1 plan points, not 23").arg(planPoints(s));
    if (problemCount(s) != 40) bad << QStringLiteral("%1 problems, not 40").arg(problemCount(s));
    if (s.Kelo_Glos.glos_All(0).count() - 1 != 24) bad << QStringLiteral("%1 terms, not 24").arg(s.Kelo_Glos.glos_All(0).count() - 1);
    for (int n = 1; n <= 22; ++n)
        if (!s.Kelo_Gra.Grafika_G.has(n) || !s.Kelo_Gra.Grafika_G(n)->hasImage())
            bad << QStringLiteral("Grafika_G(%1) has no picture").arg(n);
    QSet<QString> types;
    QSet<int> levels;
    for (int k = 1; k <= problemCount(s); ++k) {
        types << s.Kelo_Glos.Wremena(6).row(k);
        levels << int(s.Kelo_Glos.Wremena(4).value(k));
    }
    for (const char* type : {"обхождане", "сума", "търсене", "броене", "максимум и минимум", "размяна на стойности",
                             "сортиране", "диагонали", "транспониране", "функции", "умножение на матрици", "съседи",
                             "vector", "префиксни суми", "проследяване", "намиране на грешка"})
        if (!types.contains(QString::fromUtf8(type))) bad << QStringLiteral("no problem of the type \"%1\"").arg(QString::fromUtf8(type));
    for (int level = 1; level <= 3; ++level)
        if (!levels.contains(level)) bad << QStringLiteral("no problem of level %1").arg(level);
    // Every picture is shown somewhere.
    QSet<int> used;
    for (int g = 0; g <= 3; ++g)
        for (int r = 0; r < s.Kelo_Gra.Spi_GR(g).count(); ++r)
            if (g == 3 || r > 0) used << int(s.Kelo_Gra.Spi_GR(g).value(r));
    for (const auto& [n, pic] : s.Kelo_Gra.Grafika_G.items())
        if (!used.contains(n)) bad << QStringLiteral("Grafika_G(%1) is named in no Spi_GR list").arg(n);
    return bad;
}

const Limit kLimits[] = {
    {"PlanSize", planSize},
    {"PlanRows", planRows},
    {"PlanInCodeOrder", planOrder},
    {"PointTexts", pointTexts},
    {"PictureListSizes", pictureListSizes},
    {"PictureNumbers", pictureNumbers},
    {"ViewingTimes", viewingTimes},
    {"ProblemSet", problemSet},
    {"ProblemRows", problemRows},
    {"ProblemTexts", problemTexts},
    {"PerProblemRows", perProblemRows},
    {"Dictionary", dictionary},
    {"InformationTexts", informationTexts},
    {"NoAlignedColumns", alignedColumns},
    {"AppearanceRecord", appearanceRecord},
    {"SwitchLists", switchLists},
    {"WorkingRows", workingRows},
    {"PictureSizes", pictureSizes},
    {"PictureTexts", pictureTexts},
    {"CodePage1251", codePage},
    {"LessonComplete", lessonComplete},
};

class ContentLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(ContentLimit, HoldsInTheDeliveredLesson) {
    const QStringList violations = GetParam().check(lesson());
    EXPECT_TRUE(violations.isEmpty()) << violations.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ContentDelivered, ContentLimit, ::testing::ValuesIn(kLimits),
                         [](const ::testing::TestParamInfo<Limit>& info) { return std::string(info.param.name); });

// Each check must be able to fail: a lesson broken in its way is caught.
struct Breakage {
    const char* limit;
    std::function<void(ContentStore&)> breakIt;
};

void PrintTo(const Breakage& breakage, std::ostream* os) { *os << "a lesson that breaks " << breakage.limit; }

const Breakage kBreakages[] = {
    {"PlanSize", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).setRows({QStringLiteral("тема")}); }},
    {"PlanRows", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).setRow(3, QStringLiteral("03 кратък код")); }},
    {"PlanInCodeOrder", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).setRow(2, QStringLiteral("099 2. Късно")); }},
    {"PointTexts", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).add(QStringLiteral("024 24. Без текст")); }},
    {"PointTexts", [](ContentStore& s) { s.Kelo_Dis.Podtochki(4) = QString(299, u'x'); }},
    {"PointTexts", [](ContentStore& s) { s.Kelo_Dis.Podtochki(9) = QString(1001, u'x'); }},
    {"PictureListSizes", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(1).removeLast(); }},
    {"PictureListSizes", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(3).add(QStringLiteral("0")); }},
    {"PictureNumbers", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(0).setRow(5, QStringLiteral("99")); }},
    {"PictureNumbers", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(3).setRow(0, QStringLiteral("старт")); }},
    {"ViewingTimes", [](ContentStore& s) { s.Kelo_Glos.Wremena(2).setRow(7, QStringLiteral("0.4")); }},
    {"ViewingTimes", [](ContentStore& s) { s.Kelo_Glos.Wremena(2).removeLast(); }},
    {"ProblemSet", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(0).setRow(7, QStringLiteral("  ")); }},
    {"ProblemSet", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(41).add(QStringLiteral("x")); }},
    {"ProblemRows", [](ContentStore& s) { s.Kelo_Zad.Redowe_L(2).setRow(2, QStringLiteral("500")); }},
    {"ProblemRows", [](ContentStore& s) { s.Kelo_Zad.Redowe_L(1).setRow(1, QStringLiteral("1")); }},
    {"ProblemTexts", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(0).setRow(4, QStringLiteral("Зад. 4 Суми")); }},
    {"ProblemTexts", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(9).setRow(1, stored(QString())); }},
    {"ProblemTexts", [](ContentStore& s) { s.Kelo_Zad.Redowe_L(1).setRow(20, QStringLiteral("3")); }},
    {"ProblemTexts", [](ContentStore& s) { s.Kelo_Zad.Redowe_L(2).setRow(33, QStringLiteral("%1").arg(s.Kelo_Zad.Redowe_L(2).value(33) - 1)); }},
    {"ProblemTexts", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(2).removeLast(); }},
    {"ProblemTexts",
     [](ContentStore& s) {
         RowList& rows = s.Kelo_Zad.Uslowie_L(12);
         const int at = rows.count() - 4;
         rows.setRow(at, stored(QStringLiteral("    if (n > 20) cout << \"Невалиден размер\" << endl;")));
     }},
    {"ProblemTexts",
     [](ContentStore& s) {
         // Problems 5 and 6 swapped in the index lists but not in their slots.
         std::swap(s.Kelo_Zad.Uslowie_L(5), s.Kelo_Zad.Uslowie_L(6));
     }},
    {"PerProblemRows", [](ContentStore& s) { s.Kelo_Glos.Wremena(4).setRow(3, QStringLiteral("4")); }},
    {"Dictionary", [](ContentStore& s) { s.Kelo_Glos.glos_All(0).add(QStringLiteral("масив")); }},
    {"Dictionary", [](ContentStore& s) { s.Kelo_Glos.Glos(8) = QStringLiteral("Елемент – клетка."); }},
    {"Dictionary", [](ContentStore& s) { s.Kelo_Glos.Glos(20) = QString(601, u'а'); }},
    {"Dictionary", [](ContentStore& s) { std::swap(s.Kelo_Glos.Glos(10), s.Kelo_Glos.Glos(11)); }},
    {"InformationTexts", [](ContentStore& s) { s.Kelo_Dis.Dopyln_M(6) = QString(); }},
    {"NoAlignedColumns",
     [](ContentStore& s) { s.Kelo_Dis.Podtochki(2) += QStringLiteral("\r\n    int a[3][4];       // 3 реда"); }},
    {"AppearanceRecord", [](ContentStore& s) { s.Kelo_n.List_Un(2).setRow(9, QStringLiteral("127")); }},
    {"AppearanceRecord", [](ContentStore& s) { s.Kelo_n.List_Un(2).add(QStringLiteral("0")); }},
    {"SwitchLists", [](ContentStore& s) { s.Kelo_n.List_Un(4).setRow(31, QStringLiteral("1")); }},
    {"WorkingRows", [](ContentStore& s) { s.Kelo.List_Ur(2).setRow(0, QStringLiteral("подреждане")); }},
    {"PictureSizes",
     [](ContentStore& s) {
         auto big = std::make_shared<Picture>(*s.Kelo_Gra.Grafika_G(2));
         big->width += 15;
         s.Kelo_Gra.Grafika_G(2) = big;
     }},
    {"PictureSizes", [](ContentStore& s) { s.Kelo_Gra.Grafika_W(3) = std::make_shared<const Picture>(); }},
    {"PictureSizes",
     [](ContentStore& s) {
         auto small = std::make_shared<Picture>();
         small->image = QImage(100, 140, QImage::Format_RGB32);
         small->width = 1500;
         small->height = 2100;
         s.Kelo_Gra.Grafika_G(7) = small;
     }},
    {"PictureSizes",
     [](ContentStore& s) {
         auto tall = std::make_shared<Picture>();
         tall->image = QImage(600, 760, QImage::Format_RGB32);
         tall->width = 9000;
         tall->height = 11400;
         s.Kelo_Gra.Grafika_G(10) = tall;
     }},
    {"PictureTexts",
     [](ContentStore& s) {
         auto silent = std::make_shared<Picture>(*s.Kelo_Gra.Grafika_G(5));
         silent->text.clear();
         s.Kelo_Gra.Grafika_G(5) = silent;
     }},
    {"PictureTexts",
     [](ContentStore& s) {
         auto sponsor = std::make_shared<Picture>(*s.Kelo_Gra.Grafika_W(2));
         sponsor->text = QString(201, u'а');
         s.Kelo_Gra.Grafika_W(2) = sponsor;
     }},
    {"CodePage1251", [](ContentStore& s) { s.Kelo_Glos.Glos(2) = QStringLiteral("i ≤ j"); }},
    {"LessonComplete",
     [](ContentStore& s) {
         for (int k = 1; k < s.Kelo_Glos.Wremena(6).count(); ++k)
             if (s.Kelo_Glos.Wremena(6).row(k) == QStringLiteral("функции")) s.Kelo_Glos.Wremena(6).setRow(k, QStringLiteral("сума"));
     }},
    {"LessonComplete", [](ContentStore& s) { s.Kelo_Gra.Grafika_G(99) = s.Kelo_Gra.Grafika_G(3); }},
    {"LessonComplete", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).removeLast(); }},
};

class ContentLimitCatches : public ::testing::TestWithParam<Breakage> {};

TEST_P(ContentLimitCatches, ALessonBrokenItsWay) {
    ContentStore broken = lesson();
    GetParam().breakIt(broken);
    for (const Limit& limit : kLimits)
        if (QLatin1String(limit.name) == QLatin1String(GetParam().limit)) {
            EXPECT_FALSE(limit.check(broken).isEmpty());
            return;
        }
    FAIL() << "no limit named " << GetParam().limit;
}

INSTANTIATE_TEST_SUITE_P(ContentBroken, ContentLimitCatches, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             return std::string(info.param.limit) + "_" + std::to_string(info.index);
                         });

// ---- The loader on fixture folders ------------------------------------

// Copies the compiled lesson into a folder, where a test can edit it.
void copyLesson(const QString& root) {
    QDirIterator it(QStringLiteral(":/content"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = root + u'/' + from.mid(QStringLiteral(":/content/").size());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void writeFile(const QString& root, const QString& relative, const QByteArray& bytes) {
    QFile f(root + u'/' + relative);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    f.write(bytes);
}

class ContentLoader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        copyLesson(dir.path());
    }
    void write(const QString& relative, const QByteArray& bytes) { writeFile(dir.path(), relative, bytes); }
    bool load(ContentStore& out, QString* error) { return ContentStore::load(dir.path(), out, error); }

    QTemporaryDir dir;
};

TEST_F(ContentLoader, AFolderCopyLoadsLikeTheCompiledLesson) {
    ContentStore copy;
    QString error;
    ASSERT_TRUE(load(copy, &error)) << error.toStdString();
    EXPECT_EQ(copy.Kelo_Dis.Plan_Kelo(0).rows(), lesson().Kelo_Dis.Plan_Kelo(0).rows());
    EXPECT_EQ(copy.Kelo_Dis.Podtochki.items(), lesson().Kelo_Dis.Podtochki.items());
    EXPECT_EQ(copy.Kelo_Zad.Uslowie_L(2).rows(), lesson().Kelo_Zad.Uslowie_L(2).rows());
    EXPECT_EQ(copy.Kelo_Gra.Grafika_G(4)->pixels(), lesson().Kelo_Gra.Grafika_G(4)->pixels());
    EXPECT_TRUE(copy.Kelo_Gra.Grafika_G(4)->text.startsWith(QStringLiteral("Двата диагонала")));
    EXPECT_EQ(copy.Kelo_Gra.Grafika_W(2)->text, lesson().Kelo_Gra.Grafika_W(2)->text);
}

TEST_F(ContentLoader, ListRowsComeBackExactly) {
    const struct {
        QByteArray bytes;
        QStringList rows;
    } cases[] = {
        {"a  \n\n  b\n", {"a  ", "", "  b"}},
        {"one\ntwo", {"one", "two"}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"", {}},
        {" \n \n", {" ", " "}},
        {"\t0 - \r\n1\r\n", {"\t0 - ", "1"}},
        {"\xEF\xBB\xBFред\n", {QStringLiteral("ред")}},
    };
    for (const auto& c : cases) {
        write("Kelo_n/List_Un_3.lst", c.bytes);
        ContentStore s;
        QString error;
        ASSERT_TRUE(load(s, &error)) << error.toStdString();
        EXPECT_EQ(s.Kelo_n.List_Un(3).rows(), c.rows) << c.bytes.toStdString();
    }
}

TEST_F(ContentLoader, TextLineBreaksBecomeCrLf) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"ред 1\nред 2\n", QStringLiteral("ред 1\r\nред 2")},
        {"a\n\nb", "a\r\n\r\nb"},
        {"a\r\nb\r\n", "a\r\nb"},
        {"a\n\n", "a\r\n"},
        {"  отстъп \n", "  отстъп "},
        {"", ""},
        {"\n", ""},
        {"\r\n", ""},
        {"a\r", "a"},
        {"a\rb\r\r\nc", "a\rb\r\r\nc"},
        {"\xEF\xBB\xBFред\n", QStringLiteral("ред")},
        {"\xEF\xBB\xBF", ""},
        {"\xF0\x9F\x98\x80 и \xC3\xA9\n\n", QStringLiteral("\U0001F600 и \u00E9\r\n")},
        // Longer than the eight bytes counted at once: characters and CR LF
        // across their edges, a line break first.
        {"\nабвгд\r\nежз\n", QStringLiteral("\r\nабвгд\r\nежз")},
        {"1234567\xF0\x9F\x98\x80x\ry\r\n123456\r\nz", QStringLiteral("1234567\U0001F600x\ry\r\n123456\r\nz")},
        {"\xEF\xBB\xBF\n\n\n\n\n\n\n\n\n", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        write("Kelo_Dis/Podtochki/05.txt", c.bytes);
        ContentStore s;
        QString error;
        ASSERT_TRUE(load(s, &error)) << error.toStdString();
        EXPECT_EQ(s.Kelo_Dis.Podtochki(5), c.text) << c.bytes.toStdString();
        // The length a lesson counts without decoding is the text's own.
        EXPECT_EQ(listFileTextLength(c.bytes), c.text.size()) << c.bytes.toStdString();
    }
}

// The start reads none of these texts: the plan's times and the menu's
// states come from lengths counted from the compiled-in bytes.
TEST(DeliveredLesson, TextLengthsAreKnownUnreadAndAreTheTextsOwn) {
    const ContentStore unread = ContentStore::delivered();
    ContentStore read;
    QString error;
    ASSERT_TRUE(ContentStore::load(QStringLiteral(":/content"), read, &error)) << error.toStdString();
    for (auto group : {&MaterialsStore::Podtochki, &MaterialsStore::Dopyln_M}) {
        ASSERT_FALSE((read.Kelo_Dis.*group).items().empty());
        for (const auto& [number, text] : (read.Kelo_Dis.*group).items()) {
            EXPECT_EQ((unread.Kelo_Dis.*group).sizeOf(number), text.size()) << number;
            EXPECT_EQ((unread.Kelo_Dis.*group)(number), text) << number;
        }
    }
    // The folders listed only when first asked for give what a whole read gives.
    EXPECT_EQ(unread.Kelo_Dis.Podtochki.items(), read.Kelo_Dis.Podtochki.items());
    EXPECT_EQ(unread.Kelo_Par.Reklama_Par.items(), read.Kelo_Par.Reklama_Par.items());
    EXPECT_EQ(unread.Kelo_Glos.Glos.items(), read.Kelo_Glos.Glos.items());
    ASSERT_EQ(unread.Kelo_Zad.Uslowie_L.items().size(), read.Kelo_Zad.Uslowie_L.items().size());
    for (const auto& [number, rows] : read.Kelo_Zad.Uslowie_L.items())
        EXPECT_EQ(unread.Kelo_Zad.Uslowie_L(number).rows(), rows.rows()) << number;
}

TEST_F(ContentLoader, SlotNumbersComeFromFileNames) {
    write("Kelo_Glos/Glos/030.txt", "тридесет");
    write("Kelo_Zad/Uslowie_L/35.lst", "упътване\n\nусловие\nрешение\n");
    ContentStore s;
    QString error;
    ASSERT_TRUE(load(s, &error)) << error.toStdString();
    EXPECT_EQ(s.Kelo_Glos.Glos(30), QStringLiteral("тридесет"));
    EXPECT_EQ(s.Kelo_Zad.Uslowie_L(35).count(), 4);
    EXPECT_FALSE(s.Kelo_Glos.Glos.has(29));
}

TEST_F(ContentLoader, AMissingFileIsNamed) {
    const char* required[] = {
        "Kelo_Dis/Plan_Kelo_0.lst", "Kelo_Dis/Dopyln_M/9.txt", "Kelo_Gra/pictures.lst", "Kelo_Gra/Spi_GR_2.lst",
        "Kelo_Par/Otgowori_2.lst",  "Kelo_Par/Reklama_Par/2.txt", "Kelo_Glos/Wremena_6.lst", "Kelo_Zad/Redowe_L_1.lst",
        "Kelo/List_Ur_3.lst",       "Kelo_n/List_Un_4.lst",     "Kelo_Gra/g3_obhojdane.jpg",
    };
    QTemporaryDir aside;
    ASSERT_TRUE(aside.isValid());
    for (const char* name : required) {
        const QString path = dir.filePath(name);
        const QString kept = aside.filePath("kept");
        ASSERT_TRUE(QFile::rename(path, kept)) << name;
        ContentStore s;
        s.Kelo_Dis.Plan_Kelo(0).add(QStringLiteral("непокътнат"));
        QString error;
        EXPECT_FALSE(load(s, &error)) << name;
        EXPECT_TRUE(error.contains(QLatin1String(name)) && error.contains(QLatin1String("missing")))
            << name << ": " << error.toStdString();
        // A failed load leaves the store it was given as it was.
        EXPECT_EQ(s.Kelo_Dis.Plan_Kelo(0).rows(), QStringList{QStringLiteral("непокътнат")}) << name;
        ASSERT_TRUE(QFile::rename(kept, path)) << name;
    }
}

TEST_F(ContentLoader, AMissingStoreFolderIsNamed) {
    ASSERT_TRUE(QDir(dir.filePath("Kelo_Zad")).removeRecursively());
    ContentStore s;
    QString error;
    EXPECT_FALSE(load(s, &error));
    EXPECT_TRUE(error.contains(QLatin1String("Kelo_Zad"))) << error.toStdString();
}

// The numbered slots of the delivered picture list.
QByteArray numberedSlots() {
    QFile f(QStringLiteral(":/content/Kelo_Gra/pictures.lst"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray slots;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("G ")) slots += line + '\n';
    return slots;
}

TEST(ContentLoaderRefuses, BadFilesAndNamesThem) {
    const QByteArray numbered = numberedSlots();
    const QByteArray sponsor = "W 2 w2_setor.jpg 3900 2550\n";
    const struct {
        const char* file;
        QByteArray bytes;
        const char* named;
    } cases[] = {
        {"Kelo_Gra/g2_pamet.jpg", "not a picture", "Kelo_Gra/g2_pamet.jpg: the picture does not decode"},
        {"Kelo_Gra/g2_pamet.jpg", "", "Kelo_Gra/g2_pamet.jpg: the picture does not decode"},
        {"Kelo_Dis/Plan_Kelo_0.lst", "\xCF\xEB\xE0\xED\n", "Plan_Kelo_0.lst"},  // Windows-1251, not UTF-8
        {"Kelo_Dis/Plan_Kelo0.lst", "тема\n", "Plan_Kelo0.lst"},
        {"Kelo_Dis/Podtochki/5.txt", "втори текст за точка 5", "Podtochki(5)"},
        {"Kelo_Dis/Podtochki/notes.txt", "бележки", "notes.txt"},
        {"Kelo_Zad/Uslowie_L/04.txt", "не е списък", "04.txt"},
        {"Kelo_Zad/Uslowie_L/1234.lst", "ред\n", "1234.lst"},
        {"Kelo_Zad/Uslowie_L/4a.lst", "ред\n", "4a.lst"},
        {"Kelo_Dis/Podtochki/5.lst", "ред\n", "5.lst"},
        {"Kelo_Glos/Wremena_.lst", "1\n", "Wremena_.lst"},
#ifndef Q_OS_WIN
        // Beside glos_All_0.lst only where names differ by case; Windows
        // would write into glos_All_0.lst itself.
        {"Kelo_Glos/Glos_All_0.lst", "1\n", "Glos_All_0.lst"},
#endif
        {"Kelo_Gra/extra.jpg", "", "extra.jpg"},
        {"Kelo_Gra/pictures.lst", "G 1 g1_masiv.jpg 5400\n", "pictures.lst line 1"},
        {"Kelo_Gra/pictures.lst", "W 1 -\nG 5 nowhere.jpg 15 15\n", "nowhere.jpg"},
        {"Kelo_Gra/pictures.lst", numbered + "W 1 w2_setor.jpg 3900 2550\nW 2 -\nW 3 -\n", "W 1"},
        {"Kelo_Gra/pictures.lst", numbered + sponsor + "W 1 -\n", "W 3"},
        {"Kelo_Gra/pictures.lst", "W 1 -\nW 3 -\nW 3 -\n", "pictures.lst line 3"},
        {"Kelo_Gra/pictures.lst", "W 1 -\nW 3 - 10 10\n", "pictures.lst line 2"},
        {"Kelo_Gra/pictures.lst", "W 0 -\n", "pictures.lst line 1"},
        {"Kelo_Gra/pictures.lst", numbered + sponsor + "W 1 -\nW 3 -\n", ""},
        {"Kelo_Gra/picture_texts.lst", "G 1\n", "picture_texts.lst line 1"},
        {"Kelo_Gra/picture_texts.lst", "# бележка\nG 1 масив\nG 1 пак масив\n", "picture_texts.lst line 3"},
        {"Kelo_Gra/picture_texts.lst", "G 99 няма такава\n", "picture_texts.lst line 1: slot G 99 has no picture"},
        {"Kelo_Gra/picture_texts.lst", "W 3 празна\n", "slot W 3 has no picture"},
        {"Kelo_Gra/picture_texts.lst", "X 1 масив\n", "picture_texts.lst line 1"},
        {"Kelo_Gra/picture_texts.lst", "G1 масив\n", "picture_texts.lst line 1"},
        {"Kelo_Gra/picture_texts.lst", "G 1000 масив\n", "picture_texts.lst line 1: expected"},
        {"Kelo_Gra/picture_texts.lst", "G 1x масив\n", "picture_texts.lst line 1: expected"},
        {"Kelo_Gra/picture_texts.lst", "G  1   масив\nGG 2 масив\n", "picture_texts.lst line 2"},
    };
    for (const auto& c : cases) {
        QTemporaryDir fresh;
        ASSERT_TRUE(fresh.isValid());
        copyLesson(fresh.path());
        writeFile(fresh.path(), c.file, c.bytes);
        ContentStore s;
        QString error;
        const bool loaded = ContentStore::load(fresh.path(), s, &error);
        // The last case is the delivered list itself: the others differ from
        // it only in what they break.
        if (!*c.named) {
            EXPECT_TRUE(loaded) << error.toStdString();
            continue;
        }
        EXPECT_FALSE(loaded) << c.file << " <- " << c.bytes.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.named))) << c.named << ": " << error.toStdString();
    }
}

// What the compiled-in lesson does not need to start is read when asked for.
TEST(GroupOfMembers, AMemberGivenAsItsReadingIsReadOnceWhenFirstAsked) {
    Group<QString> g;
    int reads = 0;
    g.setLater(2, [&] {
        ++reads;
        return QStringLiteral("текст");
    });
    g(1) = QStringLiteral("първи");
    EXPECT_TRUE(g.has(2));
    EXPECT_FALSE(g.has(3));
    EXPECT_EQ(reads, 0);
    const Group<QString>& read = g;
    EXPECT_EQ(read(2), QStringLiteral("текст"));
    EXPECT_EQ(read(2), QStringLiteral("текст"));
    EXPECT_EQ(reads, 1);
    // Every member, also one still to be read, is among the items.
    g.setLater(4, [] { return QStringLiteral("четвърти"); });
    EXPECT_EQ(read.items().size(), 3u);
    EXPECT_EQ(read.items().at(4), QStringLiteral("четвърти"));
    // Written before it was asked for: what is written stays.
    g.setLater(5, [&] {
        ++reads;
        return QStringLiteral("от файла");
    });
    g(5) = QStringLiteral("записан");
    EXPECT_EQ(read(5), QStringLiteral("записан"));
    // A size given with the reading answers until the member is read; then
    // the member itself does, as written.
    g.setLater(6, [&] {
        ++reads;
        return QStringLiteral("шест");
    }, [] { return qsizetype(4); });
    EXPECT_EQ(read.sizeOf(6), 4);
    EXPECT_EQ(reads, 2);
    g(6) += QStringLiteral("!");
    EXPECT_EQ(read.sizeOf(6), 5);
    EXPECT_EQ(read.sizeOf(1), 5);
    EXPECT_EQ(read.sizeOf(9), 0);
}

// A folder of members is listed once, when its group is first asked for a
// member it was not given or for all of them, whatever asks first.
TEST(GroupOfMembers, MembersFoundLaterAreFoundOnceWhenTheGroupIsFirstAsked) {
    const std::pair<const char*, std::function<void(Group<QString>&)>> asks[] = {
        {"has", [](Group<QString>& g) { EXPECT_TRUE(g.has(3)); }},
        {"sizeOf", [](Group<QString>& g) { EXPECT_EQ(g.sizeOf(3), 5); }},
        {"read", [](Group<QString>& g) { EXPECT_EQ(std::as_const(g)(3), QStringLiteral("трети")); }},
        {"items", [](Group<QString>& g) { EXPECT_EQ(std::as_const(g).items().size(), 3u); }},
        {"write", [](Group<QString>& g) { g(3) = QStringLiteral("нов"); }},
    };
    for (const auto& [name, ask] : asks) {
        SCOPED_TRACE(name);
        Group<QString> g;
        int finds = 0;
        g.setFinder([&](Group<QString>& found) {
            ++finds;
            found.setLater(3, [] { return QStringLiteral("трети"); });
            found(7) = QStringLiteral("седми");
        });
        // A member given apart from the folder answers without it: the
        // lesson's list of problems is, and the start reads it.
        g.setLater(0, [] { return QStringLiteral("нулев"); });
        EXPECT_TRUE(g.has(0));
        EXPECT_EQ(std::as_const(g)(0), QStringLiteral("нулев"));
        EXPECT_EQ(finds, 0);
        ask(g);
        EXPECT_EQ(finds, 1);
        // Found members never overwrite what was written after the asking.
        if (std::string(name) == "write") {
            EXPECT_EQ(std::as_const(g)(3), QStringLiteral("нов"));
        }
        EXPECT_EQ(std::as_const(g)(7), QStringLiteral("седми"));
        EXPECT_EQ(std::as_const(g)(0), QStringLiteral("нулев"));
        EXPECT_TRUE(g.has(3));
        EXPECT_EQ(finds, 1);
    }
}

// An editor's hidden files beside the lesson's are not the lesson's.
TEST_F(ContentLoader, HiddenFilesAreLeftAlone) {
    write("Kelo_Dis/.Plan_Kelo_0.lst.swp", "\xff\xfe");
    write("Kelo_Dis/Podtochki/.5.txt~", "стар текст");
    ContentStore s;
    QString error;
    ASSERT_TRUE(load(s, &error)) << error.toStdString();
    EXPECT_EQ(s.Kelo_Dis.Podtochki(5), lesson().Kelo_Dis.Podtochki(5));
}

TEST_F(ContentLoader, EverySlotWithoutAPictureIsTheOneBlank) {
    QByteArray list;
    QFile f(dir.filePath("Kelo_Gra/pictures.lst"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    list = f.readAll() + "G 40 -\n";
    f.close();
    write("Kelo_Gra/pictures.lst", list);
    ContentStore s;
    QString error;
    ASSERT_TRUE(load(s, &error)) << error.toStdString();
    ASSERT_TRUE(s.blank());
    EXPECT_FALSE(s.blank()->hasImage());
    EXPECT_EQ(s.Kelo_Gra.Grafika_W(3), s.blank());
    EXPECT_EQ(s.Kelo_Gra.Grafika_G(40), s.blank());
    EXPECT_NE(s.Kelo_Gra.Grafika_W(2), s.blank());
}

// ---- The delivered lesson and the source lesson -----------------------

const ContentStore& sourceLesson() {
    static const ContentStore store = [] {
        ContentStore s;
        QString error;
        EXPECT_TRUE(ContentStore::load(QStringLiteral(SETOR_SOURCE_DIR "/content"), s, &error)) << error.toStdString();
        return s;
    }();
    return store;
}

template <class T>
void expectSameGroup(const char* name, const Group<T>& delivered, const Group<T>& source) {
    EXPECT_EQ(delivered.items(), source.items()) << name << " differs from content/";
}

void expectSameLists(const char* name, const Group<RowList>& delivered, const Group<RowList>& source) {
    ASSERT_EQ(delivered.items().size(), source.items().size()) << name;
    for (const auto& [n, list] : source.items())
        EXPECT_EQ(delivered(n).rows(), list.rows()) << name << "(" << n << ") differs from content/";
}

// The build compiles content/ into the program, the problem texts scrambled
// when SETOR_SCRAMBLE_PROBLEMS is on: unscrambled, every row of every problem
// is the author's row exactly, and nothing else of the lesson changes.
TEST(DeliveredLesson, UnscramblesToTheSourceLesson) {
    const ContentStore& d = lesson();
    const ContentStore& src = sourceLesson();
    ASSERT_EQ(d.Kelo_Zad.Uslowie_L.items().size(), src.Kelo_Zad.Uslowie_L.items().size());
    EXPECT_EQ(d.Kelo_Zad.Uslowie_L(0).rows(), src.Kelo_Zad.Uslowie_L(0).rows());
    int rows = 0;
    for (const auto& [k, plain] : src.Kelo_Zad.Uslowie_L.items()) {
        if (k == 0) continue;
        const RowList& kept = d.Kelo_Zad.Uslowie_L(k);
        ASSERT_EQ(kept.count(), plain.count()) << "problem " << k;
        for (int r = 0; r < plain.count(); ++r, ++rows) {
            EXPECT_EQ(shown(kept.row(r)), plain.row(r)) << "problem " << k << " row " << r;
            if (SETOR_PROBLEMS_SCRAMBLED) {
                EXPECT_NE(kept.row(r), plain.row(r)) << "problem " << k << " row " << r << " is not scrambled";
            }
        }
    }
    EXPECT_GT(rows, 40 * 20);

    expectSameLists("Plan_Kelo", d.Kelo_Dis.Plan_Kelo, src.Kelo_Dis.Plan_Kelo);
    expectSameGroup("Podtochki", d.Kelo_Dis.Podtochki, src.Kelo_Dis.Podtochki);
    expectSameGroup("Dopyln_M", d.Kelo_Dis.Dopyln_M, src.Kelo_Dis.Dopyln_M);
    expectSameLists("Spi_GR", d.Kelo_Gra.Spi_GR, src.Kelo_Gra.Spi_GR);
    expectSameLists("Otgowori", d.Kelo_Par.Otgowori, src.Kelo_Par.Otgowori);
    expectSameGroup("Reklama_Par", d.Kelo_Par.Reklama_Par, src.Kelo_Par.Reklama_Par);
    expectSameLists("Wremena", d.Kelo_Glos.Wremena, src.Kelo_Glos.Wremena);
    expectSameLists("glos_All", d.Kelo_Glos.glos_All, src.Kelo_Glos.glos_All);
    expectSameGroup("Glos", d.Kelo_Glos.Glos, src.Kelo_Glos.Glos);
    expectSameLists("Redowe_L", d.Kelo_Zad.Redowe_L, src.Kelo_Zad.Redowe_L);
    expectSameLists("List_Ur", d.Kelo.List_Ur, src.Kelo.List_Ur);
    expectSameLists("List_Un", d.Kelo_n.List_Un, src.Kelo_n.List_Un);
    for (const auto& [n, pic] : src.Kelo_Gra.Grafika_G.items()) {
        ASSERT_TRUE(d.Kelo_Gra.Grafika_G.has(n)) << "Grafika_G(" << n << ")";
        EXPECT_EQ(d.Kelo_Gra.Grafika_G(n)->pixels(), pic->pixels()) << "Grafika_G(" << n << ")";
        EXPECT_EQ(d.Kelo_Gra.Grafika_G(n)->width, pic->width) << "Grafika_G(" << n << ")";
        EXPECT_EQ(d.Kelo_Gra.Grafika_G(n)->height, pic->height) << "Grafika_G(" << n << ")";
    }
}

// A row the code page cannot carry, or one that scrambles into a byte it
// lacks, cannot be delivered scrambled (the scrambling tool then fails the
// build). Every row of the source lesson survives, so the lesson can be
// built either way.
TEST(DeliveredLesson, EveryProblemRowSurvivesScrambling) {
    for (const auto& [k, plain] : sourceLesson().Kelo_Zad.Uslowie_L.items())
        for (int r = 0; r < plain.count(); ++r) {
            const QString s = scrambleRow(plain.row(r));
            EXPECT_FALSE(s.isNull()) << "problem " << k << " row " << r;
            EXPECT_EQ(unscrambleRow(s), plain.row(r)) << "problem " << k << " row " << r;
        }
}

// ---- The default classroom configuration ------------------------------

struct Classroom {
    ConfigFile file;
    bool ok = false;
};

const Classroom& classroom() {
    static const Classroom c = [] {
        Classroom c;
        QFile f(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
        if (!f.open(QIODevice::ReadOnly)) return c;
        SettingsError e;
        const auto file = parseSettings(QString::fromUtf8(f.readAll()), &e);
        EXPECT_TRUE(file.has_value()) << "classroom.settings:" << e.line << ": " << e.reason.toStdString();
        if (file) c.file = *file, c.ok = true;
        return c;
    }();
    return c;
}

TEST(ClassroomConfiguration, UnscramblesExactlyWhenTheBuildScrambles) {
    ASSERT_TRUE(classroom().ok);
    EXPECT_EQ(classroom().file.record(1).Values[30] & 1, SETOR_PROBLEMS_SCRAMBLED)
        << "switch 31 must be 1 with SETOR_SCRAMBLE_PROBLEMS on and 0 with it off";
}

// The configuration rewrites the per-problem lists at start-up: it keeps the
// lesson's own values, and they give each level a workable time with the
// hint at about half of it, the tick the problems window really shows it on.
TEST(ClassroomConfiguration, KeepsEveryProblemWithTheLessonsTimesAndTheHintAtHalf) {
    ASSERT_TRUE(classroom().ok);
    const ConfigFile& f = classroom().file;
    const ContentStore& s = lesson();
    const int problems = problemCount(s);
    EXPECT_EQ(f.record(1).Number, problems) << "kept";
    // Both the main list and "Допълнително" are in use.
    EXPECT_GT(f.record(2).Number, 0) << "listed";
    EXPECT_LT(f.record(2).Number, problems) << "listed: \"Допълнително\" adds the rest";
    for (int k = 1; k <= problems; ++k) {
        const int level = f.record(2).Values[size_t(k - 1)] % 10;
        const int delay = f.record(3).Values[size_t(k - 1)];
        const int budget = f.record(4).Values[size_t(k - 1)];
        EXPECT_EQ(level, int(s.Kelo_Glos.Wremena(4).value(k))) << "problem " << k << " level";
        EXPECT_EQ(delay, int(s.Kelo_Glos.Wremena(0).value(k))) << "problem " << k << " hint delay";
        EXPECT_EQ(budget, int(s.Kelo_Glos.Wremena(1).value(k))) << "problem " << k << " budget";
        const double countdown = countdownSeconds(level, budget);
        // Level 1 and 2 fit a lesson; level 3 is for home and the next lesson.
        const double longest = level == 3 ? 45 * 60 : 15 * 60;
        EXPECT_TRUE(countdown >= 180 && countdown <= longest) << "problem " << k << ": " << countdown << " s";
        const std::optional<HintMoment> hint = hintMoment(level, delay, budget);
        ASSERT_TRUE(hint) << "problem " << k << ": the hint never comes while counting down";
        const double share = double(hint->tick) / 10 / countdown;
        EXPECT_TRUE(share >= 0.45 && share <= 0.55) << "problem " << k << ": the hint comes at " << share * 100 << "%";
    }
}

// The time a ninth-grader needs for a point: its text read at 8 characters
// a second, its code (the lines indented by four blanks, without the indent)
// at 4, and 15 seconds to copy the title and look at the picture.
int readingSeconds(const QString& text) {
    int prose = 0, code = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("    "))) code += int(line.trimmed().size());
        else prose += int(line.size());
    }
    return int(std::ceil(prose / 8.0 + code / 4.0)) + 15;
}

// Viewing seconds = characters x rate / 100 + 2, characters counted with
// CR LF line breaks as the text boxes hold them. Each point gets at least
// its reading time, at most one step of the rate more. Each class hour the
// lesson is spread over leaves 20 minutes of its 45 for the problems, the
// hours of a spread cover the plan once, in order, and the classroom file
// is one of those hours.
TEST(ClassroomConfiguration, GivesEveryPointItsReadingTime) {
    ASSERT_TRUE(classroom().ok);
    const ContentStore& s = lesson();
    const LessonFacts facts = LessonFacts::of(s);
    std::vector<double> viewing(size_t(planPoints(s)) + 1);
    for (int k = 1; k <= planPoints(s); ++k) {
        const QString& text = s.Kelo_Dis.Podtochki(k);
        const int rate = pointRateOf(classroom().file.record(5).Values[size_t(k - 1)]);
        const double seconds = double(int32_t(text.size()) * rate) / 100 + 2;
        // One step of the rate moves the time by characters / 100 seconds.
        const double step = double(text.size()) / 100;
        EXPECT_TRUE(seconds >= readingSeconds(text) - 0.5 && seconds <= readingSeconds(text) + step + 1)
            << "point " << k << ": " << seconds << " seconds, its reading time " << readingSeconds(text);
        EXPECT_EQ(int(s.Kelo_Glos.Wremena(2).value(k)), readingSeconds(text)) << "point " << k << " in Wremena(2)";
        viewing[size_t(k)] = seconds;
    }

    ASSERT_FALSE(facts.hours.isEmpty()) << "Wremena_7.lst spreads the lesson over no class hour";
    EXPECT_EQ(facts.hours.size(), s.Kelo_Glos.Wremena(7).count() - 1) << "a row of Wremena_7.lst does not read";
    std::map<int, QList<int>> spreads;  // hours -> points of its hours in turn
    bool classroomIsAnHour = false;
    for (const LessonHour& h : facts.hours) {
        double total = 0;
        for (int k : h.points) total += viewing[size_t(k)];
        EXPECT_LE(total, 25 * 60) << "hour " << h.hour << " of " << h.hours << " leaves less than 20 minutes";
        EXPECT_LE(h.listed, classroom().file.record(1).Number) << "hour " << h.hour << " of " << h.hours;
        spreads[h.hours] << h.points;
        classroomIsAnHour = classroomIsAnHour || (todaysPoints(classroom().file, facts) == h.points &&
                                                  classroom().file.record(2).Number == h.listed);
    }
    QList<int> plan;
    for (int k = 1; k <= planPoints(s); ++k) plan << k;
    for (const auto& [hours, points] : spreads) EXPECT_EQ(points, plan) << "the spread over " << hours << " hours";
    EXPECT_TRUE(classroomIsAnHour) << "config/classroom.settings is none of the hours of Wremena_7.lst";
}

}  // namespace
