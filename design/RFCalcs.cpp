/*
 * Works out four kinds of calculator page, each over a bundle of fields that are read and written
 * in place. An argument tells which entries a calculation starts from; these are checked, and the
 * others are derived from them. Signal level goes through volts rms and return loss through the
 * reflection coefficient, so each start needs just one conversion. Calculations run inside onPage,
 * which gives arithmetic faults a message naming the page. The lock functions keep quantities in
 * order of use, newest first, and encode the pressed buttons as the bits that CalcResonance's
 * cases are written in.
 */
#include "design/RFCalcs.h"

#include "core/Useful.h"
#include "design/CalcRefusals.h"
#include "platform/Faults.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPkPk = 2.82842712474; // as written, not 2 sqrt 2 in full
constexpr double kBoltzmann = 1.38e-23;
constexpr double kZeroCelsius = 273;
constexpr double kInfinite = 1e38;

const std::string kResonance = "Resonance/Reactance";
const std::string kSignal = "Signal Level";
const std::string kReturnLoss = "Return Loss/VSWR";
const std::string kNoise = "Thermal noise";
const std::string kDelay = "Freq / Wavelength";

// 10 to the x; a level too large for a number is refused as its entry.
double tenTo(double x, const std::string& page, const char* entry)
{
    // Infinity is tested here so that the message can name the entry; CheckFinite then deals with
    // NaN.
    const double r = std::pow(10.0, x);
    if (std::isinf(r))
        Refuse(page, std::string(entry) + " is too large to compute");
    return CheckFinite(r);
}

// Reads the field, refused unless greater than 0.
double positive(TCalcField& field, const std::string& page, const char* entry)
{
    return Positive(field.Read(), page, entry);
}

// A fault the page's own refusals did not foresee (a result beyond the range
// of numbers) still names the page.
template <class F> void onPage(const std::string& page, F&& calculate)
{
    try {
        calculate();
    } catch (const RefusedInput&) {
        // A refusal already names its page and entry, so it passes through unaltered.
        throw;
    } catch (const FloatFault& f) {
        Refuse(page, std::string("the entries give a result out of range (") + f.what() + ")");
    }
}

} // namespace

// Each quantity has a bit of its own, so a pair has a unique sum: frequency and capacitance make 1
// + 4 = 5. An unknown quantity adds nothing.
int LockBit(int quantity)
{
    switch (quantity) {
    case rqFrequency:
        return 1;
    case rqReactance:
        return 2;
    case rqCapacitance:
        return 4;
    case rqInductance:
        return 8;
    default:
        return 0;
    }
}

void CalcResonance(int mask, const TResonanceFields& p)
{
    // All four fields are validated, including those about to be overwritten, before the mask is
    // looked at.
    for (TCalcField* f : {&p.f, &p.X, &p.C, &p.L})
        f->Validate();
    // The quantities a calculation starts from, refused before anything is written.
    const auto from = [&p](std::initializer_list<int> quantities) {
        for (int q : quantities) {
            if (q == rqFrequency)
                positive(p.f, kResonance, "the resonant frequency");
            else if (q == rqReactance)
                positive(p.X, kResonance, "the reactance");
            else if (q == rqCapacitance)
                positive(p.C, kResonance, "the capacitance");
            else
                positive(p.L, kResonance, "the inductance");
        }
    };
    onPage(kResonance, [&] {
        switch (mask) {
        // A lone frequency or reactance lock is treated as if both were held; below, a lone
        // capacitance or inductance lock is paired in the same way.
        case 1:
        case 2:
        case 3:
            from({rqFrequency, rqReactance});
            // For 50 ohms at 1 GHz this gives 7.96 nH and 3.18 pF.
            p.L.Write(CheckedDiv(p.X.Read(), kTwoPi * p.f.Read()));
            p.C.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.X.Read()));
            break;
        case 4:
        case 8:
        case 12:
            from({rqInductance, rqCapacitance});
            // The frequency must be written before the reactance, which reads it back from the
            // field; the cases below chain their two writes likewise. For 1 uH and 1 nF the
            // results are 5.03 MHz and 31.6 ohms.
            p.f.Write(CheckedDiv(1.0, kTwoPi * CheckedSqrt(p.L.Read() * p.C.Read())));
            p.X.Write(kTwoPi * p.f.Read() * p.L.Read());
            break;
        case 5:
            from({rqFrequency, rqCapacitance});
            p.X.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.C.Read()));
            p.L.Write(CheckedDiv(p.X.Read(), kTwoPi * p.f.Read()));
            break;
        case 6:
            from({rqReactance, rqCapacitance});
            p.f.Write(CheckedDiv(1.0, kTwoPi * p.C.Read() * p.X.Read()));
            p.L.Write(CheckedDiv(p.X.Read(), kTwoPi * p.f.Read()));
            break;
        case 9:
            from({rqFrequency, rqInductance});
            p.X.Write(kTwoPi * p.f.Read() * p.L.Read());
            p.C.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.X.Read()));
            break;
        case 10:
            from({rqReactance, rqInductance});
            p.f.Write(CheckedDiv(p.X.Read(), kTwoPi * p.L.Read()));
            p.C.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.X.Read()));
            break;
        // No lock, or three or more, matches no case and leaves the fields unwritten.
        default:
            break;
        }
    });
}

void CalcSignalLevel(int field, const TSignalFields& p)
{
    onPage(kSignal, [&] {
        // Needed for every start, since the impedance links volts to power in the results as well.
        const double Z = positive(p.impedance, kSignal, "the system impedance");
        double V = 0;
        switch (field) {
        case 1: {
            const double P = p.watts.Read();
            if (P < 0)
                Refuse(kSignal, "the power (Watts) must not be negative");
            V = P == 0 ? 0 : CheckedSqrt(P * Z);
            break;
        }
        case 2:
            V = p.vrms.Read();
            if (V < 0)
                Refuse(kSignal, "the volts rms must not be negative");
            break;
        case 3: {
            const double Vpp = p.vpp.Read();
            if (Vpp < 0)
                Refuse(kSignal, "the volts pk-pk must not be negative");
            V = Vpp / kPkPk;
            break;
        }
        default:
            // For 0 dBm in 50 ohms this is sqrt(0.001 * 50) = 0.224 V rms, or 0.632 V pk-pk.
            V = CheckedSqrt(tenTo(p.dBm.Read() / 10, kSignal, "the dBm") / 1000 * Z);
            break;
        }
        // Both values are volts squared, the second being that of 1 mW in Z, so their ratio is the
        // power in milliwatts. Zero volts has no logarithm, so the dBm field then shows a marker
        // instead of a number.
        const double power = V * V;
        const double milliwatt = 0.001 * Z;
        // 1 mW comes back as 1 mW, not as the round-off of the logarithm.
        if (V != 0)
            p.dBm.Write(WithinNoise(power, milliwatt) ? 0 : 10 * SafeLog10(CheckedDiv(power, milliwatt)));
        else
            p.dBm.SetText("#####");
        p.watts.Write(CheckedDiv(V * V, Z));
        p.vrms.Write(V);
        p.vpp.Write(kPkPk * V);
    });
}

void AppendVswrSuffix(TCalcField& vswr)
{
    // Does not look for a suffix already there, so it belongs directly after a fresh write of the
    // field.
    vswr.SetText(vswr.Text() + VswrSuffix);
}

void CalcReturnLoss(int field, const TReturnLossFields& p)
{
    onPage(kReturnLoss, [&] {
        double rho = 0;
        switch (field) {
        case 1: {
            const double S = p.vswr.Read();
            // Written as a negated comparison so that NaN is refused too; the other range checks
            // on this page do the same.
            if (!(S >= 1))
                Refuse(kReturnLoss, "the VSWR must be at least 1");
            // A VSWR of 2 gives 1 / 3, from which follow a return loss of 9.54 dB and a
            // transmission loss of 0.51 dB.
            rho = CheckedDiv(S - 1, S + 1);
            break;
        }
        case 2: {
            const double TL = p.transmissionLoss.Read();
            if (!(TL >= 0))
                Refuse(kReturnLoss, "the transmission loss must not be negative");
            // The power not transmitted is reflected, and rho is its root: 3 dB leaves 1 - 0.501 =
            // 0.499, so rho is 0.706.
            rho = CheckedSqrt(1 - tenTo(TL / -10, kReturnLoss, "the transmission loss"));
            break;
        }
        case 3:
            rho = p.reflection.Read();
            if (!(rho >= 0 && rho <= 1))
                Refuse(kReturnLoss, "the reflection coefficient must be between 0 and 1");
            break;
        default: {
            const double RL = p.returnLoss.Read();
            if (!(RL >= 0))
                Refuse(kReturnLoss, "the return loss must not be negative");
            rho = tenTo(RL / -20, kReturnLoss, "the return loss");
            break;
        }
        }
        // At rho = 0 the return loss has no logarithm, and at rho = 1 the VSWR would divide by
        // zero and the transmission loss take the log of 0. These ends are picked out exactly and
        // written as 1e38 in place of infinity.
        p.returnLoss.Write(rho == 0 ? kInfinite : -20 * SafeLog10(rho));
        p.vswr.Write(rho == 1 ? kInfinite : CheckedDiv(1 + rho, 1 - rho));
        AppendVswrSuffix(p.vswr);
        p.transmissionLoss.Write(rho == 0 ? 0 : rho == 1 ? kInfinite : -10 * SafeLog10(1 - rho * rho));
        p.reflection.Write(rho);
    });
}

void CalcThermalNoise(int field, const TNoiseFields& p)
{
    // The page counts absolute zero as -273 degC: colder has no noise power.
    const auto kelvin = [&p] {
        if (!(p.temperature.Read() + kZeroCelsius > 0))
            Refuse(kNoise, "the temperature must be above absolute zero (-273degC)");
    };
    onPage(kNoise, [&] {
        // Field 4 starts from the noise power in dBm and finds the bandwidth; 1 and 2 start from
        // temperature and bandwidth and find the power. Other values do nothing.
        if (field == 4) {
            const double N = tenTo(p.dBm.Read() / 10, kNoise, "the noise power (dBm)") * 0.001;
            // The temperature is checked before the first write, so a refusal leaves the results
            // untouched.
            kelvin();
            p.watts.Write(N);
            p.bandwidth.Write(CheckedDiv(p.watts.Read(), kBoltzmann * (p.temperature.Read() + kZeroCelsius)));
        } else if (field == 1 || field == 2) {
            kelvin();
            positive(p.bandwidth, kNoise, "the bandwidth");
            // At 17 degC, counted as 290 K, a bandwidth of 1 MHz gives 4.0e-15 W, or about -114
            // dBm.
            p.watts.Write(kBoltzmann * (p.temperature.Read() + kZeroCelsius) * p.bandwidth.Read());
            const double N = p.watts.Read();
            p.dBm.Write(WithinNoise(N, 0.001) ? 0 : 10 * CheckedLog10(N / 0.001));
        }
    });
}

void CalcDelay(int field, const TDelayFields& p)
{
    onPage(kDelay, [&] {
        switch (field) {
        case 1:
            positive(p.velocity, kDelay, "the phase velocity");
            // A length of 0.3 m at 3e8 m/s takes 1 ns, which at 1 GHz is a phase of 360 degrees.
            // The phase is computed from the delay field, so the delay is written first.
            p.delay.Write(CheckedDiv(p.length.Read(), p.velocity.Read()));
            p.phase.Write(p.delay.Read() * p.frequency.Read() * 360);
            break;
        case 2:
            positive(p.velocity, kDelay, "the phase velocity");
            p.length.Write(p.delay.Read() * p.velocity.Read());
            p.phase.Write(p.delay.Read() * p.frequency.Read() * 360);
            break;
        case 3:
            positive(p.velocity, kDelay, "the phase velocity");
            // Starting from the phase is the one case that divides by the frequency, so only here
            // must it be above 0.
            positive(p.frequency, kDelay, "the frequency");
            p.length.Write(CheckedDiv(p.phase.Read() * p.velocity.Read(), p.frequency.Read() * 360));
            p.delay.Write(CheckedDiv(p.length.Read(), p.velocity.Read()));
            break;
        default:
            break;
        }
    });
}

// Removes the first match and closes the gap; a quantity not in the list changes nothing. With
// four entries, taking 3 out of 1, 3, 2, 4 leaves 1, 2, 4, 4.
void UnlockQuantity(TLockList& list, int quantity)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != quantity)
            continue;
        // The last entry keeps its old value.
        for (std::size_t j = i; j + 1 < list.size(); ++j)
            list[j] = list[j + 1];
        return;
    }
}

void LockQuantity(TLockList& list, int quantity, TLockButtons& buttons)
{
    if (list[0] == quantity)
        return;
    // Removing the quantity first keeps it from appearing twice: the doubled last entry falls off
    // in the shift below, so 1, 2, 4, 4 becomes 3, 1, 2, 4. A quantity that was not listed pushes
    // out the oldest entry instead.
    UnlockQuantity(list, quantity);
    // Runs from the end down, so each entry is copied on before it is overwritten.
    for (std::size_t j = list.size() - 1; j > 0; --j)
        list[j] = list[j - 1];
    list[0] = quantity;
    const auto release = [&](std::size_t i) {
        // Entries outside the quantity range have no button and are passed over.
        if (list[i] >= rqFrequency && list[i] <= rqInductance)
            buttons.Release(list[i]);
    };
    // The oldest entry's button is released first. If three or more are still down, the third
    // newest goes too, since CalcResonance has formulas for at most two locks.
    release(3);
    int down = 0;
    for (int q = rqFrequency; q <= rqInductance; ++q)
        down += buttons.Down(q) ? 1 : 0;
    if (down >= 3)
        release(2);
}

int LockMask(const TLockButtons& buttons)
{
    int mask = 0;
    // Relies on the quantities being consecutive from rqFrequency to rqInductance.
    for (int q = rqFrequency; q <= rqInductance; ++q)
        if (buttons.Down(q))
            mask |= LockBit(q);
    return mask;
}
