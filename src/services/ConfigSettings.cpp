/*
 * Turns a teacher's settings text into a ConfigFile and writes a ConfigFile back as such text.
 * parseSettings makes two passes over the lines. The first looks only for the defaults line, which
 * decides whether values start from the given defaults or from zeros. The second reads every other
 * line into its field, and after it come the completeness check, the effects of the "today" line
 * and the kept/listed comparison. formatSettings writes each setting in the line forms
 * parseSettings reads, with a note beside it. settingsText decodes a file's bytes before parsing.
 */
#include "services/ConfigSettings.h"

#include <QMap>
#include <QStringDecoder>
#include <QStringList>
#include <limits>

#include "platform/Codec1251.h"
#include "platform/TextNumber.h"

namespace setor {

namespace {

// Non-numbers and values outside lo..hi are refused, and *out is left untouched.
bool toInt(const QString& s, qint64 lo, qint64 hi, qint64* out) {
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// The ISO form comes first. A year below 1000 is not taken as a date, and any other
// eight-character string of digits goes through dateOfNumber, whose answer decides.
std::optional<QDate> parseDate(const QString& s) {
    QDate date = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid() && date.year() >= 1000) return date;
    qint64 v = 0;
    if (s.size() == 8 && toInt(s, 0, std::numeric_limits<int32_t>::max(), &v)) return dateOfNumber(int32_t(v));
    return std::nullopt;
}

// "1, 3–5, 9" for missing numbers of one kind.
QString ranges(const QList<int>& numbers) { return numberRanges(numbers, QStringLiteral("–"), QStringLiteral(", ")); }

QString lineWithNote(const QString& setting, const QString& note) {
    if (note.isEmpty()) return setting;
    // Settings are padded to 32 characters so the notes line up. leftJustified does not cut longer
    // settings, so their notes just start further right.
    return setting.leftJustified(32) + QStringLiteral("  # ") + note;
}

}  // namespace

std::optional<QString> settingsText(const QByteArray& bytes) {
    // Any NUL byte means the bytes are not taken as settings text.
    if (bytes.contains('\0')) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // The UTF-8 result is dropped as soon as the decoder reports an error, and the whole input is
    // decoded again as Windows-1251.
    if (utf8.hasError()) text = fromCp1251(bytes);
    // The mark is removed after decoding, because it is only recognisable as a character once the
    // bytes are decoded.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

std::optional<ConfigFile> parseSettings(const QString& text, SettingsError* error) {
    // Gives no defaults, so a defaults line is refused here and every line is required.
    return parseSettings(text, LessonFacts::delivered(), nullptr, error);
}

std::optional<ConfigFile> parseSettings(const QString& text, const LessonFacts& facts, const ConfigFile* defaults,
                                        SettingsError* error, QStringList* notes) {
    // The error is filled in only when the caller passed one. Returning an empty optional lets
    // each check end with "return fail(...)".
    auto fail = [&](int line, const QString& reason) {
        if (error) *error = {line, reason};
        return std::optional<ConfigFile>();
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Unlike the class-folder line, here a '#' anywhere starts a comment. simplified() turns tabs
    // and runs of spaces into single spaces before the split.
    auto words = [&](int i) {
        QString line = lines[i];
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        return line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // The defaults line may stand anywhere; it decides where missing values come from.
    int defaultsLine = 0;
    // Words are compared joined and lowercased, so "Defaults  fill THE rest # note" also counts as
    // the defaults line.
    for (int i = 0; i < lines.size(); ++i)
        if (words(i).join(QLatin1Char(' ')).toLower() == defaultsFillLine()) {
            if (defaultsLine) return fail(i + 1, QStringLiteral("„%1“ е даден два пъти (и на ред %2)").arg(defaultsFillLine()).arg(defaultsLine));
            defaultsLine = i + 1;
        }
    if (defaultsLine && !defaults)
        return fail(defaultsLine, QStringLiteral("„%1“ не може да стои в самите настройки по подразбиране; махнете този ред")
                                      .arg(defaultsFillLine()));

    // Every later line overwrites only its own field. Without the defaults line, fields the text
    // never names stay zero until the completeness check refuses the text.
    ConfigFile f = defaultsLine ? *defaults : ConfigFile{};
    // Keys are lowercased and numbered settings carry their number, so "switch 3" may appear once
    // while "switch 4" is a different setting.
    QMap<QString, int> seen;  // setting -> line
    const qint64 i16min = std::numeric_limits<int16_t>::min(), i16max = std::numeric_limits<int16_t>::max();
    const qint64 i32max = std::numeric_limits<int32_t>::max();
    // The limits for problem and point numbers come from the lesson facts, not from the record's
    // 40 slots.
    const int problems = facts.configuredProblems(), points = facts.configuredPoints();
    // Both the "today" count and a "listed" line are kept aside so that a conflict between them
    // can be reported after every line has been read.
    std::optional<QList<int>> today;  // the "today" line's points and main list
    int32_t todayListed = 0;
    std::optional<int32_t> listedLine;

    for (int i = 0; i < lines.size(); ++i) {
        const QStringList w = words(i);
        const int at = i + 1;
        // The defaults line was already handled in the first pass.
        if (w.isEmpty() || at == defaultsLine) continue;
        const QString key = w[0].toLower();
        QString id = key;
        if ((key == u"switch" || key == u"problem" || key == u"point") && w.size() > 1) id += QLatin1Char(' ') + w[1];
        if (seen.contains(id))
            return fail(at, QStringLiteral("„%1“ е даден два пъти (и на ред %2); оставете единия").arg(id).arg(seen[id]));
        seen.insert(id, at);
        qint64 v = 0, n = 0;
        if (key == u"lesson") {
            // The name is compared as typed, with no change of case, and is stored scrambled in
            // record 4.
            if (w.size() != 2 || w[1] != facts.stem)
                return fail(at, QStringLiteral("урокът приема само своето име: пишете „lesson %1“").arg(facts.stem));
            scrambleConfigName(facts.stem, f.record(4));
        } else if (key == u"version") {
            if (w.size() != 2 || !toInt(w[1], 0, i32max, &v))
                return fail(at, QStringLiteral("версията се пише като цяло число от 0 до %1, версията × 100: "
                                               "„version 105“ се показва като 1.05")
                                    .arg(i32max));
            // The version goes into the number of record 3.
            f.record(3).Number = int32_t(v);
        } else if (key == u"date") {
            const std::optional<QDate> date = w.size() == 2 ? parseDate(w[1]) : std::nullopt;
            if (!date) return fail(at, QStringLiteral("датата се пише във вида година-месец-ден, например „date 2026-12-12“"));
            // The date goes into the number of record 4, beside the lesson name.
            f.record(4).Number = numberOfDate(*date);
        } else if (key == u"kept") {
            if (w.size() != 2 || !toInt(w[1], 0, maxKept(facts), &v))
                return fail(at, QStringLiteral("„kept“ е броят на задачите, които остават в урока: цяло число от 0 до %1")
                                    .arg(maxKept(facts)));
            // The kept count goes into the number of record 1.
            f.record(1).Number = int32_t(v);
        } else if (key == u"listed") {
            // Here listed is only checked against maxKept. The check against kept waits until
            // after the loop, because kept may come on a later line or from the defaults.
            if (w.size() != 2 || !toInt(w[1], 0, maxKept(facts), &v))
                return fail(at, QStringLiteral("„listed“ е броят на задачите в основния списък: цяло число от 0 до "
                                               "броя на запазените (kept)"));
            f.record(2).Number = int32_t(v);
            listedLine = int32_t(v);
        } else if (key == u"today") {
            // One line chooses the hour: its points and the main problem list.
            const std::optional<QList<int>> chosen =
                w.size() == 5 && w[1] == u"points" && w[3] == u"problems" ? parsePointList(w[2], facts.points()) : std::nullopt;
            if (!chosen || chosen->isEmpty())
                return fail(at, QStringLiteral("днешният час се пише „today points ТОЧКИ problems БРОЙ“, например „today "
                                               "points 1-12 problems 14“: точките от 1 до %1, задачите в основния списък")
                                    .arg(facts.points()));
            if (!toInt(w[4], 0, maxKept(facts), &v))
                return fail(at, QStringLiteral("броят на задачите в основния списък е цяло число от 0 до %1").arg(maxKept(facts)));
            today = chosen;
            todayListed = int32_t(v);
        } else if (key == u"switch") {
            if (w.size() != 3 || !toInt(w[1], 1, 40, &n) || !toInt(w[2], 0, 1, &v))
                return fail(at, QStringLiteral("ключът се пише „switch N 1“ (включен) или „switch N 0“ (изключен), с N от 1 до 40"));
            // Switch N is value N-1 of record 1, and only 0 or 1 may be stored.
            f.record(1).Values[size_t(n - 1)] = int16_t(v);
        } else if (key == u"problem") {
            if (w.size() != 8 || w[2] != u"level" || w[4] != u"hint" || w[6] != u"budget")
                return fail(at, QStringLiteral("задачата се пише „problem N level НИВО hint СЕКУНДИ budget СЕКУНДИ“, "
                                               "например „problem 1 level 1 hint 120 budget 240“"));
            // Problem N puts its level, hint and budget at the same index N-1 of records 2, 3 and
            // 4.
            if (!toInt(w[1], 1, problems, &n))
                return fail(at, QStringLiteral("урокът има задачи от 1 до %1; няма задача %2").arg(problems).arg(quoted(w[1])));
            qint64 level = 0, hint = 0, budget = 0;
            if (!toInt(w[3], 1, kMaxLevel, &level)) return fail(at, QStringLiteral("нивото е 1, 2 или 3"));
            // A level multiplies the delay: at levels 2 and 3 a delay below zero
            // is what brings the hint before the last tenth of the countdown.
            if (!toInt(w[5], i16min, i16max, &hint))
                return fail(at, QStringLiteral("закъснението на упътването (hint) е цяло число секунди от %1 до %2")
                                    .arg(i16min)
                                    .arg(i16max));
            // Unlike the hint, the budget may not be negative.
            if (!toInt(w[7], 0, i16max, &budget))
                return fail(at, QStringLiteral("времето на задачата (budget) е цяло число секунди от 0 до %1").arg(i16max));
            f.record(2).Values[size_t(n - 1)] = int16_t(level);
            f.record(3).Values[size_t(n - 1)] = int16_t(hint);
            f.record(4).Values[size_t(n - 1)] = int16_t(budget);
        } else if (key == u"point") {
            if (w.size() != 4 || (w[2] != u"seconds" && w[2] != u"rate"))
                return fail(at, QStringLiteral("точката се пише „point N seconds СЕКУНДИ“, например „point 1 seconds 45“"));
            if (!toInt(w[1], 1, points, &n)) {
                // A number past 40 gets its own message only when the lesson's plan has more
                // points than that; otherwise the general range message applies.
                if (toInt(w[1], 41, i32max, &n) && facts.points() > 40)
                    return fail(at, QStringLiteral("файлът пази времената само на първите 40 точки"));
                return fail(at, QStringLiteral("планът на урока има точки от 1 до %1; няма точка %2").arg(points).arg(quoted(w[1])));
            }
            // value() gives 0 for a point with no character count in the facts.
            const qint64 characters = facts.pointCharacters.value(int(n - 1));
            if (w[2] == u"seconds") {
                const int lo = minPointSeconds(characters), hi = maxPointSeconds(characters);
                if (!toInt(w[3], lo, hi, &v))
                    return fail(at, QStringLiteral("времето на точка %1 (%2 знака) е цяло число секунди от %3 до %4")
                                        .arg(n).arg(characters).arg(lo).arg(hi));
                // Seconds are turned into a rate, which may not give exactly the time asked for;
                // the note below reports the time the rate will give.
                const int rate = rateForSeconds(characters, int(v));
                int16_t& stored = f.record(5).Values[size_t(n - 1)];
                // A point already marked for another hour, by the defaults or by a line above,
                // stays marked. Example: rate 50 is stored as ~50, which is -51.
                stored = pointOfAnotherHour(stored) ? pointForAnotherHour(int16_t(rate)) : int16_t(rate);
                if (notes && pointSeconds(characters, rate) != v)
                    *notes << QStringLiteral("ред %1: точка %2 ще има %3 с вместо %4 с, най-близкото възможно време за "
                                             "нейните %5 знака")
                                  .arg(at).arg(n).arg(pointSeconds(characters, rate)).arg(v).arg(characters);
            } else {
                // The rate form stores the number as given, within 0..maxPointRate for the point's
                // size.
                if (!toInt(w[3], 0, maxPointRate(characters), &v))
                    return fail(at, QStringLiteral("скоростта на четене на точка %1 е цяло число от 0 до %2 (стотни от "
                                                   "секундата на знак); по-лесно е с „point %1 seconds СЕКУНДИ“")
                                        .arg(n).arg(maxPointRate(characters)));
                int16_t& stored = f.record(5).Values[size_t(n - 1)];
                stored = pointOfAnotherHour(stored) ? pointForAnotherHour(int16_t(v)) : int16_t(v);
            }
        } else {
            return fail(at, QStringLiteral("непознат ред %1; редовете са lesson, version, date, kept, listed, today, "
                                           "switch, problem, point и „%2“")
                                .arg(quoted(w[0]), defaultsFillLine()));
        }
    }

    // Completeness is checked only without the defaults line. "listed" may be left out when a
    // "today" line supplies the count.
    if (!defaultsLine) {
        QStringList missing;
        for (const char* one : {"lesson", "version", "date", "kept", "listed"})
            if (!seen.contains(QString::fromLatin1(one)) && !(today && QLatin1String(one) == u"listed"))
                missing << QString::fromLatin1(one);
        // Gathers the numbers of one kind that no line named and shows them compressed, for
        // example 1, 3, 4, 5, 9 as "1, 3–5, 9".
        auto numbered = [&](const char* kind, QList<int> numbers) {
            QList<int> absent;
            for (int k : numbers)
                if (!seen.contains(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(k))) absent << k;
            if (!absent.isEmpty()) missing << QStringLiteral("%1 %2").arg(QLatin1String(kind), ranges(absent));
        };
        QList<int> switches;
        // Only switches that switchInfo knows are required; the others may be left out and stay
        // zero.
        for (int s = 1; s <= 40; ++s)
            if (switchInfo(s)) switches << s;
        QList<int> problemNumbers, pointNumbers;
        for (int k = 1; k <= problems; ++k) problemNumbers << k;
        for (int k = 1; k <= points; ++k) pointNumbers << k;
        numbered("switch", switches);
        numbered("problem", problemNumbers);
        numbered("point", pointNumbers);
        if (!missing.isEmpty())
            return fail(0, QStringLiteral("липсват редове: %1. Добавете ги или добавете ред „%2“, за да се вземат от "
                                          "настройките по подразбиране")
                               .arg(missing.join(QStringLiteral("; ")), defaultsFillLine()));
    }
    if (today) {
        // A "listed" line is allowed beside "today" only when both give the same count.
        if (listedLine && *listedLine != todayListed)
            return fail(seen.value(QStringLiteral("today")),
                        QStringLiteral("„today“ казва, че в основния списък има %1 задачи, а ред %2 казва listed %3; "
                                       "оставете едното или ги изравнете")
                            .arg(todayListed)
                            .arg(seen.value(QStringLiteral("listed")))
                            .arg(*listedLine));
        // The today count overrides a listed value that came from the defaults, and then the
        // chosen points are applied.
        f.record(2).Number = todayListed;
        setTodaysPoints(f, facts, *today);
    }
    // Example: kept 10 with listed 12 is refused. The error points at the "today" or "listed"
    // line; when that line came from the defaults, seen gives 0, meaning no single line.
    if (f.record(2).Number > f.record(1).Number)
        return fail(today ? seen.value(QStringLiteral("today")) : seen.value(QStringLiteral("listed")),
                    QStringLiteral("в основния списък (listed %1) не може да има повече задачи от запазените (kept %2)")
                        .arg(f.record(2).Number)
                        .arg(f.record(1).Number));
    return f;
}

QString formatSettings(const ConfigFile& file, const LessonFacts& facts) {
    const ConfigRecord& id = file.record(4);
    QStringList out;
    // Bit 0 of switch 5 goes to every hint note; it changes only the wording of the note.
    const bool hintSwitch = file.record(1).Values[4] & 1;
    out << QStringLiteral("# Настройки на урока „%1“ за файла %2.").arg(facts.topic, facts.fileName())
        << QStringLiteral("# Запис: setor-setup write ТОЗИ_ФАЙЛ %1    Преглед: setor-setup show %1").arg(facts.fileName())
        << QStringLiteral("# Всеки ред е задължителен. Ред „%1“ взема липсващите редове").arg(defaultsFillLine())
        << QStringLiteral("# от настройките по подразбиране на програмата. Текстът след # е бележка.")
        << QString();
    const int kept = file.record(1).Number, listed = file.record(2).Number;
    const std::optional<QDate> date = dateOfNumber(id.Number);
    // The length is capped so that a bad length byte still shows at most 15 characters.
    out << lineWithNote(QStringLiteral("lesson %1").arg(descrambleConfigName(id, std::min<int>(id.NameLength, ConfigNameMax))),
                        QStringLiteral("името на урока; урокът приема само своето"))
        << lineWithNote(QStringLiteral("version %1").arg(file.record(3).Number),
                        QStringLiteral("версията × 100; в заглавието:%1").arg(decimalWithSign(file.record(3).Number / 100.0)))
        << lineWithNote(QStringLiteral("date %1").arg(date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString::number(id.Number)),
                        QStringLiteral("датата на издаване; в заглавието:%1").arg(decimalWithSign(id.Number)))
        << lineWithNote(QStringLiteral("kept %1").arg(kept),
                        QStringLiteral("колко задачи остават в урока, от 0 до %1").arg(maxKept(facts)))
        << lineWithNote(QStringLiteral("listed %1").arg(listed),
                        QStringLiteral("колко от тях са в основния списък; останалите %1 са в „Допълнително“")
                            .arg(std::max(0, kept - listed)));
    // The today line is written only for a lesson spread over hours; otherwise the listed line
    // alone gives the count.
    if (spreadOverHours(file, facts))
        out << lineWithNote(QStringLiteral("today points %1 problems %2").arg(pointListText(todaysPoints(file, facts))).arg(listed),
                            QStringLiteral("днешният час: тези точки от плана и задачите в основния списък; "
                                           "другите точки са за друг час"));
    out << QString() << QStringLiteral("# Ключове: 1 включен, 0 изключен.");
    for (SwitchGroup group : {SwitchGroup::LessonWindow, SwitchGroup::ProblemsWindow, SwitchGroup::Leaving}) {
        out << QStringLiteral("# %1").arg(switchGroupTitle(group));
        for (const SwitchInfo& s : lessonSwitches())
            if (s.group == group)
                out << lineWithNote(QStringLiteral("switch %1 %2").arg(s.number).arg(file.record(1).Values[size_t(s.number - 1)]),
                                    switchDescription(s.number));
    }
    // Switches that switchInfo does not know are written only when they are not zero, so a zero
    // stays zero when the text is read back.
    for (int n = 1; n <= 40; ++n)
        if (!switchInfo(n) && file.record(1).Values[size_t(n - 1)])
            out << lineWithNote(QStringLiteral("switch %1 %2").arg(n).arg(file.record(1).Values[size_t(n - 1)]), switchDescription(n));

    out << QString()
        << QStringLiteral("# Задачи: ниво (1 до 3), закъснение на упътването (hint) и време на задачата (budget),")
        << QStringLiteral("# в секунди. Ниво 2 умножава времето и закъснението по 10, ниво 3 по 1000, но упътването")
        << QStringLiteral("# идва, когато изминалото време, мерено спрямо неумножения budget, стигне умноженото")
        << QStringLiteral("# закъснение: при ниво 2 и 3 то идва преди края само с отрицателно закъснение. В")
        << QStringLiteral("# бележката: отброяването и кога идва упътването.");
    // Problems past kept are still written, with a note, so that their values are not lost.
    for (int k = 1; k <= facts.configuredProblems(); ++k) {
        const int level = file.record(2).Values[size_t(k - 1)], hint = file.record(3).Values[size_t(k - 1)],
                  budget = file.record(4).Values[size_t(k - 1)];
        QString note = QStringLiteral("%1: %2; упътване %3").arg(quoted(facts.problemTitles.value(k - 1)),
                                                                  countdownText(level, budget),
                                                                  hintMomentText(level, hint, budget, hintSwitch));
        if (k > kept) note += QStringLiteral("; не е в урока (kept %1)").arg(kept);
        out << lineWithNote(QStringLiteral("problem %1 level %2 hint %3 budget %4").arg(k).arg(level).arg(hint).arg(budget), note);
    }

    out << QString()
        << QStringLiteral("# Точки от плана: време за разглеждане в секунди. Файлът пази скорост на четене")
        << QStringLiteral("# (стотни от секундата на знак): време = знаци × скорост / 100 + 2, закръглено, така че")
        << QStringLiteral("# се получава най-близкото възможно време. „point N rate СКОРОСТ“ задава скоростта пряко.");
    int total = 0;
    // The total covers every point of the plan, while lines are written only for the configured
    // points.
    for (int k = 1; k <= facts.points(); ++k) total += pointSecondsOf(file, facts, k);
    for (int k = 1; k <= facts.configuredPoints(); ++k) {
        const qint64 characters = facts.pointCharacters.value(k - 1);
        const int rate = pointRateOf(file.record(5).Values[size_t(k - 1)]);
        const int seconds = pointSecondsOf(file, facts, k);
        // The seconds form reads back to this rate only when no smaller rate gives the same time.
        const bool bySeconds = rate >= 0 && rate <= maxPointRate(characters) && rateForSeconds(characters, seconds) == rate;
        const QString setting = bySeconds ? QStringLiteral("point %1 seconds %2").arg(k).arg(seconds)
                                          : QStringLiteral("point %1 rate %2").arg(k).arg(rate);
        // The note gives the other form: the rate beside a seconds line, the seconds beside a rate
        // line.
        QString note = bySeconds ? QStringLiteral("%1: %2 знака, скорост %3").arg(quoted(facts.pointTitles.value(k - 1))).arg(characters).arg(rate)
                                 : QStringLiteral("%1: %2 знака, %3 с").arg(quoted(facts.pointTitles.value(k - 1))).arg(characters).arg(seconds);
        if (pointOfAnotherHour(file.record(5).Values[size_t(k - 1)])) note += QStringLiteral("; за друг час");
        out << lineWithNote(setting, note);
    }
    if (spreadOverHours(file, facts))
        out << QStringLiteral("# Днешните точки: %1 от %2 мин на урока; целият план: %3.")
                   .arg(durationText(todaysPlanSeconds(file, facts)))
                   .arg(kLessonMinutes)
                   .arg(durationText(total));
    else
        out << QStringLiteral("# Целият план: %1 от %2 мин на урока.").arg(durationText(total)).arg(kLessonMinutes);
    // Lines are joined with '\n', and the text ends with a newline.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace setor
