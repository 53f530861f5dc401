#include "services/ConfigSettings.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <limits>

#include "platform/Codec1251.h"

namespace setor {

namespace {
const char* const kSwitches[41] = {
    nullptr,
    "списъкът със задачи е достъпен (иначе се отключва след първия запис)",
    nullptr,
    "показва се оставащото време на задачата",
    "речникът е достъпен",
    "упътването се показва след своето закъснение",
    "авторското решение може да се види след края на времето",
    "менюто „Цвят/шрифт“ е достъпно",
    "списъкът по сложност е достъпен",
    "„Допълнителен материал“ е достъпен",
    "учебният материал (планът и текстовете) е достъпен",
    "„Запис само решение“ е достъпен",
    "при изход се записва дневник с отговорите",
    "вертикалната лента показва времето на точката и задържа „Задачи/Речник“",
    "менюто „Допълнително“ е достъпно",
    "„Запис условие+решение“ е достъпен",
    "„Задачи/Речник“ е достъпно от началото и след всяка премината точка",
    "планът остава отключен, докато тече времето на точка",
    "избраната отново точка продължава с оставащото време (0: започва отначало)",
    "„Държавни образователни изисквания“ и „Цел на урока“; хоризонталната лента",
    "„Продължителност на урока“ и „Междупредметни връзки“",
    "„Цел на урока“ и „Вътрешно предметни връзки“",
    "„Междупредметни връзки“ и „Необходими пособия“",
    "„Вътрешно предметни връзки“ и „Ход на урока“",
    "менюто „Фокус“ е достъпно в двата прозореца",
    "задача с повишена трудност иска потвърждение",
    "списъкът по вид на решението е достъпен",
    nullptr, nullptr, nullptr, nullptr,
    "текстовете на задачите са кодирани; избира и името на дневника с отговорите",
};

bool toInt(const QString& s, qint64 lo, qint64 hi, qint64* out) {
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok || v < lo || v > hi) return false;
    *out = v;
    return true;
}
}  // namespace

QString switchDescription(int n) {
    if (n < 1 || n > 40 || !kSwitches[n]) return QStringLiteral("не се използва");
    return QString::fromUtf8(kSwitches[n]);
}

std::optional<ConfigFile> parseSettings(const QString& text, SettingsError* error) {
    ConfigFile f;
    QSet<QString> seen;
    bool haveLesson = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto fail = [&](int line, const QString& reason) {
        if (error) *error = {line, reason};
        return std::optional<ConfigFile>();
    };
    const qint64 i16max = std::numeric_limits<int16_t>::max();
    const qint64 i32max = std::numeric_limits<int32_t>::max();
    for (int ln = 0; ln < lines.size(); ++ln) {
        QString line = lines[ln];
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty()) continue;
        const int at = ln + 1;
        const QString key = w[0].toLower();
        QString id = key;
        if ((key == u"switch" || key == u"problem" || key == u"point") && w.size() > 1) id += QLatin1Char(' ') + w[1];
        if (seen.contains(id)) return fail(at, QStringLiteral("\"%1\" is given twice").arg(id));
        seen.insert(id);
        qint64 v = 0, n = 0;
        if (key == u"lesson") {
            if (w.size() != 2) return fail(at, QStringLiteral("expected: lesson NAME"));
            const QString name = w[1];
            if (name.size() > ConfigNameMax)
                return fail(at, QStringLiteral("the lesson name has more than %1 characters").arg(ConfigNameMax));
            if (toCp1251(name).contains('?') && !name.contains(QLatin1Char('?')))
                return fail(at, QStringLiteral("the lesson name has a character that Windows-1251 lacks"));
            scrambleConfigName(name, f.record(4));
            haveLesson = true;
        } else if (key == u"version" || key == u"date" || key == u"kept" || key == u"listed") {
            const qint64 lo = (key == u"version" || key == u"date") ? std::numeric_limits<int32_t>::min() : 0;
            const qint64 hi = key == u"kept" || key == u"listed" ? 40 : i32max;
            if (w.size() != 2 || !toInt(w[1], lo, hi, &v))
                return fail(at, QStringLiteral("expected: %1 followed by a whole number from %2 to %3").arg(key).arg(lo).arg(hi));
            const int record = key == u"kept" ? 1 : key == u"listed" ? 2 : key == u"version" ? 3 : 4;
            f.record(record).Number = int32_t(v);
        } else if (key == u"switch") {
            if (w.size() != 3 || !toInt(w[1], 1, 40, &n) || !toInt(w[2], 0, 1, &v))
                return fail(at, QStringLiteral("expected: switch N (1 to 40) followed by 0 or 1"));
            f.record(1).Values[size_t(n - 1)] = int16_t(v);
        } else if (key == u"problem") {
            if (w.size() != 8 || !toInt(w[1], 1, 40, &n) || w[2] != u"level" || w[4] != u"hint" || w[6] != u"budget")
                return fail(at, QStringLiteral("expected: problem N level L hint SECONDS budget SECONDS"));
            qint64 level = 0, hint = 0, budget = 0;
            if (!toInt(w[3], 1, 3, &level)) return fail(at, QStringLiteral("the level must be 1, 2 or 3"));
            if (!toInt(w[5], 0, i16max, &hint))
                return fail(at, QStringLiteral("the hint delay must be a whole number of seconds from 0 to %1").arg(i16max));
            if (!toInt(w[7], 0, i16max, &budget))
                return fail(at, QStringLiteral("the time budget must be a whole number of seconds from 0 to %1").arg(i16max));
            f.record(2).Values[size_t(n - 1)] = int16_t(level);
            f.record(3).Values[size_t(n - 1)] = int16_t(hint);
            f.record(4).Values[size_t(n - 1)] = int16_t(budget);
        } else if (key == u"point") {
            if (w.size() != 4 || !toInt(w[1], 1, 40, &n) || w[2] != u"rate")
                return fail(at, QStringLiteral("expected: point N rate HUNDREDTHS"));
            if (!toInt(w[3], 0, i16max, &v))
                return fail(at, QStringLiteral("the reading rate must be a whole number from 0 to %1").arg(i16max));
            f.record(5).Values[size_t(n - 1)] = int16_t(v);
        } else {
            return fail(at, QStringLiteral("unknown setting \"%1\"").arg(w[0]));
        }
    }
    if (!haveLesson) return fail(0, QStringLiteral("the lesson name is missing (lesson NAME)"));
    if (f.record(2).Number > f.record(1).Number)
        return fail(0, QStringLiteral("listed (%1) is more than kept (%2)").arg(f.record(2).Number).arg(f.record(1).Number));
    return f;
}

std::optional<QString> formatSettings(const ConfigFile& file, QString* error) {
    const ConfigRecord& id = file.record(4);
    if (id.NameLength > ConfigNameMax) {
        if (error) *error = QStringLiteral("the lesson name's length byte is %1, above %2").arg(id.NameLength).arg(ConfigNameMax);
        return std::nullopt;
    }
    QStringList out;
    out << QStringLiteral("# Настройка на урок „Сетор“. Редактирайте и запишете с: setor-setup write ТОЗИ_ФАЙЛ ИМЕ.UFG")
        << QStringLiteral("lesson %1    # името на урока; трябва да съвпада с името на файла").arg(descrambleConfigName(id, id.NameLength))
        << QStringLiteral("version %1    # версията × 100").arg(file.record(3).Number)
        << QStringLiteral("date %1    # дата на издаване").arg(file.record(4).Number)
        << QStringLiteral("kept %1    # колко задачи остават в урока").arg(file.record(1).Number)
        << QStringLiteral("listed %1    # колко от тях са в основния списък").arg(file.record(2).Number)
        << QString()
        << QStringLiteral("# Ключове: 1 включен, 0 изключен");
    for (int n = 1; n <= 40; ++n)
        out << QStringLiteral("switch %1 %2    # %3").arg(n).arg(file.record(1).Values[size_t(n - 1)]).arg(switchDescription(n));
    out << QString() << QStringLiteral("# Задачи: ниво 1 до 3, закъснение на упътването и време в секунди");
    for (int i = 0; i < 40; ++i) {
        const int16_t level = file.record(2).Values[size_t(i)], hint = file.record(3).Values[size_t(i)],
                      budget = file.record(4).Values[size_t(i)];
        if (level || hint || budget)
            out << QStringLiteral("problem %1 level %2 hint %3 budget %4").arg(i + 1).arg(level).arg(hint).arg(budget);
    }
    out << QString() << QStringLiteral("# Точки от плана: скорост на четене в стотни от секундата на знак");
    for (int i = 0; i < 40; ++i)
        if (const int16_t rate = file.record(5).Values[size_t(i)])
            out << QStringLiteral("point %1 rate %2").arg(i + 1).arg(rate);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace setor
