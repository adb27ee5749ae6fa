/*
 * Holds the process-wide overflow flag and the out-of-line complex routines; the three-argument
 * forms finish the inline two-argument result before assigning it, which is why an operand may
 * also be the destination.
 */
#include "core/cplxmath.h"

#include "platform/Faults.h"

#include <cmath>

bool ComplexOverflow = false;

double Sign(double x)
{
    // Zero, negative zero included, counts as positive; a NaN gives -1.
    return x >= 0.0 ? 1.0 : -1.0;
}

Tcomplex MakeComplex(double re, double im)
{
    return {re, im};
}

void CAssign(Tcomplex& destination, const Tcomplex& source)
{
    destination = source;
}

void CDivOverflow()
{
    throw FloatFault(FloatFaultKind::Overflow);
}

double CArg(const Tcomplex& z)
{
    if (z.re == 0.0 && z.im == 0.0)
        return 0.0;
    const double a = std::atan2(z.im, z.re);
    return a == -M_PI ? M_PI : a; // a negative zero imaginary part still means the negative real axis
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
