/*
 * Builds the text shown beside components. ComponentLabels picks the lines by kind and always
 * returns three strings, empty where a line is not used. Values with units go through FormatEng,
 * plain numbers such as Q through FormatGeneral, and tolerances through ToleranceText. Data set
 * names are converted to UTF-8 on the way. The functions work on their arguments and store
 * nothing.
 */
#include "core/DrawLabels.h"

#include "core/Numbers.h"
#include "core/Tolerance.h"
#include "platform/TextFile.h"

#include <charconv>
#include <cmath>

std::string FormatGeneral(double x)
{
    // The text of an infinity or a NaN has no exponent part, so the steps below could not take it
    // apart.
    if (!std::isfinite(x))
        return FormatEng(0, x);
    if (x == 0)
        return "0";
    char buf[40];
    // d.dddddddddddddde+XX: 15 significant digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto e = s.find('e');
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exponent);
    // Joins the digit before the point with those after it, so the value is now d.ddd times
    // 10^exponent without the point.
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    // Fixed notation covers 0.00001 up to below 1E15. The exponent comes from the rounded text, so
    // 999999999999999.9, which rounds up to 15 digits, is written as 1E15.
    if (std::fabs(x) >= 0.00001 && exponent < 15) {
        // 0.05 has digits 5 and exponent -2: one zero after the point, then the 5.
        if (exponent < 0) {
            out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            // 200 has digits 2 and exponent 2, so two zeros are put back. 1234.5 has more digits
            // than places before the point and takes the branch below.
            out = digits + std::string(static_cast<size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
                  digits.substr(static_cast<size_t>(exponent) + 1);
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return negative ? "-" + out : out;
}

namespace {

std::string FE(double x, int decimals)
{
    return FormatEng(decimals, x);
}

std::string TT(const TtolValue& v, std::string_view unit)
{
    return ToleranceText(v, unit);
}

// Name of the data set a block's slot refers to; empty for a slot outside 1..50.
template <class Sets> std::string blockName(const Sets& sets, double slot)
{
    if (!std::isfinite(slot))
        return {};
    // Rounded and range-checked as a double, because converting a huge value to int first would be
    // undefined.
    const double n = std::nearbyint(slot);
    if (n < 1 || n > MaxDataSets)
        return {};
    return Cp1252ToUtf8(sets[static_cast<int>(n)].name);
}

std::string blockLabel(const std::string& name, const TcomponentRec& c)
{
    std::string s = name;
    // The switch in value[2] governs both percentages; the one in value[3] is not looked at.
    if (c.value[2].TolEn)
        s += ", Mag " + FE(c.value[2].maxtol, 1) + "% Ang " + FE(c.value[3].maxtol, 1) + "%";
    return s;
}

} // namespace

// The meaning of a value entry depends on the kind. Some kinds use mintol and maxtol as further
// values rather than limits, and TolEn as a switch between two sets of labels, so these fields
// cannot be read the same way for all components.
std::array<std::string, 3> ComponentLabels(const Tschema& schema, const TcomponentRec& c)
{
    const auto& v = c.value;
    switch (c.ctype) {
    case ctResistor:
        return {FE(v[1].nom, 2) + "R", TT(v[1], "R"), ""};
    case ctCapacitor:
    case ctInductor: {
        const char* unit = c.ctype == ctCapacitor ? "F" : "H";
        // Here value[5].TolEn selects the labels with Q, its frequency and SRF; without it only
        // the value and its tolerance are shown.
        if (v[5].TolEn)
            return {FE(v[1].nom, 2) + unit + "  " + TT(v[1], unit),
                    "Q=" + FormatGeneral(v[2].nom) + " @" + FE(v[3].nom, 1) + "Hz",
                    "Q mode=" + FormatGeneral(v[5].nom) + " SRF=" + FE(v[4].nom, 1) + "Hz"};
        return {FE(v[1].nom, 3) + unit, TT(v[1], unit), ""};
    }
    // The gain is stored as a plain ratio and shown in decibels: 100000 becomes 100dB.
    case ctOpamp: {
        // A gain of 0 or below has no logarithm.
        const std::string gain = v[3].nom > 0 ? FE(20 * std::log10(v[3].nom), 0) : "?";
        return {"Ri=" + FE(v[1].nom, 2) + "R", "Ro=" + FE(v[2].nom, 2) + "R", "OLgain=" + gain + "dB"};
    }
    case ctTxLine:
        return {"Zo=" + FE(v[1].nom, 2) + "R  " + (v[1].TolEn ? TT(v[1], "R") : ""),
                "v=" + FE(v[2].nom, 2) + " m/s",
                "l=" + FE(v[3].nom, 4) + " m  " + (v[3].TolEn ? TT(v[3], " m") : "")};
    case ctTwoPortBlock:
        return {blockLabel(blockName(schema.drawdat.twoportsets, v[1].nom), c), "", ""};
    case ctOnePortBlock:
        return {blockLabel(blockName(schema.drawdat.oneportsets, v[1].nom), c), "", ""};
    case ctTransformer: {
        // The ratio is written as mintol:nom, two values of one entry. Inductance and coupling
        // follow only when TolEn is set.
        std::string ratio = "   " + FE(v[1].mintol, 1) + ":" + FE(v[1].nom, 1);
        if (v[1].TolEn)
            ratio += ", Lp=" + FE(v[2].nom, 2) + "H, k=" + FE(v[3].nom, 2);
        return {"", ratio, ""};
    }
    case ctBipolar:
        // With this switch set the labels come from other fields: hfe, Ft, Ccb and Ic instead of
        // the full list of model values. TolPercent then only picks the word for the package.
        if (v[5].TolEn)
            return {std::string("  ballpark") + (v[5].TolPercent ? ", SMT" : ", leaded"),
                    "  hfe=" + FE(v[1].nom, 0) + ", Ft=" + FE(v[5].mintol, 2) + "Hz",
                    "  Ccb=" + FE(v[3].mintol, 2) + "F, Ic=" + FE(v[5].nom, 2) + "A"};
        return {"  hfe=" + FE(v[1].nom, 0) + ", Rbb=" + FE(v[2].mintol, 3) + "R" + ", Re=" + FE(v[2].nom, 2) +
                    "R",
                "  Ro=" + FE(v[2].maxtol, 2) + "R, Ccb=" + FE(v[3].mintol, 3) + "F" +
                    ", Cbe=" + FE(v[3].nom, 2) + "F",
                "  Td=" + FE(v[3].maxtol, 2) + "s, Lb=" + FE(v[4].nom, 3) + "H" +
                    ", Le=" + FE(v[4].maxtol, 2) + "H"};
    case ctVCVS:
        return {"G=" + FE(v[1].nom, 3) + "V/V", "", ""};
    case ctVCCS:
        return {"gm=" + FE(v[1].nom, 3) + "A/V", "", ""};
    case ctCCVS:
        return {"a=" + FE(v[1].nom, 3) + "V/A", "", ""};
    case ctCCCS:
        return {"B=" + FE(v[1].nom, 3) + "A/A", "", ""};
    case ctPort1:
    case ctPort2:
        return {FE(v[1].nom, 3) + "R", "", ""};
    default: // ground, mutual inductance
        return {"", "", ""};
    }
}
