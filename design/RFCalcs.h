#pragma once
// The pages of the RF calculator, free of widgets: each reads the quantities
// it needs from the page's edits at the moment it needs them (a value just
// written is read back as shown) and writes its results into them. An entry
// outside a page's formulas is refused before anything is written
// (RefusedInput, naming the page and the entry).
#include <array>
#include <string>

// One edit of the calculator.
class TCalcField
{
public:
    virtual ~TCalcField() = default;
    // The number as the edit shows it, after the edit's own validation.
    virtual double Read() = 0;
    // Shows x with the edit's decimals and unit. A value that is not finite
    // raises FloatFault instead.
    virtual void Write(double x) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    // Validation without reading.
    virtual void Validate() = 0;
};

// Quantities of the Resonance/Reactance page and their lock bits.
inline constexpr int rqFrequency = 1;
inline constexpr int rqReactance = 2;
inline constexpr int rqCapacitance = 3;
inline constexpr int rqInductance = 4;
int LockBit(int quantity);

struct TResonanceFields
{
    TCalcField& f;
    TCalcField& X;
    TCalcField& C;
    TCalcField& L;
};
// mask: the down lock buttons' bits (frequency 1, reactance 2, capacitance 4, inductance 8).
void CalcResonance(int mask, const TResonanceFields& page);

struct TSignalFields
{
    TCalcField& dBm;
    TCalcField& watts;
    TCalcField& vrms;
    TCalcField& vpp;
    TCalcField& impedance;
};
// field: 0 dBm or impedance, 1 watts, 2 volts rms, 3 volts peak to peak.
void CalcSignalLevel(int field, const TSignalFields& page);

struct TReturnLossFields
{
    TCalcField& returnLoss;
    TCalcField& vswr;
    TCalcField& transmissionLoss;
    TCalcField& reflection;
};
// field: 0 return loss, 1 VSWR, 2 transmission loss, 3 reflection coefficient.
void CalcReturnLoss(int field, const TReturnLossFields& page);
// What follows the VSWR's number.
inline constexpr const char* VswrSuffix = " : 1";
void AppendVswrSuffix(TCalcField& vswr);

struct TNoiseFields
{
    TCalcField& temperature;
    TCalcField& bandwidth;
    TCalcField& watts;
    TCalcField& dBm;
};
// field: 1 bandwidth, 2 temperature, 4 noise dBm.
void CalcThermalNoise(int field, const TNoiseFields& page);

struct TDelayFields
{
    TCalcField& velocity;
    TCalcField& length;
    TCalcField& delay;
    TCalcField& phase;
    TCalcField& frequency;
};
// field: 1 velocity, length or frequency, 2 delay, 3 phase.
void CalcDelay(int field, const TDelayFields& page);

// The lock buttons of the Resonance/Reactance page.
class TLockButtons
{
public:
    virtual ~TLockButtons() = default;
    virtual bool Down(int quantity) const = 0;
    // Up, without running the button's click handler.
    virtual void Release(int quantity) = 0;
};

// The quantities in the order they were locked, most recent first; 0 empty.
using TLockList = std::array<int, 5>;
void UnlockQuantity(TLockList& list, int quantity);
// At most two buttons stay down: the two locked last.
void LockQuantity(TLockList& list, int quantity, TLockButtons& buttons);
int LockMask(const TLockButtons& buttons);
