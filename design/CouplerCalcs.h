#pragma once
// Formulas of the coupler and splitter calculators. An entry outside a
// formula's range is refused (RefusedInput, naming the page and the entry);
// no result is infinite, NaN or a coupling above 0 dB.

// Even- and odd-mode impedances of a pair of coupled lines.
struct TCoupledLines
{
    double Z0e;
    double Z0o;
};

// Coupled microstrip (metres): the single strip of the line calculator with
// the even- and odd-mode model of Kirschning and Jansen.
TCoupledLines CoupledMicrostrip(double W, double S, double T, double H, double Er);
// Coupled strips between ground planes b apart (any one unit), after Cohn.
TCoupledLines CoupledStripline(double W, double S, double t, double b, double Er);

// Coupling in dB of a pair of modes, with 20 / 2.303; and the line impedance.
// The two coupled-line formulas refuse modes that came out equal.
double ModeCoupling(const TCoupledLines& modes);
double ModeLineImpedance(const TCoupledLines& modes);

double TransformerCoupling(double n1, double n2);
// F in Hz, C1 in farads.
double QuarterWaveCoupling(double F, double C1, double Zo);
// The largest coupling capacitor of the lumped coupler, in pF: a reactance of
// at least Zo / 0.18.
double LumpedCouplerMaxC1(double F, double Zo);
struct TLumpedCoupler
{
    double coupling; // dB
    double L1;
    double C2;
};
TLumpedCoupler LumpedCoupler(double F, double C1, double Zo);

struct TWilkinson
{
    double L;
    double C1;
    double C2;
    double R;
};
TWilkinson LumpedWilkinson(double Zo, double F);
double ResistiveSplitter(double Zo);
