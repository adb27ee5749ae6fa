#pragma once

// The headless side of the numeric edit controls: the text, the stored value
// and the selection the Qt line edits show. Values and texts are those of
// FormatEng and StrToEng.

#include <string>

struct TtolValue;

class TRealEditModel
{
public:
    virtual ~TRealEditModel() = default;

    std::string Units;
    double maxvalue = 0;
    double minvalue = 0;
    int DecimalPlaces = 0;

    const std::string& Text() const { return text_; }
    // Text as the user left it; read at the next validation.
    void SetText(const std::string& text) { text_ = text; }
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    // The value of the last validation, without validating.
    double StoredValue() const { return value_; }

    // Parse, clamp, store and rewrite the text.
    virtual void validate();
    double GetValue();
    void SetValue(double x);

protected:
    void SelectLeadingNumber();

    std::string text_;
    double value_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;

private:
    // What the last validation wrote for the number: a text that still reads as
    // the same number keeps the full-precision value, so an untouched control
    // never rounds what it was given.
    std::string shownValueText_;
};

class TToleranceEditModel : public TRealEditModel
{
public:
    double maxtol = 0;
    double mintol = 0;
    bool toleranceenabled = false;
    bool tolerancepercent = false;

    void validate() override;
    void SetToleranceEnabled(bool b);
    // False when refused: a tolerance cannot become a percentage of a zero value.
    bool SetTolerancePercent(bool b);
    void settol(const TtolValue& v);
    void gettol(TtolValue& v);

private:
    // The tolerances the group on show stands for; a group that still reads as
    // these keeps the stored tolerances.
    bool groupShown_ = false;
    double shownMax_ = 0;
    double shownMin_ = 0;
};
