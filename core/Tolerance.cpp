/*
 * Turns a nominal value and its signed limits into the value used for one run, and converts the
 * same record to and from its file line and to label text. ToleranceLine and ParseToleranceLine
 * must keep the same field order, because reading goes by position; actual is not part of the
 * line.
 */
#include "core/Tolerance.h"

#include "core/Numbers.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

namespace {

const char* BoolText(bool b)
{
    return b ? "TRUE" : "FALSE";
}

std::string Signed(std::string text)
{
    if (text.empty() || text[0] != '-')
        text.insert(text.begin(), '+');
    return text;
}

} // namespace

double EvaluateTolerance(TtolValue& value, int mode)
{
    if (!value.TolEn) {
        value.actual = value.nom;
        return value.actual;
    }
    const double lo = value.mintol;
    const double hi = value.maxtol;
    switch (mode) {
    case TolModeLower:
        // The limit is added with its own sign: nom 50 with mintol -5 percent gives 50 * 0.95 =
        // 47.5.
        value.actual = value.TolPercent ? value.nom * (1 + lo / 100) : value.nom + lo;
        break;
    case TolModeNominal:
        value.actual = value.nom;
        break;
    case TolModeUpper:
        value.actual = value.TolPercent ? value.nom * (1 + hi / 100) : value.nom + hi;
        break;
    case TolModeRandom:
    case TolModeMultiSweep: {
        // The draw is placed linearly between the limits: with -5 and 5 percent, r = 0.25 gives
        // -2.5 percent, so 50 becomes 48.75. Disabled values returned earlier and use up no random
        // number.
        const double r = RandomUniform();
        value.actual =
            value.TolPercent ? value.nom * (1 + (lo + r * (hi - lo)) / 100) : value.nom + lo + r * (hi - lo);
        break;
    }
    default:
        // An unknown mode keeps the actual value of the previous evaluation.
        break;
    }
    return value.actual;
}

void InitTolerance(TtolValue& value, double nom, double mintol, double maxtol)
{
    value.nom = nom;
    value.mintol = mintol;
    value.maxtol = maxtol;
    value.TolEn = true;
    value.TolPercent = true;
}

std::string ToleranceLine(const TtolValue& value)
{
    std::string line = "{nom=" + FormatFileReal(value.nom);
    line += "; mintol=" + FormatFileReal(value.mintol);
    line += "; maxtol=" + FormatFileReal(value.maxtol);
    line += "; TolEn=";
    line += BoolText(value.TolEn);
    line += "; Tol%=";
    line += BoolText(value.TolPercent);
    line += "; }";
    return line;
}

void WriteTolerance(const TtolValue& value, TextFileWriter& file, std::string_view key)
{
    std::string line(key);
    line += ToleranceLine(value);
    file.WriteLine(line);
}

bool ParseToleranceLine(TtolValue& value, std::string_view line)
{
    std::string fields[5];
    for (std::string& f : fields) {
        // Key names are not compared. A part without "=" before its semicolon still uses up its
        // position and reads as empty, and the last field counts only if a semicolon closes it.
        const std::size_t eq = line.find('=');
        const std::size_t semi = line.find(';');
        if (eq != std::string_view::npos && semi != std::string_view::npos && eq < semi)
            f = std::string(line.substr(eq + 1, semi - eq - 1));
        line = semi == std::string_view::npos ? std::string_view() : line.substr(semi + 1);
    }
    value.nom = StrToEng(fields[0]);
    value.mintol = StrToEng(fields[1]);
    value.maxtol = StrToEng(fields[2]);
    value.TolEn = fields[3] == "TRUE";
    value.TolPercent = fields[4] == "TRUE";
    return EngTextIsFinite(fields[0]) && EngTextIsFinite(fields[1]) && EngTextIsFinite(fields[2]);
}

void ReadTolerance(TtolValue& value, TextFileReader& file)
{
    ParseToleranceLine(value, file.ReadLine());
}

std::string ToleranceText(const TtolValue& value, std::string_view unit)
{
    if (!value.TolEn)
        return {};
    // The upper limit is shown first, the reverse of the file order.
    const std::string a = Signed(FormatEng(2, value.maxtol));
    const std::string b = Signed(FormatEng(2, value.mintol));
    if (value.TolPercent)
        return a + "%," + b + "%";
    std::string u(unit);
    return a + u + b + u;
}
