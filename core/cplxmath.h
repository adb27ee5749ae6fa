#pragma once
// Complex arithmetic of the sweep. Division never traps: an exact zero divisor
// gives (1e20, 1e20) and raises ComplexOverflow, which the run reports. The
// routines the stamps and the S-parameter conversions run per point are
// inline, so that the sweep's inner loops keep them in registers.
#include <cmath>

struct Tcomplex
{
    double re = 0.0;
    double im = 0.0;
};

// Process-wide; set by CDiv, cleared only by the simulation run.
extern bool ComplexOverflow;

double Sign(double x);
Tcomplex MakeComplex(double re, double im);
void CAssign(Tcomplex& destination, const Tcomplex& source);
double CArg(const Tcomplex& z);

// Raises FloatFault (overflow): CDiv's divisor whose squared modulus is beyond the double range.
[[noreturn]] void CDivOverflow();

inline Tcomplex Conjugate(const Tcomplex& z)
{
    return {z.re, -z.im};
}

inline Tcomplex CAdd(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re + b.re, a.im + b.im};
}

inline Tcomplex CSub(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re - b.re, a.im - b.im};
}

// Products are summed in extended precision and rounded to double once.
inline Tcomplex CMul(const Tcomplex& a, const Tcomplex& b)
{
    using L = long double;
    const L re = L(a.re) * L(b.re) - L(a.im) * L(b.im);
    const L im = L(a.im) * L(b.re) + L(a.re) * L(b.im);
    return {static_cast<double>(re), static_cast<double>(im)};
}

// Raises FloatFault (overflow) only when |b|^2 exceeds the double range.
inline Tcomplex CDiv(const Tcomplex& a, const Tcomplex& b)
{
    using L = long double;
    // No scaling: the test is on the stored square sum, so squares that
    // underflow take the zero path too.
    const double d = static_cast<double>(L(b.re) * L(b.re) + L(b.im) * L(b.im));
    if (d == 0.0) {
        ComplexOverflow = true;
        return {1e20, 1e20};
    }
    if (std::isinf(d))
        CDivOverflow();
    const Tcomplex n = CMul(a, Conjugate(b));
    return {n.re / d, n.im / d};
}

inline double CAbs(const Tcomplex& z)
{
    using L = long double;
    return static_cast<double>(std::sqrt(L(z.re) * L(z.re) + L(z.im) * L(z.im)));
}

// p.re is the magnitude, p.im the angle in radians.
inline Tcomplex PolarToComplex(const Tcomplex& p)
{
    return {p.re * std::cos(p.im), p.re * std::sin(p.im)};
}

// Procedure forms; the result may be one of the operands.
void CAdd(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
void CSub(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
void CMul(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
void CDiv(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
