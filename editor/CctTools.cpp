// The main window's Tools commands: each shows its designer or calculator,
// or brings an open one to the front as it was left.
#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Match.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "editor/Cctedit.h"
#include "platform/widgets/ShowInFront.h"

namespace {

void showIfMade(QWidget* window)
{
    if (window)
        ShowInFront(*window);
}

} // namespace

void TDrawingEdit::Match1Click()
{
    showIfMade(Matchdlg);
}

void TDrawingEdit::Attenuator1Click()
{
    showIfMade(pad);
}

void TDrawingEdit::Filter1Click()
{
    showIfMade(Filt);
}

void TDrawingEdit::Inductor2Click()
{
    showIfMade(induc);
}

void TDrawingEdit::Capacitor2Click()
{
    showIfMade(Capac);
}

void TDrawingEdit::TransmissionLine2Click()
{
    showIfMade(Txline);
}

void TDrawingEdit::Coupler1Click()
{
    showIfMade(cplr);
}

void TDrawingEdit::Splitter1Click()
{
    showIfMade(split);
}

void TDrawingEdit::ResonanceReactance1Click()
{
    showIfMade(Resonance_reactance);
}
