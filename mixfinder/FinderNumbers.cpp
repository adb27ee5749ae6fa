/*
 * Converts between typed text and the numbers the finder works with. Parsing scans the longest
 * leading real, reads it and applies the one character after it as a prefix; formatting goes the
 * other way and picks the prefix from the decimal exponent. NormalizeFrequencyText chains the two,
 * so an edit can be rewritten in standard form. Orders take a separate path that keeps only digits
 * and points. Text that cannot be read gives 0 rather than an error.
 */
#include "mixfinder/FinderNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Case matters: m is 1e-3 and M is 1e6. Any other character, such as the H of "Hz", leaves the
// number unscaled.
double PrefixMultiplier(char c)
{
    switch (c) {
    case 'f':
        return 1e-15;
    case 'p':
        return 1e-12;
    case 'n':
        return 1e-9;
    case 'u':
        return 1e-6;
    case 'm':
        return 1e-3;
    case 'k':
        return 1e3;
    case 'M':
        return 1e6;
    case 'G':
        return 1e9;
    case 'T':
        return 1e12;
    default:
        return 1.0;
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the longest leading decimal real in s from pos (sign, digits, point, exponent).
std::size_t ScanReal(const std::string& s, std::size_t pos)
{
    std::size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point without a digit is no number, so the length is 0 and the caller reads the
    // value as 0.
    if (digits == 0)
        return 0;
    // An exponent letter counts only when digits follow it; otherwise it is the prefix position.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - pos;
}

double ReadReal(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a leading minus but no plus, which ScanReal lets through.
    if (first != last && *first == '+')
        ++first;
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // Out of range reads as 0, like text that is no number.
    if (ec != std::errc() || !(std::fabs(v) <= MaxFinderReal))
        return 0.0;
    return v;
}

std::string ToChars(double v, std::chars_format fmt, int precision)
{
    // The longest fixed text of a double has 309 digits before the point, so 400 characters leave
    // room for the sign, the point and the few decimals asked for.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
    return std::string(buf, res.ptr);
}

} // namespace

double ParseEngineeringValue(const std::string& s)
{
    std::size_t start = 0;
    while (start < s.size() && s[start] == ' ')
        ++start;
    const std::size_t len = ScanReal(s, start);
    const std::size_t p = start + len;
    const double number = len == 0 ? 0.0 : ReadReal(s.substr(start, len));
    if (p >= s.size())
        return number;
    // Only the character directly after the number counts. "3.2k" gives 3200, but "3.2 k" gives
    // 3.2 because a space is no prefix.
    const double v = number * PrefixMultiplier(s[p]);
    // The limit is checked again because the prefix can push an accepted number over it: "1e38T"
    // reads as 0.
    return std::fabs(v) <= MaxFinderReal ? v : 0.0;
}

std::string FormatEngineeringValue(double x)
{
    if (!std::isfinite(x))
        return ToChars(x, std::chars_format::general, 6);
    double m = 0.0;
    int e = 0;
    if (x != 0.0) {
        const std::string sci = ToChars(x, std::chars_format::scientific, 14);
        const std::size_t ePos = sci.find('e');
        m = ReadReal(sci.substr(0, ePos));
        e = std::atoi(sci.c_str() + ePos + 1);
        if (std::fabs(m) == 10.0) {
            m = m > 0 ? 1.0 : -1.0;
            ++e;
        }
    }
    static const char* const suffixes[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T"};
    double factor = 1.0;
    std::string suffix;
    // Exponents -15 to 14 cover f to T, three to a prefix. For 890e6, m is 8.9 and e is 8, so
    // group is 7 (M), step is 2 and the factor 100, which gives "890M".
    if (e >= -15 && e <= 14) {
        const int group = (e + 15) / 3;
        const int step = (e + 15) % 3;
        factor = step == 0 ? 1.0 : (step == 1 ? 10.0 : 100.0);
        suffix = suffixes[group];
    } else {
        std::string exp = std::to_string(e);
        if (exp.size() < 2)
            exp.insert(0, 2 - exp.size(), ' ');
        suffix = "E" + exp;
    }
    std::string t = ToChars(m * factor, std::chars_format::fixed, 3);
    if (t == "-0.000")
        t = "0.000";
    // Padding comes before the zeros are trimmed, so it lines up the integer part: 3200 goes from
    // "3.200" to " 3.200" and ends as " 3.2k".
    if (t.size() < 6)
        t.insert(0, 6 - t.size(), ' ');
    // The point stops this loop, so the zero of "890.000" that belongs to the integer survives.
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t + suffix;
}

double NormalizeFrequencyText(std::string& s, const std::string& unit)
{
    const double v = ParseEngineeringValue(s);
    // The text is rounded to three decimals but the returned value is not: "1.23456M" returns
    // 1234560 and, with unit "Hz", shows " 1.235MHz".
    s = FormatEngineeringValue(v) + unit;
    return v;
}

std::string KeepNumberChars(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c == '.' || IsDigit(c))
            out += c;
    return out;
}

std::int16_t OrderFromText(const std::string& s)
{
    const std::string t = KeepNumberChars(s);
    // An order with a point, such as "2.5", counts as 0 and is not rounded.
    if (t.empty() || t.find('.') != std::string::npos)
        return 0;
    // Only digits remain, so the value is never negative; long digit runs saturate at the cap.
    long long v = 0;
    for (char c : t) {
        v = v * 10 + (c - '0');
        if (v > MaxOrder)
            return MaxOrder;
    }
    return static_cast<std::int16_t>(v);
}

std::string IntText(std::int16_t n)
{
    return std::to_string(n);
}

std::string OrdinalText(std::int16_t n)
{
    const std::string t = IntText(n);
    const char d = t.back();
    // A tens digit of 1 forces "th": 11 and 112 become "11th" and "112th", while 21 becomes
    // "21st".
    const bool teen = t.size() >= 2 && t[t.size() - 2] == '1';
    std::string suffix = "th";
    if (!teen) {
        if (d == '1')
            suffix = "st";
        else if (d == '2')
            suffix = "nd";
        else if (d == '3')
            suffix = "rd";
    }
    return t + suffix;
}
