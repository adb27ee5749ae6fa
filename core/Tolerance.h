#pragma once
// A component value with its tolerance, its evaluation for a run, its line in
// the schematic file and its label text.
#include <string>
#include <string_view>

struct TtolValue
{
    double nom = 0.0;
    double mintol = 0.0; // signed, normally negative
    double maxtol = 0.0;
    double actual = 0.0; // the value of the current run; not saved
    bool TolEn = false;
    bool TolPercent = false; // file key "Tol%"; otherwise absolute in the unit of nom
};

// Tolerance modes of a run.
inline constexpr int TolModeLower = -1;
inline constexpr int TolModeNominal = 0;
inline constexpr int TolModeUpper = 1;
inline constexpr int TolModeRandom = 2;
inline constexpr int TolModeMultiSweep = 3; // one run of a multi-sweep, drawn like random

class TextFileReader;
class TextFileWriter;

// Sets and returns actual; the random and multi-sweep modes draw one random
// number when enabled.
double EvaluateTolerance(TtolValue& value, int mode);
// Percent tolerance, enabled; actual is left as it was.
void InitTolerance(TtolValue& value, double nom, double mintol, double maxtol);

// The file line after its key, such as
// {nom= 5.00000000000000E+0001; mintol=-1.00000000000000E+0000; ...; Tol%=TRUE; }
std::string ToleranceLine(const TtolValue& value);
// The key is passed with its "=", such as "value[1]=".
void WriteTolerance(const TtolValue& value, TextFileWriter& file, std::string_view key);
// Fields by position from the rest of a line; missing ones read as 0 or false.
// False when a number field is not finite ("1e400", "inf", "NaN"): it reads as 0.
bool ParseToleranceLine(TtolValue& value, std::string_view line);
// Reads the rest of the current line, its key already read.
void ReadTolerance(TtolValue& value, TextFileReader& file);

// "+5%,-5%", or "+1R-1R" for absolute amounts; empty when disabled.
std::string ToleranceText(const TtolValue& value, std::string_view unit);
