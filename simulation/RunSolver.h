#pragma once

#include "simulation/cLUdec.h"

#include <cstdint>
#include <vector>

// The LU solve of the sweep, following the matrix's structure. It performs
// the same operations in the same order as LUDecompose and LUBackSubstitute
// and leaves out only terms one of whose factors is a structural zero: an
// entry that no stamp wrote and no elimination step filled in. The structure
// comes from the nodes every component touches, so it holds at every
// frequency; it is updated as pivoting moves rows and elimination fills in.
// Above 63 nodes (beyond the netlist's limit) it falls back to the plain LU.
class TRunSolver
{
public:
    // Starts a pattern for a matrix of order n (0..100).
    void BeginPattern(int n);
    // The stamps may write entries among these nodes (ground 0 is ignored).
    void AddCoupling(int a, int b);
    void FinishPattern();

    // Clears rows and columns 0..n: in full the first time, afterwards only
    // the entries a stamp or a decomposition can have written.
    void ClearMatrix(TcomplexMatrix& m);

    // As LUDecompose: false (and LUMathError set, the matrix unchanged) when a
    // row has no non-zero element.
    bool Decompose(TcomplexMatrix& m);
    // As LUBackSubstitute on the factors of the last Decompose, for one or
    // two right-hand sides. The factors are the plain LU's, their rows kept
    // where they were stamped: only these read them.
    void BackSubstitute(const TcomplexMatrix& m, TcomplexVector& b) const;
    void BackSubstitute(const TcomplexMatrix& m, TcomplexVector& b1, TcomplexVector& b2) const;

private:
    using TIndexSet = std::uint64_t;

    bool Structured() const { return N <= 63; }

    // One elimination of the last recorded pivot order: the row, and the
    // terms k it subtracts (none for a pivot candidate that needs none).
    struct TElimination
    {
        TIndexSet terms;
        int row;
    };
    // A column's eliminations: Ops[first, upper) above the diagonal,
    // Ops[upper, end) the pivot candidates in ascending order.
    struct TStep
    {
        int first = 0;
        int upper = 0;
        int end = 0;
        int pivot = 0;
        TIndexSet below = 0; // rows divided by the pivot
    };
    // The sets as the step-by-step bookkeeping has them once column j's
    // eliminations are done, from the recorded steps.
    void RebuildSets(int j);

    int N = 0;
    bool Cleared = false;
    TIndexSet PatRows[101] = {}; // pattern of the stamped matrix, by row
    TIndexSet PatCols[101] = {}; // the same by column
    TIndexSet RowSet[101] = {};  // possibly non-zero columns of each row
    TIndexSet ColSet[101] = {};  // possibly non-zero rows of each column
    TIndexSet Dirty[101] = {};   // entries written since the last clear, by row
    TpermutationVector Perm = {};
    int RowOf[101] = {};      // the matrix row that holds each pivot row
    Tcomplex Big[101] = {};   // the largest entry of each row
    Tcomplex Scale[101] = {}; // its reciprocal, once ScaleReady
    bool ScaleReady[101] = {};
    double ScaleQuick[101] = {}; // quick squared modulus of Scale, -1 out of range
    double Den[101] = {};        // rounded squared modulus of each pivot
    // The structure follows from the pivot order alone: while a point picks
    // the pivots of the recorded one, its eliminations are replayed.
    std::vector<TElimination> Ops;
    TStep Steps[101] = {};
    TIndexSet FinalRows[101] = {}; // RowSet at the end of the recorded order
    // RowSet and ColSet at the start of every Every-th step of the record,
    // so that a new pivot order rebuilds them from the one before it.
    static constexpr int Every = 8;
    std::vector<TIndexSet> Checkpoints;
    bool Recorded = false;
};
