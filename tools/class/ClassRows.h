#pragma once
// The class as the view holds it, without widgets: one row per lesson run
// (one results file), what each column says, the names the teacher gave,
// and the table to keep (CSV). The files are hostile input: a row whose
// file could not be read says so and shows nothing else.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "services/Results.h"

namespace setor {

// One results file as the view last read it.
struct ResultsEntry {
    QString file;                 // its name in the class folder
    qint64 size = -1;
    qint64 modifiedMs = 0;        // the file's time, ms since the epoch
    std::optional<LessonResults> results;
    QString fault;                // why it cannot be shown; empty when results are there
    bool operator==(const ResultsEntry&) const = default;
};

// Reads one file of the class folder: never follows a link, never reads
// more than a results file may hold.
ResultsEntry readResultsEntry(const QString& folder, const QString& file);
// Every results file of the folder, by name; nothing when the folder cannot be read.
std::optional<std::vector<ResultsEntry>> readResultsFolder(const QString& folder);

// The names the teacher gave, kept in the class folder by machine and user.
inline QString namesFileName() { return QStringLiteral("setor-class-names.tsv"); }
using PupilNames = QMap<QString, QString>;  // "machine\tuser" -> name
QString pupilKey(const QString& machine, const QString& user);
PupilNames parseNames(const QByteArray& bytes);
QByteArray formatNames(const PupilNames& names);

enum ClassColumn {
    ColPupil,
    ColPoints,
    ColProblem,
    ColTimeLeft,
    ColSolved,
    ColTried,
    ColLastCheck,
    ColIdle,
    ColumnCount
};
QString columnTitle(int column);

// What a row shows; now is the view's clock, seenMs when it saw the file change.
struct PupilRow {
    ResultsEntry entry;
    qint64 seenMs = 0;
    QString name;  // given by the teacher; empty: machine and user
};
QString pupilName(const PupilRow& row);
QString cellText(const PupilRow& row, int column, qint64 nowMs);
// For sorting: numbers where the column holds numbers.
QVariant sortValue(const PupilRow& row, int column, qint64 nowMs);
// Idle this long or more stands out.
constexpr qint64 IdleMs = 5 * 60 * 1000;
bool isIdle(const PupilRow& row, qint64 nowMs);

// A problem's state in the table to keep.
enum class ProblemState { NotOpened, Tried, Solved };
ProblemState problemState(const LessonResults& results, int number);
QString problemStateText(ProblemState state);
QString checkText(const CheckRecord& check);

// UTF-8 with a byte order mark, the separator a comma or a semicolon; one
// row per pupil, one column per problem, plus the plan.
QByteArray classCsv(const std::vector<PupilRow>& rows, QChar separator);
// Writes a file whole or leaves the old one as it was.
bool saveWhole(const QString& path, const QByteArray& bytes);

// Every problem number any row knows, in order.
std::vector<int> problemNumbers(const std::vector<PupilRow>& rows);

}  // namespace setor
