#pragma once
// The lesson configuration file: six little-endian records of 100 bytes.
// The program only reads it; the setup tool writes it. Both use this file,
// so the layout and the name scrambling live in one place.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace setor {

constexpr int ConfigRecordSize = 100;
constexpr int ConfigRecordCount = 6;
constexpr int ConfigFileSize = ConfigRecordSize * ConfigRecordCount;
constexpr int ConfigNameMax = 15;

struct ConfigRecord {
    std::array<int16_t, 40> Values{};
    int32_t Number = 0;
    uint8_t NameLength = 0;
    std::array<uint8_t, ConfigNameMax> Name{};

    static ConfigRecord parse(const char* bytes);  // exactly 100 bytes
    QByteArray serialize() const;
};

struct ConfigFile {
    std::array<ConfigRecord, ConfigRecordCount> records;  // records 1..6 at [0..5]
    ConfigRecord& record(int n) { return records[size_t(n - 1)]; }
    const ConfigRecord& record(int n) const { return records[size_t(n - 1)]; }

    // Empty when the bytes are not exactly the file's size.
    static std::optional<ConfigFile> parse(const QByteArray& bytes);
    QByteArray serialize() const;
};

// The key byte combined with the stored name byte at position p (from 1).
uint8_t configNameKey(int p);

// Scrambles a name for the file. Characters the code page lacks become '?';
// at most 15 characters are kept.
void scrambleConfigName(const QString& name, ConfigRecord& record);

// The name stored in a record, unscrambled, for the given length (at most 15).
QString descrambleConfigName(const ConfigRecord& record, int length);

// Why the lesson refuses a file of the right size, checked in the order the
// lesson reads it.
enum class ConfigFault {
    None,
    NameLength,     // the identifier's length byte is above 15
    ForeignLesson,  // the identifier is not the lesson's file stem
    NegativeKept,   // record 1 asks to keep a negative number of problems
};
ConfigFault configFault(const ConfigFile& file, const QString& stem);

// A lesson may be spread over several class hours. A point of another hour
// keeps its reading rate r stored as ~r (below zero): the lesson counts it
// as covered from the start, and the rate is there again for its own hour.
inline bool pointOfAnotherHour(int16_t stored) { return stored < 0; }
inline int16_t pointRateOf(int16_t stored) { return stored < 0 ? int16_t(~stored) : stored; }
inline int16_t pointForAnotherHour(int16_t rate) { return rate < 0 ? rate : int16_t(~rate); }

// A plan point's viewing time in seconds from its number of characters and
// its stored reading rate (hundredths of a second per character), as the
// point times list holds it: 0 for a point of another hour, otherwise never
// below one second.
double pointViewingSeconds(qint64 characters, int16_t rate);

// The whole seconds the lesson counts down for a point time: the nearest
// whole number, a half to the even one, held to the point table's range.
int16_t pointWholeSeconds(double seconds);

}  // namespace setor
