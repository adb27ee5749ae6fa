// Headless edits for the RF calculator's pages, with the window's units and
// decimals: a page reads and writes them as the window's edits, so results are
// checked as the edits show them. Header only: the tests link core.
#pragma once

#include "core/Numbers.h"
#include "core/RealEditModel.h"
#include "design/RFCalcs.h"
#include "platform/Faults.h"

#include <string>

class ModelField : public TCalcField
{
public:
    ModelField(const std::string& units, int decimals, const std::string& text)
    {
        model.Units = units;
        model.DecimalPlaces = decimals;
        model.maxvalue = 1e50;
        model.minvalue = -1e50;
        model.SetText(text);
    }
    double Read() override
    {
        model.validate();
        return StrToEng(model.Text());
    }
    void Write(double x) override { model.SetValue(CheckFinite(x)); }
    void SetText(const std::string& text) override { model.SetText(text); }
    std::string Text() const override { return model.Text(); }
    void Validate() override { model.validate(); }

    TRealEditModel model;
};
