/*
 * Converts two-port matrices to S-parameters, scaling by z0 and dividing all four results by one
 * shared denominator, and measures the error between two values.
 */
#include "tests/support/TwoPort.h"

#include <algorithm>

TwoPortS SFromZ(Cx z11, Cx z12, Cx z21, Cx z22, double z0)
{
    z11 /= z0, z12 /= z0, z21 /= z0, z22 /= z0;
    const Cx d = (z11 + 1.0) * (z22 + 1.0) - z12 * z21;
    // The values follow the member order s11, s21, s12, s22, so z21 comes before z12.
    return {((z11 - 1.0) * (z22 + 1.0) - z12 * z21) / d, 2.0 * z21 / d, 2.0 * z12 / d,
            ((z11 + 1.0) * (z22 - 1.0) - z12 * z21) / d};
}

TwoPortS SFromY(Cx y11, Cx y12, Cx y21, Cx y22, double z0)
{
    y11 *= z0, y12 *= z0, y21 *= z0, y22 *= z0;
    const Cx d = (1.0 + y11) * (1.0 + y22) - y12 * y21;
    return {((1.0 - y11) * (1.0 + y22) + y12 * y21) / d, -2.0 * y21 / d, -2.0 * y12 / d,
            ((1.0 + y11) * (1.0 - y22) + y12 * y21) / d};
}

TwoPortS SFromABCD(Cx a, Cx b, Cx c, Cx d, double z0)
{
    // A series 50 ohm resistor (a = d = 1, b = 50, c = 0) gives den 3, s11 1/3 and s21 2/3.
    const Cx den = a + b / z0 + c * z0 + d;
    return {(a + b / z0 - c * z0 - d) / den, 2.0 / den, 2.0 * (a * d - b * c) / den,
            (-a + b / z0 - c * z0 + d) / den};
}

double RelErr(Cx a, Cx b)
{
    return std::abs(a - b) / std::max(std::abs(b), 1.0);
}
