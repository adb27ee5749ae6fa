// Tiny circuits built straight in the records, solved the way a sweep does,
// and the textbook two-port conversions the results are checked against.
#pragma once

#include "core/Simdeclr.h"

#include <complex>
#include <initializer_list>
#include <memory>

using Cx = std::complex<double>;

struct TwoPortS
{
    Cx s11, s21, s12, s22;
};

class TestCircuit
{
public:
    explicit TestCircuit(int nodeCount);
    TDrawData& data() { return *dd_; }
    int nodeCount() const { return nodes_; }
    // Pins are node numbers (0 ground). Values come zero with tolerances off.
    TcomponentRec& add(int kind, std::initializer_list<int> pins);
    void port(int k, int node, double zo = 50);
    TwoPortS solve(double f);

private:
    std::unique_ptr<TDrawData> dd_;
    int nodes_;
};

// Tolerances fixed with mode 0, stamped at f and solved with each connected
// port driven by 1 V behind its own Zo, as a sweep point does.
TwoPortS SolveDrawData(TDrawData& dd, int nodeCount, double f);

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
