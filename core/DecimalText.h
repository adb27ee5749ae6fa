#pragma once
// Decimal-digit helpers shared by the number texts: rounding happens on the
// decimal digits (halves away from zero), never on the binary value.
#include <string>
#include <string_view>

// The value d1.d2d3... times 10^exponent in fixed notation with the given
// decimals; "-" only when a non-zero digit is left.
std::string FixedFromDigits(bool negative, const std::string& digits, int exponent, int decimals);

// End of the longest decimal number at the start of s: leading blanks, sign, digits,
// point, exponent. Without any digit the number is empty and ends after the blanks.
std::size_t ScanDecimal(std::string_view s);

// A whole decimal number (blanks, sign, digits, point, exponent) and nothing
// else; ok is false for any other text and for values beyond the double range.
double ParseDecimal(std::string_view text, bool& ok);
