/*
 * Builds small circuits directly as numbered nodes and turns their nodal solution into
 * S-parameters. TestCircuit fills the component and port records, then solve() hands them to
 * SolveDrawData, which fixes tolerances, stamps the matrix and solves it once for a drive at each
 * port. The SFrom functions derive the same four parameters independently from Z, Y or ABCD
 * values.
 */
#include "circuit_helpers.h"

#include "simulation/Stamps.h"

#include <algorithm>
#include <cmath>

TestCircuit::TestCircuit(int nodeCount) : dd_(std::make_unique<TDrawData>()), nodes_(nodeCount)
{
    dd_->P1.node = TPoint{0, 0}; // not connected until port() says so
    dd_->P2.node = TPoint{0, 0};
}

TcomponentRec& TestCircuit::add(int kind, std::initializer_list<int> pins)
{
    // Components start at index 1. The returned reference points into the circuit's own storage,
    // so callers set values through it.
    TcomponentRec& c = dd_->comps[++dd_->numcomps];
    c = TcomponentRec{};
    c.ctype = kind;
    c.crot = 1;
    c.nodes[0] = TPoint{static_cast<int>(pins.size()), 0};
    int k = 1;
    for (int p : pins)
        c.nodes[k++] = TPoint{p, -1};
    return c;
}

void TestCircuit::port(int k, int node, double zo)
{
    TportRec& p = k == 1 ? dd_->P1 : dd_->P2;
    p.node = TPoint{node, -1};
    p.Zo = zo;
}

TwoPortS TestCircuit::solve(double f)
{
    return SolveDrawData(*dd_, nodes_, f);
}

TwoPortS SolveDrawData(TDrawData& dd, int nodes, double f)
{
    EvaluateCircuitTolerances(dd, 0, 0);
    auto m = std::make_unique<TcomplexMatrix>();
    ClearSimMatrix(*m, nodes);
    StampCircuit(*m, dd, f);
    const bool c1 = dd.P1.node.y == -1, c2 = dd.P2.node.y == -1;
    const int p1 = dd.P1.node.x, p2 = dd.P2.node.x;
    const double zo1 = dd.P1.Zo, zo2 = dd.P2.Zo;
    TcomplexVector fw{}, rv{};
    // 1 V behind Zo is equivalent to a current of 1/Zo into the node.
    if (c1)
        fw[p1] = Tcomplex{1 / zo1, 0};
    if (c2)
        rv[p2] = Tcomplex{1 / zo2, 0};
    TwoPortS s{};
    // A failed solve returns all four parameters as zero, with no other sign of the failure.
    if (!LUSolveTwo(*m, nodes, fw, rv))
        return s;
    auto v = [](const Tcomplex& t) { return Cx(t.re, t.im); };
    if (c1) {
        // A matched port sits at 0.5 V and gives 0. The root corrects for unequal ports: a direct
        // connection from 50 to 100 ohms puts 2/3 V on port 2, so S21 = 2 * 2/3 * sqrt(0.5) =
        // 0.943.
        s.s11 = 2.0 * (v(fw[p1]) - 0.5);
        if (c2)
            s.s21 = 2.0 * v(fw[p2]) * std::sqrt(zo1 / zo2);
    }
    if (c2) {
        s.s22 = 2.0 * (v(rv[p2]) - 0.5);
        if (c1)
            s.s12 = 2.0 * v(rv[p1]) * std::sqrt(zo2 / zo1);
    }
    return s;
}

TwoPortS SFromZ(Cx z11, Cx z12, Cx z21, Cx z22, double z0)
{
    z11 /= z0, z12 /= z0, z21 /= z0, z22 /= z0;
    const Cx d = (z11 + 1.0) * (z22 + 1.0) - z12 * z21;
    // The values follow the field order of TwoPortS, where s21 comes before s12.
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
    const Cx den = a + b / z0 + c * z0 + d;
    return {(a + b / z0 - c * z0 - d) / den, 2.0 / den, 2.0 * (a * d - b * c) / den,
            (-a + b / z0 - c * z0 + d) / den};
}

double RelErr(Cx a, Cx b)
{
    return std::abs(a - b) / std::max(std::abs(b), 1.0);
}
