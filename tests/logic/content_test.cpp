// The delivered lesson as compiled in, checked against the limits the
// windows take for granted, and the loader on small fixture folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "data/ContentStore.h"
#include "platform/Codec1251.h"
#include "platform/TextNumber.h"

using namespace setor;

namespace {

const ContentStore& lesson() {
    static const ContentStore store = ContentStore::delivered();
    return store;
}

int planPoints(const ContentStore& s) { return s.Kelo_Dis.Plan_Kelo(0).count() - 1; }
int problemCount(const ContentStore& s) { return s.Kelo_Zad.Uslowie_L(0).count() - 1; }

bool isWhole(double v) { return v == floorValue(v); }

// Each check returns the violations it finds, one line each; none means the
// limit holds.
using Check = std::function<QStringList(const ContentStore&)>;

struct Limit {
    const char* name;
    Check check;
};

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
        else if (j > 0 && s.Kelo_Dis.Podtochki(j).size() < 100)
            bad << QStringLiteral("Podtochki(%1) has only %2 characters").arg(j).arg(s.Kelo_Dis.Podtochki(j).size());
    }
    return bad;
}

QStringList pictureListSizes(const ContentStore& s) {
    QStringList bad;
    for (int g = 0; g <= 3; ++g)
        if (s.Kelo_Gra.Spi_GR(g).count() != 36)
            bad << QStringLiteral("Spi_GR(%1) has %2 rows").arg(g).arg(s.Kelo_Gra.Spi_GR(g).count());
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
                s.Kelo_Gra.Grafika_G(int(n))->image.isNull())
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
    if (labels < 1 || labels > 35) bad << QStringLiteral("%1 problems, expected 1 to 35").arg(labels);
    if (index.value(0) < 1 || index.value(0) > labels || !isWhole(index.value(0)))
        bad << QStringLiteral("Uslowie_L(0) row 0 \"%1\" is not a problem count up to %2").arg(index.row(0)).arg(labels);
    for (const auto& [k, rows] : s.Kelo_Zad.Uslowie_L.items())
        if (k > 35) bad << QStringLiteral("Uslowie_L(%1) past the 35 problem slots").arg(k);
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
// a 1366 x 768 screen; at least one picture is worth enlarging from the
// lesson window's small box of 1545 x 2160 twips.
QStringList pictureSizes(const ContentStore& s) {
    QStringList bad;
    bool enlargeable = false;
    const auto each = [&](const char* group, const Group<PictureRef>& pictures) {
        for (const auto& [n, pic] : pictures.items()) {
            const QString name = QStringLiteral("%1(%2)").arg(group).arg(n);
            if (!pic) {
                bad << name + " is null";
                continue;
            }
            if (pic->image.isNull()) {
                if (pic != s.blank()) bad << name + " has no image but is not the blank picture";
                continue;
            }
            if (pic->width != pic->image.width() * 15 || pic->height != pic->image.height() * 15)
                bad << QStringLiteral("%1: %2 x %3 twips for %4 x %5 pixels")
                           .arg(name).arg(pic->width).arg(pic->height).arg(pic->image.width()).arg(pic->image.height());
            if (pic->width + 100 > 1366 * 15 || pic->height + 100 > 768 * 15) bad << name + " does not fit the screen";
            if (pic->width >= 1545 || pic->height >= 2160) enlargeable = true;
        }
    };
    each("Grafika_G", s.Kelo_Gra.Grafika_G);
    each("Grafika_W", s.Kelo_Gra.Grafika_W);
    if (!enlargeable) bad << "no picture is larger than the small picture box";
    const PictureRef blank = s.blank();
    if (!blank || !blank->image.isNull() || blank->width != 0 || blank->height != 0)
        bad << "Grafika_W(1) is not an empty 0 x 0 picture";
    if (!s.Kelo_Gra.Grafika_W(2) || s.Kelo_Gra.Grafika_W(2)->image.isNull()) bad << "no sponsor picture";
    if (s.Kelo_Gra.Grafika_W(3) != blank) bad << "Grafika_W(3) is not the shared blank picture";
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
    return bad;
}

const Limit kLimits[] = {
    {"PlanSize", planSize},
    {"PlanRows", planRows},
    {"PlanInCodeOrder", planOrder},
    {"PointTexts", pointTexts},
    {"PictureListsHave36Rows", pictureListSizes},
    {"PictureNumbers", pictureNumbers},
    {"ViewingTimes", viewingTimes},
    {"ProblemSet", problemSet},
    {"ProblemRows", problemRows},
    {"PerProblemRows", perProblemRows},
    {"Dictionary", dictionary},
    {"InformationTexts", informationTexts},
    {"AppearanceRecord", appearanceRecord},
    {"SwitchLists", switchLists},
    {"WorkingRows", workingRows},
    {"PictureSizes", pictureSizes},
    {"CodePage1251", codePage},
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

const Breakage kBreakages[] = {
    {"PlanSize", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).setRows({QStringLiteral("тема")}); }},
    {"PlanRows", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).setRow(3, QStringLiteral("03 кратък код")); }},
    {"PlanInCodeOrder", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).setRow(2, QStringLiteral("099 2. Късно")); }},
    {"PointTexts", [](ContentStore& s) { s.Kelo_Dis.Plan_Kelo(0).add(QStringLiteral("024 24. Без текст")); }},
    {"PictureListsHave36Rows", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(1).removeLast(); }},
    {"PictureNumbers", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(0).setRow(5, QStringLiteral("14")); }},
    {"PictureNumbers", [](ContentStore& s) { s.Kelo_Gra.Spi_GR(3).setRow(0, QStringLiteral("старт")); }},
    {"ViewingTimes", [](ContentStore& s) { s.Kelo_Glos.Wremena(2).setRow(7, QStringLiteral("0.4")); }},
    {"ViewingTimes", [](ContentStore& s) { s.Kelo_Glos.Wremena(2).removeLast(); }},
    {"ProblemSet", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(0).add(QStringLiteral("Зад. 4 Без условие")); }},
    {"ProblemSet", [](ContentStore& s) { s.Kelo_Zad.Uslowie_L(36).add(QStringLiteral("x")); }},
    {"ProblemRows", [](ContentStore& s) { s.Kelo_Zad.Redowe_L(2).setRow(2, QStringLiteral("500")); }},
    {"ProblemRows", [](ContentStore& s) { s.Kelo_Zad.Redowe_L(1).setRow(1, QStringLiteral("1")); }},
    {"PerProblemRows", [](ContentStore& s) { s.Kelo_Glos.Wremena(4).setRow(3, QStringLiteral("4")); }},
    {"Dictionary", [](ContentStore& s) { s.Kelo_Glos.glos_All(0).add(QStringLiteral("масив")); }},
    {"InformationTexts", [](ContentStore& s) { s.Kelo_Dis.Dopyln_M(6) = QString(); }},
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
    {"CodePage1251", [](ContentStore& s) { s.Kelo_Glos.Glos(2) = QStringLiteral("i ≤ j"); }},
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
    EXPECT_EQ(copy.Kelo_Gra.Grafika_G(4)->image, lesson().Kelo_Gra.Grafika_G(4)->image);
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
    };
    for (const auto& c : cases) {
        write("Kelo_Dis/Podtochki/05.txt", c.bytes);
        ContentStore s;
        QString error;
        ASSERT_TRUE(load(s, &error)) << error.toStdString();
        EXPECT_EQ(s.Kelo_Dis.Podtochki(5), c.text) << c.bytes.toStdString();
    }
}

TEST_F(ContentLoader, SlotNumbersComeFromFileNames) {
    write("Kelo_Glos/Glos/012.txt", "дванадесет");
    write("Kelo_Zad/Uslowie_L/35.lst", "упътване\n\nусловие\nрешение\n");
    ContentStore s;
    QString error;
    ASSERT_TRUE(load(s, &error)) << error.toStdString();
    EXPECT_EQ(s.Kelo_Glos.Glos(12), QStringLiteral("дванадесет"));
    EXPECT_EQ(s.Kelo_Zad.Uslowie_L(35).count(), 4);
    EXPECT_FALSE(s.Kelo_Glos.Glos.has(11));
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

TEST(ContentLoaderRefuses, BadFilesAndNamesThem) {
    const QByteArray numbered =
        "G 1 g1_masiv.jpg 5400 3900\nG 2 g2_pamet.jpg 7200 3750\n"
        "G 3 g3_obhojdane.jpg 7500 4050\nG 4 g4_diagonali.jpg 8100 4950\n";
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
        {"Kelo_Gra/extra.jpg", "", "extra.jpg"},
        {"Kelo_Gra/pictures.lst", "G 1 g1_masiv.jpg 5400\n", "pictures.lst line 1"},
        {"Kelo_Gra/pictures.lst", "W 1 -\nG 5 nowhere.jpg 15 15\n", "nowhere.jpg"},
        {"Kelo_Gra/pictures.lst", numbered + "W 1 w2_setor.jpg 3900 2550\nW 2 -\nW 3 -\n", "W 1"},
        {"Kelo_Gra/pictures.lst", numbered + sponsor + "W 1 -\n", "W 3"},
        {"Kelo_Gra/pictures.lst", "W 1 -\nW 3 -\nW 3 -\n", "pictures.lst line 3"},
        {"Kelo_Gra/pictures.lst", "W 1 -\nW 3 - 10 10\n", "pictures.lst line 2"},
        {"Kelo_Gra/pictures.lst", "W 0 -\n", "pictures.lst line 1"},
        {"Kelo_Gra/pictures.lst", numbered + sponsor + "W 1 -\nW 3 -\n", ""},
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

TEST_F(ContentLoader, EverySlotWithoutAPictureIsTheOneBlank) {
    QByteArray list;
    QFile f(dir.filePath("Kelo_Gra/pictures.lst"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    list = f.readAll() + "G 9 -\n";
    f.close();
    write("Kelo_Gra/pictures.lst", list);
    ContentStore s;
    QString error;
    ASSERT_TRUE(load(s, &error)) << error.toStdString();
    ASSERT_TRUE(s.blank());
    EXPECT_TRUE(s.blank()->image.isNull());
    EXPECT_EQ(s.Kelo_Gra.Grafika_W(3), s.blank());
    EXPECT_EQ(s.Kelo_Gra.Grafika_G(9), s.blank());
    EXPECT_NE(s.Kelo_Gra.Grafika_W(2), s.blank());
}

}  // namespace
