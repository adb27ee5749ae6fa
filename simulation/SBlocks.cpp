/*
 * Turns stored S-parameter points into admittances in three separate steps that the caller chains.
 * A search finds the segment around a frequency, interpolation gives polar pairs of magnitude and
 * angle in that segment, and the conversions take such pairs to rectangular form and on to
 * admittances. The tolerance step works on the polar pairs, so it belongs between the last two.
 * Nothing is kept between calls except the segment row the caller holds.
 */
#include "simulation/SBlocks.h"

#include <cmath>
#include <numbers>

namespace {

// The count is stored as a double and is rounded, so 2.6 gives 3. NaN, zero and negative values
// all fail n > 0 and give 0. The limit is applied before the cast, which is undefined for a double
// outside the range of int.
int pointCount(double cell)
{
    const double n = std::round(cell);
    if (!(n > 0))
        return 0;
    return n > MaxDataPoints ? MaxDataPoints : static_cast<int>(n);
}

// Rows of either layout: frequency in column 0, count in row 1 column 1.
// With rising rows every row before `from` lies at or below f when row
// `from` does, so the search from row 1 would pass them all.
template <class Set> TSegment findSegment(const Set& set, double f, int from = 1)
{
    const int n = pointCount(set.rows[1][1]);
    TSegment seg;
    if (n < 2)
        return seg; // refused before a sweep; keeps the reads inside the set
    int i = 1;
    if (f > set.rows[1][0]) {
        if (from > 1 && from < n && set.rows[from][0] <= f)
            i = from;
        // Stops at the first i with row i <= f < row i + 1, or at n - 1, so row i + 1 always holds
        // a point. With rows at 1, 2 and 3, f = 2 gives i = 2 and t = 0, and f = 4 gives i = 2 and
        // t = 2, an extrapolation along the last segment.
        while (i < n - 1) {
            if (set.rows[i][0] > f || !(set.rows[i + 1][0] > f))
                ++i;
            else
                break;
        }
    }
    seg.i = i;
    const double gap = set.rows[i + 1][0] - set.rows[i][0];
    seg.t = gap != 0 ? (f - set.rows[i][0]) / gap : 0.0;
    return seg;
}

// The angle takes the shorter way round the circle: from 3.0 to -3.0 the difference -6 becomes
// about 0.283, so t = 0.5 gives about 3.14 and not 0. The result is not wrapped back and may lie
// beyond pi.
Tcomplex interpolate(double m0, double a0, double m1, double a1, double t)
{
    const double pi = std::numbers::pi;
    double d = a1 - a0;
    if (d < -pi)
        d += 2 * pi;
    else if (d > pi)
        d -= 2 * pi;
    return Tcomplex{m0 + t * (m1 - m0), a0 + t * d};
}

template <class Set> std::string checkSet(const Set& set)
{
    const int n = pointCount(set.rows[1][1]);
    if (n == 0)
        return "has no data";
    if (n < 2)
        return "needs at least two frequency points";
    // The negated test refuses equal frequencies and NaN as well as falling ones.
    for (int i = 2; i <= n; ++i)
        if (!(set.rows[i][0] > set.rows[i - 1][0]))
            return "has frequencies that do not rise";
    return {};
}

} // namespace

TSegment FindTwoPortSegment(const T2pdatarray& set, double f)
{
    return findSegment(set, f);
}
TSegment FindOnePortSegment(const T1pdatarray& set, double f)
{
    return findSegment(set, f);
}

TSegment FindTwoPortSegment(const T2pdatarray& set, double f, int from)
{
    return findSegment(set, f, from);
}
TSegment FindOnePortSegment(const T1pdatarray& set, double f, int from)
{
    return findSegment(set, f, from);
}

Tcomplex InterpolateTwoPortParam(const T2pdatarray& set, int i, int p, double t)
{
    const int mc = 2 * p;
    // The last possible row has no successor and is paired with itself, which gives its own values
    // for any finite t.
    const int next = i + 1 <= MaxDataPoints ? i + 1 : i;
    return interpolate(set.rows[i][mc], set.rows[i][mc + 1], set.rows[next][mc], set.rows[next][mc + 1], t);
}

Tcomplex InterpolateOnePortParam(const T1pdatarray& set, int i, double t)
{
    const int next = i + 1 <= MaxDataPoints ? i + 1 : i;
    return interpolate(set.rows[i][2], set.rows[i][3], set.rows[next][2], set.rows[next][3], t);
}

TSPairs InterpolateTwoPortSet(const T2pdatarray& set, double f, int& segment)
{
    const TSegment seg = FindTwoPortSegment(set, f, segment);
    // Handed back as the start for the next point. If the next f lies below this row, the search
    // begins at row 1 again.
    segment = seg.i;
    TSPairs s;
    for (int p = 1; p <= 4; ++p)
        s[p - 1] = InterpolateTwoPortParam(set, seg.i, p, seg.t);
    return s;
}

Tcomplex InterpolateOnePortSet(const T1pdatarray& set, double f, int& segment)
{
    const TSegment seg = FindOnePortSegment(set, f, segment);
    segment = seg.i;
    return InterpolateOnePortParam(set, seg.i, seg.t);
}

TSPairs InterpolateTwoPortSet(const T2pdatarray& set, double f)
{
    const TSegment seg = FindTwoPortSegment(set, f);
    TSPairs s;
    for (int p = 1; p <= 4; ++p)
        s[p - 1] = InterpolateTwoPortParam(set, seg.i, p, seg.t);
    return s;
}

Tcomplex InterpolateOnePortSet(const T1pdatarray& set, double f)
{
    const TSegment seg = FindOnePortSegment(set, f);
    return InterpolateOnePortParam(set, seg.i, seg.t);
}

Tcomplex ApplySBlockTolerance(const Tcomplex& pair, double magFactor, double angleFactor)
{
    Tcomplex r{pair.re * magFactor, pair.im};
    if (r.im >= 0)
        r.im = r.im / angleFactor;
    else
        r.im = r.im * angleFactor;
    return r;
}

namespace {

// CDiv(a, b) where dd is b's squared modulus as CDiv rounds it.
[[gnu::always_inline]] inline Tcomplex DivideByRounded(const Tcomplex& a, const Tcomplex& b, double dd)
{
    if (dd == 0.0 || std::isinf(dd))
        return CDiv(a, b);
    const Tcomplex n = CMul(a, Conjugate(b));
    return {n.re / dd, n.im / dd};
}

} // namespace

// The 2 by 2 part is worked out relative to the reference, the third row and column make every row
// and column sum to zero, and the division by 50 comes last. With all four S at zero, d is 1, y11
// and y22 end as 0.02, y13 as -0.02 and y33 as 0.04.
TBlockYMatrix TwoPortSToYMatrix(const TSPairs& pairs)
{
    const Tcomplex one{1, 0};
    const Tcomplex s11 = PolarToComplex(pairs[0]);
    const Tcomplex s21 = PolarToComplex(pairs[1]);
    const Tcomplex s12 = PolarToComplex(pairs[2]);
    const Tcomplex s22 = PolarToComplex(pairs[3]);
    const Tcomplex s12s21 = CMul(s12, s21);
    const Tcomplex d = CSub(CMul(CAdd(one, s11), CAdd(one, s22)), s12s21);

    // CDiv by d four times: its rounded square once, with the same guard.
    using L = long double;
    const double dd = static_cast<double>(L(d.re) * L(d.re) + L(d.im) * L(d.im));
    TBlockYMatrix y{};
    y[1][1] = DivideByRounded(CAdd(CMul(CSub(one, s11), CAdd(one, s22)), s12s21), d, dd);
    y[2][2] = DivideByRounded(CAdd(CMul(CAdd(one, s11), CSub(one, s22)), s12s21), d, dd);
    y[1][2] = DivideByRounded(CMul(Tcomplex{-2, 0}, s12), d, dd);
    y[2][1] = DivideByRounded(CMul(Tcomplex{-2, 0}, s21), d, dd);
    const Tcomplex zero{0, 0};
    y[1][3] = CSub(zero, CAdd(y[1][1], y[1][2]));
    y[2][3] = CSub(zero, CAdd(y[2][1], y[2][2]));
    y[3][1] = CSub(zero, CAdd(y[1][1], y[2][1]));
    y[3][2] = CSub(zero, CAdd(y[1][2], y[2][2]));
    // Needs y[3][1] and y[3][2], so it comes after them.
    y[3][3] = CSub(zero, CAdd(y[3][1], y[3][2]));
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            y[a][b] = DivideBy50(y[a][b]);
    return y;
}

// Goes through the impedance 50 (1 + s) / (1 - s): s = 0 gives 0.02. A reflection of exactly 1
// gives the first CDiv a zero divisor, and one of exactly -1 gives the second.
Tcomplex OnePortSToAdmittance(const Tcomplex& s11)
{
    const Tcomplex one{1, 0};
    const Tcomplex s = PolarToComplex(s11);
    const Tcomplex z = CDiv(CAdd(one, s), CSub(one, s));
    const Tcomplex bigZ = CMul(Tcomplex{50, 0}, z);
    return CDiv(one, bigZ);
}

std::string CheckTwoPortSet(const T2pdatarray& set)
{
    return checkSet(set);
}
std::string CheckOnePortSet(const T1pdatarray& set)
{
    return checkSet(set);
}
