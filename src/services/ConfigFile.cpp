/*
 * Converts the 600-byte configuration file to and from six fixed records, scrambles the lesson
 * name kept in record 4, checks a parsed file against the lesson, and turns a point's stored
 * reading rate into seconds. Each record holds 40 16-bit values at offsets 0–79, a 32-bit number
 * at 80, a length byte at 84 and 15 name bytes at 85–99, all little-endian. parse and serialize
 * walk the same offsets, so a file read and written again keeps its bytes.
 */
#include "services/ConfigFile.h"

#include <algorithm>

#include "platform/Codec1251.h"
#include "platform/TextNumber.h"

namespace setor {

namespace {
// Each byte goes through uint8_t first so that a negative char cannot sign-extend into the higher
// bits.
int16_t readI16(const char* p) { return int16_t(uint16_t(uint8_t(p[0])) | uint16_t(uint8_t(p[1])) << 8); }
int32_t readI32(const char* p) {
    return int32_t(uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
                   uint32_t(uint8_t(p[3])) << 24);
}
void writeLE(QByteArray& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}
}  // namespace

ConfigRecord ConfigRecord::parse(const char* bytes) {
    ConfigRecord r;
    for (int i = 0; i < 40; ++i) r.Values[size_t(i)] = readI16(bytes + 2 * i);
    r.Number = readI32(bytes + 80);
    r.NameLength = uint8_t(bytes[84]);
    for (int i = 0; i < ConfigNameMax; ++i) r.Name[size_t(i)] = uint8_t(bytes[85 + i]);
    return r;
}

QByteArray ConfigRecord::serialize() const {
    QByteArray out;
    out.reserve(ConfigRecordSize);
    // Going through uint16_t keeps the two's-complement bits, so a negative value such as a rate
    // stored as ~r is written unchanged.
    for (int16_t v : Values) writeLE(out, uint16_t(v), 2);
    writeLE(out, uint32_t(Number), 4);
    out.append(char(NameLength));
    for (uint8_t b : Name) out.append(char(b));
    return out;
}

std::optional<ConfigFile> ConfigFile::parse(const QByteArray& bytes) {
    // Any other size, empty included, gives no file at all; nothing is read partly.
    if (bytes.size() != ConfigFileSize) return std::nullopt;
    ConfigFile f;
    for (int n = 0; n < ConfigRecordCount; ++n) f.records[size_t(n)] = ConfigRecord::parse(bytes.constData() + n * ConfigRecordSize);
    return f;
}

QByteArray ConfigFile::serialize() const {
    QByteArray out;
    for (const ConfigRecord& r : records) out.append(r.serialize());
    return out;
}

// The key walks through the bytes with a step that is prime to 256, so no
// two of the fifteen positions share a key.
uint8_t configNameKey(int p) { return uint8_t(0xA7 + 0x3D * p); }

void scrambleConfigName(const QString& name, ConfigRecord& record) {
    // The code page is encoded before truncating, so the limit of 15 counts bytes, one for each
    // character in this single-byte code page.
    const QByteArray bytes = toCp1251(name).left(ConfigNameMax);
    // Zeroing first leaves the unused tail at zero, so the same name always gives the same bytes.
    record.Name.fill(0);
    record.NameLength = uint8_t(bytes.size());
    for (int p = 1; p <= bytes.size(); ++p) record.Name[size_t(p - 1)] = uint8_t(bytes[p - 1]) ^ configNameKey(p);
}

QString descrambleConfigName(const ConfigRecord& record, int length) {
    QByteArray bytes;
    // The cap of 15 holds even when the caller passes a larger length, so reads stay inside Name.
    for (int p = 1; p <= length && p <= ConfigNameMax; ++p)
        bytes.append(char(record.Name[size_t(p - 1)] ^ configNameKey(p)));
    return fromCp1251(bytes);
}

ConfigFault configFault(const ConfigFile& file, const QString& stem) {
    const ConfigRecord& id = file.record(4);
    // The length byte is checked before descrambling uses it.
    if (id.NameLength > ConfigNameMax) return ConfigFault::NameLength;
    if (descrambleConfigName(id, id.NameLength) != stem) return ConfigFault::ForeignLesson;
    if (file.record(1).Number < 0) return ConfigFault::NegativeKept;
    return ConfigFault::None;
}

double pointViewingSeconds(qint64 characters, int16_t rate) {
    // Example: 300 characters at rate 50 give 15000, then 150 + 2 = 152 seconds; rate 0 gives 2
    // seconds.
    if (pointOfAnotherHour(rate)) return 0;
    // The product is formed in 32-bit signed arithmetic.
    const int32_t product = int32_t(uint32_t(characters * rate));
    const double seconds = double(product) / 100.0 + 2.0;
    // A product past 32 bits would leave a point that never counts down.
    return seconds < 1 ? 1 : seconds;
}

// Clamping before the cast keeps out-of-range doubles from being converted straight to int16_t;
// with half to even, 2.5 gives 2 and 3.5 gives 4.
int16_t pointWholeSeconds(double seconds) { return int16_t(std::clamp(roundHalfEven(seconds), -32768.0, 32767.0)); }

}  // namespace setor
