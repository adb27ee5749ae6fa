// Number text of the finder: frequencies with an SI prefix ("890MHz") and orders as ordinals ("5th").
#pragma once

#include <cstdint>
#include <string>

// Orders above this read as this; it keeps every search counter far below 64-bit overflow.
constexpr std::int16_t MaxOrder = 9999;
// The largest magnitude of the finder's storage real; larger numbers read as 0, so
// that no sum of the search can overflow into an infinite text.
constexpr double MaxFinderReal = 1.7e38;

double ParseEngineeringValue(const std::string& s);
std::string FormatEngineeringValue(double x);
double NormalizeFrequencyText(std::string& s, const std::string& unit);
std::string KeepNumberChars(const std::string& s);
std::int16_t OrderFromText(const std::string& s);
std::string IntText(std::int16_t n);
std::string OrdinalText(std::int16_t n);
