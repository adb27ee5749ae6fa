#pragma once
// The matching-network designs: a minimum-loss resistive pad, or an L, Pi or
// Tee network in low-pass or high-pass form between two resistances at one
// frequency. Each returns the preview circuit or refuses with TDesignRefused.
#include "core/Simdeclr.h"
#include "design/DesignParts.h"

// Rows of the Topology list.
inline constexpr int mtMinimumLoss = 0;
inline constexpr int mtLLowPass = 1;
inline constexpr int mtLHighPass = 2;
inline constexpr int mtPiLowPass = 3;
inline constexpr int mtPiHighPass = 4;
inline constexpr int mtTeeLowPass = 5;
inline constexpr int mtTeeHighPass = 6;

struct TMatchSpec
{
    double Rh = 0; // the larger impedance
    double Rl = 0; // the smaller one
    double f0 = 0;
    double Q = 0; // f0 / bandwidth; the L network works out its own
    bool highPass = false;
    // Tolerances in percent.
    double tolL = 0;
    double tolC = 0;
    double tolR = 0;
    TPartExtras parasitics = DefaultParasitics();
};

// Henries and farads for a reactance at the design frequency.
double MatchInductance(double X, double f0);
double MatchCapacitance(double X, double f0);

// The Q of an L network between the two resistances.
double LMatchQ(double Rh, double Rl);

TdesignCircuit DesignMinLossPad(const TMatchSpec& want);
TdesignCircuit DesignLMatch(const TMatchSpec& want);
TdesignCircuit DesignPiMatch(const TMatchSpec& want);
TdesignCircuit DesignTeeMatch(const TMatchSpec& want);

// The design of a Topology row; highPass follows the row.
TdesignCircuit DesignMatch(int row, TMatchSpec want);

// Which of the Frequency and Bandwidth edits a row uses.
struct TMatchEditsUsed
{
    bool frequency;
    bool bandwidth;
};
TMatchEditsUsed MatchEditsUsed(int row);
