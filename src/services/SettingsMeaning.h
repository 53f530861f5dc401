#pragma once
// What the values of a configuration file mean to a teacher: the switches
// with what 0 and 1 do, the limits a value may take, the seconds a point or
// a problem really gets. The settings text, `show` and the setup window all
// say it with these, so they cannot contradict each other.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "services/ConfigFile.h"

namespace setor {

struct ContentStore;

// One class hour of a lesson spread over several: its plan points and how
// many problems its main list holds.
struct LessonHour {
    int hours = 1, hour = 1;
    QList<int> points;
    int listed = 0;
};

// The lesson a configuration is for, as compiled into the program.
struct LessonFacts {
    QString stem;                    // the file is stem + ".UFG"
    QString topic;
    QStringList pointTitles;         // plan point k at [k - 1], in stored order
    QList<qint64> pointCharacters;   // characters of each point's text
    QList<double> pointDesignSeconds;  // the times used beyond what the file holds
    QStringList problemTitles;       // problem k at [k - 1]
    QList<LessonHour> hours;         // how the author spreads the lesson over class hours

    int points() const { return int(pointTitles.size()); }
    int problems() const { return int(problemTitles.size()); }
    // The file holds values for the first 40 points and problems only.
    int configuredPoints() const { return points() < 40 ? points() : 40; }
    int configuredProblems() const { return problems() < 40 ? problems() : 40; }
    QString fileName() const { return stem + QStringLiteral(".UFG"); }

    static LessonFacts of(const ContentStore& store);
    static const LessonFacts& delivered();  // the lesson compiled into the program
};

// The windows a switch belongs to, in the order the window shows them.
enum class SwitchGroup { LessonWindow, ProblemsWindow, Leaving };
QString switchGroupTitle(SwitchGroup group);

struct SwitchInfo {
    int number;
    SwitchGroup group;
    const char* title;     // what it governs
    const char* on;        // what 1 does
    const char* off;       // what 0 does
    const char* together;  // how it acts with others; may be empty
};

// Every switch the lesson reads, by group and then by number.
const std::vector<SwitchInfo>& lessonSwitches();
const SwitchInfo* switchInfo(int n);  // null for a switch the lesson ignores

// The one description of a switch: "Title. 1: ...; 0: ...".
QString switchDescription(int n);

// What switches 13 and 16 make of "Задачи/Речник".
QString tasksMenuNote(bool switch13, bool switch16);
// Which information items switches 19 to 23 leave available.
QString informationItemsNote(const std::array<bool, 41>& switches);
// Whether switch 31 matches the problem texts built into this program.
QString deliveryNote(bool switch31);
bool deliveryMatches(bool switch31);

// Limits of what a teacher may set.
constexpr int kMaxLevel = 3;
constexpr int kMaxSeconds = 32767;  // hint delays, budgets, rates, point times
constexpr int kMinHintDelay = -32768;  // below zero brings a level 2 or 3 hint forward
constexpr int kLessonMinutes = 45;
int maxKept(const LessonFacts& facts);

// Plan point times: the file holds a reading rate, the teacher thinks in seconds.
int pointSeconds(qint64 characters, int rate);          // what the lesson counts down
int maxPointRate(qint64 characters);                    // the product stays within 32 bits
int minPointSeconds(qint64 characters);
int maxPointSeconds(qint64 characters);
int rateForSeconds(qint64 characters, int seconds);     // the smallest rate nearest to it
// The seconds of point k (from 1) in a file, design seconds beyond 40; a
// point of another hour has the seconds it gets in its own hour.
int pointSecondsOf(const ConfigFile& file, const LessonFacts& facts, int k);

// Spreading the lesson over class hours: the points of today, written
// "1-12" or "1-5,8", and the main problem list. Points beyond the file's 40
// are always today's.
std::optional<QList<int>> parsePointList(const QString& text, int points);
// The author's hours, rows "HOURS HOUR POINTS LISTED" ("2 1 1-14 11") after
// a heading; a row that does not read so is left out.
QList<LessonHour> lessonHours(const QStringList& rows, int points);
QString hourTitle(const LessonHour& hour);
QString pointListText(const QList<int>& points);
// Ascending numbers with runs joined by a dash: "1-12,15" or "1, 3–5".
QString numberRanges(const QList<int>& numbers, const QString& dash, const QString& separator);
QList<int> todaysPoints(const ConfigFile& file, const LessonFacts& facts);
bool spreadOverHours(const ConfigFile& file, const LessonFacts& facts);
void setTodaysPoints(ConfigFile& file, const LessonFacts& facts, const QList<int>& today);
// The seconds of today's points.
int todaysPlanSeconds(const ConfigFile& file, const LessonFacts& facts);

// Problems: the level as the countdown reads it (1, 2 or 3).
int effectiveLevel(int storedLevel);
double countdownSeconds(int level, int budget);
QString countdownText(int level, int budget);
// When the hint comes while counting down, or "никога".
QString hintMomentText(int level, int hintDelay, int budget, bool hintSwitch);

// "45 с", "8 мин 2 с", "1 ч 5 мин".
QString durationText(double seconds);

// The release date is stored as the number yyyymmdd.
std::optional<QDate> dateOfNumber(int32_t number);
int32_t numberOfDate(const QDate& date);

// The lesson window's caption for a file.
QString captionFor(const ConfigFile& file, const LessonFacts& facts);

// A usable file's values that the settings cannot hold, one Bulgarian line
// each, and the same values brought to the nearest allowed one.
QStringList valuesOutOfLimits(const ConfigFile& file, const LessonFacts& facts);
void bringIntoLimits(ConfigFile& file, const LessonFacts& facts, const ConfigFile& defaults);

// Why the lesson refuses these bytes, in Bulgarian; empty when it takes them.
QString configFaultText(const QByteArray& bytes, const QString& stem);

// Text safe to quote in a message: no control characters, not too long.
QString quoted(const QString& text);

}  // namespace setor
