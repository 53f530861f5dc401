#pragma once
// The pupil's results file: what one run of the lesson did, as JSON that a
// school can read with its own tools (docs/results.md). The lesson writes
// it; the class view reads it as hostile input.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace setor {

constexpr int ResultsVersion = 1;
// The file's extension, by which the class view finds lesson runs.
inline QString resultsExtension() { return QStringLiteral(".setor.json"); }
// Larger files are not read at all.
constexpr qint64 ResultsMaxBytes = 2 * 1024 * 1024;

struct CoveredPoint {
    int point = 0;  // position in the visible plan, from 1
    QString title;
    QString at;     // ISO 8601 with the offset from UTC
    bool operator==(const CoveredPoint&) const = default;
};

// How a "Проверка" ended: the tests passed, or why none ran.
enum class CheckEnd { Tested, CompileError, NotRun };

struct CheckRecord {
    QString at;
    CheckEnd end = CheckEnd::Tested;
    int passed = 0;
    int tests = 0;
    bool operator==(const CheckRecord&) const = default;
    // All tests passed.
    bool solved() const { return end == CheckEnd::Tested && tests > 0 && passed == tests; }
};

struct ProblemRecord {
    int number = 0;  // problem k, from 1
    QString title;
    bool opened = false;
    qint64 openSeconds = 0;
    bool hint = false;
    bool solution = false;
    QString answer;
    std::vector<CheckRecord> checks;
    bool operator==(const ProblemRecord&) const = default;
    bool solved() const;
};

struct LessonResults {
    QString machine;
    QString user;
    QString started;
    QString updated;
    bool ended = false;
    int planPoints = 0;
    std::vector<CoveredPoint> covered;
    int currentProblem = 0;       // 0: the problems window is not open
    double secondsLeft = 0;       // of the current problem when the file was written
    bool countdownRunning = false;
    std::vector<ProblemRecord> problems;  // by number
    bool operator==(const LessonResults&) const = default;

    const ProblemRecord* problem(int number) const;
    // The last check of any problem, by time.
    const CheckRecord* lastCheck(int* number = nullptr) const;
    int solvedCount() const;
    int openedCount() const;
};

QByteArray resultsToJson(const LessonResults& results);

// Why a file is not a results file the view can show.
enum class ResultsFault { None, Empty, TooLarge, NotJson, NotResults, NewerVersion, WrongTypes };
QString resultsFaultText(ResultsFault fault);

// Reads a results file from any bytes: every field checked for its type and
// size, nothing trusted.
std::optional<LessonResults> parseResults(const QByteArray& bytes, ResultsFault* fault);

// A name safe in any file system: letters, digits and '-' only ('_' parts the name).
QString fileNamePart(const QString& text);
// The machine, the user, the start (yyyyMMdd-HHmmss) and the process id,
// each parted by '_', then ".setor.json": no two lessons share it.
QString resultsFileName(const QString& machine, const QString& user, const QString& startedStamp, qint64 process);

}  // namespace setor
