#pragma once
// Formulas of the capacitor, inductor and transmission-line calculators. SI
// units unless a parameter says otherwise. An entry outside a formula's range
// is refused (RefusedInput, naming the page and the entry); no result is
// infinite, NaN or impossible.
#include <string>

// Parallel plates: area in m2, spacing in m.
double ParallelPlateCapacitance(double Er, double area, double spacing);
// A single-layer air coil, length and diameter in mm.
double AirCoreInductance(double lengthMm, double diameterMm, double turns);
// A printed square spiral, side in cm.
double SpiralInductance(double sideCm, double turns);

// A printed short-circuited stub: its reactance in ohms and the inductance
// that has it at the frequency (negative where the stub is capacitive).
struct TStub
{
    double X;
    double L;
};
TStub ShortedStub(double Zo, double length, double velocity, double frequency);
// "+j41.4R" or "-j241.4R".
std::string StubImpedanceText(double X);

// Microstrip of width W and thickness T on a dielectric H thick (metres).
struct TMicrostrip
{
    double Zo;
    double eeff;
};
// The names a refusal gives a microstrip's page and entries ("the track width W").
struct TMicrostripNames
{
    const char* page;
    const char* width;
    const char* thickness;
    const char* height;
    const char* permittivity;
};
// Those of the Transmission Line window.
extern const TMicrostripNames MicrostripNames;
TMicrostrip Microstrip(double W, double T, double H, double Er,
                       const TMicrostripNames& names = MicrostripNames);
// Stripline: width, thickness and ground-plane separation in any one unit.
double StriplineZo(double W, double T, double S, double Er);
// Coax: shield and conductor diameters in metres.
double CoaxZo(double D, double d, double Er);
// Copper loss in dB per metre at a frequency in GHz.
double CoaxLoss(double D, double d, double Er, double frequencyGHz);
// Two round wires of diameter d whose centres are s apart (metres).
double FlatTwinZo(double s, double d, double ur, double er);
// Phase velocity in units of 1e8 m/s.
double PhaseVelocity(double eeff);
