/*
 * Turns a measured S-parameter text file into rows of frequency in Hz followed by magnitude and
 * angle pairs in radians. ReadSParamFile loads all lines, lets the first one choose between
 * readCitifile and readTouchstone, and has the chosen reader fill a fresh set and a point count.
 * Both readers take lines apart with NextToken and report a problem through ReadContext, whose
 * false result travels straight back to the caller. Touchstone data measured against another
 * resistance than 50 ohms pass through renormalise before the final check for finite numbers. The
 * installed question is the one piece of state kept between calls.
 */
#include "simulation/s2pconv.h"

#include "core/Numbers.h"
#include "core/Useful.h"
#include "core/cplxmath.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {

// Held to these digits, a little below pi/180; the block dialogs divide by it.
constexpr double DegToRad = 0.017453292;
// A CITIfile may fill row MaxDataPoints itself; the Touchstone reader stops one row earlier
// because its index must stay below the same number.
constexpr int CitiRowLimit = MaxDataPoints;
// A Touchstone-style file fills rows while the index is below 2000.
constexpr int TouchstoneIndexLimit = MaxDataPoints;

// Unknown lasts until a "#" line or the user's answer names a format; no data row is converted
// before that.
enum Format
{
    Unknown = 0,
    MA = 1,
    RI = 2,
    DB = 3
};

// Runs parallel to UnitNames and to unitIndex in the answer, so the order of the two tables must
// change together.
const double UnitFactors[5] = {1, 1e3, 1e6, 1e9, 1e12};
const char* const UnitNames[5] = {"Hz", "kHz", "MHz", "GHz", "THz"};

// Not owned: whoever installs a question must keep it alive until it is replaced. Null makes a
// file without unit or format a refused one.
TSparamFileQuestion* installedQuestion = nullptr;

// The cast matters where char is signed: a Windows-1252 byte above 127 would be negative there and
// pass for a control character.
bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

void dropLeading(std::string& s)
{
    std::size_t k = 0;
    while (k < s.size() && isBlankOrControl(s[k]))
        ++k;
    s.erase(0, k);
}

std::string trimmed(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && isBlankOrControl(s[a]))
        ++a;
    while (b > a && isBlankOrControl(s[b - 1]))
        --b;
    // For a text of nothing but blanks a has reached b, which gives an empty string.
    return s.substr(a, b - a);
}

// Changes a to z alone, whatever the locale, so accented Windows-1252 bytes stay as they are.
std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A line as the reader looks at it: two blanks appended, leading blanks and
// control characters dropped, a single blank when nothing is left.
std::string prepared(const std::string& line)
{
    // NextToken finds a word by the blank behind it; without the added blanks the last value on a
    // line would be lost.
    std::string s = line + "  ";
    dropLeading(s);
    if (s.empty())
        s = " ";
    return s;
}

// Splits at blanks, control characters and commas; a run of separators gives no empty word. "SEG
// 1e9, 2e9, 101" becomes four words.
std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    std::string w;
    for (char c : s) {
        if (isBlankOrControl(c) || c == ',') {
            if (!w.empty())
                out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty())
        out.push_back(w);
    return out;
}

// Cuts after the last slash, backslash or colon, so "C:\data\amp.s2p" gives "amp.s2p"; a name with
// none of them comes back whole.
std::string bareName(const std::string& path)
{
    const std::size_t k = path.find_last_of("/\\:");
    return k == std::string::npos ? path : path.substr(k + 1);
}

using C = std::complex<double>;

C rect(double mag, double ang)
{
    return std::polar(mag, ang);
}

// Pair p sits at row[2p] and row[2p + 1]: 1 is S11, 2 is S21, 3 is S12 and 4 is S22. Index 0 is
// the frequency, and index 1 is left free for the point count.
void storePair(T2prow& row, int p, const C& s)
{
    const auto mag = 2 * static_cast<std::size_t>(p);
    row[mag] = std::abs(s);
    row[mag + 1] = std::arg(s);
}

// Moves the data from reference resistance r to 50 ohms:
// S' = (S - g I)(I - g S)^-1 with g = (50 - r) / (50 + r).
void renormalise(T2pdatarray& set, int count, double r, bool onePort)
{
    // For r = 75, g is -25 / 125 = -0.2, so a perfect match at 75 ohms (S11 = 0) becomes 0.2 at 50
    // ohms.
    const double g = (50 - r) / (50 + r);
    for (int i = 1; i <= count; ++i) {
        T2prow& row = set.rows[i];
        const C s11 = rect(row[2], row[3]);
        // With one port the matrix formula shrinks to a single division, and the other three pairs
        // stay as they were read.
        if (onePort) {
            storePair(row, 1, (s11 - g) / (1.0 - g * s11));
            continue;
        }
        // All four values are taken out before the first storePair, which overwrites the row they
        // come from.
        const C s21 = rect(row[4], row[5]), s12 = rect(row[6], row[7]), s22 = rect(row[8], row[9]);
        // M = I - g S and its inverse.
        const C m11 = 1.0 - g * s11, m12 = -g * s12, m21 = -g * s21, m22 = 1.0 - g * s22;
        // A zero determinant is not caught here; the values it spoils fail the finite check in
        // ReadSParamFile.
        const C det = m11 * m22 - m12 * m21;
        const C i11 = m22 / det, i12 = -m12 / det, i21 = -m21 / det, i22 = m11 / det;
        const C a11 = s11 - g, a12 = s12, a21 = s21, a22 = s22 - g;
        storePair(row, 1, a11 * i11 + a12 * i21);
        storePair(row, 3, a11 * i12 + a12 * i22);
        storePair(row, 2, a21 * i11 + a22 * i21);
        storePair(row, 4, a21 * i12 + a22 * i22);
    }
}

struct ReadContext
{
    std::string displayName; // UTF-8, for messages
    TSparamFileQuestion* question = nullptr;

    // Returns false so that a reader can show the message and give up in one return statement.
    bool refuse(const std::string& why) const
    {
        ShowMessage(displayName + ": " + why + ". The S parameter data were not changed.");
        return false;
    }
};

// Multiplier and format from the question; false (message shown) when the
// typed unit is not one of the five.
bool askUnitAndFormat(const ReadContext& ctx, double& multiplier, int& format)
{
    if (!ctx.question)
        return ctx.refuse("the file names no frequency unit or data format");
    // The answer supplies both values, so a unit or format already found in the file is replaced
    // even if just the other one was missing.
    const TSparamFileAnswer a = ctx.question->Ask(2);
    if (a.unitIndex >= 0 && a.unitIndex <= 4) {
        multiplier = UnitFactors[a.unitIndex];
    } else {
        // An index outside 0 to 4 means typed text, compared without case or outer blanks: " ghz "
        // matches "GHz" and gives 1e9.
        const std::string typed = upper(trimmed(a.typedUnit));
        int found = -1;
        for (int k = 0; k < 5; ++k)
            if (typed == upper(UnitNames[k]))
                found = k;
        if (found < 0)
            return ctx.refuse("\"" + a.typedUnit + "\" is not a frequency unit (Hz, kHz, MHz, GHz or THz)");
        multiplier = UnitFactors[found];
    }
    format = a.magnitudeAngle ? MA : RI;
    return true;
}

bool readTouchstone(const std::vector<std::string>& lines, T2pdatarray& set, int& count,
                    const ReadContext& ctx)
{
    // Negative means that no unit has been seen yet.
    double multiplier = -1;
    int format = Unknown;
    double reference = 50;
    // The next row to fill, counted from 1, so index - 1 rows are complete at any time.
    int index = 1;
    double previous = 0;
    bool cut = false;
    int mostValues = 0;

    for (const std::string& whole : lines) {
        // A comment runs from "!" to the end of the line: its words choose no
        // format or parameter kind and count as no values.
        const std::string raw = whole.substr(0, whole.find('!'));
        std::string line = prepared(raw);
        const std::string up = upper(line);
        if (up[0] == '#') {
            // Each hit overrides the one before, so GHZ wins over the HZ it contains.
            if (up.find("HZ") != std::string::npos)
                multiplier = 1;
            if (up.find("GHZ") != std::string::npos)
                multiplier = 1e9;
            if (up.find("MHZ") != std::string::npos)
                multiplier = 1e6;
            if (up.find("KHZ") != std::string::npos)
                multiplier = 1e3;
            if (up.find("THZ") != std::string::npos)
                multiplier = 1e12;
            if (up.find("MA") != std::string::npos)
                format = MA;
            if (up.find("RI") != std::string::npos)
                format = RI;
            if (up.find("DB") != std::string::npos)
                format = DB;
            const std::vector<std::string> w = words(line.substr(1));
            for (std::size_t k = 0; k < w.size(); ++k) {
                // Whole words are compared here, not parts of the line, as "GHZ" contains G, H and
                // Z. In "# GHZ S MA R 50" the word after R sets the reference to 50.
                const std::string u = upper(w[k]);
                if (u == "Y" || u == "Z" || u == "H" || u == "G")
                    return ctx.refuse("it holds " + u + " parameters; only S parameter files can be read");
                if (u == "R" && k + 1 < w.size()) {
                    reference = StrToEng(w[k + 1]);
                    if (!(reference > 0))
                        return ctx.refuse("its reference resistance must be above 0");
                }
            }
        }
        // NextToken ends a word at a blank and at nothing else, so tabs and commas between values
        // must become blanks first.
        std::replace(line.begin(), line.end(), '\t', ' ');
        std::replace(line.begin(), line.end(), ',', ' ');
        std::string rest = line;
        const std::string first = NextToken(rest);
        // Skips blank lines, headings and the "#" line just handled, none of which starts with a
        // plain number.
        if (!IsDecimalNumber(first))
            continue;
        if (multiplier < 0 || format == Unknown) {
            if (!askUnitAndFormat(ctx, multiplier, format))
                return false;
        }
        const double f = StrToEng(first) * multiplier;
        // A frequency that does not rise ends the S data (noise parameters follow).
        if (index > 1 && !(f > previous))
            break;
        // Tested after the check for a rising frequency, so noise parameters behind an exactly
        // full table end the reading without the message about dropped points.
        if (index >= TouchstoneIndexLimit) {
            cut = true;
            break;
        }
        T2prow& row = set.rows[index];
        row[0] = f;
        int values = 0;
        for (int p = 1; p <= 4; ++p) {
            const std::string t1 = NextToken(rest);
            const std::string t2 = NextToken(rest);
            // Counts the values present, at most eight: a row with a frequency and two values
            // counts 2, which marks a one-port file if no row holds more.
            values += !t1.empty() + !t2.empty();
            const double a = StrToEng(t1), b = StrToEng(t2);
            const auto mag = 2 * static_cast<std::size_t>(p);
            switch (format) {
            case MA:
                row[mag] = a;
                row[mag + 1] = b * DegToRad;
                break;
            case DB:
                // Decibels of a magnitude, hence the 20: -20 dB gives 10 to the power -1, or 0.1.
                row[mag] = Power(10, a / 20);
                row[mag + 1] = b * DegToRad;
                break;
            // This is RI; Unknown was ruled out before the first row was filled.
            default:
                row[mag] = CAbs(Tcomplex{a, b});
                row[mag + 1] = CArg(Tcomplex{a, b});
                break;
            }
        }
        mostValues = std::max(mostValues, values);
        previous = f;
        ++index;
    }
    count = index - 1;
    // Waits for the end of the loop, when the reference and the widest row are known. At 50 ohms
    // the step is skipped and the numbers stay exactly as read.
    if (count > 0 && reference != 50)
        renormalise(set, count, reference, mostValues <= 2);
    if (cut)
        ShowMessage(ctx.displayName + ": the file holds more than " +
                    std::to_string(TouchstoneIndexLimit - 1) + " points; only the first " +
                    std::to_string(TouchstoneIndexLimit - 1) + " were read.");
    return true;
}

// The word must be given in capitals, since the line is raised to capitals before the comparison.
bool isLine(const std::string& raw, const char* word)
{
    return upper(trimmed(raw)) == word;
}

bool readCitifile(const std::vector<std::string>& lines, T2pdatarray& set, int& count, const ReadContext& ctx)
{
    std::size_t cur = 1;
    int dataBlocks = 0;
    bool haveSeg = false;
    double start = 0, stop = 0, points = 0;
    for (; cur < lines.size(); ++cur) {
        std::string line = prepared(lines[cur]);
        std::string up = upper(line);
        const std::string w = FirstWord(up);
        if (w == "DATA") {
            ++dataBlocks;
        } else if (w == "SEG") {
            const std::vector<std::string> seg = words(line);
            // Missing fields become 0, so a SEG line without a point count is refused below.
            start = seg.size() > 1 ? StrToEng(seg[1]) : 0;
            stop = seg.size() > 2 ? StrToEng(seg[2]) : 0;
            points = seg.size() > 3 ? StrToEng(seg[3]) : 0;
            haveSeg = true;
            break;
        }
    }
    if (!haveSeg)
        return ctx.refuse("the CITIfile has no SEG line, so it gives no frequencies");
    const double n = std::round(points);
    // Written as a negation so that a count that is not a number is refused as well.
    if (!(n >= 1))
        return ctx.refuse("the SEG line of the CITIfile gives no points");
    // Compared as a double first, because converting a huge count to int would be undefined.
    const int rows = n > CitiRowLimit ? CitiRowLimit : static_cast<int>(n);
    // The step uses the full count: a longer segment is cut, not compressed.
    const double step = n > 1 ? (stop - start) / (n - 1) : 0;
    // "SEG 1e9 2e9 101" has a step of 1e9 / 100 = 1e7, so row 2 is at 1.01e9 Hz.
    for (int i = 1; i <= rows; ++i)
        set.rows[i][0] = start + step * (i - 1);

    count = dataBlocks == 0 ? rows : 0;
    // A row has room for four pairs; the blocks fill them in file order.
    const int blocks = std::min(dataBlocks, 4);
    for (int b = 1; b <= blocks; ++b) {
        const auto mag = 2 * static_cast<std::size_t>(b);
        while (cur < lines.size() && !isLine(lines[cur], "BEGIN"))
            ++cur;
        if (cur >= lines.size())
            break;
        int read = 0;
        for (int i = 1; i <= rows; ++i) {
            // Looks one line ahead, so cur stays in front of END and the scan after the loop can
            // find it.
            if (cur + 1 >= lines.size() || isLine(lines[cur + 1], "END"))
                break;
            ++cur;
            std::string line = lines[cur] + "  ";
            // Turns the comma between real and imaginary part into the blank NextToken needs:
            // "0.5,-0.2" becomes "0.5 -0.2".
            const std::size_t comma = line.find(',');
            if (comma != std::string::npos)
                line[comma] = ' ';
            const double re = StrToEng(NextToken(line));
            const double im = StrToEng(NextToken(line));
            set.rows[i][mag] = CAbs(Tcomplex{re, im});
            set.rows[i][mag + 1] = CArg(Tcomplex{re, im});
            ++read;
        }
        count = read;
        // Passes over rows beyond the limit to the end of this block.
        while (cur < lines.size() && !isLine(lines[cur], "END"))
            ++cur;
    }
    if (n > CitiRowLimit)
        ShowMessage(ctx.displayName + ": the segment holds more than " + std::to_string(CitiRowLimit) +
                    " points; only the first " + std::to_string(CitiRowLimit) + " were read.");
    return true;
}

} // namespace

// The returned pointer lets a caller put the former question back.
TSparamFileQuestion* SetSparamFileQuestion(TSparamFileQuestion* question)
{
    TSparamFileQuestion* old = installedQuestion;
    installedQuestion = question;
    return old;
}

std::string FirstWord(std::string& line)
{
    dropLeading(line);
    const std::size_t k = line.find(' ');
    // Unlike NextToken, a line without a blank is itself the word.
    return k == std::string::npos ? line : line.substr(0, k);
}

std::string NextToken(std::string& line)
{
    dropLeading(line);
    const std::size_t k = line.find(' ');
    if (k == std::string::npos)
        return {};
    std::string token = line.substr(0, k);
    // The blank behind the token stays and is dropped by the next call; once nothing but blanks is
    // left, the result is empty.
    line.erase(0, k);
    return token;
}

// Accepts "1.", ".5" and "-2e3"; refuses "", ".", "1e" and "1.5G".
bool IsDecimalNumber(const std::string& t)
{
    std::size_t k = 0;
    if (k < t.size() && (t[k] == '+' || t[k] == '-'))
        ++k;
    std::size_t digits = 0;
    while (k < t.size() && t[k] >= '0' && t[k] <= '9')
        ++k, ++digits;
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9')
            ++k, ++digits;
    }
    if (digits == 0)
        return false;
    if (k < t.size() && (t[k] == 'E' || t[k] == 'e')) {
        ++k;
        if (k < t.size() && (t[k] == '+' || t[k] == '-'))
            ++k;
        std::size_t expDigits = 0;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9')
            ++k, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return k == t.size();
}

bool ReadSParamFile(const std::string& fileName, T2pdatarray& set)
{
    return ReadSParamFile(fileName, set, installedQuestion);
}

bool ReadSParamFile(const std::string& fileName, T2pdatarray& set, TSparamFileQuestion* question)
{
    std::vector<std::string> lines;
    {
        TextFileReader file(fileName);
        while (!file.AtEnd())
            lines.push_back(file.ReadLine());
    }
    ReadContext ctx{bareName(fileName), question};
    // Read into a fresh set: a refused file leaves the block's data alone.
    auto fresh = std::make_unique<T2pdatarray>();
    int count = 0;
    std::string first = lines.empty() ? std::string() : lines[0];
    dropLeading(first);
    // Capitals are required. Other first lines, and an empty file, go to the Touchstone reader,
    // where an empty file yields no points and is refused.
    const bool citi = first.compare(0, 8, "CITIFILE") == 0;
    const bool ok =
        citi ? readCitifile(lines, *fresh, count, ctx) : readTouchstone(lines, *fresh, count, ctx);
    if (!ok)
        return false;
    if (count <= 0)
        return ctx.refuse("no S parameter data were found in it");
    // A frequency beyond the double range after its unit, a segment whose steps
    // overflow, a renormalisation that divides by zero: none may reach the sweep.
    for (int i = 1; i <= MaxDataPoints; ++i)
        for (double cell : fresh->rows[i])
            if (!std::isfinite(cell))
                return ctx.refuse("point " + std::to_string(i) + " holds a number that is not finite");
    // The point count travels in the free cell of row 1; the readers write to index 0 and from
    // index 2 on.
    fresh->rows[1][1] = count;
    fresh->name = Utf8ToCp1252(ctx.displayName);
    // The one place that touches the caller's set, after every check has passed.
    set = *fresh;
    return true;
}
