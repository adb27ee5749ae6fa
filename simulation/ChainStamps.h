// The stamps of a run, prepared once for a circuit whose matrix is a chain
// (every entry next to the diagonal): per point only the admittances are
// worked out and added into a compact copy of the matrix's entries, in the
// order and with the roundings of StampCircuit, and the band goes to the
// solver. Of an admittance only the parts that can be non-zero are added:
// adding a zero changes no entry (no entry is ever a negative zero). The
// ground entries (row and column 0), which no solve reads, are left out
// while no sum can overflow. Only when an admittance is so large that some
// sum might is the point stamped again addition by addition, ground entries
// too, to fault where StampCircuit does, naming the part.
#pragma once

#include "core/Simdeclr.h"
#include "simulation/RunSolver.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TChainStamps
{
public:
    // False when a component is of a kind without a prepared form (those
    // are resistors, capacitors, inductors, lines and bipolar transistors),
    // or joins nodes off the chain; the run then stamps the full matrix.
    // With slots (as StampCircuitEntries takes them) the entries may lie
    // anywhere.
    bool Build(const TDrawData& dd, int nodeCount, const int* slots = nullptr);
    // Clears rows 1..n and stamps the circuit at f. Throws FloatFault as
    // StampCircuit does.
    void Stamp(TChainMatrix& m, double f);
    // Built with slots: the circuit at f into the entries at their slots
    // (cleared by the caller), row and column 0 left out. False when a part
    // was too large to rule a fault out, or faulted: the point must then be stamped
    // with the checks.
    bool StampEntries(Tcomplex* entries, double f);

private:
    enum class TKind
    {
        Conductance, // a constant real admittance: resistors, port loads
        Capacitor,   // j w C
        Inductor,    // -j / (w L)
        Model,       // a capacitor or an inductor with its physical model
        Line,        // a transmission line's self and mutual admittances
        Bipolar,     // a transistor's transconductance, its branches worked out with it
        Base,        // and the base branch
        Emitter,     // and the emitter branch
    };
    // Four entries in the order the stamp adds to them, as indexes of
    // Buffer's doubles (real parts; the imaginary part is the next): for a
    // pair of pins a, b (a, a), (b, b), (a, b), (b, a). The first two get the
    // admittance y, the other two -y (a line's: its self and its mutual
    // admittance). Quick stamping leaves out the ground entries: a pin of a
    // pair on ground leaves the other pin's own entry.
    struct TEntry
    {
        TKind kind;
        int part;          // 0 only the real part can be non-zero, 1 only the imaginary, 2 both
        int label;         // the component 1..numcomps, or the port -1, -2
        int count;         // entries: 4, a port's load 1
        bool floating;     // none in row or column 0
        std::uint8_t live; // the entries not in row or column 0, by bits
        double value;
        const TcomponentRec* comp;
        std::ptrdiff_t at[4];
        std::ptrdiff_t own; // of a pair with a pin on ground: the other pin's own entry; -1 both on ground
    };
    using TEntries = std::array<std::array<int, 2>, 4>;
    bool Add(TKind kind, int label, double value, const TcomponentRec* comp, const TEntries& entries);
    bool Add(TKind kind, int label, double value, const TcomponentRec* comp, int a, int b);
    bool StampQuickly(double* band, double f);
    bool AddBranch(const TEntry& e, double* band, double f);
    void StampChecked(double f, int& current);

    int N = 0;
    const TDrawData* Data = nullptr;
    const int* Slots = nullptr;
    std::vector<TEntry> Entries;
    Tcomplex Branches[2]; // the base and emitter branches of the last transistor
    // For the checked stamps: rows 0..n of the band (row 0 unused), laid out
    // as the band, then the ground entries: (0, 0), and (k, 0) and (0, k) for
    // each node k.
    std::vector<double> Buffer;
};
