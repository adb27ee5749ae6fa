#include "core/cplxmath.h"

#include "platform/Faults.h"

#include <cmath>

bool ComplexOverflow = false;

double Sign(double x)
{
    return x >= 0.0 ? 1.0 : -1.0;
}

Tcomplex MakeComplex(double re, double im)
{
    return {re, im};
}

Tcomplex Conjugate(const Tcomplex& z)
{
    return {z.re, -z.im};
}

void CAssign(Tcomplex& destination, const Tcomplex& source)
{
    destination = source;
}

Tcomplex CAdd(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re + b.re, a.im + b.im};
}

Tcomplex CSub(const Tcomplex& a, const Tcomplex& b)
{
    return {a.re - b.re, a.im - b.im};
}

// Products are summed in extended precision and rounded to double once.
Tcomplex CMul(const Tcomplex& a, const Tcomplex& b)
{
    using L = long double;
    const L re = L(a.re) * L(b.re) - L(a.im) * L(b.im);
    const L im = L(a.im) * L(b.re) + L(a.re) * L(b.im);
    return {static_cast<double>(re), static_cast<double>(im)};
}

Tcomplex CDiv(const Tcomplex& a, const Tcomplex& b)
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
        throw FloatFault(FloatFaultKind::Overflow);
    const Tcomplex n = CMul(a, Conjugate(b));
    return {n.re / d, n.im / d};
}

double CAbs(const Tcomplex& z)
{
    using L = long double;
    return static_cast<double>(std::sqrt(L(z.re) * L(z.re) + L(z.im) * L(z.im)));
}

double CArg(const Tcomplex& z)
{
    if (z.re == 0.0 && z.im == 0.0)
        return 0.0;
    const double a = std::atan2(z.im, z.re);
    return a == -M_PI ? M_PI : a; // a negative zero imaginary part still means the negative real axis
}

Tcomplex PolarToComplex(const Tcomplex& p)
{
    return {p.re * std::cos(p.im), p.re * std::sin(p.im)};
}

void CAdd(const Tcomplex& a, const Tcomplex& b, Tcomplex& result)
{
    result = CAdd(a, b);
}

void CSub(const Tcomplex& a, const Tcomplex& b, Tcomplex& result)
{
    result = CSub(a, b);
}

void CMul(const Tcomplex& a, const Tcomplex& b, Tcomplex& result)
{
    result = CMul(a, b);
}

void CDiv(const Tcomplex& a, const Tcomplex& b, Tcomplex& result)
{
    result = CDiv(a, b);
}
