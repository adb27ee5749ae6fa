#pragma once
// The attenuator pads: Tee and Pi sections between two impedances and the
// bridged Tee for one. Each returns the preview circuit or refuses with
// TDesignRefused.
#include "core/Simdeclr.h"
#include "design/DesignParts.h"

// Rows of the Topology list.
inline constexpr int ptTee = 0;
inline constexpr int ptPi = 1;
inline constexpr int ptBridgedTee = 2;

struct TPadSpec
{
    double Z1 = 0; // input impedance
    double Z2 = 0; // output impedance (the bridged Tee uses Z1 only)
    double A = 0;  // attenuation in dB
    double t = 0;  // resistor tolerance in percent
};

// The least loss in dB of a passive pad between two resistances.
double MinimumPadLoss(double Z1, double Z2);

TdesignCircuit DesignTeePad(const TPadSpec& want);
TdesignCircuit DesignPiPad(const TPadSpec& want);
TdesignCircuit DesignBridgedTeePad(const TPadSpec& want);
TdesignCircuit DesignPad(int row, const TPadSpec& want);
