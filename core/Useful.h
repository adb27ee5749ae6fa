#pragma once
// Small shared helpers: the file key readers, guarded elementary functions,
// number text for the calculators' plain edits, and the material tables.
#include "core/cplxmath.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TextFileReader;

// The next key, line ends included, up to and including "=" or "}".
std::string ReadKey(TextFileReader& file);
// Reads the rest of the line; false only when it is exactly "FALSE".
bool ReadBool(TextFileReader& file);

// Rounded (halves to even) and clamped to -16380..16380.
int ClampRound(double x);
// 1e25 where the sine is exactly 0.
double Cot(double x);
double Csc(double x);
double Tan(double x);
double Magnitude(const Tcomplex& z);
// Degrees, -180..180, with the factor 57.29577.
double PhaseDeg(const Tcomplex& z);
// e^(exponent ln base); a base of 0 or below raises FloatFault.
double Power(double base, double exponent);
// 1e30 for x <= 0.
double SafeLog10(double x);
// 10^x; where that overflows shows "number out of range" and returns 1e30.
double AntiLog10(double x);
// True where AntiLog10 would show its message, for callers that keep their old value instead.
bool AntiLog10Overflows(double x);
// A strict decimal number, 0 for any other text.
double StrToNumber(std::string_view text);
// Fixed notation with that many decimals, no leading blanks.
std::string FormatFixed(int decimals, double x);

// ReadEditValue on the text of a plain edit. The value (after the prefix letter's
// factor) is clamped to the limits; when it was clamped and the text was not empty,
// text is rewritten to the value returned, and the edit beeps and selects all.
struct EditValueResult
{
    double value = 0.0;
    bool rewritten = false;
};
EditValueResult ReadEditValue(std::string& text, double minimum, double maximum);

constexpr int kPermittivityCount = 18;
constexpr int kPermeabilityCount = 6;
extern double PermittivityTable[kPermittivityCount];
extern double PermeabilityTable[kPermeabilityCount];

// Each adds the captions in list order and fills its table.
void FillPermittivityList(const std::function<void(const std::string&)>& addItem);
void FillPermittivityList(std::vector<std::string>& items);
void FillPermeabilityList(const std::function<void(const std::string&)>& addItem);
void FillPermeabilityList(std::vector<std::string>& items);
// 0 for an index outside the table.
double GetEr(int index);
double GetUr(int index);
