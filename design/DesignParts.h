#pragma once
// What the three designers share: the refusal of a design with a message of
// its own, the values of the parts they place, and the appends that cannot
// run out of room in a preview circuit.
#include "core/Simdeclr.h"

#include <stdexcept>
#include <string>

// A design that fails one of its checks: the message is shown in an error box
// and the preview keeps the last design.
class TDesignRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// value[2] to value[5] of a designed inductor, capacitor or resistor.
struct TPartExtras
{
    TtolValue v2, v3, v4, v5;
};

// Q 100 at 1e8 Hz, self-resonance at 1e9 Hz, Q mode 1 with the physical model off.
TPartExtras DefaultParasitics();
// Four zero values, both flags set: the pad's resistors take these.
TPartExtras ZeroExtras();
// nom 0, mintol and maxtol 0, both flags set.
TtolValue ZeroValue();

// A part of value nom within plus or minus t percent.
void AddDesignPart(TdesignCircuit& circuit, int kind, int x, int y, int orientation, double nom, double t,
                   const TPartExtras& extras);
void AddDesignGround(TdesignCircuit& circuit, int x, int y);
void AddDesignWire(TdesignCircuit& circuit, int x1, int y1, int x2, int y2);
