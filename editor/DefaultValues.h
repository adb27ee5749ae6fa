#pragma once
// The default values of new documents as the graph preferences show and store
// them: dB Low, dB High, freq Low, freq High and Number of points.
#include "core/Environment.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The five values in the order of the edits: their index in the arrays below.
enum TDefaultValue
{
    dvDbLow,
    dvDbHigh,
    dvFreqLow,
    dvFreqHigh,
    dvPoints
};
inline constexpr int DefaultValueCount = 5;

// The edits' labels, which the reasons below name too.
inline constexpr const char* DefaultValueLabels[DefaultValueCount] = {"dB Low", "dB High", "freq Low",
                                                                      "freq High", "Number of points"};

// The edits' texts: FormatEng with 2 decimals and "dB" or "Hz"; the point count with 0 decimals.
std::array<std::string, DefaultValueCount> DefaultValueTexts(const TenvironmentProps& env);

// Stores the typed texts (nothing where an edit still shows its text, so an
// untouched value keeps all its digits). The point count is rounded, halves to
// even, and held to 1..500. A value the sweep or the charts cannot use keeps the
// old one: no number, a frequency not above 0, a low end not below the high end.
// Each line returned says which and why.
std::vector<std::string>
StoreDefaultValues(TenvironmentProps& env,
                   const std::array<std::optional<std::string>, DefaultValueCount>& typed);
