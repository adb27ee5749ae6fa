#pragma once
// Engineering-notation number text (4.7k, 10p, 2.2G) and the 23-character
// real of the program's files. Locale-free.
#include <string>
#include <string_view>

// x with the given decimals and an SI prefix; never fails. Values that are not
// finite show as "INF", "-INF" or "NAN".
std::string FormatEng(int decimals, double x);

// Reads a number with an optional prefix letter; a letter between digits is the
// decimal point (4k7). Text that is not a number, or out of the double range, reads as 0.
double StrToEng(std::string_view text);
// False where StrToEng reads 0 for a number beyond the double range ("1e400"),
// an infinity or a NaN; true for any other text, text without a number included.
bool EngTextIsFinite(std::string_view text);

// Whether StrToEng finds any number in the text (a prefix letter before a digit
// counts as the decimal point, so "k5" holds one); callers keep their old value otherwise.
bool HoldsNumber(std::string_view text);

// Reads text with StrToEng and rewrites it as FormatEng with 6 decimals and the unit.
double ReformatEngEdit(std::string& text, std::string_view unit);

// " 5.00000000000000E+0001": sign or blank, 15 significant digits, a four-digit
// exponent. Raises FloatFault for a value that is not finite, so none reaches a file.
std::string FormatFileReal(double x);
