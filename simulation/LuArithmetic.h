// The complex arithmetic of the sweep solver: the expressions of cplxmath
// inlined for the inner loops, rounded the same way, so that every result is
// the same to the bit as with the plain LU (the solver tests compare them).
// Also the row scales and the pivot comparison both solver paths share.
#pragma once

#include "core/cplxmath.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace lu {

using L = long double;

inline bool IsZero(const Tcomplex& z)
{
    return z.re == 0.0 && z.im == 0.0;
}

// Products summed in extended precision and rounded once, as CMul does.
inline Tcomplex Mul(const Tcomplex& a, const Tcomplex& b)
{
    const L re = L(a.re) * L(b.re) - L(a.im) * L(b.im);
    const L im = L(a.im) * L(b.re) + L(a.re) * L(b.im);
    return {static_cast<double>(re), static_cast<double>(im)};
}

// a times the conjugate of b, as CMul(a, Conjugate(b)) rounds it: a negated
// product is the negated rounded product.
inline Tcomplex MulConj(const Tcomplex& a, const Tcomplex& b)
{
    const L re = L(a.re) * L(b.re) + L(a.im) * L(b.im);
    const L im = L(a.im) * L(b.re) - L(a.re) * L(b.im);
    return {static_cast<double>(re), static_cast<double>(im)};
}

inline Tcomplex Sub(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re - b.re, a.im - b.im};
}

// a / b where d is b's squared modulus as CDiv rounds it.
inline Tcomplex Div(const Tcomplex& a, const Tcomplex& b, double d)
{
    // The zero divisor and the overflow keep their flag and fault.
    if (d == 0.0 || std::isinf(d))
        return CDiv(a, b);
    const Tcomplex n = MulConj(a, b);
    return {n.re / d, n.im / d};
}

// The squared modulus as CAbs forms it before its root.
inline L Square(const Tcomplex& z)
{
    return L(z.re) * L(z.re) + L(z.im) * L(z.im);
}

inline double Root(L square)
{
    return static_cast<double>(std::sqrt(square));
}

// CAbs(x) > CAbs(y) and CAbs(x) >= CAbs(y) from the squares: the rounded
// root is monotonic, so only squares within rounding of each other need it.
inline bool ModGreater(L x, L y)
{
    if (x <= y)
        return false;
    if (x > y * (1 + 1e-12L))
        return true;
    return Root(x) > Root(y);
}

inline bool ModAtLeast(L x, L y)
{
    if (x >= y)
        return true;
    if (x < y * (1 - 1e-12L))
        return false;
    return Root(x) >= Root(y);
}

// (1, 0) / b without the product: (1, 0)·conj(b) is (b.re, -b.im), and
// where a part of b is zero the product's zero carries these signs.
inline Tcomplex Reciprocal(const Tcomplex& b, double d)
{
    if (d == 0.0 || std::isinf(d))
        return CDiv(Tcomplex{1.0, 0.0}, b);
    double re = b.re;
    double im = -b.im;
    if (b.re == 0.0)
        re = std::signbit(b.re) && std::signbit(b.im) ? -0.0 : 0.0;
    if (b.im == 0.0)
        im = std::signbit(b.re) && !std::signbit(b.im) ? -0.0 : 0.0;
    return {re / d, im / d};
}

inline double RoundedSquare(const Tcomplex& b)
{
    return static_cast<double>(L(b.re) * L(b.re) + L(b.im) * L(b.im));
}

inline Tcomplex Reciprocal(const Tcomplex& b)
{
    return Reciprocal(b, RoundedSquare(b));
}

// The squared modulus in plain double arithmetic: within a few units of the
// last place of the exact one while it stays inside SafeSquare's range.
inline double QuickSquare(const Tcomplex& z)
{
    return z.re * z.re + z.im * z.im;
}

// Positive doubles order as their bit patterns: one unsigned comparison
// tests 1e-280 <= q <= 1e280 (and fails for NaN and negatives).
inline bool SafeSquare(double q)
{
    constexpr std::uint64_t low = std::bit_cast<std::uint64_t>(1e-280);
    constexpr std::uint64_t high = std::bit_cast<std::uint64_t>(1e280);
    return std::bit_cast<std::uint64_t>(q) - low <= high - low;
}

// The same modulus to the bit, whatever the rounding of its square: the
// same parts up to sign and order.
inline bool SameModulus(const Tcomplex& a, const Tcomplex& b)
{
    const double ar = std::fabs(a.re), ai = std::fabs(a.im);
    const double br = std::fabs(b.re), bi = std::fabs(b.im);
    return (ar == br && ai == bi) || (ar == bi && ai == br);
}

// Quick squares this far apart order the exact moduli the same way.
constexpr double Apart = 1e-10;

inline constexpr Tcomplex Tiny = {1e-30, 1e-30};

// A row's largest entry and its reciprocal, the factor that scales the
// row's pivot candidates. In range the division is harmless and waits until
// a near-tie needs it.
struct TRowScale
{
    Tcomplex big;
    Tcomplex scale;
    bool ready = false;
    double quick = 0; // quick squared modulus of scale, -1 out of range
};

// From the kept entry and its quick square; exact when the search was.
inline void SetScale(TRowScale& s, const Tcomplex& big, double bigQuick, bool exact)
{
    s.big = big;
    if (!exact) {
        s.ready = false;
        s.quick = 1.0 / bigQuick;
        return;
    }
    // Out of range the division may raise its flag or fault: it runs now, as in the plain LU.
    s.scale = Reciprocal(big);
    s.ready = true;
    const double q = QuickSquare(s.scale);
    s.quick = SafeSquare(q) ? q : -1.0;
}

// The squared scaled modulus as the plain pivot search forms it.
inline L ExactScaled(const Tcomplex& v, TRowScale& s)
{
    if (!s.ready) {
        s.scale = Reciprocal(s.big);
        s.ready = true;
    }
    return Square(Mul(s.scale, v));
}

// The quick scaled square of a candidate, -1 where it cannot decide.
inline double QuickScaled(const Tcomplex& v, const TRowScale& s)
{
    const double q = QuickSquare(v);
    const double t = s.quick * q;
    return SafeSquare(q) && SafeSquare(t) ? t : -1.0;
}

// Whether a later candidate (v, s, quick t) takes the pivot from the best so
// far: its scaled modulus is at least as large.
inline bool TakesPivot(const Tcomplex& v, TRowScale& s, double t, const Tcomplex& vb, TRowScale& sb,
                       double tb)
{
    if (t > 0 && tb > 0) {
        if (t > tb * (1 + Apart))
            return true;
        if (t < tb * (1 - Apart))
            return false;
    }
    return ModAtLeast(ExactScaled(v, s), ExactScaled(vb, sb));
}

} // namespace lu
