/*
 * Raises exceptions where plain floating-point arithmetic would carry on with infinity or NaN.
 * Operands are tested first where a fault has its own kind, and CheckFinite sorts what is left.
 * The exception constructors build the whole what() text up front.
 */
#include "platform/Faults.h"

#include <cmath>

FloatFault::FloatFault(FloatFaultKind kind) : std::runtime_error(FloatFaultText(kind)), kind_(kind)
{
}

FloatFault::FloatFault(FloatFaultKind kind, const std::string& where)
    : std::runtime_error(std::string(FloatFaultText(kind)) + "\n" + where), kind_(kind)
{
}

FloatFault::FloatFault(FloatFaultKind kind, const OwnText& text) : std::runtime_error(text.text), kind_(kind)
{
}

RefusedInput::RefusedInput(const std::string& message) : FloatFault(FloatFaultKind::Invalid, OwnText{message})
{
}

const char* FloatFaultText(FloatFaultKind kind)
{
    switch (kind) {
    case FloatFaultKind::DivideByZero:
        return "Floating point division by zero";
    case FloatFaultKind::Invalid:
        return "Invalid floating point operation";
    case FloatFaultKind::Overflow:
        // Leaves the switch so that the final return also covers a value outside the enumerators;
        // the result is never null.
        break;
    }
    return "Floating point overflow";
}

IoError::IoError(const std::string& message, const std::string& path, const std::string& reason)
    : std::runtime_error(message + " \"" + path + "\"" + (reason.empty() ? "" : "\n" + reason)), path_(path),
      reason_(reason)
{
}

double CheckFinite(double x)
{
    if (std::isnan(x))
        throw FloatFault(FloatFaultKind::Invalid);
    if (std::isinf(x))
        throw FloatFault(FloatFaultKind::Overflow);
    return x;
}

double CheckedDiv(double a, double b)
{
    // Must come first: NaN over 0 would otherwise count as a division by zero.
    if (std::isnan(a) || std::isnan(b))
        throw FloatFault(FloatFaultKind::Invalid);
    // 0/0 is Invalid, 5/0 is DivideByZero.
    if (b == 0.0)
        throw FloatFault(a == 0.0 ? FloatFaultKind::Invalid : FloatFaultKind::DivideByZero);
    return CheckFinite(a / b);
}

double CheckedSqrt(double x)
{
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(x >= 0.0))
        throw FloatFault(FloatFaultKind::Invalid);
    return CheckFinite(std::sqrt(x));
}

double CheckedLn(double x)
{
    // The logarithm of 0 is minus infinity, which CheckFinite would call an overflow.
    if (x == 0.0)
        throw FloatFault(FloatFaultKind::DivideByZero);
    if (!(x > 0.0))
        throw FloatFault(FloatFaultKind::Invalid);
    return CheckFinite(std::log(x));
}

double CheckedLog10(double x)
{
    // Called only for its throws.
    CheckedLn(x);
    return std::log10(x);
}

double CheckedExp(double x)
{
    // The inner check stops minus infinity, whose exponential is a finite 0; the outer one catches
    // exp(1000).
    return CheckFinite(std::exp(CheckFinite(x)));
}
