// The sweep solver's path for a matrix whose entries lie within BandLower
// places below the diagonal and BandUpper above it (a ladder bridged from
// node k to k + 2). With partial pivoting the shape holds: at column j only
// the rows at positions j to j + BandLower can hold an entry, and the pivot
// row's part reaches at most BandLower + BandUpper columns right. So each
// column works on a small window of rows without bookkeeping; the window's
// entries that no stamp wrote and no step filled in are exact zeros, whose
// products change nothing while the other factor is finite (no entry is ever
// a negative zero). Every product of the plain LU with a non-zero factor is
// formed, in the same order.
//
// A multiplier or a pivot row entry that is not finite would meet zeros the
// plain LU multiplies and this path does not: the system then goes to the
// general path from the start, as does one whose column is all zero with the
// last row outside the window, or whose solution is not finite. Until then
// every reciprocal and quotient is that of the general path, flags and faults
// included.
#include "simulation/RunSolver.h"

#include <cmath>
#include <cstddef>

using namespace lu;

namespace {

const Tcomplex Zero = {0.0, 0.0};

// Zero for a finite value, not a number otherwise.
inline double Check(const Tcomplex& z)
{
    return z.re * 0.0 + z.im * 0.0;
}

} // namespace

// Row scales as ScaleRows finds them (the zeros of the band never replace
// the kept entry), and the first window.
bool TRunSolver::BandScale(TBand& band)
{
    const int n = N;
    for (int i = 1; i <= n; ++i) {
        const Tcomplex* const e = band.in + static_cast<std::ptrdiff_t>(i - 1) * BandWidth + 1;
        double q[BandWidth];
        int best = 0;
        double bestQuick = QuickSquare(e[0]), second = 0;
        for (int c = 1; c < BandWidth; ++c) {
            q[c] = QuickSquare(e[c]);
            const bool larger = q[c] > bestQuick;
            second = larger ? bestQuick : std::max(second, q[c]);
            best = larger ? c : best;
            bestQuick = larger ? q[c] : bestQuick;
        }
        q[0] = QuickSquare(e[0]);
        // Entries of the very same modulus as the winner come after it and leave it in place.
        bool clear = second < bestQuick * (1 - Apart);
        if (!clear) [[unlikely]] {
            clear = true;
            for (int c = 0; c < BandWidth; ++c)
                if (c != best && q[c] >= bestQuick * (1 - Apart) && !SameModulus(e[best], e[c]))
                    clear = false;
        }
        if (SafeSquare(bestQuick) && clear) [[likely]] {
            SetScale(band.scales[i], e[best], bestQuick, false);
            continue;
        }
        Tcomplex big = Zero;
        L bigSquare = 0;
        for (int c = 0; c < BandWidth; ++c) {
            const L sq = Square(e[c]);
            if (ModGreater(sq, bigSquare)) {
                big = e[c];
                bigSquare = sq;
            }
        }
        if (bigSquare == 0) {
            LUMathError = true;
            return false;
        }
        SetScale(band.scales[i], big, 0, true);
    }
    // Rows 1 to 1 + BandLower by their entries from column 1, zeros past their band.
    for (int r = 0; r <= BandLower && r < n; ++r) {
        const int i = r + 1;
        TBandRow& to = band.rows[r];
        for (int c = 0; c < BandWidth; ++c) {
            const int at = c + 1 - i + BandLower; // column c + 1 in row i's band
            to[c] = at < BandWidth ? band.in[(i - 1) * BandWidth + 1 + at] : Zero;
        }
        band.window[r] = to.data();
        band.windowScale[r] = &band.scales[i];
    }
    band.check = 0;
    return true;
}

// Column j < n of the active systems, with Rows rows below the pivot row's
// position, and with the row at j + 1 + BandLower coming into the window
// when Enter. Stage by stage, each stage for every system: independent
// chains of roundings overlap in the processor.
template <int Sides, int Count, int Rows, bool Enter>
[[gnu::always_inline]] inline void TRunSolver::BandSteps(int j, bool (&active)[Count])
{
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TBand& bd = Bands[k];
        // FindPivot over the window. A zero takes the pivot only from a
        // best whose scaled square is zero; its quick square is out of range.
        int best = 0;
        double bestQuick = QuickScaled(bd.window[0][0], *bd.windowScale[0]);
        for (int r = 1; r <= Rows; ++r) {
            const Tcomplex& e = bd.window[r][0];
            const double t = QuickScaled(e, *bd.windowScale[r]);
            if (t < 0 && bestQuick > 0 && IsZero(e))
                continue;
            if (TakesPivot(e, *bd.windowScale[r], t, bd.window[best][0], *bd.windowScale[best], bestQuick)) {
                best = r;
                bestQuick = t;
            }
        }
        // An all-zero column takes the last row, which may lie outside the window.
        if (bestQuick < 0 && ExactScaled(bd.window[best][0], *bd.windowScale[best]) == 0) [[unlikely]] {
            if (j + Rows != N) {
                active[k] = false;
                bd.general = true;
                continue;
            }
            best = Rows;
        }
        for (int s = 0; s < Sides; ++s) {
            Tcomplex* const y = bd.y[s];
            std::swap(y[j], y[j + best]);
            if (!bd.started[s])
                bd.started[s] = !IsZero(y[j]);
        }
        const Tcomplex* const u = bd.window[best];
        bd.u[j] = u;
        // The row that stood at j now stands at the pivot row's position.
        bd.window[best] = bd.window[0];
        bd.windowScale[best] = bd.windowScale[0];
        Tcomplex& p = bd.pivot[j];
        p = u[0];
        double& den = bd.den[j];
        den = RoundedSquare(p);
        if (den == 0 && IsZero(p)) [[unlikely]] {
            p = Tiny;
            den = RoundedSquare(p);
        }
        // The entries past BandUpper are fill-in, often zero: their products are left out then.
        double sum = 0;
        int reach = BandUpper;
        for (int c = 1; c < BandWidth; ++c) {
            sum += u[c].re + u[c].im;
            if (c > BandUpper)
                reach = IsZero(u[c]) ? reach : c;
        }
        bd.reach[j] = reach;
        bd.check += sum * 0.0;
    }
    for (int k = 0; k < Count; ++k)
        if (active[k])
            Bands[k].f = Reciprocal(Bands[k].pivot[j], Bands[k].den[j]);
    for (int k = 0; k < Count; ++k)
        if (active[k])
            for (int r = 1; r <= Rows; ++r)
                Bands[k].l[r] = Mul(Bands[k].window[r][0], Bands[k].f);
    // Each row below gets the pivot row's part up to its last non-zero
    // entry, and becomes the row one position up in the next window.
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TBand& bd = Bands[k];
        const Tcomplex* const u = bd.u[j];
        const int reach = bd.reach[j];
        for (int r = 1; r <= Rows; ++r) {
            const Tcomplex* const from = bd.window[r];
            Tcomplex* const to = bd.rows[(BandLower + 1) + (j - 1) * BandLower + r - 1].data();
            const Tcomplex lr = bd.l[r];
            for (int c = 1; c < BandWidth; ++c)
                to[c - 1] = c <= BandUpper || c <= reach ? Sub(from[c], Mul(lr, u[c])) : from[c];
            to[BandWidth - 1] = Zero;
            bd.window[r - 1] = to;
            bd.windowScale[r - 1] = bd.windowScale[r];
        }
        if (Enter) {
            const int i = j + 1 + BandLower;
            bd.window[BandLower] = bd.in + static_cast<std::ptrdiff_t>(i - 1) * BandWidth + 1;
            bd.windowScale[BandLower] = &bd.scales[i];
        }
    }
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TBand& bd = Bands[k];
        for (int s = 0; s < Sides; ++s) {
            if (!bd.started[s])
                continue;
            Tcomplex* const y = bd.y[s];
            for (int r = 1; r <= Rows; ++r)
                y[j + r] = Sub(y[j + r], Mul(bd.l[r], y[j]));
        }
        double sum = 0;
        for (int r = 1; r <= Rows; ++r)
            sum += bd.l[r].re + bd.l[r].im;
        bd.check += sum * 0.0;
        // A sum of finite parts that overflows sends a system to the general path for nothing.
        if (!(bd.check == 0)) [[unlikely]] {
            active[k] = false;
            bd.general = true;
        }
    }
}

template <int Sides, int Count> void TRunSolver::SolveBands()
{
    const int n = N;
    bool active[Count];
    for (int k = 0; k < Count; ++k) {
        TBand& bd = Bands[k];
        bd.general = false;
        active[k] = BandScale(bd);
        for (int s = 0; s < Sides; ++s) {
            std::copy(bd.b[s] + 1, bd.b[s] + n + 1, bd.y[s] + 1);
            bd.started[s] = false;
        }
    }
    // The pattern holds more than BandLower + BandUpper + 1 rows.
    static_assert(BandLower == 2);
    int j = 1;
    for (; j < n - BandLower; ++j)
        BandSteps<Sides, Count, BandLower, true>(j, active);
    BandSteps<Sides, Count, BandLower, false>(j++, active);
    BandSteps<Sides, Count, 1, false>(j++, active);
    // The last pivot: the only row left.
    for (int k = 0; k < Count; ++k) {
        if (!active[k])
            continue;
        TBand& bd = Bands[k];
        for (int s = 0; s < Sides; ++s)
            bd.started[s] = bd.started[s] || !IsZero(bd.y[s][n]);
        bd.u[n] = bd.window[0];
        bd.pivot[n] = IsZero(bd.window[0][0]) ? Tiny : bd.window[0][0];
        bd.den[n] = RoundedSquare(bd.pivot[n]);
        bd.reach[n] = 0;
    }
    // Back substitution, stage by stage too.
    for (int i = n; i >= 1; --i) {
        Tcomplex t[Count][Sides];
        for (int k = 0; k < Count; ++k) {
            if (!active[k])
                continue;
            const TBand& bd = Bands[k];
            const Tcomplex* const u = bd.u[i];
            const int reach = bd.reach[i];
            for (int s = 0; s < Sides; ++s) {
                const Tcomplex* const x = bd.y[s] + i;
                Tcomplex sum = x[0];
                for (int c = 1; c <= reach; ++c)
                    sum = Sub(sum, Mul(u[c], x[c]));
                t[k][s] = sum;
            }
        }
        for (int k = 0; k < Count; ++k) {
            if (!active[k])
                continue;
            TBand& bd = Bands[k];
            for (int s = 0; s < Sides; ++s)
                bd.y[s][i] = Div(t[k][s], bd.pivot[i], bd.den[i]);
        }
    }
    // The zeros left out of the substitution would have met a value that
    // is not finite only where one stays in the solution.
    for (int k = 0; k < Count; ++k) {
        TBand& bd = Bands[k];
        if (!active[k])
            continue;
        double check = 0;
        for (int s = 0; s < Sides; ++s)
            for (int i = 1; i <= n; ++i)
                check += Check(bd.y[s][i]);
        if (!(check == 0)) {
            active[k] = false;
            bd.general = true;
            continue;
        }
        for (int s = 0; s < Sides; ++s)
            std::copy(bd.y[s] + 1, bd.y[s] + n + 1, bd.b[s] + 1);
    }
    for (int k = 0; k < Count; ++k)
        Bands[k].active = active[k];
}
template <int Sides> void TRunSolver::SolveBands(int count)
{
    switch (count) {
    case 1:
        return SolveBands<Sides, 1>();
    case 2:
        return SolveBands<Sides, 2>();
    case 3:
        return SolveBands<Sides, 3>();
    default:
        return SolveBands<Sides, 4>();
    }
}

template void TRunSolver::SolveBands<1>(int);
template void TRunSolver::SolveBands<2>(int);
