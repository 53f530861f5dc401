#pragma once
// Text and number helpers shared by every window. One place each, so that
// the rounding and formatting rules of the lesson cannot drift apart.
#include <QString>
#include <cstdint>

namespace setor {

// Leading decimal number of a text: blanks skipped, reading stops at the
// first character that cannot continue the number, 0 when there is none.
double numericValue(const QString& text);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double v);

// Whole part toward minus infinity ("rounded down").
double floorValue(double v);

// Decimal text with one leading blank for a value that is not negative
// (a minus sign in its place otherwise), period as separator, no trailing
// zeros. 100 -> " 100", 1.05 -> " 1.05", -3 -> "-3".
QString decimalWithSign(double v);

// Plain decimal text, no leading blank: 7 -> "7", -3 -> "-3", 2.5 -> "2.5".
QString decimalText(double v);

// Whether text is decimalText(v). A whole number is compared digit by digit,
// with nothing allocated: the countdown asks at every tick.
bool isDecimalText(const QString& text, double v);

// The "##0" pattern: whole number, no leading zeros, "0" for zero.
QString formatHash0(double v);

// Upper-case hexadecimal without leading zeros, of the 32-bit pattern.
QString hexUpper(int32_t v);

// Value of a switch-style row: its first character as a digit, else 0.
int firstDigitValue(const QString& row);

// Single-precision rounding of a double, where a value is kept in "Single".
inline float toSingle(double v) { return static_cast<float>(v); }

}  // namespace setor
