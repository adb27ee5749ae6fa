#pragma once
// Complex arithmetic of the sweep. Division never traps: an exact zero divisor
// gives (1e20, 1e20) and raises ComplexOverflow, which the run reports.
struct Tcomplex
{
    double re = 0.0;
    double im = 0.0;
};

// Process-wide; set by CDiv, cleared only by the simulation run.
extern bool ComplexOverflow;

double Sign(double x);
Tcomplex MakeComplex(double re, double im);
Tcomplex Conjugate(const Tcomplex& z);
void CAssign(Tcomplex& destination, const Tcomplex& source);
Tcomplex CAdd(const Tcomplex& a, const Tcomplex& b);
Tcomplex CSub(const Tcomplex& a, const Tcomplex& b);
Tcomplex CMul(const Tcomplex& a, const Tcomplex& b);
// Raises FloatFault (overflow) only when |b|^2 exceeds the double range.
Tcomplex CDiv(const Tcomplex& a, const Tcomplex& b);
double CAbs(const Tcomplex& z);
double CArg(const Tcomplex& z);
// p.re is the magnitude, p.im the angle in radians.
Tcomplex PolarToComplex(const Tcomplex& p);

// Procedure forms; the result may be one of the operands.
void CAdd(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
void CSub(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
void CMul(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
void CDiv(const Tcomplex& a, const Tcomplex& b, Tcomplex& result);
