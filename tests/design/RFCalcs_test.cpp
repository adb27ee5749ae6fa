// The RF calculator's pages over headless edits with the window's units and
// decimals: results are checked as the edits show them.
#include "design/RFCalcs.h"

#include "platform/Faults.h"
#include "tests/support/CalcFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Runs each calculator page on ModelField edits and compares the text they show afterwards. A page
// struct ties the fields together, and a number passed with it says which field is the source (for
// resonance, a mask of the locked quantities). The fields keep their text between calls, so later
// steps in a test start from what earlier ones wrote, rounding included. Input outside a formula
// ends in FloatFault or RefusedInput. The last test covers the lock list that yields the resonance
// mask, with FakeButtons in place of real buttons.
TEST(RFCalcs, ResonanceByLockMask)
{
    ModelField f("Hz", 3, "100MHz"), X("R", 3, "50R"), C("F", 3, "1pF"), L("H", 3, "1uH");
    const TResonanceFields page{f, X, C, L};
    CalcResonance(LockBit(rqFrequency) | LockBit(rqReactance), page);
    EXPECT_EQ(L.Text(), "79.577nH");
    EXPECT_EQ(C.Text(), "31.831pF");

    L.SetText("1uH");
    C.SetText("1pF");
    CalcResonance(LockBit(rqInductance) | LockBit(rqCapacitance), page);
    EXPECT_EQ(f.Text(), "159.155MHz");
    EXPECT_EQ(X.Text(), "1kR");

    // Bits 1, 2, 4 and 8 stand for frequency, reactance, capacitance and inductance. Mask 6 keeps
    // 50 ohms and 10 pF, giving L = 50^2 * 10 pF = 25 nH and f = 1 / (2 pi * 50 * 10 pF) = 318.31
    // MHz. Masks 7 and 0 do not hold exactly two bits, and the fields stay as they were.
    const struct
    {
        int mask;
        const char* f;
        const char* X;
        const char* C;
        const char* L;
    } cases[] = {
        // From 100 MHz, 50 ohms, 10 pF and 100 nH.
        {5, "100MHz", "159.155R", "10pF", "253.303nH"}, {6, "318.31MHz", "50R", "10pF", "25nH"},
        {9, "100MHz", "62.832R", "25.33pF", "100nH"},   {10, "79.577MHz", "50R", "40pF", "100nH"},
        {7, "100MHz", "50R", "10pF", "100nH"},          {0, "100MHz", "50R", "10pF", "100nH"},
    };
    for (const auto& k : cases) {
        // Each case writes into the same four fields, so they are put back first.
        f.SetText("100MHz");
        X.SetText("50R");
        C.SetText("10pF");
        L.SetText("100nH");
        CalcResonance(k.mask, page);
        EXPECT_EQ(f.Text(), k.f) << k.mask;
        EXPECT_EQ(X.Text(), k.X) << k.mask;
        EXPECT_EQ(C.Text(), k.C) << k.mask;
        EXPECT_EQ(L.Text(), k.L) << k.mask;
    }
    f.SetText("0Hz");
    EXPECT_THROW(CalcResonance(3, page), FloatFault);
}

// Sources 0 to 3 are dBm, W, Vrms and Vpk-pk. With 1 W in 50 ohms, Vrms = sqrt(50) = 7.071 and
// Vpk-pk = 2 sqrt(2) * 7.071 = 20.
TEST(RFCalcs, SignalLevelFromEachField)
{
    ModelField dBm("dBm", 3, "10dBm"), W("W", 3, "0.01W"), Vrms("Vrms", 3, "0.707Vrms"),
        Vpp("Vpk-pk", 3, "2Vpk-pk"), Z("R", 3, "50R");
    const TSignalFields page{dBm, W, Vrms, Vpp, Z};
    CalcSignalLevel(0, page);
    EXPECT_EQ(dBm.Text(), "10dBm");
    EXPECT_EQ(W.Text(), "0.01W");
    EXPECT_EQ(Vrms.Text(), "0.707Vrms");
    EXPECT_EQ(Vpp.Text(), "2Vpk-pk");

    W.SetText("1W");
    CalcSignalLevel(1, page);
    EXPECT_EQ(dBm.Text(), "30dBm");
    EXPECT_EQ(Vrms.Text(), "7.071Vrms");
    EXPECT_EQ(Vpp.Text(), "20Vpk-pk");

    // Zero power has no logarithm, so the dBm edit shows a marker while the voltages are still
    // worked out as 0.
    W.SetText("0");
    CalcSignalLevel(1, page);
    EXPECT_EQ(dBm.Text(), "#####");
    EXPECT_EQ(W.Text(), "0W");
    EXPECT_EQ(Vrms.Text(), "0Vrms");
    EXPECT_EQ(Vpp.Text(), "0Vpk-pk");

    Vpp.SetText("2");
    CalcSignalLevel(3, page);
    EXPECT_EQ(Vrms.Text(), "0.707Vrms");
    Vrms.SetText("1");
    CalcSignalLevel(2, page);
    EXPECT_EQ(dBm.Text(), "13.01dBm");
    EXPECT_EQ(W.Text(), "0.02W");

    W.SetText("-1");
    EXPECT_THROW(CalcSignalLevel(1, page), FloatFault);
}

// Sources 0 to 3 are return loss, VSWR, transmission loss and reflection coefficient. A VSWR of 2
// gives 1 / 3, shown as 0.333; working back from that text gives 1.333 / 0.667 = 1.9985, hence the
// drift to 1.999. Infinite results show as 1E+38.
TEST(RFCalcs, ReturnLossVswrAndTheirDriftOnRepeatedCalculation)
{
    ModelField RL("dB", 3, "10dB"), S("", 3, "2"), TL("dB", 3, "0.458dB"), rho("", 3, "0.316");
    const TReturnLossFields page{RL, S, TL, rho};
    CalcReturnLoss(1, page);
    EXPECT_EQ(rho.Text(), "0.333");
    EXPECT_EQ(RL.Text(), "9.542dB");
    EXPECT_EQ(S.Text(), "2 : 1");
    EXPECT_EQ(TL.Text(), "0.512dB");
    // Again from the reflection coefficient as shown.
    CalcReturnLoss(3, page);
    EXPECT_EQ(S.Text(), "1.999 : 1");

    S.SetText("1");
    CalcReturnLoss(1, page);
    EXPECT_EQ(RL.Text(), "1E+38dB");
    EXPECT_EQ(S.Text(), "1 : 1");
    EXPECT_EQ(TL.Text(), "0dB");
    rho.SetText("1");
    CalcReturnLoss(3, page);
    EXPECT_EQ(S.Text(), "1E+38 : 1");
    EXPECT_EQ(TL.Text(), "1E+38dB");
    EXPECT_EQ(RL.Text(), "0dB");

    RL.SetText("20");
    CalcReturnLoss(0, page);
    EXPECT_EQ(rho.Text(), "0.1");
    EXPECT_EQ(S.Text(), "1.222 : 1");
    TL.SetText("0.458");
    CalcReturnLoss(2, page);
    EXPECT_EQ(rho.Text(), "0.316");
    TL.SetText("-1");
    EXPECT_THROW(CalcReturnLoss(2, page), FloatFault);
}

// The expected noise is 1.38e-23 * (27 + 273) * 1 Hz = 4.14e-21 W.
TEST(RFCalcs, ThermalNoiseWithTheCalculatorsConstants)
{
    ModelField T("degC", 3, "27degC"), B("Hz", 3, "1Hz"), N("W", 3, ""), dBm("dBm", 3, "");
    const TNoiseFields page{T, B, N, dBm};
    CalcThermalNoise(1, page);
    EXPECT_EQ(N.Text(), "4.14E-21W");
    EXPECT_EQ(dBm.Text(), "-173.83dBm"); // -173.826 with 1.380649e-23 and 273.15
    // 30 dB above the level at 1 Hz, which means 1000 times the bandwidth.
    dBm.SetText("-143.83");
    CalcThermalNoise(4, page);
    EXPECT_EQ(B.Text(), "1kHz");
    B.SetText("0");
    EXPECT_THROW(CalcThermalNoise(1, page), RefusedInput);
    EXPECT_EQ(N.Text(), "4.14E-18W"); // refused before anything is written
}

TEST(RFCalcs, DelayAndPhase)
{
    // The starting delay and phase belong to a length of 10 mm, not 1 m, so the first checks prove
    // that both were rewritten.
    ModelField v(" m/s", 4, "300M m/s"), l(" m", 4, "1 m"), d("s", 4, "33.333ps"), phi(" Deg", 2, "1.2 Deg"),
        F("Hz", 2, "100MHz");
    const TDelayFields page{v, l, d, phi, F};
    CalcDelay(1, page);
    EXPECT_EQ(d.Text(), "3.3333ns");
    EXPECT_EQ(phi.Text(), "120 Deg");
    d.SetText("10ns");
    CalcDelay(2, page);
    EXPECT_EQ(l.Text(), "3 m");
    EXPECT_EQ(phi.Text(), "360 Deg");
    phi.SetText("90");
    CalcDelay(3, page);
    EXPECT_EQ(l.Text(), "0.75 m");
    EXPECT_EQ(d.Text(), "2.5ns");
}

// Keeps the set of pressed buttons, which LockQuantity reads and changes through the TLockButtons
// interface.
class FakeButtons : public TLockButtons
{
public:
    bool Down(int q) const override { return down.count(q) > 0; }
    void Release(int q) override { down.erase(q); }
    void Press(TLockList& list, int q)
    {
        // The button goes down before the lock is recorded, so LockQuantity finds it pressed and
        // releases an older one if needed.
        down.insert(q);
        LockQuantity(list, q, *this);
    }
    std::set<int> down;
};

TEST(RFCalcs, AtMostTwoLocksTheTwoLatest)
{
    TLockList list{};
    FakeButtons b;
    b.Press(list, rqInductance);
    b.Press(list, rqCapacitance);
    EXPECT_EQ(b.down, (std::set<int>{rqInductance, rqCapacitance}));
    EXPECT_EQ(LockMask(b), 12);
    b.Press(list, rqFrequency);
    EXPECT_EQ(b.down, (std::set<int>{rqCapacitance, rqFrequency}));
    b.Press(list, rqReactance);
    EXPECT_EQ(b.down, (std::set<int>{rqFrequency, rqReactance}));
    EXPECT_EQ(LockMask(b), 3);
    // Locking the latest again changes nothing.
    b.Press(list, rqReactance);
    EXPECT_EQ(b.down, (std::set<int>{rqFrequency, rqReactance}));

    // A button put up unlocks its quantity; the entries behind move forward.
    TLockList l{2, 1, 3, 4, 0};
    UnlockQuantity(l, 1);
    EXPECT_EQ(l, (TLockList{2, 3, 4, 0, 0}));
    // With no empty slot (0) at the end, moving the entries forward leaves the 2 in the last place
    // twice.
    TLockList full{1, 2, 3, 4, 2};
    UnlockQuantity(full, 1);
    EXPECT_EQ(full, (TLockList{2, 3, 4, 2, 2})); // the last entry keeps its value
}

} // namespace
