// Complex LU solver of the nodal admittance matrix: Crout's method with
// implicit partial pivoting, factored in place, then forward and back
// substitution. Kept plain: the results are reproducible to the last bit.
#pragma once

#include "core/cplxmath.h"

#include <array>
#include <cstdint>

inline constexpr int MaxMatrixNodes = 100;

// Rows and columns 1..n are used; row and column 0 collect ground terms.
using TcomplexMatrix = std::array<std::array<Tcomplex, MaxMatrixNodes + 1>, MaxMatrixNodes + 1>;
using TcomplexVector = std::array<Tcomplex, MaxMatrixNodes + 1>;
// Element j: the row swapped into row j when column j was pivoted.
using TpermutationVector = std::array<std::int32_t, MaxMatrixNodes + 1>;

// Set when a row has no non-zero element; only the simulation run clears it.
extern bool LUMathError;

// Factors rows and columns 1..n in place. False (and LUMathError set) when a
// row is entirely zero; the matrix is then unchanged.
bool LUDecompose(TcomplexMatrix& a, int n, TpermutationVector& perm);

// Replaces the right-hand side in b by the solution; always true.
bool LUBackSubstitute(const TcomplexMatrix& a, int n, const TpermutationVector& perm, TcomplexVector& b);

// Decompose, then substitute when that succeeded. The matrix comes back
// factored; on false the vector is unchanged.
bool LUSolve(TcomplexMatrix& a, int n, TcomplexVector& b);

// One factorisation, two right-hand sides: the same numbers as two LUSolve
// calls on copies of the matrix, at half the work.
bool LUSolveTwo(TcomplexMatrix& a, int n, TcomplexVector& b1, TcomplexVector& b2);
