#pragma once
// A small lesson for the setup tool's tests and a complete configuration of
// it, so that each test changes only what it is about.
#include <QFile>
#include <gtest/gtest.h>

#include "services/ConfigFile.h"
#include "services/ConfigSettings.h"
#include "services/SettingsMeaning.h"

namespace setor::test {

// Three plan points of 400, 401 and 3 characters; five problems.
inline LessonFacts smallLesson() {
    LessonFacts f;
    f.stem = QStringLiteral("TEST2D");
    f.topic = QStringLiteral("Тестова тема");
    f.pointTitles = {QStringLiteral("Първа"), QStringLiteral("Втора"), QStringLiteral("Трета")};
    f.pointCharacters = {400, 401, 3};
    f.pointDesignSeconds = {10, 12, 14};
    f.problemTitles = {QStringLiteral("Сума"), QStringLiteral("Средно"), QStringLiteral("Редове"),
                       QStringLiteral("Стълбове"), QStringLiteral("Таблица")};
    return f;
}

// Every used switch on, levels 1 to 3 in turn, rates 50.
inline ConfigFile smallConfig() {
    ConfigFile f;
    scrambleConfigName(QStringLiteral("TEST2D"), f.record(4));
    f.record(1).Number = 5;
    f.record(2).Number = 3;
    f.record(3).Number = 105;
    f.record(4).Number = 20091028;
    for (const SwitchInfo& s : lessonSwitches()) f.record(1).Values[size_t(s.number - 1)] = 1;
    for (int k = 1; k <= 5; ++k) {
        f.record(2).Values[size_t(k - 1)] = int16_t(1 + (k - 1) % 3);
        f.record(3).Values[size_t(k - 1)] = int16_t(k);
        f.record(4).Values[size_t(k - 1)] = int16_t(100 + k);
    }
    for (int p = 1; p <= 3; ++p) f.record(5).Values[size_t(p - 1)] = 50;
    return f;
}

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace setor::test
