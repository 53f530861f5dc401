// The class view's rules without a window: reading a class folder whose
// files may be hostile, what each row says, the teacher's names, and the
// table to keep as another program's CSV reader reads it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ClassRows.h"
#include "ClassTable.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace setor;

namespace {

// Builds a pupil who passed 2 of 23 plan points. Problem 1 was solved with 3 of 3 tests and
// problem 3 was tried and failed to compile. Problem 3 is open with 200 s left on a running
// countdown. The tests below take their expected cells from these values.
LessonResults pupil(const QString& machine, const QString& user) {
    LessonResults r;
    r.machine = machine;
    r.user = user;
    r.started = QStringLiteral("2026-03-02T08:00:00+02:00");
    r.planPoints = 23;
    r.covered = {{1, QStringLiteral("Тема"), QStringLiteral("2026-03-02T08:01:00+02:00")},
                 {2, QStringLiteral("Обхождане"), QStringLiteral("2026-03-02T08:02:00+02:00")}};
    ProblemRecord solved;
    solved.number = 1;
    solved.opened = true;
    solved.answer = QStringLiteral("int main() {}");
    solved.checks = {{QStringLiteral("2026-03-02T08:10:00+02:00"), CheckEnd::Tested, 3, 3}};
    ProblemRecord tried;
    tried.number = 3;
    tried.opened = true;
    tried.checks = {{QStringLiteral("2026-03-02T08:12:00+02:00"), CheckEnd::CompileError, 0, 2}};
    r.problems = {solved, tried};
    r.currentProblem = 3;
    r.secondsLeft = 200;
    r.countdownRunning = true;
    return r;
}

// ASSERT_TRUE here returns only from put, so a failed open marks the test failed while the caller
// goes on.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Names the entry's file after the machine plus the results extension, so each pupil gets a
// distinct file. seenMs is the time the idle column counts from.
PupilRow rowOf(const LessonResults& r, qint64 seenMs = 0) {
    ResultsEntry e;
    e.file = r.machine + resultsExtension();
    e.results = r;
    return {e, seenMs, QString()};
}

}  // namespace

TEST(ClassFolderRead, DamagedAndHostileFilesAreRowsThatSaySo) {
    QTemporaryDir dir;
    const QString d = dir.path();
    put(d + QStringLiteral("/good.setor.json"), resultsToJson(pupil(QStringLiteral("PC1"), QStringLiteral("ana"))));
    // The first 100 bytes of a valid results file, cut off so that it no longer parses.
    put(d + QStringLiteral("/truncated.setor.json"), resultsToJson(pupil(QStringLiteral("PC2"), QStringLiteral("b"))).left(100));
    // Ten bytes over ResultsMaxBytes: it must be refused on its size.
    put(d + QStringLiteral("/huge.setor.json"), QByteArray(ResultsMaxBytes + 10, '{'));
    put(d + QStringLiteral("/other.txt"), "not a results file");
    // Has no results extension, so it is never listed itself; it is reached only through the link
    // below.
    put(d + QStringLiteral("/secret"), resultsToJson(pupil(QStringLiteral("PC3"), QStringLiteral("c"))));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("/secret"), d + QStringLiteral("/link.setor.json")));
#ifndef _WIN32
    // A pipe would hold a reader that opened it forever.
    ASSERT_EQ(mkfifo((d + QStringLiteral("/pipe.setor.json")).toUtf8().constData(), 0600), 0);
#endif
    // A missing folder gives no value at all (checked at the end), while a readable one gives one
    // entry per file with the results extension.
    const std::optional<std::vector<ResultsEntry>> entries = readResultsFolder(d);
    ASSERT_TRUE(entries);
    QMap<QString, ResultsEntry> byName;
    // byName[] on an absent key inserts an empty entry. A file left out of the listing would still
    // pass the results checks but fail the non-empty fault check.
    for (const ResultsEntry& e : *entries) byName.insert(e.file, e);
    EXPECT_FALSE(byName.contains(QStringLiteral("other.txt")));
    EXPECT_TRUE(byName[QStringLiteral("good.setor.json")].results);
    for (const char* name : {"truncated.setor.json", "huge.setor.json", "link.setor.json"}) {
        const ResultsEntry& e = byName[QString::fromLatin1(name)];
        EXPECT_FALSE(e.results) << name;
        EXPECT_FALSE(e.fault.isEmpty()) << name;
    }
    EXPECT_TRUE(byName[QStringLiteral("link.setor.json")].fault.contains(QStringLiteral("връзка")));
#ifndef _WIN32
    // The read returning at all shows the pipe was not opened and left blocking; this check passes
    // whether the pipe is listed or not.
    EXPECT_FALSE(byName[QStringLiteral("pipe.setor.json")].results);
#endif
    EXPECT_FALSE(readResultsFolder(d + QStringLiteral("/missing")));
}

TEST(ClassRows, EachColumnSaysWhereThePupilStands) {
    const qint64 seen = 1'000'000;
    PupilRow row = rowOf(pupil(QStringLiteral("PC1"), QStringLiteral("ana")), seen);
    // 65 s after the row was seen: the time left is 200 − 65 = 135 s, shown as "2 мин", and the
    // idle time is 65 s, shown as "1 мин".
    const qint64 now = seen + 65'000;
    EXPECT_EQ(cellText(row, ColPupil, now), QStringLiteral("PC1 / ana"));
    EXPECT_EQ(cellText(row, ColPoints, now), QStringLiteral("2 от 23"));
    EXPECT_EQ(cellText(row, ColProblem, now), QStringLiteral("Задача 3"));
    EXPECT_EQ(cellText(row, ColTimeLeft, now), QStringLiteral("2 мин"));  // 200 s less 65 s
    EXPECT_EQ(cellText(row, ColSolved, now), QStringLiteral("1"));
    // Both opened problems count as tried, the solved one included.
    EXPECT_EQ(cellText(row, ColTried, now), QStringLiteral("2"));
    EXPECT_EQ(cellText(row, ColLastCheck, now), QStringLiteral("Задача 3: грешка при компилиране"));
    // checkText words a tested check by its counts. All passing, some passing, one of one passing
    // and none of one passing each get their own phrase.
    for (const auto& [passed, tests, said] : {std::tuple{3, 3, "всички 3 теста верни"}, {1, 3, "1 от 3 теста верни"},
                                               {1, 1, "тестът е верен"}, {0, 1, "тестът не е верен"}})
        EXPECT_EQ(checkText({QString(), CheckEnd::Tested, passed, tests}), QString::fromUtf8(said));
    EXPECT_EQ(cellText(row, ColIdle, now), QStringLiteral("1 мин"));
    EXPECT_FALSE(isIdle(row, now));
    EXPECT_TRUE(isIdle(row, seen + IdleMs));
    row.name = QStringLiteral("Ана Петрова");
    EXPECT_EQ(cellText(row, ColPupil, now), QStringLiteral("Ана Петрова"));

    // A row with a fault and no results shows its file name as the pupil and its fault in the
    // problem column, and leaves the number columns empty.
    PupilRow damaged;
    damaged.entry.file = QStringLiteral("x.setor.json");
    damaged.entry.fault = resultsFaultText(ResultsFault::NotJson);
    EXPECT_EQ(cellText(damaged, ColPupil, now), QStringLiteral("x.setor.json"));
    EXPECT_EQ(cellText(damaged, ColProblem, now), damaged.entry.fault);
    EXPECT_EQ(cellText(damaged, ColSolved, now), QString());
}

TEST(ClassRows, TableReportsOnlyChangedCellsAndKeepsNamesPerPupil) {
    qint64 now = 5'000'000;
    // The table reads time from this lambda, which holds now by reference, so advancing now moves
    // the table's clock.
    ClassTable table([&now] { return now; });
    ResultsEntry a;
    a.file = QStringLiteral("a.setor.json");
    a.modifiedMs = now;
    a.results = pupil(QStringLiteral("PC1"), QStringLiteral("ana"));
    table.apply({a}, {});
    ASSERT_EQ(table.rowCount(), 1);
    int changes = 0;
    // Connected after apply, so only refreshTimes's signals are counted; the count is of signals,
    // not of cells.
    QObject::connect(&table, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    now += 1000;
    table.refreshTimes();  // nothing a person sees changed
    EXPECT_EQ(changes, 0);
    now += 60'000;
    table.refreshTimes();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(table.data(table.index(0, ColIdle), Qt::DisplayRole).toString(), QStringLiteral("1 мин"));
    EXPECT_EQ(table.data(table.index(0, ColLastCheck), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Задача 3: грешка при компилиране"));

    // namesWith returns the names with this row's pupil named, trimmed of spaces. The round trip
    // through formatNames and parseNames must give the same names back.
    const PupilNames names = table.namesWith(0, QStringLiteral("  Ана  "));
    EXPECT_EQ(parseNames(formatNames(names)), names);
    table.setNames(names);
    EXPECT_EQ(table.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Ана"));
    // The pupil's next lesson keeps the name.
    ResultsEntry next = a;
    next.file = QStringLiteral("b.setor.json");
    // Adds b's file and drops a's. b is the same machine and user as a, so the name follows the
    // pupil, not the file.
    table.apply({next}, {a.file});
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.data(table.index(0, ColPupil), Qt::DisplayRole).toString(), QStringLiteral("Ана"));
    // Naming the pupil with an empty string drops the entry, leaving no names at all.
    EXPECT_TRUE(table.namesWith(0, QString()).isEmpty());
    // A names file with a forged line or a control character changes nothing it should not.
    const PupilNames odd = parseNames("PC1\tana\tИме\x1b[31m\nbroken line\n\t\t\n");
    EXPECT_EQ(odd.size(), 1);
    EXPECT_EQ(odd.first(), QStringLiteral("Име [31m"));
}

// Python's csv module, as a school's own script would read the file.
TEST(ClassCsv, AnotherProgramReadsEveryCellBack) {
    // A comma in the machine forces quoting. A user starting with '=' must come out with a leading
    // apostrophe.
    LessonResults tricky = pupil(QStringLiteral("PC,2"), QStringLiteral("=cmd|' /C calc'!A0"));
    std::vector<PupilRow> rows{rowOf(pupil(QStringLiteral("PC1"), QStringLiteral("ana"))), rowOf(tricky)};
    // Quotes and a semicolon in the name test quoting under both separators.
    rows[0].name = QStringLiteral("Ана \"Ани\" Петрова; 5а");
    for (const QChar separator : {QChar(u','), QChar(u';')}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("class.csv"));
        const QByteArray csv = classCsv(rows, separator);
        // The UTF-8 byte order mark, which Python's 'utf-8-sig' encoding strips before parsing.
        ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
        put(path, csv);
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"),
                      path, QString(separator)});
        ASSERT_TRUE(python.waitForFinished(30000));
        if (python.error() == QProcess::FailedToStart) GTEST_SKIP() << "no python3";
        const QJsonDocument doc = QJsonDocument::fromJson(python.readAllStandardOutput());
        ASSERT_TRUE(doc.isArray()) << python.readAllStandardError().toStdString();
        const QJsonArray table = doc.array();
        // The header and the two pupils.
        ASSERT_EQ(table.size(), 3);
        // Besides the fixed columns there is one column per problem number that some pupil opened:
        // 1 and 3 here.
        const QStringList header{QStringLiteral("Ученик"), QStringLiteral("Компютър"), QStringLiteral("Потребител"),
                                 QStringLiteral("Начало"), QStringLiteral("Преминати точки"),
                                 QStringLiteral("Точки в плана"), QStringLiteral("Решени задачи"),
                                 QStringLiteral("Опитани задачи"), QStringLiteral("Задача 1"), QStringLiteral("Задача 3")};
        EXPECT_EQ(table[0].toVariant().toStringList(), header);
        // By name: Latin letters before Cyrillic.
        const QStringList ana = table[2].toVariant().toStringList();
        // From pupil(): 2 points passed of 23, 1 solved, 2 tried, problem 1 solved and problem 3
        // only tried.
        EXPECT_EQ(ana, (QStringList{rows[0].name, QStringLiteral("PC1"), QStringLiteral("ana"),
                                    QStringLiteral("2026-03-02T08:00:00+02:00"), QStringLiteral("2"), QStringLiteral("23"),
                                    QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("решена"),
                                    QStringLiteral("опитана")}));
        const QStringList other = table[1].toVariant().toStringList();
        EXPECT_EQ(other[1], QStringLiteral("PC,2"));
        // A cell a spreadsheet would run as a formula is kept as text.
        EXPECT_EQ(other[2], QStringLiteral("'=cmd|' /C calc'!A0"));
    }
}

TEST(ClassCsv, ProblemNobodyOpenedAndDamagedRows) {
    LessonResults none = pupil(QStringLiteral("PC9"), QStringLiteral("z"));
    // With no problems, this pupil's cells under the other pupil's problem columns say
    // "неотворена".
    none.problems.clear();
    PupilRow damaged;
    damaged.entry.file = QStringLiteral("bad.setor.json");
    damaged.entry.fault = QStringLiteral("повреден");
    const std::vector<PupilRow> rows{rowOf(pupil(QStringLiteral("PC1"), QStringLiteral("a"))), rowOf(none), damaged};
    // The semicolon separator leaves "PC9 / z" unquoted, so the record can be matched as plain
    // text.
    const QString text = QString::fromUtf8(classCsv(rows, u';'));
    EXPECT_TRUE(text.contains(QStringLiteral("PC9 / z;PC9;z;2026-03-02T08:00:00+02:00;2;23;0;0;неотворена;неотворена\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("bad.setor.json")));
    // Each record ends in CRLF: the header and two pupils, with the damaged row written nowhere.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3);
}
