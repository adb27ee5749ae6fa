#pragma once
// The two failures that end a command: a floating-point fault (a real division
// by zero, an overflow, an invalid operation such as the root of a negative
// number) and a file error. Both are caught at the event-handler boundary
// (GuardedHandler.h), which shows the error box.
#include <stdexcept>
#include <string>

enum class FloatFaultKind
{
    DivideByZero,
    Invalid,
    Overflow
};

class FloatFault : public std::runtime_error
{
public:
    explicit FloatFault(FloatFaultKind kind);
    // The standard text, then on a line of its own where it happened ("in C3").
    FloatFault(FloatFaultKind kind, const std::string& where);
    FloatFaultKind Kind() const { return kind_; }

protected:
    // A fault whose whole text is given instead of the standard one.
    struct OwnText
    {
        std::string text;
    };
    FloatFault(FloatFaultKind kind, const OwnText& text);

private:
    FloatFaultKind kind_;
};

// An entry a calculation cannot take, raised where the formula would fault or
// give a result that cannot be (a negative impedance, a coupling above 0 dB).
// It ends the command like any fault; its text says which page, which entry
// and why ("Co-axial cable: the conductor diameter d must be less than the
// shield diameter D").
class RefusedInput : public FloatFault
{
public:
    explicit RefusedInput(const std::string& message);
};

// Text of the standard error box for a floating-point fault.
const char* FloatFaultText(FloatFaultKind kind);

class IoError : public std::runtime_error
{
public:
    // what() is the box text: the message, the quoted path and, on a line of
    // its own, the system's reason when there is one ("No space left on device").
    IoError(const std::string& message, const std::string& path, const std::string& reason = {});
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Checked helpers for the places where a fault must end the command.
double CheckedDiv(double a, double b);
double CheckedSqrt(double x);
double CheckedLn(double x);
double CheckedLog10(double x);
double CheckedExp(double x);
// Passes a finite x through; infinity is an overflow, NaN an invalid operation.
double CheckFinite(double x);
