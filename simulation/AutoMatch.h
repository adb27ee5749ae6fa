// Automatic matching: a two-element L network (one series, one shunt
// reactance) per port, designed at one frequency from the S-parameters of the
// match run and inserted between the port and the circuit.
#pragma once

#include "core/Simdeclr.h"
#include "core/cplxmath.h"

#include <string>

// What the Auto Match window's OK chose for the match run; index 1 is port 1,
// index 2 port 2. The match frequency is MatchFrequency.
struct TAutoMatchOptions
{
    double R0[3] = {0, 50, 50}; // the resistance each port is matched to
    bool LowPass[3] = {false, true, false};
};
extern TAutoMatchOptions AutoMatchOptions;

// 1 / (2 pi f X); 1e20 when 2 pi f X is 0.
double CapacitanceFromReactance(double f, double X);
// X / (2 pi f); 1e20 when 2 pi f is 0.
double InductanceFromReactance(double X, double f);

// Adds (dx, dy) to every component's position, to both ends of every wire and
// to each placed port; texts and drawn lines stay. A port off the sheet stays
// off it: moved, the palette would no longer see it as unplaced.
void ShiftSchematic(Tschema& schema, int dx, int dy);

// One port's network: values in farads and henries.
struct TMatchNetwork
{
    bool LowPass = true;       // series L and shunt C; high pass: series C and shunt L
    bool ShuntPortSide = true; // R < R0: the shunt element next to the port
    double Series = 0;
    double Shunt = 0;
    // A series reactance or a shunt susceptance below 1e-9 of the reference's
    // is no part: a wire takes the series part's place, the shunt part is left
    // out (a part of rounding size would take every digit from the solve).
    // The value stays as designed; a susceptance of exactly 0 has none (0).
    bool SeriesWire = false;
    bool NoShunt = false;
    bool Formed = false; // false when a value has no finite form
};

// The network that matches the reflection gamma (against the port's zo) to r0
// at f. The two ports replace zero divisors differently.
TMatchNetwork DesignMatchNetwork(int port, const Tcomplex& gamma, double zo, double r0, double f,
                                 bool lowPass);

// The reflections to match each port to in a simultaneous conjugate match:
// none when a port's root is negative (the circuit would oscillate) or its C is 0.
struct TConjugateMatch
{
    bool NegativeRoot = false;
    bool Unrealistic = false;
    Tcomplex Gamma1;
    Tcomplex Gamma2;
};
TConjugateMatch ConjugateMatch(const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12,
                               const Tcomplex& s22);

// Where one port's network goes, for a port at `port` (after its move away
// from the circuit) whose lead points along d (+1: increasing x).
struct TMatchLayout
{
    TPoint Series;
    TPoint Shunt;
    TPoint Ground;
    TPoint Wires[3][2];
};
TMatchLayout LayoutMatchNetwork(TPoint port, int d, bool shuntPortSide);

// The matching step of the match run: designs and inserts the networks that
// matchMode asks for, or shows why not and changes nothing. The S-parameters
// are those of the run (transmissions without the impedance factor); a port
// that is not connected is not matched. May set matchMode to 1. True when the
// schematic changed.
bool BuildAutoMatch(Tschema& schema, int& matchMode, double f, const TAutoMatchOptions& options,
                    const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12, const Tcomplex& s22);
// The same on TheSchema with MatchMode, MatchFrequency and AutoMatchOptions:
// the run's matching hook.
void BuildAutoMatch(const Tcomplex& s11, const Tcomplex& s21, const Tcomplex& s12, const Tcomplex& s22);

// The texts of its boxes.
extern const char* const kNegativeRootText;
extern const char* const kUnrealisticText;
std::string AlreadyMatchedText(int port);
// The notice of a network inserted without its series or its shunt part.
std::string PartNotNeededText(int port, const TMatchNetwork& n);
