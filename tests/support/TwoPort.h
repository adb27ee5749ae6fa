// The textbook two-port conversions that simulated results are checked against.
#pragma once

#include <complex>

using Cx = std::complex<double>;

struct TwoPortS
{
    Cx s11, s21, s12, s22;
};

// Reference impedance z0 at both ports.
TwoPortS SFromZ(Cx z11, Cx z12, Cx z21, Cx z22, double z0 = 50);
TwoPortS SFromY(Cx y11, Cx y12, Cx y21, Cx y22, double z0 = 50);
TwoPortS SFromABCD(Cx a, Cx b, Cx c, Cx d, double z0 = 50);
inline Cx ReflectionOf(Cx z, double z0 = 50)
{
    return (z - z0) / (z + z0);
}

// |a - b| relative to the larger of |b| and 1.
double RelErr(Cx a, Cx b);
