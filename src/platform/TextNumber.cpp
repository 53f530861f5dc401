#include "platform/TextNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace setor {

double numericValue(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const auto digit = [&](int k) { return k < n && text[k].unicode() >= '0' && text[k].unicode() <= '9'; };
    {
        // A whole number, the usual row, read directly: up to 15 digits it is
        // exact in a double, as strtod would give it. The countdown reads
        // three rows at each tick.
        int j = i;
        const bool negative = j < n && text[j] == u'-';
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        const int first = j;
        qint64 whole = 0;
        while (j - first < 15 && digit(j)) whole = whole * 10 + (text[j++].unicode() - '0');
        const bool more = digit(j) || (j < n && (text[j] == u'.' || text[j] == u'E' || text[j] == u'e'));
        if (j > first && !more) return negative ? -double(whole) : double(whole);
    }
    std::string num;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') num += '-';  // from_chars reads no '+'
        ++i;
    }
    bool digits = false;
    while (digit(i)) {
        num += char(text[i++].unicode());
        digits = true;
    }
    if (i < n && text[i] == u'.') {
        num += '.';
        ++i;
        while (digit(i)) {
            num += char(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits) return 0.0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        std::string exp = "e";
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exp += char(text[j++].unicode());
        bool expDigits = false;
        while (digit(j)) {
            exp += char(text[j++].unicode());
            expDigits = true;
        }
        if (expDigits) num += exp;
    }
    // from_chars, not strtod: Qt takes the user's locale at start, and under a
    // Bulgarian one strtod reads "2.75" as 2.
    double v = 0.0;
    if (std::from_chars(num.data(), num.data() + num.size(), v).ec != std::errc()) return 0.0;
    return std::isfinite(v) ? v : 0.0;
}

double roundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double floorValue(double v) { return std::floor(v); }

namespace {
// Written as a whole number, digit by digit, rather than in 'g' form.
bool writtenWhole(double v) { return v != 0.0 && std::fabs(v) < 1e15 && v == std::trunc(v); }
}  // namespace

QString decimalText(double v) {
    if (v == 0.0) return QStringLiteral("0");
    if (writtenWhole(v)) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 15);
}

bool isDecimalText(const QString& text, double v) {
    if (!writtenWhole(v)) return text == decimalText(v);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(v)).ptr;
    if (text.size() != end - digits) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].unicode() != char16_t(digits[i])) return false;
    return true;
}

QString decimalWithSign(double v) {
    QString t = decimalText(v);
    return v < 0 ? t : QStringLiteral(" ") + t;
}

QString formatHash0(double v) { return QString::number(static_cast<long long>(roundHalfEven(v))); }

QString hexUpper(int32_t v) { return QString::number(static_cast<uint32_t>(v), 16).toUpper(); }

int firstDigitValue(const QString& row) {
    if (row.isEmpty()) return 0;
    const char16_t c = row[0].unicode();
    return (c >= '0' && c <= '9') ? int(c - '0') : 0;
}

}  // namespace setor
