#pragma once
// The designer and calculator windows, created at start-up in their places of
// the creation list. The Tools commands and the component dialogs' calculator
// buttons show them from here.
class QWidget;
class TMatchdlg;
class Tpad;
class TFilt;
class Tinduc;
class TCapac;
class TTxline;
class Tcplr;
class Tsplit;
class TResonance_reactance;

struct TDesignWindows
{
    TMatchdlg* Matchdlg = nullptr;
    Tpad* pad = nullptr;
    TFilt* Filt = nullptr;
    Tinduc* induc = nullptr;
    TCapac* Capac = nullptr;
    TTxline* Txline = nullptr;
    Tcplr* cplr = nullptr;
    Tsplit* split = nullptr;
    TResonance_reactance* Resonance_reactance = nullptr;
};

void SetDesignWindows(const TDesignWindows& windows);
const TDesignWindows& DesignWindows();

// The RF calculator on one of its pages (TabSheet3 "Resonance/Reactance",
// TabSheet8 "Freq / Wavelength"), shown in front.
void ShowRFCalculatorPage(QWidget* TResonance_reactance::*page);
