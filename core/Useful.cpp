/*
 * Small helpers for reading file keys and flags, for maths with guarded edge cases, for turning
 * numbers into text and back, and for the material lists. ReadEditValue ties the text routines
 * together: it parses with StrToNumber, clamps, and writes a clamped value back through
 * FormatFixed or ShortestText. The material tables start as zeros and are filled as a side effect
 * of listing the captions, so a Fill routine has to run before GetEr or GetUr returns a material's
 * value.
 */
#include "core/Useful.h"

#include "core/DecimalText.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kLn10 = 2.30258509299; // the program's own value of ln 10

// A caption may show a range, while value is the one number used: Er=13..16 is stored as 14.5.
struct Material
{
    const char* caption;
    double value;
};

const Material kDielectrics[kPermittivityCount] = {
    {"Air Er=1", 1},
    {"G10 FibreGlass Er=3.8~4.8", 4.7},
    {"FR4 FibreGlass Er=3.8~4.8", 4.7},
    {"PTFE Er=2.2", 2.2},
    {"Nylon Er=3.9", 3.9},
    {"Alumina 99.5% Er=10", 10},
    {"Alumina 96% Er=9", 9},
    {"Alumina 85% Er=8", 8},
    {"Sapphire Er=9.4~11.6", 10},
    {"Glass Er=5", 5},
    {"Polyolefin Er=2.3", 2.3},
    {"Quartz Er=3.8", 3.8},
    {"Beryllium oxide Er=6.6 ", 6.6},
    {"Rutile Er=100", 100},
    {"Ferrite/Garnet Er=13..16", 14.5},
    {"Cu-flon Er=2.1", 2.1},
    {"GaAs (high resistivity) Er=13", 13},
    {"Si (high resistivity) Er=12", 12},
};

const Material kMagnetics[kPermeabilityCount] = {
    {"Air Ur=1", 1},
    {"Cast Steel Ur=400~900", 650},
    {"Wrought Iron Ur=2000~2500", 2250},
    {"Mild Steel Ur=2000~2500", 2250},
    {"Cast Iron Ur=1200~2100", 1600},
    {"Stalloy Ur=400~2500", 1600},
};

// Shortest text that reads back as x exactly.
std::string ShortestText(double x)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    // to_chars writes no terminating zero, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
}

} // namespace

double PermittivityTable[kPermittivityCount] = {};
double PermeabilityTable[kPermeabilityCount] = {};

// The returned key includes its closing = or }, so the end of a block can be told from a key. At
// the end of the file it returns what was gathered, possibly nothing.
std::string ReadKey(TextFileReader& file)
{
    std::string key;
    char c = 0;
    while (file.ReadChar(c)) {
        key += c;
        if (c == '=' || c == '}')
            break;
    }
    return key;
}

bool ReadBool(TextFileReader& file)
{
    // Anything but exactly FALSE reads as true, an empty line included; ParseToleranceLine does
    // the reverse and accepts nothing but TRUE.
    return file.ReadLine() != "FALSE";
}

int ClampRound(double x)
{
    // The limits are applied before the cast, because converting a double outside the range of int
    // is undefined. NaN fails both comparisons and is caught by the third test.
    if (x > 16380.0)
        return 16380;
    if (x < -16380.0)
        return -16380;
    if (std::isnan(x))
        return 0;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

double Cot(double x)
{
    const double s = std::sin(x);
    if (s == 0.0)
        return 1e25;
    return std::cos(x) / s;
}

double Csc(double x)
{
    const double s = std::sin(x);
    if (s == 0.0)
        return 1e25;
    return 1.0 / s;
}

double Tan(double x)
{
    return CheckedDiv(std::sin(x), std::cos(x));
}

double Magnitude(const Tcomplex& z)
{
    return CAbs(z);
}

double PhaseDeg(const Tcomplex& z)
{
    // A zero real part becomes a tiny positive one, which avoids the division by zero and gives
    // close to 90 or -90 by the sign of im, and 0 for 0 + 0j.
    const double r = z.re == 0.0 ? 1e-25 : z.re;
    double p = std::atan(z.im / std::fabs(r)) * 57.29577;
    // atan of im over |re| covers the right half plane, so the left half is mirrored: -1 - 1j
    // gives -45, then -180 + 45 = -135. A negative real number gives -180, not 180.
    if (r < 0.0 && z.im <= 0.0)
        p = -180.0 - p;
    else if (r < 0.0 && z.im > 0.0)
        p = 180.0 - p;
    return p;
}

double Power(double base, double exponent)
{
    // Works through the logarithm for whole exponents too, so a negative base has no valid result
    // even where the exponent is an integer.
    const long double lnBase = CheckedLn(base);
    return CheckFinite(static_cast<double>(std::exp(static_cast<long double>(exponent) * lnBase)));
}

double SafeLog10(double x)
{
    // Zero, negative numbers and NaN all fail this test and give 1e30.
    if (x > 0.0)
        return std::log(x) / kLn10;
    return 1e30;
}

bool AntiLog10Overflows(double x)
{
    // Uses the same expression as AntiLog10, so a caller can ask beforehand and avoid the message
    // box. The limit is near x = 308.25.
    return std::isinf(std::exp(x * kLn10));
}

double AntiLog10(double x)
{
    if (std::isnan(x))
        throw FloatFault(FloatFaultKind::Invalid);
    const double r = std::exp(x * kLn10);
    if (std::isinf(r)) {
        ShowMessageBox("number out of range", MsgSymbol::None, MsgButtons::Ok);
        return 1e30;
    }
    return r;
}

double StrToNumber(std::string_view text)
{
    // Text such as .5 gives 0 because of its leading point. A result of 0 therefore does not tell
    // a failed parse from a real zero.
    if (text.empty() || text[0] == '.' || text[0] == 'E' || text[0] == 'e')
        return 0.0;
    // The whole text has to be a number: 12x gives 0, not 12.
    if (ScanDecimal(text) != text.size())
        return 0.0;
    bool ok = false;
    const double v = ParseDecimal(text, ok);
    return ok ? v : 0.0;
}

std::string FormatFixed(int decimals, double x)
{
    CheckFinite(x);
    if (decimals < 0)
        decimals = 0;
    // Round the shortest exact decimal text, so 2.675 gives 2.68 as written.
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific);
    // The text is d[.ddd]e+xx or d[.ddd]e-xx.
    char digits[24];
    int n = 0;
    const char* c = sci;
    for (; *c != 'e'; ++c)
        if (*c != '.')
            digits[n++] = *c;
    ++c;
    const bool negativeExponent = *c++ == '-';
    int exponent = 0;
    for (; c < res.ptr; ++c)
        exponent = exponent * 10 + (*c - '0');
    if (negativeExponent)
        exponent = -exponent;
    // The buffer below has room for 64 decimals; longer requests take the general routine.
    if (decimals > 64)
        return FixedFromDigits(x < 0.0, std::string(digits, static_cast<std::size_t>(n)), exponent, decimals);

    // The same digits placed in one buffer, as a sweep writes thousands of
    // numbers: [0] takes the sign, [1] a carry, then the text.
    const int pointAt = exponent + 1; // digits before the point (at most 309)
    // Positions outside the digits read as 0, which supplies both the zeros after the point of a
    // small number and the trailing ones.
    const auto digitAt = [&](int t) { return t >= 0 && t < n ? digits[t] : '0'; };
    char buf[2 + 310 + 1 + 64];
    int len = 2;
    if (pointAt <= 0)
        buf[len++] = '0';
    for (int t = 0; t < pointAt; ++t)
        buf[len++] = digitAt(t);
    const int intEnd = len;
    if (decimals > 0)
        buf[len++] = '.';
    for (int f = 0; f < decimals; ++f)
        buf[len++] = digitAt(pointAt + f);
    // The first digit left out decides. For 2.675 with 2 decimals the buffer holds 2.67 and the
    // next digit is 5, so the 7 becomes 8.
    bool carry = digitAt(pointAt + decimals) >= '5';
    for (int i = len; carry && i-- > 2;) {
        if (buf[i] == '.')
            continue;
        if (buf[i] == '9') {
            buf[i] = '0';
        } else {
            ++buf[i];
            carry = false;
        }
    }
    int start = 2;
    // A carry that ran through all digits needs one more in front: 9.99 with 1 decimal turns 9.9
    // into 0.0 and then 10.0.
    if (carry)
        buf[--start] = '1';
    while (start < intEnd - 1 && buf[start] == '0')
        ++start;
    bool allZero = true;
    for (int i = start; i < len && allZero; ++i)
        allZero = buf[i] == '0' || buf[i] == '.';
    // A negative number that rounds to zero gets no sign: -0.04 with 1 decimal gives 0.0.
    if (x < 0.0 && !allZero)
        buf[--start] = '-';
    return std::string(buf + start, buf + len);
}

EditValueResult ReadEditValue(std::string& text, double minimum, double maximum)
{
    if (text == ".")
        text = "0.";
    double factor = 1.0;
    if (!text.empty()) {
        // Case matters: M is 1e6 and m is 1e-3.
        switch (text.back()) {
        case 'T':
            factor = 1e12;
            break;
        case 'G':
            factor = 1e9;
            break;
        case 'M':
            factor = 1e6;
            break;
        case 'k':
            factor = 1e3;
            break;
        case 'm':
            factor = 1e-3;
            break;
        case 'u':
            factor = 1e-6;
            break;
        case 'n':
            factor = 1e-9;
            break;
        case 'p':
            factor = 1e-12;
            break;
        case 'f':
            factor = 1e-15;
            break;
        default:
            break;
        }
    }
    // No prefix has the factor 1, so any other factor means that a letter has to be cut off: 2.2k
    // is read as 2.2 * 1000 = 2200.
    const std::string_view number =
        factor != 1.0 ? std::string_view(text).substr(0, text.size() - 1) : std::string_view(text);
    // Clamped after the prefix factor, and the text shows the value returned.
    double v = StrToNumber(number) * factor;
    double limit = v;
    if (v > maximum)
        limit = maximum;
    else if (v < minimum)
        limit = minimum;
    EditValueResult result{limit, false};
    // Empty text is left empty although the returned value is clamped, with 0 as its starting
    // point.
    if (limit != v && !text.empty()) {
        std::string fixed = FormatFixed(1, limit);
        // One decimal is kept if it reads back as the limit: 100 gives 100.0, but 0.25 would give
        // 0.3, so the shortest exact text is used instead.
        text = StrToNumber(fixed) == limit ? fixed : ShortestText(limit);
        result.rewritten = true;
    }
    return result;
}

void FillPermittivityList(const std::function<void(const std::string&)>& addItem)
{
    // Caption and value go in at the same position, so the index of a list item is the index GetEr
    // expects, provided the list was empty before.
    for (int i = 0; i < kPermittivityCount; ++i) {
        addItem(kDielectrics[i].caption);
        PermittivityTable[i] = kDielectrics[i].value;
    }
}

void FillPermittivityList(std::vector<std::string>& items)
{
    // Appends without clearing, so a second call on the same vector repeats the captions.
    FillPermittivityList([&items](const std::string& caption) { items.push_back(caption); });
}

void FillPermeabilityList(const std::function<void(const std::string&)>& addItem)
{
    for (int i = 0; i < kPermeabilityCount; ++i) {
        addItem(kMagnetics[i].caption);
        PermeabilityTable[i] = kMagnetics[i].value;
    }
}

void FillPermeabilityList(std::vector<std::string>& items)
{
    FillPermeabilityList([&items](const std::string& caption) { items.push_back(caption); });
}

double GetEr(int index)
{
    // An index outside the table, such as -1, gives 0 instead of reading past it.
    return index >= 0 && index < kPermittivityCount ? PermittivityTable[index] : 0.0;
}

double GetUr(int index)
{
    return index >= 0 && index < kPermeabilityCount ? PermeabilityTable[index] : 0.0;
}
