/*
 * Turns doubles into text and back in two notations: a fixed-width real for files and a short form
 * with SI prefix letters for display. FormatEng takes its digits and exponent by position from the
 * text FormatFileReal builds, so the layout of that text is a contract between them. All prefix
 * reading runs through readEng, so StrToEng and EngTextIsFinite cannot disagree about a text.
 */
#include "core/Numbers.h"

#include "core/DecimalText.h"
#include "platform/Faults.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

std::string FormatFileReal(double x)
{
    // Has to come first: an infinity or NaN is printed without an "e", and the search for the
    // exponent below would find nothing.
    CheckFinite(x);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a "+" is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    std::string out;
    out.reserve(23);
    // Negative zero is not below 0.0 and gets the blank as well.
    out += x < 0.0 ? '-' : ' ';
    out += text.substr(0, e);
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const std::string digits = std::to_string(std::abs(exponent));
    // A double's decimal exponent has at most three digits, so the count of zeros cannot go
    // negative; 1e10 gives "+0010".
    out.append(4 - digits.size(), '0');
    out += digits;
    return out;
}

namespace {

struct Prefix
{
    int shift; // the mantissa is multiplied by 10^shift
    std::string suffix;
};

Prefix PrefixFor(int e)
{
    static const char* const kLetters[] = {"f", "p", "n", "u", "m", "", "k", "M", "G", "T"};
    if (e < -15)
        return {0, "E" + std::to_string(e)};
    if (e > 14)
        return {0, "E+" + std::to_string(e)};
    if (e == -3)
        return {0, "m"};
    if (e == -2 || e == -1)
        return {e, ""};
    if (e < -3) {
        // Adding 15 keeps the dividend at zero or above, as integer division would otherwise round
        // towards zero. For e = -5 this is 10 / 3 = 3, "u", with shift 1.
        const int group = (e + 15) / 3; // 0 for f .. 3 for u
        return {(e + 15) % 3, kLetters[group]};
    }
    const int group = e / 3; // 0 for none .. 4 for T
    return {e % 3, kLetters[5 + group]};
}

} // namespace

std::string FormatEng(int decimals, double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";
    if (decimals < 0)
        decimals = 0;
    const std::string real = FormatFileReal(x);
    const bool negative = real[0] == '-';
    // Positions in the file real: sign at 0, first digit at 1, point at 2, fourteen digits from 3,
    // "E" at 17, exponent sign at 18 and its four digits from 19.
    const std::string digits = real.substr(1, 1) + real.substr(3, 14);
    int e = std::atoi(real.c_str() + 19);
    if (real[18] == '-')
        e = -e;
    if (digits.find_first_not_of('0') == std::string::npos)
        e = 0;
    const Prefix prefix = PrefixFor(e);
    std::string text = FixedFromDigits(negative, digits, prefix.shift, decimals);
    // Zeros are dropped only behind a decimal point; with no decimals "100" would shrink to "1".
    // For 4700 and 6 decimals "4.700000" becomes "4.7", then "4.7k".
    if (decimals != 0)
        while (!text.empty() && text.back() == '0')
            text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text + prefix.suffix;
}

namespace {

// Case matters: "m" is 1e-3 and "M" is 1e6. Every other character counts as factor 1.
long double PrefixFactor(char letter)
{
    switch (letter) {
    case 'f':
        return 1e-15L;
    case 'p':
        return 1e-12L;
    case 'n':
        return 1e-9L;
    case 'u':
        return 1e-6L;
    case 'm':
        return 1e-3L;
    case 'k':
        return 1e3L;
    case 'M':
        return 1e6L;
    case 'G':
        return 1e9L;
    case 'T':
        return 1e12L;
    default:
        return 1.0L;
    }
}

} // namespace

namespace {

bool namesInfinityOrNan(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    auto lower = [&](std::size_t k) { return k < t.size() ? static_cast<char>(t[k] | 0x20) : '\0'; };
    const char a = lower(i), b = lower(i + 1), c = lower(i + 2);
    return (a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n');
}

// Whether the digits of a decimal stand for a magnitude of 1 or more: a number
// the double range cannot hold is then too large, not too small.
bool largeMagnitude(std::string_view number)
{
    // "1e400" has lead 0 and exponent 400, so it is too large; "0.001e-400" has lead -3 and is too
    // small, which reads as a plain 0.
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = number.substr(e + 1);
        const bool negative = !x.empty() && x[0] == '-';
        if (!x.empty() && (x[0] == '+' || x[0] == '-'))
            x.remove_prefix(1);
        for (char d : x)
            exponent = std::min(exponent * 10 + (d - '0'), 1000000L);
        if (negative)
            exponent = -exponent;
    }
    long lead = 0; // decimal exponent of the first non-zero digit
    bool seen = false, point = false;
    long before = 0;
    for (char d : mantissa) {
        if (d == '.') {
            point = true;
        } else if (d >= '0' && d <= '9') {
            if (!seen && d != '0') {
                seen = true;
                lead = point ? -(before + 1) : 0;
            } else if (seen && !point) {
                ++lead;
            }
            if (point && !seen)
                ++before;
        }
    }
    return seen && lead + exponent >= 0;
}

// StrToEng's reading; false where the text names a number beyond the double
// range, an infinity or a NaN (value is then 0).
bool readEng(std::string_view text, double& value)
{
    value = 0.0;
    if (namesInfinityOrNan(text))
        return false;
    std::string s(text);
    // Gives s[p] something to stand on when the number ends the text; as it is no prefix letter,
    // the factor is then 1.
    s += '!';
    std::size_t p = ScanDecimal(s);
    const char letter = s[p];
    // A digit right after the letter makes the letter the decimal point: "4k7" becomes "4.7",
    // times 1000. The letter was saved above because it is overwritten here.
    if (p + 1 < s.size() && (s[p + 1] >= '0' && s[p + 1] <= '9')) {
        s[p] = '.';
        p = ScanDecimal(s);
    }
    const std::string_view number = std::string_view(s).substr(0, p);
    bool ok = false;
    const double parsed = ParseDecimal(number, ok);
    if (!ok)
        return !largeMagnitude(number);
    const double v = static_cast<double>(static_cast<long double>(parsed) * PrefixFactor(letter));
    // Tested after scaling, since "1e300T" holds a valid number that only the prefix takes out of
    // range.
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace

double StrToEng(std::string_view text)
{
    double value = 0.0;
    readEng(text, value);
    return value;
}

bool EngTextIsFinite(std::string_view text)
{
    double value = 0.0;
    return readEng(text, value);
}

bool HoldsNumber(std::string_view t)
{
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    if (i < t.size() && isDigit(t[i]))
        return true;
    return i + 1 < t.size() && isDigit(t[i + 1]);
}

double ReformatEngEdit(std::string& text, std::string_view unit)
{
    const double value = StrToEng(text);
    text = FormatEng(6, value);
    // The value returned is the one read, not the rounded one now shown; text without a number
    // becomes 0 with the unit.
    text += unit;
    return value;
}
