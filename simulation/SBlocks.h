// S-parameter blocks at one frequency: interpolation of the stored points,
// the block's tolerance factors, and the conversion to admittances at the
// fixed 50 ohm reference.
#pragma once

#include "core/Simdeclr.h"
#include "core/cplxmath.h"

#include <array>
#include <string>

// Polar pairs (re: linear magnitude, im: angle in radians) of S11, S21, S12, S22.
using TSPairs = std::array<Tcomplex, 4>;
// Indefinite admittance matrix of a two-port block, indices 1..3 used
// (pin 1, pin 2, common pin 3); index 0 is not used.
using TBlockYMatrix = std::array<std::array<Tcomplex, 4>, 4>;

// The segment search: the row i that starts the segment used at f, and the
// position t in it (negative below the first point, above 1 past the last).
struct TSegment
{
    int i = 1;
    double t = 0;
};
TSegment FindTwoPortSegment(const T2pdatarray& set, double f);
TSegment FindOnePortSegment(const T1pdatarray& set, double f);
// The same search for a set whose frequencies rise, started at row `from`
// when that row lies at or below f (a sweep's last segment for the next,
// higher frequency): the same segment.
TSegment FindTwoPortSegment(const T2pdatarray& set, double f, int from);
TSegment FindOnePortSegment(const T1pdatarray& set, double f, int from);

// p: 1 S11, 2 S21, 3 S12, 4 S22.
Tcomplex InterpolateTwoPortParam(const T2pdatarray& set, int i, int p, double t);
Tcomplex InterpolateOnePortParam(const T1pdatarray& set, int i, double t);

TSPairs InterpolateTwoPortSet(const T2pdatarray& set, double f);
Tcomplex InterpolateOnePortSet(const T1pdatarray& set, double f);
// The same from the segment of a sweep's last point, which becomes this
// point's (for rising data sets and frequencies, as the searches above).
TSPairs InterpolateTwoPortSet(const T2pdatarray& set, double f, int& segment);
Tcomplex InterpolateOnePortSet(const T1pdatarray& set, double f, int& segment);

// Magnitude times magFactor; a positive angle divided by angleFactor, a
// negative one multiplied by it. The caller refuses an angle factor of 0.
Tcomplex ApplySBlockTolerance(const Tcomplex& pair, double magFactor, double angleFactor);

TBlockYMatrix TwoPortSToYMatrix(const TSPairs& s);
// CDiv(a, (50, 0)) to the bit, in double arithmetic. The divisor's square
// is 2500, and a product with 50 is exact in extended precision, so the
// double product rounds it the same way (a zero keeps the sign the sum gives
// it). Inline: nine per block and point.
inline Tcomplex DivideBy50(const Tcomplex& a)
{
    const double re = a.re * 50.0 - a.im * -0.0;
    const double im = a.im * 50.0 + a.re * -0.0;
    return {re / 2500.0, im / 2500.0};
}
Tcomplex OnePortSToAdmittance(const Tcomplex& s11);

// Empty when the set can be interpolated, otherwise what is wrong with it
// ("has no data", "needs at least two frequency points", ...).
std::string CheckTwoPortSet(const T2pdatarray& set);
std::string CheckOnePortSet(const T1pdatarray& set);
