// The lesson's own Windows-1251 table against the converters of the system
// the tests run on: Qt's ICU codec and iconv on Linux, the system's code
// page 1251 on Windows. The answers log and saved solutions are written with
// the table on both, so they come out the same byte for byte.
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <optional>

#include "platform/Codec1251.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

using namespace setor;

namespace {

// The system's character for one byte, none when it has no character there.
std::optional<char16_t> systemDecode(unsigned char byte) {
#ifdef _WIN32
    wchar_t c = 0;
    const char in = char(byte);
    if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, &c, 1) != 1) return std::nullopt;
    return char16_t(c);
#else
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1251");
    char in = char(byte), out[4] = {};
    char *from = &in, *to = out;
    size_t left = 1, room = sizeof out;
    const bool ok = iconv(cd, &from, &left, &to, &room) != size_t(-1) && room == 2;
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return char16_t(uchar(out[0]) | uchar(out[1]) << 8);
#endif
}

// The system's byte for one character, none when the code page lacks it
// (a near look-alike does not count).
std::optional<unsigned char> systemEncode(char16_t u) {
#ifdef _WIN32
    const wchar_t c = wchar_t(u);
    char out = 0;
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, &c, 1, &out, 1, nullptr, &usedDefault) != 1 || usedDefault)
        return std::nullopt;
    return uchar(out);
#else
    static iconv_t cd = iconv_open("WINDOWS-1251", "UTF-16LE");
    char in[2] = {char(u & 0xFF), char(u >> 8)}, out[4] = {};
    char *from = in, *to = out;
    size_t left = 2, room = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &from, &left, &to, &room) == size_t(-1) || room != 3) return std::nullopt;
    return uchar(out[0]);
#endif
}

}  // namespace

TEST(Codec1251, CyrillicRoundTripsAndMissingCharactersBecomeOneQuestionMark) {
    const QString text = QStringLiteral("Задача  7\r\nъЪёЁ№ abc");
    const QByteArray bytes = toCp1251(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(uchar(bytes[0]), 0xC7);  // З
    EXPECT_EQ(fromCp1251(bytes), text);
    // An emoji (two UTF-16 units) and a Chinese character each become one '?';
    // the text around them is kept.
    const QString mixed = QString::fromUtf8("а😀б中в");
    EXPECT_EQ(toCp1251(mixed), QByteArray("\xE0?\xE1?\xE2"));
}

TEST(Codec1251, EveryByteDecodesAsTheSystemDecodesIt) {
    const QStringDecoder qtCodec("windows-1251");
    for (int b = 0; b < 256; ++b) {
        const QString ours = fromCp1251(QByteArray(1, char(b)));
        ASSERT_EQ(ours.size(), 1) << b;
        const std::optional<char16_t> system = systemDecode(uchar(b));
        if (system) {
            EXPECT_EQ(ours[0].unicode(), *system) << "byte " << b;
        } else {
            // Only 0x98 is unassigned; iconv has nothing there, Windows and
            // ICU the control character of the same number.
            EXPECT_EQ(b, 0x98);
            EXPECT_EQ(ours[0].unicode(), 0x98);
        }
        // Qt's own codec where it has one: Debian's Qt, built with ICU.
        if (qtCodec.isValid()) {
            QStringDecoder decoder("windows-1251");
            EXPECT_EQ(ours, decoder.decode(QByteArray(1, char(b)))) << "byte " << b;
        }
        EXPECT_EQ(toCp1251(ours), QByteArray(1, char(b))) << "byte " << b;
    }
}

// Every other character of the basic plane: the byte the system gives it,
// or '?' where the code page lacks it.
TEST(Codec1251, EveryCharacterEncodesAsTheSystemEncodesIt) {
    int mapped = 0;
    for (int u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;  // halves of a pair, tested above
        const std::optional<unsigned char> system = u == 0x98 ? std::optional<unsigned char>(0x98) : systemEncode(char16_t(u));
        const int ours = cp1251Byte(QChar(char16_t(u)));
        if (system) {
            ++mapped;
            EXPECT_EQ(ours, int(*system)) << "U+" << std::hex << u;
        } else {
            EXPECT_EQ(ours, -1) << "U+" << std::hex << u;
            EXPECT_EQ(toCp1251(QString(QChar(char16_t(u)))), QByteArray("?")) << "U+" << std::hex << u;
        }
    }
    EXPECT_EQ(mapped, 256);
}
