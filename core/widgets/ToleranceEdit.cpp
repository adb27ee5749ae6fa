/*
 * Runs the model's tolerance operations between PullText and PushText, so that pending typing is
 * taken in first; settol only pushes.
 */
#include "core/widgets/ToleranceEdit.h"

// tolModel's static_cast relies on this constructor supplying a TToleranceEditModel.
TToleranceEdit::TToleranceEdit(QWidget* parent) : TRealEdit(std::make_unique<TToleranceEditModel>(), parent)
{
}

void TToleranceEdit::SetToleranceEnabled(bool b)
{
    PullText();
    tolModel().SetToleranceEnabled(b);
    PushText();
}

bool TToleranceEdit::SetTolerancePercent(bool b)
{
    PullText();
    const bool done = tolModel().SetTolerancePercent(b);
    PushText();
    return done;
}

void TToleranceEdit::settol(const TtolValue& v)
{
    tolModel().settol(v);
    PushText();
}

void TToleranceEdit::gettol(TtolValue& v)
{
    PullText();
    tolModel().gettol(v);
    PushText();
}
