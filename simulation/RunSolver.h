#pragma once

#include "simulation/LuArithmetic.h"
#include "simulation/cLUdec.h"

#include <cstdint>
#include <utility>
#include <vector>

// A matrix whose entries all lie next to the diagonal, by row: the entries at
// columns i - 1, i and i + 1 of row i (rows 1..n; the others unused).
using TChainMatrix = std::array<std::array<Tcomplex, 3>, MaxMatrixNodes + 1>;

// One linear system of a sweep point: its stamped matrix (the full one or,
// for a chain, the band), which the solve leaves as it is, and one or two
// right-hand sides, replaced by the solutions.
struct TRunSystem
{
    const TcomplexMatrix* m = nullptr;
    const TChainMatrix* band = nullptr;
    // Or the pattern's entries alone, each at its EntrySlot.
    const Tcomplex* entries = nullptr;
    TcomplexVector* b1 = nullptr;
    TcomplexVector* b2 = nullptr; // the second drive, or none
    // False after a solve when a row had no non-zero element: LUMathError is
    // set and the vectors are unchanged.
    bool ok = false;
};

// The LU solve of the sweep, following the matrix's structure. It performs
// the same operations in the same order as LUSolve on a copy of the matrix
// and leaves out only terms one of whose factors is a structural zero: an
// entry that no stamp wrote and no elimination step filled in. The structure
// comes from the nodes every component touches, so it holds at every
// frequency.
//
// Each pivot row updates the rows below it at once, and the forward
// substitution rides along: every entry still gets the products of the
// column-by-column plain LU in the same order. A matrix whose entries all lie
// next to the diagonal (a ladder numbered along its chain) keeps that shape
// through pivoting and takes a path of its own without bookkeeping, on which
// up to four points are solved at once: each step is a chain of dependent
// roundings, and independent chains taken stage by stage keep the processor
// busy. A matrix within a band of two places either side of the diagonal
// (a ladder bridged from node k to k + 2) keeps its shape through pivoting
// too and takes a band path of the same kind. Any other matrix follows a
// plan found once from the pattern, which bounds the fill-in whatever the
// pivots; and while the pivots repeat from point to point, as they mostly
// do along a sweep, the bit sets' own steps for the last pivot order are
// replayed without bookkeeping. A point whose pivot differs at some column
// goes back to the plan, and its order replaces the old one. Above 63 nodes
// (beyond the netlist's limit) it falls back to the plain LU.
class TRunSolver
{
public:
    // Starts a pattern for a matrix of order n (0..100).
    void BeginPattern(int n);
    // The stamps may write entries among these nodes (ground 0 is ignored).
    void AddCoupling(int a, int b);
    void FinishPattern();

    // Where entry (a, b) of the pattern lies in a system's entries: 1 to
    // EntryCount() - 1; 0 for an entry in row or column 0 or outside the
    // pattern, which no solve reads.
    int EntrySlot(int a, int b) const;
    int EntryCount() const { return SlotCount; }

    // The pairs of pins of a part may hold more than its stamp writes. Once,
    // before the first solve, the entries (row, column) the stamps add to
    // narrow the pattern the general path factors (none: it stays); the
    // slots stay those of the pattern as given.
    bool Narrowable() const { return Narrowing; }
    void Narrow(const std::vector<std::pair<int, int>>* entries);

    // Clears rows and columns 0..n of a matrix for stamping: in full the
    // first time after BeginPattern and whenever another matrix comes,
    // afterwards only the entries the stamps can have written.
    void ClearMatrix(TcomplexMatrix& m);

    // Whether the pattern is a chain: then systems may come as bands, and
    // up to MaxSystems at once.
    bool IsChain() const { return Chain; }
    // Whether systems may come as entries alone.
    bool TakesEntries() const { return Structured() && !Chain; }
    // Whether the pattern lies within BandLower places below the diagonal
    // and BandUpper above it: then its entries lie row by row, each row's
    // from column i - BandLower on.
    bool IsBand() const { return Band; }
    static constexpr int MaxSystems = 4;
    static constexpr int BandLower = 2;
    static constexpr int BandUpper = 2;

    // As LUSolve on a copy of the matrix, for each right-hand side.
    void Solve(TRunSystem& s);
    // Systems with as many right-hand sides each: the same as solving one
    // after the other.
    void Solve(TRunSystem* const* systems, int count);
    // Systems the replay of a pivot order solved since BeginPattern: whether
    // the replay holds along a sweep shows only here.
    int ReplayedSystems() const { return Replay.hits; }

private:
    using TIndexSet = std::uint64_t;

    bool Structured() const { return N <= 63; }
    void DerivePattern();
    template <int Sides> void SolveStructured(TRunSystem* const* systems, int count);

    // The general path, on bit sets, in a working copy of the matrix.
    void LoadWork(const TRunSystem& s);
    template <int Sides> bool Factor(Tcomplex* const* b);
    template <int Sides> void Substitute(Tcomplex* const* b) const;
    bool ScaleRows(Tcomplex* const* rows, lu::TRowScale* scales);
    int FindPivot(int j);

    // The chain path's state for one system.
    struct TChain
    {
        const TChainMatrix* m;
        Tcomplex* b[2];
        bool active;  // on the chain path
        bool general; // left it: the general path solves it
        bool started[2];
        // The row at position j, not yet a pivot row: its entries at columns
        // j and j + 1, the matrix row it started in (whose scale it carries)
        // and that scale's quick square.
        Tcomplex a0, a1;
        int aRow;
        double aQuick;
        lu::TRowScale scales[101];
        Tcomplex y[2][101];                 // copies of the right-hand sides
        Tcomplex u0[101], u1[101], u2[101]; // pivots and their two right neighbours
        double den[101];
        bool exchanged[101]; // the pivot row came from below: u2 may be non-zero
    };
    template <int Sides> void SolveChains(int count);
    template <int Sides, int Count> void SolveChains();
    template <int Sides> bool ChainScale(TChain& c);
    bool ChainExchange(TChain& c, int j, bool& exchange);
    template <int Sides, int Count> void ChainSteps(int j, bool (&active)[Count]);
    int ChainPivot(TChain& c, int j, const Tcomplex& c0, double ta, double tc);

    // The band path's state for one system. The rows not yet pivot rows
    // that can hold an entry in column j are those at positions j to
    // j + BandLower; each reaches BandLower + BandUpper columns right of j
    // at most, the pivot row's part of U as well.
    static constexpr int BandWidth = BandLower + BandUpper + 1;
    using TBandRow = std::array<Tcomplex, BandWidth>;
    struct TBand
    {
        const Tcomplex* in; // row i's entries from column i - BandLower at in + (i - 1) * BandWidth + 1
        Tcomplex* b[2];
        bool active;
        bool general; // left it: the general path solves it
        bool started[2];
        double check; // zero while the multipliers and pivot rows are finite
        // The rows at positions j.. by their entries from column j, and the
        // scales of the rows they started in.
        const Tcomplex* window[BandLower + 1];
        lu::TRowScale* windowScale[BandLower + 1];
        lu::TRowScale scales[101];
        Tcomplex y[2][101];
        TBandRow rows[(BandLower + 1) * 101]; // the rows the steps write
        // Each pivot row by its entries from its pivot on, the pivot (TINY
        // for a zero), its rounded squared modulus, and how far right of it
        // its products go: BandUpper, or the last fill-in that is not zero.
        const Tcomplex* u[101];
        Tcomplex pivot[101];
        double den[101];
        int reach[101];
        Tcomplex f;                // the reciprocal of the column's pivot
        Tcomplex l[BandLower + 1]; // and the multipliers of the rows below
    };
    template <int Sides> void SolveBands(int count);
    template <int Sides, int Count> void SolveBands();
    bool BandScale(TBand& band);
    template <int Sides, int Count, int Rows, bool Enter> void BandSteps(int j, bool (&active)[Count]);

    // The plan of the general path, found once from the pattern: per
    // column the positions that can hold an entry there whatever rows
    // earlier pivots chose (the candidates of the pivot search, in position
    // order), the columns the pivot row can reach, and the columns that an
    // exchange of rows moves. Rows are stored by position and exchanged by
    // their entries; the multipliers go to a list of their own.
    struct TStep
    {
        int cand, candEnd;
        int lower; // the first candidate below the diagonal
        int mult;  // where the step's multipliers go
        int upper, upperEnd;
        int moved, movedEnd;
        bool forced; // no candidate: the last row comes to this position
    };
    struct TPlan
    {
        bool valid = false;
        int stride = 0;
        TStep steps[101];
        std::vector<int> cand, upper, moved;
        std::vector<int> clear;   // offsets of the entries written beyond the pattern
        std::vector<int> entries; // offsets of the pattern's entries, in slot order
    };
    enum class TPlanResult
    {
        Solved,
        Failed,  // a row with no non-zero element
        Other,   // the bit sets must solve it
        Skipped, // solved before the plan
    };
    // One system on the plan: its rows by position, and per column its
    // pivot's position, the pivot row's non-zero entries right of it and the
    // non-zero multipliers with their rows.
    struct TPlanned
    {
        std::vector<Tcomplex> work, multipliers;
        std::vector<int> multRows, cols;
        std::vector<Tcomplex> saved[2]; // the drives, for a point that leaves the plan
        Tcomplex* rows[101];
        lu::TRowScale scales[101];
        double den[101];
        int pivots[101];
        int colCount[101];
        int multCount[101];
        Tcomplex f; // the reciprocal of the column's pivot
        Tcomplex* b[2];
        TPlanResult result;
    };
    void BuildPlan();
    void LoadEntries(const TRunSystem& s, Tcomplex* w, const std::vector<int>& clear);
    int PlannedPivot(const TStep& st, int j, TPlanned& p);
    bool PlannedColumn(const TStep& st, int j, TPlanned& p);
    bool PlannedElimination(const TStep& st, int j, TPlanned& p);
    template <int Sides> void SolvePlanned(TRunSystem* const* systems, int count, const bool* skip);

    // The bit sets' steps for one pivot order, found from a point the plan
    // solved: per column the candidates of the pivot search by their
    // positions and matrix rows, the pivot row's matrix row, the rows below
    // it with an entry in the column, and the columns its part reaches. Rows
    // stay where they are in the working copy; the drives are exchanged. A
    // point that follows it is solved with the bit sets' operations, without
    // their bookkeeping; one whose pivot differs goes to the plan.
    struct TReplayStep
    {
        int cand, candEnd;
        int chosen;            // the pivot's candidate, or -1
        int others, othersEnd; // the other candidates' matrix rows, for the quick test
        int pivot;             // its position
        int row;               // the pivot row's matrix row
        int lower, lowerEnd;
        int upper, upperEnd;
    };
    struct TReplay
    {
        bool valid = false;
        TReplayStep steps[101];
        std::vector<int> candPos, candRows, otherRows, lowerPos, lowerRows, upper;
        std::vector<int> clear; // offsets of the entries written beyond the pattern
        int hits = 0, misses = 0;
        bool off = false; // not for this pattern
    };
    struct TReplayed
    {
        std::vector<Tcomplex> work;
        Tcomplex* rows[101]; // by matrix row
        lu::TRowScale scales[101];
        double den[101];
        Tcomplex f;
        Tcomplex* b[2];
        bool started[2];
        TPlanResult result;
    };
    void BuildReplay(const int* pivots);
    bool ReplayedColumn(const TReplayStep& st, int j, TReplayed& p);
    void ReplayedElimination(const TReplayStep& st, int j, TReplayed& p);
    void ReplayedBack(int s);
    template <int Sides> void SolveReplayed(TRunSystem* const* systems, int count);

    int N = 0;
    bool Chain = false;          // every pattern entry next to the diagonal
    std::vector<int> PatEntries; // offsets in Work of the pattern's entries, by row
    int SlotBase[101] = {};      // the slot before row i's first entry
    TPlan Plan;
    TPlanned Planned[MaxSystems];
    // The matrix last cleared, once cleared in full.
    const TcomplexMatrix* FullyCleared = nullptr;
    TIndexSet PatRows[101] = {};   // pattern of the stamped matrix, by row
    TIndexSet PatCols[101] = {};   // the same by column
    TIndexSet RowSet[101] = {};    // possibly non-zero columns of the row at each position
    TIndexSet ColSet[101] = {};    // positions of possibly non-zero rows of each column
    TIndexSet WorkDirty[101] = {}; // entries of Work written beyond the pattern, by row
    TcomplexMatrix Work;           // the general path's factors
    int WorkFull = 0;              // rows and columns 0..WorkFull of Work hold a plain LU's
    Tcomplex* Rows[101] = {};      // the row of Work at each position
    int RowOf[101] = {};           // its index
    lu::TRowScale Scales[101];     // of the row at each position
    double Den[101] = {};          // rounded squared modulus of each pivot
    TChain Chains[MaxSystems];
    TChainMatrix Gathered; // the band of a full matrix
    bool Band = false;     // not a chain, but within the band
    TBand Bands[MaxSystems];
    std::vector<Tcomplex> BandGathered; // the band of a full matrix or of a band
    bool Narrowing = false;             // the pattern may still narrow
    TIndexSet SlotRows[101] = {};       // the pattern as given, whose entries have the slots
    int SlotCount = 1;
    std::vector<int> EntryOf; // the slot of each of PatEntries
    TReplay Replay;
    TReplayed Replayed[MaxSystems];
};
