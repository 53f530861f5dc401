/*
 * Turns the raw values of a lesson's configuration file into what they mean to a teacher, all
 * measured against a LessonFacts built from the compiled content. The switch texts come from one
 * static table that the lookup and description functions share. Point times move between the
 * stored reading rate and seconds, and a binary search picks the rate nearest to the seconds asked
 * for. The other functions parse the point lists for spreading a lesson over class hours, describe
 * problem countdowns and hints, and find and correct out-of-range values.
 */
#include "services/SettingsMeaning.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/ContentStore.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/CountdownRule.h"
#include "problems/Scramble.h"

namespace setor {

// Each plan row k from 1 yields one point, so the title, character count and design seconds lists
// stay index-aligned, with point k at [k - 1].
LessonFacts LessonFacts::of(const ContentStore& store) {
    LessonFacts f;
    f.stem = store.Kelo_Gra.Spi_GR(2).row(0);
    const RowList plan = store.Kelo_Dis.Plan_Kelo(0);
    f.topic = plan.row(0);
    const RowList times = store.Kelo_Glos.Wremena(2);
    for (int k = 1; k < plan.count(); ++k) {
        // The visible plan drops the code and its blank.
        f.pointTitles << plan.row(k).mid(4).trimmed();
        f.pointCharacters << store.Kelo_Dis.Podtochki.sizeOf(k);
        f.pointDesignSeconds << times.value(k);
    }
    // This must follow the loop, because the hour rows are checked against f.points(); mid(1)
    // skips the heading row.
    f.hours = lessonHours(store.Kelo_Glos.Wremena(7).rows().mid(1), f.points());
    const RowList index = store.Kelo_Zad.Uslowie_L(0);
    // Built once for every call; it strips a leading "Задача 3. " so "Задача 3. Сума" becomes
    // "Сума".
    static const QRegularExpression numbered(QStringLiteral("^Задача\\s*\\d+\\.\\s*"));
    for (int k = 1; k < index.count(); ++k) {
        // The number stored for problem k in Redowe_L(1) chooses which row of problem k's
        // Uslowie_L list is taken as its title.
        const QString stored = store.Kelo_Zad.Uslowie_L(k).row(int(store.Kelo_Zad.Redowe_L(1).value(k)));
        QString title = SETOR_PROBLEMS_SCRAMBLED ? unscrambleRow(stored) : stored;
        title.remove(numbered);
        // A title that is empty after the prefix is stripped falls back to row k of the index
        // list, so every problem gets some title.
        f.problemTitles << (title.trimmed().isEmpty() ? index.row(k) : title.trimmed());
    }
    return f;
}

const LessonFacts& LessonFacts::delivered() {
    // A function-local static, built from the delivered store on the first call only; every later
    // call returns the same object.
    static const LessonFacts facts = of(ContentStore::delivered());
    return facts;
}

QString switchGroupTitle(SwitchGroup group) {
    switch (group) {
    case SwitchGroup::LessonWindow: return QStringLiteral("Прозорец на урока");
    case SwitchGroup::ProblemsWindow: return QStringLiteral("Прозорец със задачите и речника");
    case SwitchGroup::Leaving: return QStringLiteral("Изход и дневник с отговорите");
    }
    // Reached only for a value outside the three enumerators; the caller gets an empty title.
    return {};
}

namespace {
// These notes are shared by several table entries, so the switches that act together explain it in
// identical words.
const char* const kInformationPairs =
    "Ключове 19 до 23 забраняват по две точки от „Информация за урока“; точка, управлявана от два ключа, "
    "е достъпна само когато и двата са включени.";
const char* const kTasksMenu = "Ключове 13 и 16 заедно определят кога се отваря „Задачи/Речник“.";
}  // namespace

const std::vector<SwitchInfo>& lessonSwitches() {
    using G = SwitchGroup;
    // Entries are kept in the order the window shows them. Lookups scan it linearly and take the
    // first match, so each switch number must appear only once.
    static const std::vector<SwitchInfo> table = {
        {7, G::LessonWindow, "Цвят и шрифт", "менюто „Цвят/шрифт“ е достъпно",
         "менюто „Цвят/шрифт“ е забранено", ""},
        {9, G::LessonWindow, "„Допълнителен материал“",
         "точка „Допълнителен материал“ от „Информация за урока“ е достъпна", "тази точка е забранена", ""},
        {10, G::LessonWindow, "Учебен материал", "учениците избират точките от плана и четат текстовете им",
         "планът е забранен, а вместо текст стои „Достъпът до учебния материал е забранен!“", ""},
        {13, G::LessonWindow, "Вертикална лента",
         "лентата вдясно показва оставащото време на точката и докато то тече, „Задачи/Речник“ е забранено",
         "лентата е скрита и не задържа „Задачи/Речник“", kTasksMenu},
        {16, G::LessonWindow, "„Задачи/Речник“ след всяка точка",
         "менюто „Задачи/Речник“ е достъпно от началото и се отключва всеки път, когато изтече времето на точка",
         "менюто „Задачи/Речник“ е забранено, докато не бъде преминат целият план", kTasksMenu},
        {17, G::LessonWindow, "Смяна на точката", "ученикът може да смени точката, докато времето ѝ тече",
         "планът се заключва на избраната точка, докато времето ѝ изтече", ""},
        {18, G::LessonWindow, "Отново избрана точка", "продължава с оставащите ѝ секунди",
         "започва времето си отначало", ""},
        {19, G::LessonWindow, "Хоризонтална лента; „Държавни образователни изисквания“ и „Цел на урока“",
         "лентата отдолу показва преминатата част от плана; точките „Държавни образователни изисквания“ и "
         "„Цел на урока“ са достъпни",
         "лентата се скрива при първата премината точка; двете точки са забранени", kInformationPairs},
        {20, G::LessonWindow, "„Продължителност на урока“ и „Междупредметни връзки“",
         "двете точки от „Информация за урока“ са достъпни", "двете точки са забранени", kInformationPairs},
        {21, G::LessonWindow, "„Цел на урока“ и „Вътрешно предметни връзки“",
         "двете точки от „Информация за урока“ са достъпни", "двете точки са забранени", kInformationPairs},
        {22, G::LessonWindow, "„Междупредметни връзки“ и „Необходими пособия“",
         "двете точки от „Информация за урока“ са достъпни", "двете точки са забранени", kInformationPairs},
        {23, G::LessonWindow, "„Вътрешно предметни връзки“ и „Ход на урока“",
         "двете точки от „Информация за урока“ са достъпни", "двете точки са забранени", kInformationPairs},
        {24, G::LessonWindow, "„Фокус“", "менюто „Фокус“ показва текста едро и в двата прозореца",
         "„Фокус“ е забранено и в двата прозореца", ""},
        {1, G::ProblemsWindow, "Списък със задачите", "учениците избират задачите от списъка",
         "списъкът е забранен до първия запис на решение", ""},
        {3, G::ProblemsWindow, "Брояч", "оставащото време на задачата се вижда",
         "броячът е скрит, но времето тече", ""},
        {4, G::ProblemsWindow, "Речник", "учениците търсят термини в речника",
         "речникът е забранен, а вместо статия стои „Достъпът до речника е забранен!“", ""},
        {5, G::ProblemsWindow, "Упътване", "упътването идва по време на отброяването (моментът е в „Задачи“)",
         "по време на отброяването упътване не идва; вижда се чак с авторското решение", ""},
        {6, G::ProblemsWindow, "Авторско решение", "когато времето изтече, се показва авторското решение",
         "когато времето изтече, решението се отказва с „Нямате достъп за раглеждане на решението!“ "
         "(освен на задача 1)",
         ""},
        {8, G::ProblemsWindow, "Задачи по сложност", "списъкът по сложност в „Тип и сложност на задачи“ е достъпен",
         "този списък е забранен", ""},
        {26, G::ProblemsWindow, "Задачи по вид на решението",
         "списъкът по вид на решението в „Тип и сложност на задачи“ е достъпен", "този списък е забранен", ""},
        {11, G::ProblemsWindow, "„Запис само решение“", "тази точка от менюто „Запис“ е достъпна",
         "тази точка е забранена", ""},
        {15, G::ProblemsWindow, "„Запис условие+решение“", "тази точка от менюто „Запис“ се вижда и е достъпна",
         "тази точка е скрита", ""},
        {14, G::ProblemsWindow, "„Допълнително“", "менюто с допълнителните задачи е достъпно",
         "менюто е достъпно само ако в основния списък има по-малко задачи от запазените",
         "Заедно с броя задачи в основния списък (страница „Задачи“)."},
        {25, G::ProblemsWindow, "Потвърждение за трудна задача",
         "изборът на задача от ниво 2 или 3 първо пита ученика", "задачите се избират без въпрос", ""},
        {32, G::ProblemsWindow, "„Проверка“",
         "„Проверка“ компилира програмата на ученика и я пуска на примерните тестове на задачата",
         "„Проверка“ е забранена", ""},
        {12, G::Leaving, "Дневник с отговорите", "при изход от урока се записва дневник с всички отговори",
         "при изход не се записва дневник", ""},
        {31, G::Leaving, "Кодирани текстове на задачите; име на дневника",
         "текстовете на задачите се декодират преди показване; дневникът е OTGOVORI.TXT",
         "текстовете на задачите се показват както са записани; дневникът е OTGOVORI_TEKST.TXT",
         "Трябва да съответства на начина, по който текстовете на задачите са вградени в програмата."},
    };
    return table;
}

// The pointer points into the static table, so it stays valid for the whole program run.
const SwitchInfo* switchInfo(int n) {
    for (const SwitchInfo& s : lessonSwitches())
        if (s.number == n) return &s;
    return nullptr;
}

// The "together" note is not part of this text; only title, on and off are joined.
QString switchDescription(int n) {
    const SwitchInfo* s = switchInfo(n);
    if (!s) return QStringLiteral("урокът не използва този ключ");
    return QStringLiteral("%1. 1: %2; 0: %3").arg(QString::fromUtf8(s->title), QString::fromUtf8(s->on),
                                                  QString::fromUtf8(s->off));
}

// With switch 16 off, the result ignores switch 13: (true, false) and (false, false) give the same
// note.
QString tasksMenuNote(bool switch13, bool switch16) {
    if (!switch16) return QStringLiteral("„Задачи/Речник“ се отключва, когато бъде преминат целият план.");
    if (!switch13) return QStringLiteral("„Задачи/Речник“ е достъпно през целия урок.");
    return QStringLiteral(
        "„Задачи/Речник“ е достъпно от началото, забранено е, докато тече времето на точка, и се отключва при "
        "всяка премината точка.");
}

// The array is indexed directly by switch number, so index 0 is unused and switches 1 to 40 fit.
QString informationItemsNote(const std::array<bool, 41>& on) {
    // Item i of "Информация за урока" with the switches that must all be on.
    const struct {
        const char* caption;
        // When a equals b, a single switch governs the item; otherwise both must be on.
        int a, b;
    } items[] = {
        {"Държавни образователни изисквания", 19, 19}, {"Продължителност на урока", 20, 20},
        {"Цел на урока", 19, 21},                      {"Междупредметни връзки", 20, 22},
        {"Вътрешно предметни връзки", 21, 23},         {"Необходими пособия", 22, 22},
        {"Ход на урока", 23, 23},
    };
    QStringList open, closed;
    for (const auto& item : items) {
        const QString caption = QStringLiteral("„%1“").arg(QString::fromUtf8(item.caption));
        (on[size_t(item.a)] && on[size_t(item.b)] ? open : closed) << caption;
    }
    // With every item closed this reads "Достъпни: нито една." and then lists all seven as
    // forbidden.
    QString text = QStringLiteral("Достъпни: %1.").arg(open.isEmpty() ? QStringLiteral("нито една") : open.join(QStringLiteral(", ")));
    if (!closed.isEmpty()) text += QStringLiteral(" Забранени: %1.").arg(closed.join(QStringLiteral(", ")));
    return text;
}

// The switch is right only when it equals the build-time SETOR_PROBLEMS_SCRAMBLED flag.
bool deliveryMatches(bool switch31) { return switch31 == bool(SETOR_PROBLEMS_SCRAMBLED); }

QString deliveryNote(bool switch31) {
    if (SETOR_PROBLEMS_SCRAMBLED)
        return deliveryMatches(switch31)
                   ? QStringLiteral("Тази програма е с кодирани текстове на задачите: 1 е правилно.")
                   : QStringLiteral("Тази програма е с кодирани текстове на задачите: с 0 учениците ще видят "
                                    "нечетими условия. Включете ключа.");
    return deliveryMatches(switch31)
               ? QStringLiteral("Тази програма е с некодирани текстове на задачите: 0 е правилно.")
               : QStringLiteral("Тази програма е с некодирани текстове на задачите: с 1 учениците ще видят "
                                "нечетими условия. Изключете ключа.");
}

// At most the 40 problems the file can hold values for, or fewer if the lesson has fewer.
int maxKept(const LessonFacts& facts) { return facts.configuredProblems(); }

int pointSeconds(qint64 characters, int rate) {
    // The rate is narrowed to 16 bits here, so callers keep it within maxPointRate.
    return pointWholeSeconds(pointViewingSeconds(characters, int16_t(rate)));
}

// Bounds the rate so that characters × rate fits in int32. Example: 100000 characters give
// 2147483647 / 100000 = 21474; 10 characters are capped at kMaxSeconds. A zero or negative count
// allows the full kMaxSeconds.
int maxPointRate(qint64 characters) {
    if (characters <= 0) return kMaxSeconds;
    return int(std::min<qint64>(kMaxSeconds, std::numeric_limits<int32_t>::max() / characters));
}

// Rate 0 gives a point its shortest time.
int minPointSeconds(qint64 characters) { return pointSeconds(characters, 0); }

int maxPointSeconds(qint64 characters) { return pointSeconds(characters, maxPointRate(characters)); }

namespace {
// The smallest rate whose time is at least the given seconds (the time
// grows with the rate while the product stays within 32 bits).
int smallestRateReaching(qint64 characters, int seconds) {
    // If even the largest rate falls short, that rate is returned. Otherwise the search keeps
    // pointSeconds(hi) >= seconds true and narrows [lo, hi] to the first rate that reaches it.
    int lo = 0, hi = maxPointRate(characters);
    if (pointSeconds(characters, hi) < seconds) return hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (pointSeconds(characters, mid) >= seconds) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}
}  // namespace

// Example: if rate r - 1 gives 10 s and rate r gives 13 s, asking for 12 s gives over = 1 and
// under = 2, so r is returned. Asking for 11 s gives over = 2 and under = 1, so the smallest rate
// giving 10 s is returned. A tie goes to the lower time.
int rateForSeconds(qint64 characters, int seconds) {
    if (characters <= 0) return 0;
    const int longest = maxPointSeconds(characters);
    if (seconds >= longest) return smallestRateReaching(characters, longest);
    const int above = smallestRateReaching(characters, seconds);
    // Rate 0 has no lower neighbour, and an exact hit needs no comparison.
    if (above == 0 || pointSeconds(characters, above) == seconds) return above;
    const int below = above - 1;
    const int over = pointSeconds(characters, above) - seconds;
    const int under = seconds - pointSeconds(characters, below);
    if (over < under) return above;
    // Several rates can round to the same whole seconds, so the search returns the first of them
    // rather than above - 1.
    return smallestRateReaching(characters, pointSeconds(characters, below));
}

// k counts from 1. pointRateOf leaves the other-hour marking out of the stored value, so a point
// of another hour still shows the seconds it would get in its own hour.
int pointSecondsOf(const ConfigFile& file, const LessonFacts& facts, int k) {
    if (k <= facts.configuredPoints())
        return pointSeconds(facts.pointCharacters.value(k - 1), pointRateOf(file.record(5).Values[size_t(k - 1)]));
    return pointWholeSeconds(facts.pointDesignSeconds.value(k - 1));
}

// Each comma-separated part is "n" or "a-b", with an en dash also accepted. A single bad part
// rejects the whole text, and so does empty text, because its one empty part does not parse.
// Example: "5,1-3,2" gives [1, 2, 3, 5].
std::optional<QList<int>> parsePointList(const QString& text, int points) {
    QList<int> out;
    for (QString part : text.split(u',')) {
        part.replace(u'–', u'-');
        const QStringList ends = part.trimmed().split(u'-');
        bool ok1 = false, ok2 = false;
        const int from = ends.value(0).toInt(&ok1), to = ends.size() == 2 ? ends[1].toInt(&ok2) : from;
        // Every number must lie within 1..points and a range must not run backwards; "3-1" and "0"
        // are both refused.
        if (!ok1 || ends.size() > 2 || (ends.size() == 2 && !ok2) || from < 1 || to > points || from > to) return std::nullopt;
        for (int k = from; k <= to; ++k)
            if (!out.contains(k)) out << k;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Example: the row "2 1 1-14 11" gives hours 2, hour 1, points 1 to 14 and listed 11. It is kept
// only if the lesson has at least 14 points. Rows without exactly four words, or with hour outside
// 1..hours, are skipped silently.
QList<LessonHour> lessonHours(const QStringList& rows, int points) {
    QList<LessonHour> hours;
    for (const QString& row : rows) {
        const QStringList w = row.simplified().split(u' ');
        bool ok1 = false, ok2 = false, ok3 = false;
        LessonHour h;
        h.hours = w.value(0).toInt(&ok1);
        h.hour = w.value(1).toInt(&ok2);
        h.listed = w.value(3).toInt(&ok3);
        const std::optional<QList<int>> today = parsePointList(w.value(2), points);
        if (w.size() != 4 || !ok1 || !ok2 || !ok3 || !today || h.hour < 1 || h.hour > h.hours) continue;
        h.points = *today;
        hours << h;
    }
    return hours;
}

QString hourTitle(const LessonHour& hour) {
    // Example: hour 1 of 2 with points 1 to 14 and listed 11 gives "час 1 от 2: точки 1-14, задачи
    // 1-11".
    return QStringLiteral("час %1 от %2: точки %3, задачи 1-%4")
        .arg(hour.hour)
        .arg(hour.hours)
        .arg(pointListText(hour.points))
        .arg(hour.listed);
}

// Walks each run of consecutive numbers to its end: [1, 2, 3, 5] gives "1-3,5". An empty list
// gives an empty string. Equal neighbours are not merged, so the input is expected to be ascending
// without duplicates.
QString numberRanges(const QList<int>& numbers, const QString& dash, const QString& separator) {
    QStringList parts;
    for (int i = 0; i < numbers.size();) {
        int j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        parts << (i == j ? QString::number(numbers[i]) : QString::number(numbers[i]) + dash + QString::number(numbers[j]));
        i = j + 1;
    }
    return parts.join(separator);
}

QString pointListText(const QList<int>& points) { return numberRanges(points, QStringLiteral("-"), QStringLiteral(",")); }

QList<int> todaysPoints(const ConfigFile& file, const LessonFacts& facts) {
    QList<int> today;
    for (int k = 1; k <= facts.points(); ++k)
        if (k > facts.configuredPoints() || !pointOfAnotherHour(file.record(5).Values[size_t(k - 1)])) today << k;
    return today;
}

bool spreadOverHours(const ConfigFile& file, const LessonFacts& facts) {
    // True as soon as any configured point is marked for another hour.
    return todaysPoints(file, facts).size() < facts.points();
}

// Only the first 40 points can be moved; numbers above that in today are ignored. The rate
// survives either way: pointRateOf drops the marking and pointForAnotherHour adds it back.
void setTodaysPoints(ConfigFile& file, const LessonFacts& facts, const QList<int>& today) {
    for (int k = 1; k <= facts.configuredPoints(); ++k) {
        int16_t& v = file.record(5).Values[size_t(k - 1)];
        v = today.contains(k) ? pointRateOf(v) : pointForAnotherHour(v);
    }
}

int todaysPlanSeconds(const ConfigFile& file, const LessonFacts& facts) {
    int total = 0;
    // Points of other hours add nothing, so this is the plan length of today's hour only.
    for (int k : todaysPoints(file, facts)) total += pointSecondsOf(file, facts, k);
    return total;
}

int effectiveLevel(int storedLevel) {
    // The lesson keeps the last digit, with the value's sign.
    const double m = levelMultiplier(storedLevel % 10);
    // The level follows from the multiplier's size rather than from the digit itself, so a stored
    // value outside 1..3 still maps to 1, 2 or 3.
    return m > 10 ? 3 : m > 1 ? 2 : 1;
}

// Uses the same last-digit rule as effectiveLevel, so stored 13 counts down like level 3.
double countdownSeconds(int level, int budget) { return levelMultiplier(level % 10) * budget; }

QString countdownText(int level, int budget) {
    const double seconds = countdownSeconds(level, budget);
    // From a minute up, the exact whole seconds are added, for example "2 мин 5 с (125 с)".
    if (seconds < 60) return durationText(seconds);
    return QStringLiteral("%1 (%2 с)").arg(durationText(seconds)).arg(seconds, 0, 'f', 0);
}

// Without switch 5, or without a moment from hintMoment, the hint never comes. m->tick / 10 is
// treated as seconds, both here and against the lesson's 45 minutes.
QString hintMomentText(int level, int hintDelay, int budget, bool hintSwitch) {
    if (!hintSwitch) return QStringLiteral("никога (ключ 5 е изключен)");
    const std::optional<HintMoment> m = hintMoment(level % 10, hintDelay, budget);
    if (!m) return QStringLiteral("никога");
    const double elapsed = std::floor(double(m->tick) / 10);
    // The share of the countdown tells at a glance whether the hint comes too late.
    const double share = double(m->tick) / 10 / countdownSeconds(level, budget) * 100;
    // Under one whole second the text is "веднага"; an approximate moment gets "около" before its
    // duration.
    QString text = elapsed < 1 ? QStringLiteral("веднага")
                               : QStringLiteral("след %1%2 (%3% от отброяването)")
                                     .arg(m->approximate ? QStringLiteral("около ") : QString(), durationText(elapsed))
                                     .arg(std::lround(share));
    text += QStringLiteral(", броячът показва %1").arg(m->labelShown, 0, 'f', 0);
    // Flags a hint that would come only after the 45-minute lesson has ended.
    if (elapsed >= kLessonMinutes * 60) text += QStringLiteral(" – след края на урока");
    return text;
}

// Floors first, then shows at most two units. Example: 482 gives "8 мин 2 с" and 3900 gives "1 ч 5
// мин". From an hour up, leftover seconds are dropped, so 3661 gives "1 ч 1 мин".
QString durationText(double seconds) {
    const qint64 s = qint64(std::floor(seconds));
    if (s < 60) return QStringLiteral("%1 с").arg(s);
    if (s < 3600) {
        const QString minutes = QStringLiteral("%1 мин").arg(s / 60);
        return s % 60 ? minutes + QStringLiteral(" %1 с").arg(s % 60) : minutes;
    }
    const QString hours = QStringLiteral("%1 ч").arg(s / 3600);
    return (s / 60) % 60 ? hours + QStringLiteral(" %1 мин").arg((s / 60) % 60) : hours;
}

std::optional<QDate> dateOfNumber(int32_t number) {
    // Rejects numbers with fewer or more than eight digits; QDate then rejects a month or day that
    // does not exist.
    if (number < 10000101 || number > 99991231) return std::nullopt;
    const QDate date(number / 10000, number / 100 % 100, number % 100);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// The inverse of dateOfNumber for any valid date.
int32_t numberOfDate(const QDate& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

QString captionFor(const ConfigFile& file, const LessonFacts& facts) {
    // The lesson register's rows as the configuration loader writes them.
    return Kelo::Compose_Caption(facts.topic, decimalWithSign(file.record(3).Number),
                                 decimalWithSign(file.record(4).Number));
}

// Each check here has a matching correction in bringIntoLimits. For switches, v & 1 is the value
// the lesson actually reads: 3 is read as 1 and -2 as 0.
QStringList valuesOutOfLimits(const ConfigFile& file, const LessonFacts& facts) {
    QStringList out;
    for (int n = 1; n <= 40; ++n) {
        const int v = file.record(1).Values[size_t(n - 1)];
        if (v != 0 && v != 1)
            out << QStringLiteral("ключ %1 е %2; урокът чете от него само 0 или 1 (тук %3)").arg(n).arg(v).arg(v & 1);
    }
    // A negative kept count is not reported here; configFaultText refuses such a file as
    // NegativeKept.
    const int kept = file.record(1).Number, listed = file.record(2).Number;
    if (kept > maxKept(facts))
        out << QStringLiteral("запазени задачи: %1, а урокът има %2").arg(kept).arg(maxKept(facts));
    // listed is bounded by the smaller of kept and maxKept, matching the clamping order in
    // bringIntoLimits.
    if (listed < 0 || listed > std::min(kept, maxKept(facts)))
        out << QStringLiteral("задачи в основния списък: %1, а може от 0 до броя на запазените").arg(listed);
    for (int k = 1; k <= facts.configuredProblems(); ++k) {
        const int level = file.record(2).Values[size_t(k - 1)];
        if (level < 1 || level > kMaxLevel)
            out << QStringLiteral("задача %1: ниво %2; броячът го брои за ниво %3").arg(k).arg(level).arg(effectiveLevel(level));
        if (file.record(4).Values[size_t(k - 1)] < 0)
            out << QStringLiteral("задача %1: време %2 с").arg(k).arg(file.record(4).Values[size_t(k - 1)]);
    }
    for (int k = 1; k <= facts.configuredPoints(); ++k) {
        const int rate = pointRateOf(file.record(5).Values[size_t(k - 1)]);
        // A rate above maxPointRate would overflow 32 bits when multiplied by the point's
        // characters.
        if (rate > maxPointRate(facts.pointCharacters.value(k - 1)))
            out << QStringLiteral("точка %1: скорост на четене %2").arg(k).arg(rate);
    }
    if (file.record(3).Number < 0) out << QStringLiteral("версия %1 × 100 (отрицателна)").arg(file.record(3).Number);
    if (!dateOfNumber(file.record(4).Number))
        out << QStringLiteral("датата %1 не е дата във вида ггггммдд").arg(file.record(4).Number);
    return out;
}

// kept is clamped before listed, so listed's upper bound is already the corrected kept. A bad
// level becomes the level the countdown already reads it as, and a bad date is taken from
// defaults.
void bringIntoLimits(ConfigFile& file, const LessonFacts& facts, const ConfigFile& defaults) {
    // Keeps only the lowest bit, the same value valuesOutOfLimits reports the lesson as reading.
    for (int16_t& v : file.record(1).Values) v = int16_t(v & 1);
    int32_t& kept = file.record(1).Number;
    kept = std::clamp<int32_t>(kept, 0, maxKept(facts));
    file.record(2).Number = std::clamp<int32_t>(file.record(2).Number, 0, kept);
    for (int k = 1; k <= facts.configuredProblems(); ++k) {
        int16_t& level = file.record(2).Values[size_t(k - 1)];
        if (level < 1 || level > kMaxLevel) level = int16_t(effectiveLevel(level));
        int16_t& budget = file.record(4).Values[size_t(k - 1)];
        if (budget < 0) budget = 0;
    }
    for (int k = 1; k <= facts.configuredPoints(); ++k) {
        int16_t& stored = file.record(5).Values[size_t(k - 1)];
        const int16_t rate = int16_t(std::min<int>(pointRateOf(stored), maxPointRate(facts.pointCharacters.value(k - 1))));
        stored = pointOfAnotherHour(stored) ? pointForAnotherHour(rate) : rate;
    }
    if (file.record(3).Number < 0) file.record(3).Number = 0;
    if (!dateOfNumber(file.record(4).Number)) file.record(4).Number = defaults.record(4).Number;
}

QString quoted(const QString& text) {
    QString out;
    // Control characters become '?', and text longer than 40 characters is cut to 40 plus an
    // ellipsis.
    for (const QChar c : text) out += c.isPrint() ? c : QChar(u'?');
    if (out.size() > 40) out = out.left(40) + QStringLiteral("…");
    return QStringLiteral("„%1“").arg(out);
}

QString configFaultText(const QByteArray& bytes, const QString& stem) {
    const std::optional<ConfigFile> file = ConfigFile::parse(bytes);
    // Every parse failure is reported as the byte count compared with ConfigFileSize.
    if (!file)
        return QStringLiteral("файлът има %1 байта, а конфигурационният файл на урока има точно %2")
            .arg(bytes.size())
            .arg(ConfigFileSize);
    const ConfigRecord& id = file->record(4);
    switch (configFault(*file, stem)) {
    case ConfigFault::None: return {};
    case ConfigFault::NameLength:
        return QStringLiteral("дължината на името на урока във файла е %1, а може да е най-много %2: файлът е повреден")
            .arg(id.NameLength)
            .arg(ConfigNameMax);
    case ConfigFault::ForeignLesson:
        // Both names go through quoted because the name in the file may hold any bytes.
        return QStringLiteral("файлът е за урок %1, а този урок е %2")
            .arg(quoted(descrambleConfigName(id, id.NameLength)), quoted(stem));
    case ConfigFault::NegativeKept:
        return QStringLiteral("броят на запазените задачи във файла е %1: файлът е повреден").arg(file->record(1).Number);
    }
    // Reached only for a fault value outside the listed cases, which gives no message.
    return {};
}

}  // namespace setor
