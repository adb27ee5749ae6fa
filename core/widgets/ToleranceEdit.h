#pragma once

// A TRealEdit that also holds the tolerance of a TtolValue, shown in brackets
// after the value: 100R (+5,-5%).

#include "core/widgets/RealEdit.h"

class TToleranceEdit : public TRealEdit
{
    Q_OBJECT
public:
    explicit TToleranceEdit(QWidget* parent = nullptr);

    TToleranceEditModel& tolModel() { return static_cast<TToleranceEditModel&>(model()); }

    void SetToleranceEnabled(bool b);
    // False when refused (a percentage of a zero value); nothing changes then.
    bool SetTolerancePercent(bool b);
    void settol(const TtolValue& v);
    void gettol(TtolValue& v);
};
