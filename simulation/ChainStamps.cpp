#include "simulation/ChainStamps.h"

#include "platform/Faults.h"
#include "simulation/Stamps.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double TwoPi = 6.283185307179586;
// With no admittance part above this, no sum of a few thousand of them
// reaches the end of the double range: no entry can stop being finite.
constexpr double Harmless = 1e300;

inline bool Large(double v)
{
    return !(std::fabs(v) <= Harmless);
}

// The fault StampCircuit's additions raise when an entry stops being finite.
[[noreturn]] void Fault(double re, double im)
{
    throw FloatFault(std::isnan(re) || std::isnan(im) ? FloatFaultKind::Invalid : FloatFaultKind::Overflow);
}

inline void AddPart(double& e, double v)
{
    e += v;
    if (!std::isfinite(e)) [[unlikely]]
        Fault(e, 0);
}

// Both parts first, then the test, as StampCircuit does.
inline void AddBoth(double* e, double re, double im)
{
    e[0] += re;
    e[1] += im;
    if (!std::isfinite(e[0]) || !std::isfinite(e[1])) [[unlikely]]
        Fault(e[0], e[1]);
}

} // namespace

bool TChainStamps::Add(TKind kind, int label, double value, const TcomponentRec* comp,
                       const TEntries& entries)
{
    const int groundAt = 3 * (N + 1);
    const auto index = [&](int row, int col) {
        if (Slots)
            return 2 * Slots[row * (N + 1) + col];
        if (row != 0 && col != 0)
            return 2 * (row * 3 + col - row + 1);
        return 2 * (groundAt + (row == 0 && col == 0 ? 0 : row != 0 ? 2 * row - 1 : 2 * col));
    };
    TEntry e{kind,
             kind == TKind::Conductance                                                   ? 0
             : kind == TKind::Capacitor || kind == TKind::Inductor || kind == TKind::Line ? 1
                                                                                          : 2,
             label,
             4,
             false,
             0,
             value,
             comp,
             {},
             -1};
    for (int t = 0; t < 4; ++t) {
        const int row = entries[t][0], col = entries[t][1];
        if (row < 0 || row > N || col < 0 || col > N ||
            (!Slots && row != 0 && col != 0 && std::abs(row - col) > 1))
            return false;
        e.at[t] = index(row, col);
        e.live |= row != 0 && col != 0 ? 1 << t : 0;
    }
    e.floating = e.live == 15;
    // A pair with a pin on ground keeps one entry of its own; other groups say which they keep.
    if (e.live == 1 || e.live == 2)
        e.own = e.at[e.live - 1];
    else if (e.live != 0 && !e.floating)
        e.own = -2;
    Entries.push_back(e);
    return true;
}

bool TChainStamps::Add(TKind kind, int label, double value, const TcomponentRec* comp, int a, int b)
{
    return Add(kind, label, value, comp, TEntries{{{a, a}, {b, b}, {a, b}, {b, a}}});
}

bool TChainStamps::Build(const TDrawData& dd, int nodeCount, const int* slots)
{
    N = nodeCount;
    Data = &dd;
    Slots = slots;
    Entries.clear();
    if (N < 1 || N > MaxMatrixNodes)
        return false;
    const auto n = static_cast<std::size_t>(N);
    Buffer.assign(2 * (3 * (n + 1) + 2 * n + 1), 0.0);
    for (int i = 1; i <= dd.numcomps; ++i) {
        const TcomponentRec& c = dd.comps[i];
        TKind kind;
        double value = 0;
        switch (c.ctype) {
        case ctGround:
            continue;
        case ctResistor:
            kind = TKind::Conductance;
            value = 1 / c.value[1].actual;
            break;
        case ctCapacitor:
            kind = c.value[5].TolEn ? TKind::Model : TKind::Capacitor;
            value = c.value[1].actual;
            break;
        case ctInductor:
            kind = c.value[5].TolEn ? TKind::Model : TKind::Inductor;
            value = c.value[1].actual;
            break;
        case ctTxLine:
            kind = TKind::Line;
            break;
        case ctBipolar: {
            // The stamp's five groups: the transconductance's entries, then
            // the base and emitter branches, Ro and Ccb, each a pair of pins.
            const int col = c.nodes[1].x, base = c.nodes[2].x, emit = c.nodes[3].x, inner = c.nodes[4].x;
            if (!Add(TKind::Bipolar, i, 0, &c,
                     TEntries{{{col, base}, {inner, inner}, {col, inner}, {inner, base}}}) ||
                !Add(TKind::Base, i, 0, &c, base, inner) || !Add(TKind::Emitter, i, 0, &c, emit, inner) ||
                !Add(TKind::Conductance, i, 1 / c.value[2].maxtol, &c, col, inner) ||
                !Add(TKind::Capacitor, i, c.value[3].mintol, &c, col, inner))
                return false;
            continue;
        }
        default:
            return false;
        }
        if (!Add(kind, i, value, &c, c.nodes[1].x, c.nodes[2].x))
            return false;
    }
    // The port loads, each on its own diagonal entry.
    int label = 0;
    for (const TportRec* p : {&dd.P1, &dd.P2}) {
        --label;
        if (p->node.y != -1)
            continue;
        const int node = p->node.x;
        if (node < 1 || node > N)
            return false;
        const std::ptrdiff_t own = Slots ? 2 * Slots[node * (N + 1) + node] : 2 * (node * 3 + 1);
        Entries.push_back({TKind::Conductance,
                           0,
                           label,
                           1,
                           false,
                           1,
                           p->Zo == 0 ? 1e18 : 1 / p->Zo,
                           nullptr,
                           {own, 0, 0, 0},
                           own});
    }
    return true;
}

// Into the band's doubles, rows 1..n cleared; false when a part was too
// large (or not finite) to rule a fault out. The ground entries are left out:
// with harmless parts none can fault.
// A transistor's group: out of the loop, which the passive parts keep tight.
[[gnu::noinline]] bool TChainStamps::AddBranch(const TEntry& e, double* band, double f)
{
    double* const re = band;
    double* const im = re + 1;
    Tcomplex y;
    if (e.kind == TKind::Bipolar)
        BipolarAdmittances(*e.comp, f, y, Branches[0], Branches[1]);
    else
        y = Branches[e.kind == TKind::Base ? 0 : 1];
    for (int t = 0; t < 4; ++t) {
        if (e.live & 1 << t) {
            re[e.at[t]] += t < 2 ? y.re : -y.re;
            im[e.at[t]] += t < 2 ? y.im : -y.im;
        }
    }
    return !Large(y.re) && !Large(y.im);
}

bool TChainStamps::StampQuickly(double* band, double f)
{
    double* const re = band;
    double* const im = re + 1;
    const double w = TwoPi * f;
    bool harmless = !Large(w);
    for (const TEntry& e : Entries) {
        const std::ptrdiff_t* const at = e.at;
        switch (e.kind) {
        case TKind::Conductance: {
            const double v = e.value;
            harmless = harmless && !Large(v);
            if (!e.floating) {
                if (e.own >= 0)
                    re[e.own] += v;
                break;
            }
            re[at[0]] += v;
            re[at[1]] += v;
            re[at[2]] -= v;
            re[at[3]] -= v;
            break;
        }
        case TKind::Capacitor:
        case TKind::Inductor: {
            const double v = e.kind == TKind::Capacitor ? w * e.value : -1 / (w * e.value);
            harmless = harmless && !Large(v);
            if (!e.floating) {
                if (e.own >= 0)
                    im[e.own] += v;
                break;
            }
            im[at[0]] += v;
            im[at[1]] += v;
            im[at[2]] -= v;
            im[at[3]] -= v;
            break;
        }
        case TKind::Model: {
            const Tcomplex y = e.comp->ctype == ctCapacitor ? CapacitorAdmittance(*e.comp, f)
                                                            : InductorAdmittance(*e.comp, f);
            harmless = harmless && !Large(y.re) && !Large(y.im);
            if (!e.floating) {
                if (e.own >= 0) {
                    re[e.own] += y.re;
                    im[e.own] += y.im;
                }
                break;
            }
            for (int t = 0; t < 4; ++t) {
                re[at[t]] += t < 2 ? y.re : -y.re;
                im[at[t]] += t < 2 ? y.im : -y.im;
            }
            break;
        }
        default: // a transistor's groups, rare enough to stay out of the switch's way
            harmless = AddBranch(e, band, f) && harmless;
            break;
        case TKind::Line: {
            Tcomplex self, mutual;
            TxLineAdmittances(*e.comp, f, self, mutual);
            harmless = harmless && !Large(self.im) && !Large(mutual.im);
            if (!e.floating) {
                if (e.own >= 0)
                    im[e.own] += self.im;
                break;
            }
            im[at[0]] += self.im;
            im[at[1]] += self.im;
            im[at[2]] += mutual.im;
            im[at[3]] += mutual.im;
            break;
        }
        }
    }
    return harmless;
}

// Addition by addition, each entry tested as StampCircuit's additions test it.
void TChainStamps::StampChecked(double f, int& current)
{
    double* const buffer = Buffer.data();
    const double w = TwoPi * f;
    for (const TEntry& e : Entries) {
        ++current;
        Tcomplex y, z;
        switch (e.kind) {
        case TKind::Conductance:
            y = {e.value, 0};
            break;
        case TKind::Capacitor:
            y = {0, w * e.value};
            break;
        case TKind::Inductor:
            y = {0, -1 / (w * e.value)};
            break;
        case TKind::Model:
            y = e.comp->ctype == ctCapacitor ? CapacitorAdmittance(*e.comp, f)
                                             : InductorAdmittance(*e.comp, f);
            break;
        case TKind::Line:
            TxLineAdmittances(*e.comp, f, y, z);
            break;
        case TKind::Bipolar:
            BipolarAdmittances(*e.comp, f, y, Branches[0], Branches[1]);
            break;
        case TKind::Base:
        case TKind::Emitter:
            y = Branches[e.kind == TKind::Base ? 0 : 1];
            break;
        }
        if (e.kind != TKind::Line)
            z = {-y.re, -y.im};
        for (int t = 0; t < e.count; ++t) {
            double* const p = buffer + e.at[t];
            const Tcomplex& v = t < 2 ? y : z;
            if (e.part == 0)
                AddPart(p[0], v.re);
            else if (e.part == 1)
                AddPart(p[1], v.im);
            else
                AddBoth(p, v.re, v.im);
        }
    }
}

bool TChainStamps::StampEntries(Tcomplex* entries, double f)
{
    static_assert(sizeof(Tcomplex) == 2 * sizeof(double));
    // A transistor's quotient may fault: the checked stamps fault where StampCircuit does.
    try {
        return StampQuickly(&entries[0].re, f);
    } catch (const FloatFault&) {
        return false;
    }
}

void TChainStamps::Stamp(TChainMatrix& m, double f)
{
    // The band has the layout of the buffer's first part, two doubles an entry.
    static_assert(sizeof(Tcomplex) == 2 * sizeof(double) && sizeof(m[0]) == 3 * sizeof(Tcomplex));
    std::memset(static_cast<void*>(&m[1][0]), 0, sizeof(Tcomplex) * 3 * N);
    // A transistor's quotient that faults is left to the checked stamps too.
    bool quick = false;
    try {
        quick = StampQuickly(&m[0][0].re, f);
    } catch (const FloatFault&) {
    }
    if (!quick) {
        std::fill(Buffer.begin(), Buffer.end(), 0.0);
        int current = -1;
        try {
            StampChecked(f, current);
        } catch (const FloatFault& e) {
            // Which part it was, as StampCircuit says it.
            const int label = Entries[current].label;
            throw FloatFault(e.Kind(), label > 0 ? "in " + ComponentLabel(Data->comps[label], label)
                                                 : "in Port " + std::to_string(-label));
        }
        std::memcpy(static_cast<void*>(&m[1][0]), &Buffer[6], sizeof(Tcomplex) * 3 * N);
    }
}
