#include "core/RealEditModel.h"

#include "core/Numbers.h"
#include "core/Tolerance.h"

namespace {

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e';
}

// A tolerance as shown in the group: a "+" in front unless it is negative.
std::string SignedTolerance(int decimals, double t)
{
    std::string s = FormatEng(decimals, t);
    if (s.empty() || s[0] != '-')
        s.insert(0, "+");
    return s;
}

} // namespace

void TRealEditModel::SelectLeadingNumber()
{
    size_t n = 0;
    while (n < text_.size() && IsNumberChar(text_[n]))
        ++n;
    selStart_ = 0;
    selLength_ = static_cast<int>(n);
}

void TRealEditModel::validate()
{
    double v = StrToEng(text_);
    if (v == StrToEng(shownValueText_))
        v = value_;
    if (v > maxvalue)
        v = maxvalue;
    if (v < minvalue)
        v = minvalue;
    value_ = v;
    text_ = FormatEng(DecimalPlaces, v) + Units;
    shownValueText_ = text_;
    SelectLeadingNumber();
}

double TRealEditModel::GetValue()
{
    validate();
    return value_;
}

void TRealEditModel::SetValue(double x)
{
    text_ = FormatEng(DecimalPlaces, x) + Units;
    // The text stands for x itself, not for its rounded display.
    value_ = x;
    shownValueText_ = text_;
    validate();
}

void TToleranceEditModel::validate()
{
    bool groupFound = false;
    double newMax = 0;
    double newMin = 0;
    const size_t open = text_.find('(');
    const size_t comma = text_.find(',');
    const size_t close = text_.find(')');
    if (open != std::string::npos && comma != std::string::npos && close != std::string::npos &&
        open < comma && comma < close) {
        newMax = StrToEng(text_.substr(open + 1, comma - open - 1));
        newMin = StrToEng(text_.substr(comma + 1, close - comma - 1));
        // A group left as it was shown is no new entry: the stored tolerances stay
        // at full precision, and the zeros shown for a zero value wipe nothing.
        groupFound = !(groupShown_ && newMax == shownMax_ && newMin == shownMin_);
    }

    TRealEditModel::validate();
    const int selStart = selStart_;
    const int selLength = selLength_;
    groupShown_ = false;

    if (toleranceenabled) {
        if (groupFound) {
            maxtol = newMax;
            mintol = newMin;
        }
        std::string upper;
        std::string lower;
        if (tolerancepercent && value_ == 0) {
            upper = "0";
            lower = "0";
        } else {
            upper = SignedTolerance(DecimalPlaces, maxtol);
            lower = SignedTolerance(DecimalPlaces, mintol);
        }
        if (tolerancepercent)
            text_ += " (" + upper + "," + lower + "%)";
        else
            text_ += " (" + upper + "," + lower + Units + ")";
        groupShown_ = true;
        shownMax_ = StrToEng(upper);
        shownMin_ = StrToEng(lower);
    }

    selStart_ = selStart;
    selLength_ = selLength;
}

void TToleranceEditModel::SetToleranceEnabled(bool b)
{
    if (b == toleranceenabled)
        return;
    toleranceenabled = b;
    if (b)
        validate();
    else
        TRealEditModel::validate();
}

bool TToleranceEditModel::SetTolerancePercent(bool b)
{
    if (b == tolerancepercent)
        return true;
    if (toleranceenabled)
        TRealEditModel::validate();
    const double x = value_;
    if (b && x == 0) {
        // Nothing to take a percentage of: keep everything and show the group again.
        if (toleranceenabled)
            validate();
        return false;
    }
    if (b) {
        maxtol = maxtol / x * 100;
        mintol = mintol / x * 100;
    } else {
        maxtol = maxtol * x / 100;
        mintol = mintol * x / 100;
    }
    tolerancepercent = b;
    if (toleranceenabled)
        validate();
    return true;
}

void TToleranceEditModel::settol(const TtolValue& v)
{
    maxtol = v.maxtol;
    mintol = v.mintol;
    TRealEditModel::SetValue(v.nom);
    tolerancepercent = v.TolPercent;
    SetToleranceEnabled(v.TolEn);
}

void TToleranceEditModel::gettol(TtolValue& v)
{
    // Validate before copying the tolerances, so that a group typed but not yet
    // confirmed is taken as well as a typed value.
    const double nom = GetValue();
    v.maxtol = maxtol;
    v.mintol = mintol;
    v.nom = nom;
    v.TolPercent = tolerancepercent;
    v.TolEn = toleranceenabled;
}
