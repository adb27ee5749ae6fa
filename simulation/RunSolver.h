#pragma once

#include "simulation/cLUdec.h"

// The LU solve of the sweep, following the matrix's structure. It performs
// the same operations in the same order as LUDecompose and LUBackSubstitute
// and leaves out only terms one of whose factors is exactly zero: the zero
// runs at the start of every row and column (the envelope), which the
// elimination never fills, and the ends of the rows. The structure comes
// from the nodes every component touches, so it holds at every frequency.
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
    // As LUBackSubstitute on the factors of the last Decompose.
    void BackSubstitute(const TcomplexMatrix& m, TcomplexVector& b) const;

private:
    int N = 0;
    bool Cleared = false;
    // Pattern of the stamped matrix: columns PatLo[i]..PatHi[i] of row i.
    int PatLo[101] = {};
    int PatHi[101] = {};
    // Live structure during and after a decomposition: row i may be non-zero
    // only in columns RowLo[i]..RowHi[i]; column j only from row ColLo[j] down.
    int RowLo[101] = {};
    int RowHi[101] = {};
    int ColLo[101] = {};
    // Region written since the last clear, per row.
    int DirtyLo[101] = {};
    int DirtyHi[101] = {};
    int Perm[101] = {};
    Tcomplex Scale[101] = {};
};
