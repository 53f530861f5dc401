/*
 * Converts LessonResults to and from JSON. Writing maps each record to an object with fixed keys
 * under a format name and a version. Reading first runs whole-file checks (empty, size, JSON,
 * format, version), each with its own ResultsFault. It then walks every field through Reader,
 * where a failure only clears ok and returns an empty default. A single check at the end turns any
 * such failure into WrongTypes.
 */
#include "services/Results.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <set>

namespace setor {

namespace {

const QString kFormat = QStringLiteral("setor-results");
// These limits count UTF-16 units, as QString::size does: 200 for names, titles and stamps, 256 Ki
// units for an answer, 1000 plan points or problems, and 10000 checks or tests.
constexpr int kMaxShortText = 200;
constexpr int kMaxAnswer = 256 * 1024;
constexpr int kMaxItems = 1000;
constexpr int kMaxChecks = 10000;

const char* endName(CheckEnd end) {
    switch (end) {
    case CheckEnd::CompileError: return "compile-error";
    case CheckEnd::NotRun: return "not-run";
    case CheckEnd::Tested: break;
    }
    // Tested leaves the switch and gets "tested" here, as does any value outside the three named
    // ones.
    return "tested";
}

QJsonObject checkJson(const CheckRecord& c) {
    return QJsonObject{{QStringLiteral("at"), c.at},
                       {QStringLiteral("end"), QString::fromLatin1(endName(c.end))},
                       {QStringLiteral("passed"), c.passed},
                       {QStringLiteral("tests"), c.tests}};
}

// These keys must match the ones readProblem and readCheck look up, or a written file would fail
// its own reading.
QJsonObject problemJson(const ProblemRecord& p) {
    QJsonArray checks;
    for (const CheckRecord& c : p.checks) checks.append(checkJson(c));
    return QJsonObject{{QStringLiteral("number"), p.number},
                       {QStringLiteral("title"), p.title},
                       {QStringLiteral("opened"), p.opened},
                       {QStringLiteral("openSeconds"), p.openSeconds},
                       {QStringLiteral("hint"), p.hint},
                       {QStringLiteral("solution"), p.solution},
                       {QStringLiteral("answer"), p.answer},
                       {QStringLiteral("checks"), checks}};
}

// ---- Reading: every value is checked; the first wrong one rejects the file.

struct Reader {
    // Starts true and only fail clears it, so one bad field anywhere keeps the whole read failed.
    bool ok = true;

    QJsonValue field(const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)); }

    // Names and titles are shown in one cell: no characters that would break
    // or reorder a line.
    QString shortText(const QJsonObject& o, const char* name) {
        const QJsonValue v = field(o, name);
        if (!v.isString() || v.toString().size() > kMaxShortText) return fail<QString>();
        QString s = v.toString();
        for (QChar& c : s) {
            const QChar::Category k = c.category();
            // Each such character becomes '?' and the length stays the same: a tab or a line break
            // in a title turns into one '?'.
            if (k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line ||
                k == QChar::Separator_Paragraph)
                c = u'?';
        }
        return s;
    }
    QString longText(const QJsonObject& o, const char* name) {
        const QJsonValue v = field(o, name);
        if (!v.isString() || v.toString().size() > kMaxAnswer) return fail<QString>();
        return v.toString();
    }
    bool flag(const QJsonObject& o, const char* name) {
        const QJsonValue v = field(o, name);
        if (!v.isBool()) return fail<bool>();
        return v.toBool();
    }
    double number(const QJsonObject& o, const char* name, double low, double high) {
        const QJsonValue v = field(o, name);
        if (!v.isDouble()) return fail<double>();
        const double d = v.toDouble();
        // NaN and infinities fail. The bounds are inclusive, so with 0 and 1e7 the value 1e7
        // itself passes.
        if (!std::isfinite(d) || d < low || d > high) return fail<double>();
        return d;
    }
    int whole(const QJsonObject& o, const char* name, int low, int high) {
        const double d = number(o, name, low, high);
        // A fraction fails after the range check: 3.0 gives 3 and 2.5 fails. After a failed
        // number, the default 0 passes this check, but ok is already false.
        if (d != std::floor(d)) return fail<int>();
        return int(d);
    }
    QJsonObject object(const QJsonObject& o, const char* name) {
        const QJsonValue v = field(o, name);
        if (!v.isObject()) return fail<QJsonObject>();
        return v.toObject();
    }
    QJsonArray array(const QJsonObject& o, const char* name, int most) {
        const QJsonValue v = field(o, name);
        if (!v.isArray() || v.toArray().size() > most) return fail<QJsonArray>();
        return v.toArray();
    }
    QJsonObject item(const QJsonValue& v) {
        if (!v.isObject()) return fail<QJsonObject>();
        return v.toObject();
    }
    template <class T>
    T fail() {
        // Every accessor returns this default on failure, so callers store harmless values and
        // keep reading instead of stopping at each field.
        ok = false;
        return T();
    }
};

CheckRecord readCheck(Reader& r, const QJsonObject& o) {
    CheckRecord c;
    c.at = r.shortText(o, "at");
    const QString end = r.shortText(o, "end");
    // Only the three names that endName writes are accepted. Anything else marks the read failed,
    // and c.end stays Tested.
    if (end == QLatin1String("compile-error")) c.end = CheckEnd::CompileError;
    else if (end == QLatin1String("not-run")) c.end = CheckEnd::NotRun;
    else if (end != QLatin1String("tested")) r.fail<int>();
    c.tests = r.whole(o, "tests", 0, kMaxChecks);
    // passed is bounded by the tests value just read, so an accepted check never has more passes
    // than tests. If tests failed, its 0 allows only 0.
    c.passed = r.whole(o, "passed", 0, c.tests);
    return c;
}

ProblemRecord readProblem(Reader& r, const QJsonObject& o) {
    ProblemRecord p;
    p.number = r.whole(o, "number", 1, kMaxItems);
    p.title = r.shortText(o, "title");
    p.opened = r.flag(o, "opened");
    p.openSeconds = qint64(r.whole(o, "openSeconds", 0, 100 * 24 * 3600));
    p.hint = r.flag(o, "hint");
    p.solution = r.flag(o, "solution");
    p.answer = r.longText(o, "answer");
    // A failed array read gives an empty array, so the loop does not run. Otherwise the loop stops
    // at the first bad check.
    for (const QJsonValue& v : r.array(o, "checks", kMaxChecks)) {
        p.checks.push_back(readCheck(r, r.item(v)));
        if (!r.ok) break;
    }
    return p;
}

}  // namespace

// A problem counts as solved once any one of its checks passed every test, even if later checks
// did worse.
bool ProblemRecord::solved() const {
    for (const CheckRecord& c : checks)
        if (c.solved()) return true;
    return false;
}

const ProblemRecord* LessonResults::problem(int number) const {
    for (const ProblemRecord& p : problems)
        if (p.number == number) return &p;
    return nullptr;
}

const CheckRecord* LessonResults::lastCheck(int* number) const {
    const CheckRecord* last = nullptr;
    // Compares the stamps as text, so time order holds only while every stamp has the same fixed
    // layout and offset. On equal stamps the check met later, in problem order, wins.
    for (const ProblemRecord& p : problems)
        for (const CheckRecord& c : p.checks)
            if (!last || c.at >= last->at) {
                last = &c;
                // number is optional. When given, it receives the problem number of the returned
                // check, and it is left unchanged when there is no check.
                if (number) *number = p.number;
            }
    return last;
}

int LessonResults::solvedCount() const {
    int n = 0;
    for (const ProblemRecord& p : problems) n += p.solved() ? 1 : 0;
    return n;
}

int LessonResults::openedCount() const {
    int n = 0;
    for (const ProblemRecord& p : problems) n += p.opened ? 1 : 0;
    return n;
}

QByteArray resultsToJson(const LessonResults& results) {
    QJsonArray covered;
    for (const CoveredPoint& c : results.covered)
        covered.append(QJsonObject{
            {QStringLiteral("point"), c.point}, {QStringLiteral("title"), c.title}, {QStringLiteral("at"), c.at}});
    QJsonArray problems;
    for (const ProblemRecord& p : results.problems) problems.append(problemJson(p));
    const QJsonObject root{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("version"), ResultsVersion},
        {QStringLiteral("machine"), results.machine},
        {QStringLiteral("user"), results.user},
        {QStringLiteral("started"), results.started},
        {QStringLiteral("updated"), results.updated},
        {QStringLiteral("ended"), results.ended},
        {QStringLiteral("plan"), QJsonObject{{QStringLiteral("points"), results.planPoints},
                                             {QStringLiteral("covered"), covered}}},
        {QStringLiteral("current"), QJsonObject{{QStringLiteral("problem"), results.currentProblem},
                                                {QStringLiteral("secondsLeft"), results.secondsLeft},
                                                {QStringLiteral("running"), results.countdownRunning}}},
        {QStringLiteral("problems"), problems},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString resultsFaultText(ResultsFault fault) {
    switch (fault) {
    case ResultsFault::None: return QString();
    case ResultsFault::Empty: return QStringLiteral("празен файл");
    case ResultsFault::TooLarge: return QStringLiteral("твърде голям файл");
    case ResultsFault::NotJson: return QStringLiteral("повреден файл (не е JSON)");
    case ResultsFault::NotResults: return QStringLiteral("не е файл с резултати от урока");
    case ResultsFault::NewerVersion: return QStringLiteral("файл от по-нова версия на урока");
    case ResultsFault::WrongTypes: return QStringLiteral("повреден файл (грешни стойности)");
    }
    return QString();
}

std::optional<LessonResults> parseResults(const QByteArray& bytes, ResultsFault* fault) {
    auto refuse = [fault](ResultsFault f) {
        if (fault) *fault = f;
        return std::nullopt;
    };
    // Whitespace alone counts as empty, so a file of blank lines is Empty rather than NotJson.
    if (bytes.trimmed().isEmpty()) return refuse(ResultsFault::Empty);
    if (bytes.size() > ResultsMaxBytes) return refuse(ResultsFault::TooLarge);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) return refuse(ResultsFault::NotJson);
    if (!doc.isObject()) return refuse(ResultsFault::NotResults);
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    // A missing or non-string format reads as an empty text and fails here, just like a wrong one.
    if (root.value(QLatin1String("format")).toString() != kFormat || !version.isDouble())
        return refuse(ResultsFault::NotResults);
    // A version above ResultsVersion is newer. Any other mismatch, such as 0 or 0.5, is
    // NotResults.
    if (version.toDouble() > ResultsVersion) return refuse(ResultsFault::NewerVersion);
    if (version.toDouble() != ResultsVersion) return refuse(ResultsFault::NotResults);

    Reader r;
    LessonResults out;
    out.machine = r.shortText(root, "machine");
    out.user = r.shortText(root, "user");
    out.started = r.shortText(root, "started");
    out.updated = r.shortText(root, "updated");
    out.ended = r.flag(root, "ended");
    const QJsonObject plan = r.object(root, "plan");
    // If plan itself failed, reads from the empty object fail too. Only ok changes, so the read
    // goes on to the end.
    out.planPoints = r.whole(plan, "points", 0, kMaxItems);
    for (const QJsonValue& v : r.array(plan, "covered", kMaxItems)) {
        const QJsonObject o = r.item(v);
        out.covered.push_back({r.whole(o, "point", 1, kMaxItems), r.shortText(o, "title"), r.shortText(o, "at")});
        if (!r.ok) break;
    }
    const QJsonObject current = r.object(root, "current");
    out.currentProblem = r.whole(current, "problem", 0, kMaxItems);
    out.secondsLeft = r.number(current, "secondsLeft", 0, 1e7);
    out.countdownRunning = r.flag(current, "running");
    std::set<int> numbers;
    // The loop stops at the first bad problem. A repeated number also clears ok, and the check
    // after the loop then refuses the file.
    for (const QJsonValue& v : r.array(root, "problems", kMaxItems)) {
        out.problems.push_back(readProblem(r, r.item(v)));
        if (!r.ok) break;
        // Two records of one problem would make its row ambiguous.
        if (!numbers.insert(out.problems.back().number).second) r.fail<int>();
    }
    if (!r.ok) return refuse(ResultsFault::WrongTypes);
    // On success the fault is set to None, so an earlier value in the caller's variable is never
    // left behind.
    if (fault) *fault = ResultsFault::None;
    return out;
}

QString fileNamePart(const QString& text) {
    QString s;
    for (const QChar c : text) {
        if (s.size() >= 40) break;
        // Surrogate halves are replaced one by one, so a character outside the BMP becomes "--".
        // '_' also becomes '-', so it can only appear as the field separator. For example, "Ана
        // Петрова" gives "Ана-Петрова".
        s += (c.isLetterOrNumber() || c == u'-') && !c.isSurrogate() ? c : QChar(u'-');
    }
    // The 40-unit cap keeps the start of a long text. An empty text gives "-", so no field of the
    // name is ever blank.
    return s.isEmpty() ? QStringLiteral("-") : s;
}

QString resultsFileName(const QString& machine, const QString& user, const QString& startedStamp, qint64 process) {
    // The three strings fill %1 to %3 in one pass, then the process id fills %4. Machine "PC 7",
    // user "ana" and process 42 give "PC-7_ana_<stamp>_42.setor.json".
    return QStringLiteral("%1_%2_%3_%4").arg(fileNamePart(machine), fileNamePart(user), startedStamp).arg(process) +
           resultsExtension();
}

}  // namespace setor
