/*
 * Writes digits in fixed notation, finds where a number at the start of a text ends, and converts
 * a text that is a number as a whole. ScanDecimal only measures and tolerates anything after the
 * number, whereas ParseDecimal rejects the text if a single character is left over. The functions
 * keep no state and do not depend on the locale.
 */
#include "core/DecimalText.h"

#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Splits the digits at the point, pads with zeros and rounds by carrying through the characters.
// Digits 9996 with exponent 0 and 2 decimals split into 9 and 996; the dropped 6 carries through
// 99 and 9, leaving 0 and 00, and the inserted 1 gives 10.00. decimals must not be negative.
std::string FixedFromDigits(bool negative, const std::string& digits, int exponent, int decimals)
{
    const int n = static_cast<int>(digits.size());
    const int pointAt = exponent + 1; // digits before the point
    std::string intPart;
    std::string fracPart;
    if (pointAt <= 0) {
        intPart = "0";
        // Digits 47 with exponent -3 put the point two places before the first digit, giving
        // 0.0047.
        fracPart = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= n) {
        intPart = digits + std::string(static_cast<std::size_t>(pointAt - n), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fracPart = digits.substr(static_cast<std::size_t>(pointAt));
    }
    const auto keep = static_cast<std::size_t>(decimals);
    bool carry = false;
    if (fracPart.size() > keep) {
        // The first dropped digit alone decides. The sign plays no part, so 0.125 gives 0.13 and
        // -0.125 gives -0.13.
        carry = fracPart[keep] >= '5';
        fracPart.resize(keep);
    }
    fracPart.append(keep - fracPart.size(), '0');
    for (std::size_t i = fracPart.size(); carry && i-- > 0;) {
        if (fracPart[i] == '9') {
            fracPart[i] = '0';
        } else {
            ++fracPart[i];
            carry = false;
        }
    }
    for (std::size_t i = intPart.size(); carry && i-- > 0;) {
        if (intPart[i] == '9') {
            intPart[i] = '0';
        } else {
            ++intPart[i];
            carry = false;
        }
    }
    if (carry)
        intPart.insert(intPart.begin(), '1');
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    // Tested after rounding, so -0.001 with 2 decimals becomes 0.00 without a sign.
    const bool allZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !allZero ? "-" : "";
    out += intPart;
    if (decimals > 0)
        out += '.' + fracPart;
    return out;
}

// End of the longest number at the start of s (leading blanks, sign, digits,
// point, exponent). Without any digit the number is empty and ends after the blanks.
std::size_t ScanDecimal(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    const std::size_t blanksEnd = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    // A point needs a digit before it or right after it: "5." and ".5" are taken whole, a lone "."
    // is not.
    if (i < s.size() && s[i] == '.' && (mantissaDigits > 0 || (i + 1 < s.size() && IsDigit(s[i + 1])))) {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return blanksEnd;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // Looks ahead with j, so that an e without digits after it is left outside the number:
        // "4e" ends after the 4.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

double ParseDecimal(std::string_view text, bool& ok)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars accepts a minus itself, so without this test "+-5" would be read as -5.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return ok = false, 0.0;
    double value = 0.0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    ok = res.ec == std::errc() && res.ptr == last && first != last;
    // from_chars also reads words such as "inf" and "nan", which are refused here.
    if (!ok || !std::isfinite(value))
        return ok = false, 0.0;
    return negative ? -value : value;
}
