/*
 * Turns the results files of a class folder into table rows, cells and exports. readResultsFolder
 * runs readResultsEntry on each matching file, which refuses links, non-files and oversized files
 * and otherwise parses the bytes. A PupilRow pairs such an entry with the time the view saw it and
 * an optional name from the teacher. cellText and sortValue derive every column from LessonResults
 * and the view's clock. classCsv writes the readable rows with one column per problem number found
 * in any row, and the names file is kept as tab-separated lines.
 */
#include "ClassRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <set>

namespace setor {

namespace {

// A names file over 256 KiB is ignored whole; each name is cut to 100 characters.
constexpr qint64 kNamesMaxBytes = 256 * 1024;
constexpr int kNameMax = 100;

// Control and format characters become spaces, and simplified then trims and collapses runs of
// spaces, so "A\tB\r" becomes "A B" and a name can never split a line or a field.
QString oneLine(QString s) {
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = u' ';
    return s.simplified().left(kNameMax);
}

// E.g. 59 gives under a minute, 754 gives 12 minutes, and 3725 gives 1 hour 2 minutes (3725 / 3600
// = 1, 125 / 60 = 2).
QString minutes(qint64 seconds) {
    if (seconds < 60) return QStringLiteral("под 1 мин");
    if (seconds < 3600) return QStringLiteral("%1 мин").arg(seconds / 60);
    return QStringLiteral("%1 ч %2 мин").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

// The caller must pass a row that has results. secondsLeft is the value when the file was seen;
// while the countdown runs, the time since then is taken off, e.g. 300 s with 90 000 ms passed
// leaves 210, never less than 0.
double secondsLeftNow(const PupilRow& row, qint64 nowMs) {
    const LessonResults& r = *row.entry.results;
    const double gone = r.countdownRunning ? std::max<qint64>(0, nowMs - row.seenMs) / 1000.0 : 0;
    return std::max(0.0, r.secondsLeft - gone);
}

// A cell a spreadsheet must take as text, never as a formula.
QString csvField(QString text, QChar separator) {
    // A leading =, +, -, @, tab or CR gets an apostrophe. A field holding the separator, a quote
    // or a line break is then quoted with inner quotes doubled, so a"b becomes "a""b".
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text[0])) text.prepend(u'\'');
    if (text.contains(separator) || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        return u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return text;
}

}  // namespace

ResultsEntry readResultsEntry(const QString& folder, const QString& file) {
    ResultsEntry entry;
    entry.file = file;
    const QFileInfo info(QDir(folder).filePath(file));
    entry.size = info.size();
    entry.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    // A damaged entry keeps its name, size and time but no results.
    auto damaged = [&entry](const QString& why) {
        entry.fault = why;
        return entry;
    };
    // The link test comes first because isFile looks through a link to its target.
    if (info.isSymLink() || info.isJunction()) return damaged(QStringLiteral("връзка към друго място, не е прочетена"));
    // Not a plain file (a pipe would hold the reader forever).
    if (!info.isFile()) return damaged(QStringLiteral("не е обикновен файл, не е прочетен"));
    if (info.size() > ResultsMaxBytes) return damaged(resultsFaultText(ResultsFault::TooLarge));
    QFile in(info.filePath());
    if (!in.open(QIODevice::ReadOnly)) return damaged(QStringLiteral("файлът не може да бъде прочетен"));
    // The read is capped one byte past the limit, so a file that grew after the size check is
    // still read only that far.
    const QByteArray bytes = in.read(ResultsMaxBytes + 1);
    ResultsFault fault = ResultsFault::None;
    entry.results = parseResults(bytes, &fault);
    entry.fault = resultsFaultText(fault);
    return entry;
}

std::optional<std::vector<ResultsEntry>> readResultsFolder(const QString& folder) {
    const QDir dir(folder);
    // Nothing marks a folder that cannot be read, unlike an empty list for a folder with no
    // results.
    if (!dir.exists() || !QFileInfo(folder).isReadable()) return std::nullopt;
    std::vector<ResultsEntry> entries;
    // Hidden and system files are listed too, and links reach readResultsEntry, which refuses
    // them.
    const QStringList names = dir.entryList({QLatin1Char('*') + resultsExtension()},
                                            QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& name : names) entries.push_back(readResultsEntry(folder, name));
    return entries;
}

// The tab matches the names file, whose first two fields form this key.
QString pupilKey(const QString& machine, const QString& user) { return machine + u'\t' + user; }

// A line without exactly three tab fields is skipped, and a later line with the same key replaces
// an earlier one. A trailing CR from CRLF line ends is cleaned away by oneLine.
PupilNames parseNames(const QByteArray& bytes) {
    PupilNames names;
    if (bytes.size() > kNamesMaxBytes) return names;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 3) continue;
        const QString name = oneLine(parts[2]);
        if (!name.isEmpty()) names.insert(pupilKey(parts[0], parts[1]), name);
    }
    return names;
}

// Each key already holds a tab, so every line has the three fields parseNames wants; lines come in
// key order.
QByteArray formatNames(const PupilNames& names) {
    QByteArray out;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (!it.value().isEmpty()) out += (it.key() + u'\t' + oneLine(it.value()) + u'\n').toUtf8();
    return out;
}

QString columnTitle(int column) {
    switch (column) {
    case ColPupil: return QStringLiteral("Ученик");
    case ColPoints: return QStringLiteral("Точки от плана");
    case ColProblem: return QStringLiteral("Задача");
    case ColTimeLeft: return QStringLiteral("Оставащо време");
    case ColSolved: return QStringLiteral("Решени");
    case ColTried: return QStringLiteral("Опитани");
    case ColLastCheck: return QStringLiteral("Последна проверка");
    case ColIdle: return QStringLiteral("Без промяна");
    }
    return QString();
}

// The fallback order is the teacher's name, then the file name for an unreadable file, then
// machine / user.
QString pupilName(const PupilRow& row) {
    if (!row.name.isEmpty()) return row.name;
    if (!row.entry.results) return row.entry.file;
    const LessonResults& r = *row.entry.results;
    return QStringLiteral("%1 / %2").arg(r.machine, r.user);
}

QString checkText(const CheckRecord& check) {
    switch (check.end) {
    case CheckEnd::CompileError: return QStringLiteral("грешка при компилиране");
    case CheckEnd::NotRun: return QStringLiteral("не е изпълнена");
    case CheckEnd::Tested: break;
    }
    // A tracing problem has one test: its answer.
    if (check.tests == 1) return check.solved() ? QStringLiteral("тестът е верен") : QStringLiteral("тестът не е верен");
    if (check.solved()) return QStringLiteral("всички %1 теста верни").arg(check.tests);
    return QStringLiteral("%1 от %2 теста верни").arg(check.passed).arg(check.tests);
}

QString cellText(const PupilRow& row, int column, qint64 nowMs) {
    if (column == ColPupil) return pupilName(row);
    // An unreadable row shows its fault in the problem column and leaves the others empty.
    if (!row.entry.results) return column == ColProblem ? row.entry.fault : QString();
    const LessonResults& r = *row.entry.results;
    switch (column) {
    case ColPoints: return QStringLiteral("%1 от %2").arg(r.covered.size()).arg(r.planPoints);
    case ColProblem:
        if (r.currentProblem > 0) return QStringLiteral("Задача %1").arg(r.currentProblem);
        return r.ended ? QStringLiteral("урокът е приключил") : QStringLiteral("в плана");
    case ColTimeLeft: {
        // Time left shows only while a problem is open; e.g. 754 s reads as 12 minutes.
        if (r.currentProblem < 1) return QString();
        const double left = secondsLeftNow(row, nowMs);
        return left <= 0 ? QStringLiteral("изтекло") : minutes(qint64(left));
    }
    case ColSolved: return QString::number(r.solvedCount());
    case ColTried: return QString::number(r.openedCount());
    case ColLastCheck: {
        int number = 0;
        const CheckRecord* last = r.lastCheck(&number);
        return last ? QStringLiteral("Задача %1: %2").arg(number).arg(checkText(*last)) : QString();
    }
    case ColIdle: return minutes(std::max<qint64>(0, nowMs - row.seenMs) / 1000);
    }
    return QString();
}

QVariant sortValue(const PupilRow& row, int column, qint64 nowMs) {
    // Text columns and unreadable rows sort by lowercased text; all other columns sort as numbers.
    if (!row.entry.results || column == ColPupil || column == ColLastCheck)
        return cellText(row, column, nowMs).toLower();
    const LessonResults& r = *row.entry.results;
    switch (column) {
    case ColPoints: return qint64(r.covered.size());
    case ColProblem: return r.currentProblem;
    // Rows not on a problem get -1, below any running row's 0 or more.
    case ColTimeLeft: return r.currentProblem > 0 ? secondsLeftNow(row, nowMs) : -1.0;
    case ColSolved: return r.solvedCount();
    case ColTried: return r.openedCount();
    case ColIdle: return nowMs - row.seenMs;
    }
    return QVariant();
}

bool isIdle(const PupilRow& row, qint64 nowMs) {
    // An ended lesson is never idle; a row last seen 300 000 ms ago just counts.
    return row.entry.results && !row.entry.results->ended && nowMs - row.seenMs >= IdleMs;
}

ProblemState problemState(const LessonResults& results, int number) {
    const ProblemRecord* p = results.problem(number);
    // A problem missing from the file counts the same as one never opened.
    if (!p || !p->opened) return ProblemState::NotOpened;
    return p->solved() ? ProblemState::Solved : ProblemState::Tried;
}

QString problemStateText(ProblemState state) {
    switch (state) {
    case ProblemState::Solved: return QStringLiteral("решена");
    case ProblemState::Tried: return QStringLiteral("опитана");
    case ProblemState::NotOpened: break;
    }
    return QStringLiteral("неотворена");
}

bool saveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves the
    // old file as it was.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

std::vector<int> problemNumbers(const std::vector<PupilRow>& rows) {
    // The set removes repeats and sorts, e.g. {3, 1} and {1, 2} give 1, 2, 3.
    std::set<int> numbers;
    for (const PupilRow& row : rows)
        if (row.entry.results)
            for (const ProblemRecord& p : row.entry.results->problems) numbers.insert(p.number);
    return {numbers.begin(), numbers.end()};
}

QByteArray classCsv(const std::vector<PupilRow>& rows, QChar separator) {
    // Unreadable rows are left out, as in the PDF.
    std::vector<const PupilRow*> pupils;
    for (const PupilRow& row : rows)
        if (row.entry.results) pupils.push_back(&row);
    std::stable_sort(pupils.begin(), pupils.end(), [](const PupilRow* a, const PupilRow* b) {
        return pupilName(*a).compare(pupilName(*b), Qt::CaseInsensitive) < 0;
    });
    const std::vector<int> numbers = problemNumbers(rows);
    QStringList header{QStringLiteral("Ученик"),         QStringLiteral("Компютър"),
                       QStringLiteral("Потребител"),     QStringLiteral("Начало"),
                       QStringLiteral("Преминати точки"), QStringLiteral("Точки в плана"),
                       QStringLiteral("Решени задачи"),  QStringLiteral("Опитани задачи")};
    for (int n : numbers) header << QStringLiteral("Задача %1").arg(n);
    auto line = [separator](const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields) out << csvField(f, separator);
        return out.join(separator) + QStringLiteral("\r\n");
    };
    // The U+FEFF mark in front and CRLF line ends make spreadsheets read the text as UTF-8 rows.
    QString text = QChar(0xFEFF) + line(header);
    for (const PupilRow* row : pupils) {
        const LessonResults& r = *row->entry.results;
        QStringList fields{pupilName(*row),
                           r.machine,
                           r.user,
                           r.started,
                           QString::number(r.covered.size()),
                           QString::number(r.planPoints),
                           QString::number(r.solvedCount()),
                           QString::number(r.openedCount())};
        // Every pupil has a cell for every number, and a number missing from a pupil's file reads
        // as not opened.
        for (int n : numbers) fields << problemStateText(problemState(r, n));
        text += line(fields);
    }
    return text.toUtf8();
}

}  // namespace setor
