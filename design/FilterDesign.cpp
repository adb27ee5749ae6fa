/*
 * Turns a filter specification into a drawn ladder circuit. FilterPrototype yields normalised
 * element values, and DesignLadder walks them in order, scaling each to R0 and frequency and
 * drawing it at a cursor that moves right. Series and shunt branches alternate, so the kind of
 * part flips with each step. The prototype must be built for the same pole count as the
 * specification, because the load is read from the entry after the last pole.
 */
#include "design/FilterDesign.h"

#include "platform/Faults.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kLine = 50; // the ladder's y
constexpr int kSheetRight = 1499;

// (e^x + e^-x) / (e^x - e^-x)
double coth(double x)
{
    const double ep = CheckedExp(x);
    const double em = CheckedExp(-x);
    return CheckedDiv(ep + em, ep - em);
}

enum class TBranchKind
{
    Ind,
    Cap,
    SeriesLC,
    ParallelLC
};

// Holds the specification and the circuit by reference, so both must outlive it. The cursor is the
// x where the next branch attaches.
struct TLadderBuilder
{
    const TFilterSpec& s;
    TdesignCircuit& c;
    double omega;
    double omega0Squared;
    int cursor = 20;

    void inductor(int x, int y, int orientation, double L)
    {
        AddDesignPart(c, ctInductor, x, y, orientation, L, s.tolL, s.parasitics);
    }
    void capacitor(int x, int y, int orientation, double C)
    {
        AddDesignPart(c, ctCapacitor, x, y, orientation, C, s.tolC, s.parasitics);
    }

    void element(TBranchKind kind, bool series, double g)
    {
        const int x = cursor;
        const double R0 = s.R0;
        switch (kind) {
        case TBranchKind::Cap:
        case TBranchKind::Ind:
            if (series) {
                AddDesignWire(c, x, kLine, x + 20, kLine);
                AddDesignWire(c, x + 60, kLine, x + 80, kLine);
                if (kind == TBranchKind::Cap)
                    capacitor(x + 40, kLine, 2, CheckedDiv(1.0, R0 * g * omega));
                else
                    inductor(x + 40, kLine, 2, CheckedDiv(g * R0, omega));
                cursor = x + 80;
            } else {
                // A single shunt part hangs from the node already reached, so the cursor stays put
                // and the next series part starts at the same x. With g = 1, R0 = 50 and F = 1 GHz
                // the capacitor is 1 / (50 * 6.283e9) = 3.18 pF and the inductor 50 / 6.283e9 =
                // 7.96 nH.
                AddDesignWire(c, x, kLine, x, 80);
                if (kind == TBranchKind::Cap)
                    capacitor(x, 100, 1, CheckedDiv(g, R0 * omega));
                else
                    inductor(x, 100, 1, CheckedDiv(R0, g * omega));
                AddDesignGround(c, x, 130);
            }
            break;
        case TBranchKind::SeriesLC: {
            const double Ls = CheckedDiv(R0 * g, omega);
            AddDesignWire(c, x, kLine, x + 20, kLine);
            AddDesignWire(c, x + 60, kLine, x + 80, kLine);
            inductor(x + 40, kLine, 2, Ls);
            AddDesignWire(c, x + 80, kLine, x + 100, kLine);
            AddDesignWire(c, x + 140, kLine, x + 160, kLine);
            // C is derived from Ls so that their product is 1 / omega0Squared, which tunes the
            // branch to f0. The bandwidth enters through omega in Ls.
            capacitor(x + 120, kLine, 2, CheckedDiv(1.0, omega0Squared * Ls));
            cursor = x + 160;
            break;
        }
        case TBranchKind::ParallelLC: {
            const double Cp = CheckedDiv(g, R0 * omega);
            capacitor(x, 100, 1, Cp);
            AddDesignGround(c, x, 130);
            AddDesignWire(c, x, kLine, x, 80);
            // This wire joins the tops of the two parts, which stand 60 units apart; the cursor
            // then moves on to the inductor's node.
            AddDesignWire(c, x, kLine, x + 60, kLine);
            inductor(x + 60, 100, 1, CheckedDiv(1.0, omega0Squared * Cp));
            AddDesignGround(c, x + 60, 130);
            AddDesignWire(c, x + 60, kLine, x + 60, 80);
            cursor = x + 60;
            break;
        }
        }
    }
};

TBranchKind startKind(const TFilterSpec& s)
{
    const bool series = s.firstBranch == ftSeriesFirst;
    switch (s.topology) {
    case ftHighPass:
        return series ? TBranchKind::Cap : TBranchKind::Ind;
    case ftBandPass:
        return series ? TBranchKind::SeriesLC : TBranchKind::ParallelLC;
    default:
        return series ? TBranchKind::Ind : TBranchKind::Cap;
    }
}

TBranchKind toggled(TBranchKind k)
{
    switch (k) {
    case TBranchKind::Ind:
        return TBranchKind::Cap;
    case TBranchKind::Cap:
        return TBranchKind::Ind;
    case TBranchKind::SeriesLC:
        return TBranchKind::ParallelLC;
    case TBranchKind::ParallelLC:
        break;
    }
    return TBranchKind::SeriesLC;
}

} // namespace

// For n = 3 the sines of 30, 90 and 150 degrees give elements 1, 2, 1 between a source and a load
// of 1.
TPrototype ButterworthPrototype(int n)
{
    TPrototype g{};
    g[0] = 1;
    for (int k = 1; k <= n; ++k)
        g[k] = 2 * std::sin((2 * k - 1) * kPi / (2 * n));
    g[n + 1] = 1;
    return g;
}

TPrototype ChebyshevPrototype(int n, double ripple)
{
    TPrototype g{};
    g[0] = 1;
    // 17.37, not 20 / ln 10: the ladder's values follow it.
    const double beta = CheckedLn(coth(ripple / 17.37));
    const double half = beta / (2 * n);
    const double gamma = (CheckedExp(half) - CheckedExp(-half)) / 2;
    double a[MaxFilterPoles + 1] = {};
    double b[MaxFilterPoles + 1] = {};
    for (int k = 1; k <= n; ++k) {
        a[k] = std::sin((2 * k - 1) * kPi / (2 * n));
        const double s = std::sin(k * kPi / n);
        b[k] = gamma * gamma + s * s;
    }
    // Each later element divides by the one before it, so g[1] must be set first and the loop must
    // run upwards.
    g[1] = CheckedDiv(2 * a[1], gamma);
    for (int k = 2; k <= n; ++k)
        g[k] = CheckedDiv(4 * a[k - 1] * a[k], b[k - 1] * g[k - 1]);
    if (n % 2 == 1) {
        g[n + 1] = 1;
    } else {
        // An even count needs a load other than 1: a ripple of 0.5 dB gives about 1.98.
        const double ct = coth(beta / 4);
        g[n + 1] = ct * ct;
    }
    return g;
}

// NaN fails the first comparison and so also counts as 1.
int FilterPoleCount(double value)
{
    // A count below 1 has no prototype (a negative one would index below g[0]).
    if (!(value >= 1))
        return 1;
    // The upper limit comes before the cast, since converting a double too large for int is
    // undefined.
    if (value > MaxFilterPoles)
        return MaxFilterPoles;
    return static_cast<int>(std::nearbyint(value));
}

TPrototype FilterPrototype(const TFilterSpec& want)
{
    if (want.type == ftChebyshev)
        return ChebyshevPrototype(want.poles, want.ripple);
    return ButterworthPrototype(want.poles);
}

TdesignCircuit DesignLadder(const TFilterSpec& s, const TPrototype& g)
{
    // Some first branches never divide by R0, so a zero or negative one would
    // design parts of 0 H or below and ports the run refuses.
    if (!(s.R0 > 0))
        throw TDesignRefused("filter not realisable: Z in / out must be above 0R");
    TdesignCircuit c;
    const double w0 = 2 * kPi * s.f0;
    TLadderBuilder b{s, c, 2 * kPi * s.F, w0 * w0};
    SetDesignPort(c, 1, b.cursor - 20, kLine, s.R0);
    TBranchKind kind = startKind(s);
    bool series = s.firstBranch == ftSeriesFirst;
    for (int k = 1; k <= s.poles; ++k) {
        b.element(kind, series, g[k]);
        series = !series;
        kind = toggled(kind);
    }
    // Port 2 equals R0 when the load is 1. With a load of 1.98 and R0 = 50 it becomes about 99
    // ohms for a series first branch or 25 for a parallel one.
    const double load = g[s.poles + 1];
    SetDesignPort(c, 2, b.cursor + 20, kLine,
                  s.firstBranch == ftParallelFirst ? CheckedDiv(s.R0, load) : s.R0 * load);
    // Parts are numbered from 1. The check covers the values as stored, whichever branch computed
    // them.
    for (int i = 1; i <= c.numcomps; ++i)
        CheckFinite(c.comps[i].value[1].nom);
    return c;
}

bool LadderFitsSheet(const TdesignCircuit& ladder)
{
    // This is the same shift that copyDesign applies in the hand-over, so the two must change
    // together.
    return SnapToGrid(ladder.P2.pos.x + 25) <= kSheetRight;
}
