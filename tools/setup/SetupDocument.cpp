/*
 * Holds the one configuration the setup window edits, together with the path it belongs to and the
 * class folder named beside it. Opening goes through readConfigFile and pulls out-of-limit values
 * into range; if any value was moved, the document is marked modified. Saving writes the
 * configuration file first and the class folder file after it. Every setter clamps or checks its
 * value and then goes through edit(), which stores only a real change and calls touched(). As a
 * result, changed() fires on each value change and fileChanged() fires when the path, the saved
 * state or the whole file changes. Records 1 to 5 of the file hold the switches, levels, hint
 * delays, budgets and point rates in slot k-1, and their Number fields hold kept, listed, version
 * and date.
 */
#include "SetupDocument.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "SetupFiles.h"

namespace setor {

// The document starts as the defaults, with an empty path and unmodified. m_defaults is kept so
// that openDefaults and bringIntoLimits can fall back to it later.
SetupDocument::SetupDocument(LessonFacts facts, ConfigFile defaults, QObject* parent)
    : QObject(parent), m_facts(std::move(facts)), m_defaults(defaults), m_file(defaults) {}

// Swaps in a whole file. The class folder is read again from beside the new path and is empty when
// that file is absent. Both signals fire, since every value and the file state may differ.
void SetupDocument::replace(const ConfigFile& file, const QString& path, bool modified) {
    m_file = file;
    m_path = path;
    m_classFolder = readClassFolder(path).value_or(QString());
    m_modified = modified;
    Q_EMIT changed();
    Q_EMIT fileChanged();
}

// On a read failure nothing is assigned, so the document keeps its previous file and path.
SetupDocument::Opened SetupDocument::open(const QString& path) {
    const ConfigRead read = readConfigFile(path, m_facts);
    if (!read.file) return {false, read.problem, {}};
    ConfigFile file = *read.file;
    // The out-of-limit values are listed before bringIntoLimits moves them. A nonempty list marks
    // the document modified, because what is shown then differs from the bytes on disk.
    const QStringList adjusted = valuesOutOfLimits(file, m_facts);
    bringIntoLimits(file, m_facts, m_defaults);
    replace(file, path, !adjusted.isEmpty());
    return {true, QString(), adjusted};
}

// Modified is set to true because these values are not yet on disk at path, so Save will write
// them there.
void SetupDocument::openDefaults(const QString& path) { replace(m_defaults, path, true); }

// A missing file yields the defaults with an empty problem, so the window has nothing to warn
// about. A file that exists but cannot be used also yields the defaults, but the problem from
// open() is passed back.
SetupDocument::Opened SetupDocument::openFolder(const QString& folder) {
    const QString path = QDir(folder).filePath(m_facts.fileName());
    if (!QFileInfo::exists(path)) {
        openDefaults(path);
        return {};
    }
    Opened result = open(path);
    if (!result.opened) openDefaults(path);
    return result;
}

// Saves to the current path by way of saveAs, which resets the modified flag only on success.
bool SetupDocument::save(QString* problem) { return saveAs(m_path, problem); }

// The configuration file is written before the class folder file. The path and the modified flag
// change only after both writes succeed.
bool SetupDocument::saveAs(const QString& path, QString* problem) {
    if (!writeConfigFile(path, m_file, problem)) return false;
    const QString folder = m_classFolder.trimmed();
    // A blank or whitespace-only folder becomes nullopt, which makes writeClassFolder remove the
    // class folder file instead of writing one.
    if (!writeClassFolder(path, folder.isEmpty() ? std::nullopt : std::optional<QString>(folder), problem)) return false;
    m_path = path;
    m_modified = false;
    Q_EMIT fileChanged();
    return true;
}

// The folder is kept exactly as typed. Trimming happens only when it is saved.
void SetupDocument::setClassFolder(const QString& folder) {
    if (folder == m_classFolder) return;
    m_classFolder = folder;
    touched();
}

// fileChanged fires only on the step from unmodified to modified. The title and file line
// therefore update once rather than on every edit.
void SetupDocument::touched() {
    const bool was = m_modified;
    m_modified = true;
    Q_EMIT changed();
    if (!was) Q_EMIT fileChanged();
}

// Both overloads return early on an equal value, so an edit that changes nothing emits no signal.
// The int16_t overload narrows the value with a plain cast after that test.
void SetupDocument::edit(int16_t& field, int value) {
    if (field == value) return;
    field = int16_t(value);
    touched();
}

void SetupDocument::edit(int32_t& field, int value) {
    if (field == value) return;
    field = value;
    touched();
}

// Switch n lives in slot n-1 of record 1. Only the lowest bit decides whether it reads as on.
bool SetupDocument::switchOn(int n) const { return m_file.record(1).Values[size_t(n - 1)] & 1; }
void SetupDocument::setSwitch(int n, bool on) {
    // Switch numbers outside 1 to 40 are ignored. A write stores exactly 0 or 1, replacing the
    // whole slot.
    if (n >= 1 && n <= 40) edit(m_file.record(1).Values[size_t(n - 1)], on ? 1 : 0);
}

int SetupDocument::kept() const { return m_file.record(1).Number; }
// The main list may not exceed the kept count, so listed is lowered directly, without a signal of
// its own. The single edit of kept then announces both changes. Example: kept 10, listed 8, new
// kept 5 gives listed 5 and kept 5.
void SetupDocument::setKept(int kept) {
    kept = std::clamp(kept, 0, maxKept(m_facts));
    if (listed() > kept) m_file.record(2).Number = kept;
    edit(m_file.record(1).Number, kept);
}

int SetupDocument::listed() const { return m_file.record(2).Number; }
// Listed is clamped to the current kept count, so a value above it is stored as kept.
void SetupDocument::setListed(int listed) { edit(m_file.record(2).Number, std::clamp(listed, 0, kept())); }

namespace {
// k is a 1-based problem number, and only the configured problems have slots that may be written.
bool isProblem(const LessonFacts& facts, int k) { return k >= 1 && k <= facts.configuredProblems(); }
}  // namespace

int SetupDocument::level(int k) const { return m_file.record(2).Values[size_t(k - 1)]; }
void SetupDocument::setLevel(int k, int level) {
    // Levels run from 1 to kMaxLevel. A k outside the configured problems is ignored.
    if (isProblem(m_facts, k)) edit(m_file.record(2).Values[size_t(k - 1)], std::clamp(level, 1, kMaxLevel));
}

int SetupDocument::hintDelay(int k) const { return m_file.record(3).Values[size_t(k - 1)]; }
void SetupDocument::setHintDelay(int k, int seconds) {
    // The lower bound is kMinHintDelay rather than 0, matching the minimum the problem table
    // reports for this column.
    if (isProblem(m_facts, k)) edit(m_file.record(3).Values[size_t(k - 1)], std::clamp(seconds, kMinHintDelay, kMaxSeconds));
}

int SetupDocument::budget(int k) const { return m_file.record(4).Values[size_t(k - 1)]; }
void SetupDocument::setBudget(int k, int seconds) {
    if (isProblem(m_facts, k)) edit(m_file.record(4).Values[size_t(k - 1)], std::clamp(seconds, 0, kMaxSeconds));
}

// Points beyond the configured count read 0 because the file has no slot for them. The stored
// value may carry the mark that pointOfAnotherHour tests, so the rate is extracted through
// pointRateOf.
int SetupDocument::pointRate(int k) const { return pointEditable(k) ? pointRateOf(m_file.record(5).Values[size_t(k - 1)]) : 0; }
void SetupDocument::setPointRate(int k, int rate) {
    // k < 1 is rejected here because pointEditable checks only the upper end.
    if (k < 1 || !pointEditable(k)) return;
    int16_t& stored = m_file.record(5).Values[size_t(k - 1)];
    // The rate is clamped to the largest rate this point's character count allows. A slot marked
    // by pointOfAnotherHour keeps that mark around the new rate.
    const int16_t held = int16_t(std::clamp(rate, 0, maxPointRate(m_facts.pointCharacters.value(k - 1))));
    edit(stored, pointOfAnotherHour(stored) ? pointForAnotherHour(held) : held);
}

int SetupDocument::pointSeconds(int k) const { return pointSecondsOf(m_file, m_facts, k); }
// Seconds are first clamped to the times some rate can give for this point. Per the plan page
// text, time = characters × rate / 100 + 2, so 300 characters and 20 s correspond to rate 6 (18 +
// 2).
void SetupDocument::setPointSeconds(int k, int seconds) {
    if (k < 1 || !pointEditable(k)) return;
    const qint64 characters = m_facts.pointCharacters.value(k - 1);
    seconds = std::clamp(seconds, minPointSeconds(characters), maxPointSeconds(characters));
    // A time the rate already gives keeps that rate.
    if (pointSeconds(k) == seconds) return;
    // rateForSeconds turns the time into a rate. setPointRate then clamps it again and keeps any
    // another-hour mark.
    setPointRate(k, rateForSeconds(characters, seconds));
}

// The version is stored in hundredths, so 1.25 is held as 125.
int SetupDocument::version() const { return m_file.record(3).Number; }
// Negative values become 0. There is no upper clamp here; the version spin box's range supplies
// one.
void SetupDocument::setVersion(int hundredths) { edit(m_file.record(3).Number, std::max(0, hundredths)); }

// A number dateOfNumber cannot read gives an invalid QDate, which the window leaves out of its
// date editor.
QDate SetupDocument::date() const { return dateOfNumber(m_file.record(4).Number).value_or(QDate()); }
void SetupDocument::setDate(const QDate& date) {
    // Only valid dates in the years 1000 to 9999 are stored, the same range as the window's date
    // editor. Anything else is ignored.
    if (date.isValid() && date.year() >= 1000 && date.year() <= 9999) edit(m_file.record(4).Number, numberOfDate(date));
}

QString SetupDocument::countdown(int k) const { return countdownText(level(k), budget(k)); }

QString SetupDocument::hintMoment(int k) const { return hintMomentText(level(k), hintDelay(k), budget(k), switchOn(5)); }

// Problems 1..listed are in the main list, listed+1..kept in the extra list, and the rest are
// outside the lesson. For example, with kept 10 and listed 6, problem 7 is in the extra list.
QString SetupDocument::place(int k) const {
    if (k <= listed()) return QStringLiteral("основен списък");
    if (k <= kept()) return QStringLiteral("„Допълнително“");
    return QStringLiteral("не е в урока");
}

int SetupDocument::planSeconds() const { return todaysPlanSeconds(m_file, m_facts); }

// When today's points are all the points, the result is -1. This test runs first, so an hour
// listing every point still reads as the whole plan. Otherwise a lesson hour matches only when
// both its points and its listed count equal the file's; any other combination is -2.
int SetupDocument::hour() const {
    const QList<int> today = todaysPoints(m_file, m_facts);
    if (today.size() == m_facts.points()) return -1;
    for (int i = 0; i < m_facts.hours.size(); ++i)
        if (m_facts.hours[i].points == today && m_facts.hours[i].listed == listed()) return i;
    return -2;
}

// Works on a copy so the result can be compared with the current file byte for byte. An index out
// of range selects every point and leaves listed alone. A lesson hour also sets listed, clamped to
// kept.
void SetupDocument::setHour(int index) {
    ConfigFile file = m_file;
    if (index < 0 || index >= m_facts.hours.size()) {
        QList<int> all;
        for (int k = 1; k <= m_facts.points(); ++k) all << k;
        setTodaysPoints(file, m_facts, all);
    } else {
        const LessonHour& h = m_facts.hours[index];
        setTodaysPoints(file, m_facts, h.points);
        file.record(2).Number = std::clamp(h.listed, 0, kept());
    }
    // Choosing the hour that is already in effect changes no bytes, so no signal fires and the
    // document stays unmodified.
    if (file.serialize() == m_file.serialize()) return;
    m_file = file;
    touched();
}

bool SetupDocument::pointToday(int k) const { return todaysPoints(m_file, m_facts).contains(k); }

// The percentage is of the lesson length in seconds. For example, with 45 lesson minutes, 1800 s
// is 1800 / 2700, shown as 67 %.
QString SetupDocument::planTotal() const {
    const int total = planSeconds();
    const bool spread = spreadOverHours(m_file, m_facts);
    QString text = QStringLiteral("%1: %2 от %3 мин на урока (%4 %).")
                       .arg(spread ? QStringLiteral("Днешните точки") : QStringLiteral("Целият план"))
                       .arg(durationText(total))
                       .arg(kLessonMinutes)
                       .arg(qRound(100.0 * total / (kLessonMinutes * 60)));
    // The warning sentence is appended only when the total exceeds the lesson, the same test the
    // window uses to print the line in bold.
    if (planTooLong()) text += QStringLiteral(" Планът е по-дълъг от урока.");
    return text;
}

QString SetupDocument::caption() const { return captionFor(m_file, m_facts); }

}  // namespace setor
