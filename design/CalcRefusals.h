#pragma once
// What the calculators' formulas share: refusing an entry by name, and telling
// a result from the rounding noise of its inputs.
#include <string>

// Ends the calculation with RefusedInput: "<page>: <why>".
[[noreturn]] void Refuse(const std::string& page, const std::string& why);
// x when it is greater than 0; otherwise refused: "<page>: <entry> must be greater than 0".
double Positive(double x, const std::string& page, const std::string& entry);

// x is no larger than the rounding noise of a quantity of the size of scale.
bool BelowNoise(double x, double scale);
// a and b differ by no more than the rounding noise of the larger (relative
// 1e-12): their difference, or the logarithm of their ratio, is 0.
bool WithinNoise(double a, double b);
