#include "design/CalcRefusals.h"

#include "platform/Faults.h"

#include <algorithm>
#include <cmath>

namespace {

// Far above the round-off of the few operations that make a calculator's
// terms, far below any difference an entry can mean.
constexpr double kNoise = 1e-12;

} // namespace

void Refuse(const std::string& page, const std::string& why)
{
    throw RefusedInput(page + ": " + why);
}

double Positive(double x, const std::string& page, const std::string& entry)
{
    if (!(x > 0))
        Refuse(page, entry + " must be greater than 0");
    return x;
}

bool BelowNoise(double x, double scale)
{
    return std::fabs(x) <= kNoise * std::fabs(scale);
}

bool WithinNoise(double a, double b)
{
    return BelowNoise(a - b, std::max(std::fabs(a), std::fabs(b)));
}
