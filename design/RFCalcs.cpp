#include "design/RFCalcs.h"

#include "core/Useful.h"
#include "platform/Faults.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPkPk = 2.82842712474; // as written, not 2 sqrt 2 in full
constexpr double kBoltzmann = 1.38e-23;
constexpr double kZeroCelsius = 273;
constexpr double kInfinite = 1e38;

double tenTo(double x)
{
    return CheckFinite(std::pow(10.0, x));
}

} // namespace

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
    for (TCalcField* f : {&p.f, &p.X, &p.C, &p.L})
        f->Validate();
    switch (mask) {
    case 1:
    case 2:
    case 3:
        p.L.Write(CheckedDiv(p.X.Read(), kTwoPi * p.f.Read()));
        p.C.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.X.Read()));
        break;
    case 4:
    case 8:
    case 12:
        p.f.Write(CheckedDiv(1.0, kTwoPi * CheckedSqrt(p.L.Read() * p.C.Read())));
        p.X.Write(kTwoPi * p.f.Read() * p.L.Read());
        break;
    case 5:
        p.X.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.C.Read()));
        p.L.Write(CheckedDiv(p.X.Read(), kTwoPi * p.f.Read()));
        break;
    case 6:
        p.f.Write(CheckedDiv(1.0, kTwoPi * p.C.Read() * p.X.Read()));
        p.L.Write(CheckedDiv(p.X.Read(), kTwoPi * p.f.Read()));
        break;
    case 9:
        p.X.Write(kTwoPi * p.f.Read() * p.L.Read());
        p.C.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.X.Read()));
        break;
    case 10:
        p.f.Write(CheckedDiv(p.X.Read(), kTwoPi * p.L.Read()));
        p.C.Write(CheckedDiv(1.0, kTwoPi * p.f.Read() * p.X.Read()));
        break;
    default:
        break;
    }
}

void CalcSignalLevel(int field, const TSignalFields& p)
{
    const double Z = p.impedance.Read();
    double V = 0;
    switch (field) {
    case 1: {
        const double P = p.watts.Read();
        V = P == 0 ? 0 : CheckedSqrt(P * Z);
        break;
    }
    case 2:
        V = p.vrms.Read();
        break;
    case 3:
        V = p.vpp.Read() / kPkPk;
        break;
    default:
        V = CheckedSqrt(tenTo(p.dBm.Read() / 10) / 1000 * Z);
        break;
    }
    if (V != 0)
        p.dBm.Write(10 * SafeLog10(CheckedDiv(V * V, 0.001 * Z)));
    else
        p.dBm.SetText("#####");
    p.watts.Write(CheckedDiv(V * V, Z));
    p.vrms.Write(V);
    p.vpp.Write(kPkPk * V);
}

void AppendVswrSuffix(TCalcField& vswr)
{
    vswr.SetText(vswr.Text() + VswrSuffix);
}

void CalcReturnLoss(int field, const TReturnLossFields& p)
{
    double rho = 0;
    switch (field) {
    case 1: {
        const double S = p.vswr.Read();
        rho = CheckedDiv(S - 1, S + 1);
        break;
    }
    case 2:
        rho = CheckedSqrt(1 - tenTo(p.transmissionLoss.Read() / -10));
        break;
    case 3:
        rho = p.reflection.Read();
        break;
    default:
        rho = tenTo(p.returnLoss.Read() / -20);
        break;
    }
    p.returnLoss.Write(rho == 0 ? kInfinite : -20 * SafeLog10(rho));
    p.vswr.Write(rho == 1 ? kInfinite : CheckedDiv(1 + rho, 1 - rho));
    AppendVswrSuffix(p.vswr);
    p.transmissionLoss.Write(rho == 0 ? 0 : rho == 1 ? kInfinite : -10 * SafeLog10(1 - rho * rho));
    p.reflection.Write(rho);
}

void CalcThermalNoise(int field, const TNoiseFields& p)
{
    if (field == 4) {
        p.watts.Write(tenTo(p.dBm.Read() / 10) * 0.001);
        p.bandwidth.Write(CheckedDiv(p.watts.Read(), kBoltzmann * (p.temperature.Read() + kZeroCelsius)));
    } else if (field == 1 || field == 2) {
        p.watts.Write(kBoltzmann * (p.temperature.Read() + kZeroCelsius) * p.bandwidth.Read());
        p.dBm.Write(10 * CheckedLog10(p.watts.Read() / 0.001));
    }
}

void CalcDelay(int field, const TDelayFields& p)
{
    switch (field) {
    case 1:
        p.delay.Write(CheckedDiv(p.length.Read(), p.velocity.Read()));
        p.phase.Write(p.delay.Read() * p.frequency.Read() * 360);
        break;
    case 2:
        p.length.Write(p.delay.Read() * p.velocity.Read());
        p.phase.Write(p.delay.Read() * p.frequency.Read() * 360);
        break;
    case 3:
        p.length.Write(CheckedDiv(p.phase.Read() * p.velocity.Read(), p.frequency.Read() * 360));
        p.delay.Write(CheckedDiv(p.length.Read(), p.velocity.Read()));
        break;
    default:
        break;
    }
}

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
    UnlockQuantity(list, quantity);
    for (std::size_t j = list.size() - 1; j > 0; --j)
        list[j] = list[j - 1];
    list[0] = quantity;
    const auto release = [&](std::size_t i) {
        if (list[i] >= rqFrequency && list[i] <= rqInductance)
            buttons.Release(list[i]);
    };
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
    for (int q = rqFrequency; q <= rqInductance; ++q)
        if (buttons.Down(q))
            mask |= LockBit(q);
    return mask;
}
