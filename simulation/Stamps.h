// Admittance stamps: what each component kind and each connected port adds
// to the nodal admittance matrix at one frequency.
#pragma once

#include "core/Simdeclr.h"
#include "simulation/cLUdec.h"

#include <string>
#include <utility>
#include <vector>

// The two-terminal rule: (a,a) += y, (b,b) += y, (a,b) -= y, (b,a) -= y.
void StampPair(TcomplexMatrix& m, int a, int b, const Tcomplex& y);

// Clears rows and columns 0..nodeCount (row and column 0 collect ground terms).
void ClearSimMatrix(TcomplexMatrix& m, int nodeCount);

// Components in document order, then port 1, then port 2. The matrix is not
// cleared here. Toleranced values are read from `actual`: fix them first with
// EvaluateCircuitTolerances, and refuse bad values with CheckCircuitValues.
void StampCircuit(TcomplexMatrix& m, const TDrawData& dd, double f);

// StampCircuit's additions at f in its order, each into entries[slots[row *
// (n + 1) + column]] (rows and columns 0..n; every entry a sum of its own),
// without a test per sum. False when one of the count entries is not finite
// at the end, or a stamp faulted: the point must then be stamped with
// StampCircuit, which faults where the sum stopped being finite. With
// segments (2 * (MaxDataSets + 1) rows, 1 to start with; for data sets whose
// frequencies rise, and frequencies that do not fall) each S-parameter
// block's search goes on from its last point's segment.
bool StampCircuitEntries(Tcomplex* entries, int count, const int* slots, int n, const TDrawData& dd, double f,
                         int* segments = nullptr);

// The entries (row, column) StampCircuit adds to at f, in its order; false
// when a value faulted on the way. Which entries a part writes follows from
// its kind and values, not from f.
bool StampedEntries(const TDrawData& dd, double f, std::vector<std::pair<int, int>>& entries);

// One component; the data sets of dd serve the S-parameter blocks.
void StampComponent(TcomplexMatrix& m, const TcomponentRec& c, const TDrawData& dd, double f);
// The terminations of the connected ports.
void StampPorts(TcomplexMatrix& m, const TDrawData& dd);

// The admittance of a capacitor or an inductor at f, with its physical model
// when that is on; a transmission line's self and mutual admittances.
Tcomplex CapacitorAdmittance(const TcomponentRec& c, double f);
Tcomplex InductorAdmittance(const TcomponentRec& c, double f);
void TxLineAdmittances(const TcomponentRec& c, double f, Tcomplex& self, Tcomplex& mutual);
// A bipolar transistor's transconductance, base and emitter branch admittances at f.
void BipolarAdmittances(const TcomponentRec& c, double f, Tcomplex& g, Tcomplex& yb, Tcomplex& ye);

// Per kind (pins read as node numbers after node numbering).
void StampResistor(TcomplexMatrix& m, const TcomponentRec& c);
void StampCapacitor(TcomplexMatrix& m, const TcomponentRec& c, double f);
void StampInductor(TcomplexMatrix& m, const TcomponentRec& c, double f);
void StampOpamp(TcomplexMatrix& m, const TcomponentRec& c);
void StampTxLine(TcomplexMatrix& m, const TcomponentRec& c, double f);
void StampTwoPortBlock(TcomplexMatrix& m, const TcomponentRec& c, const TDrawData& dd, double f);
void StampOnePortBlock(TcomplexMatrix& m, const TcomponentRec& c, const TDrawData& dd, double f);
void StampCoupledWindings(TcomplexMatrix& m, const TcomponentRec& c, double f);
void StampBipolar(TcomplexMatrix& m, const TcomponentRec& c, double f);
void StampVCVS(TcomplexMatrix& m, const TcomponentRec& c);
void StampVCCS(TcomplexMatrix& m, const TcomponentRec& c);
void StampCCVS(TcomplexMatrix& m, const TcomponentRec& c);
void StampCCCS(TcomplexMatrix& m, const TcomponentRec& c);

// Fixes `actual` of every toleranced value for one run, each with a TolMode
// code: value[1] of resistors, capacitors, inductors and lines and value[2]
// of S-parameter blocks with mode; value[3] of lines and blocks with secondMode.
void EvaluateCircuitTolerances(TDrawData& dd, int mode, int secondMode);

// Before a sweep, after the tolerances are fixed: the first value a stamp
// would divide by zero with (or an unusable S-parameter block), as a message
// naming the component ("R3: resistance must not be 0"); empty when all is well.
std::string CheckCircuitValues(const TDrawData& dd);

// After stamping at f met a zero divisor: the first S-parameter block whose
// data has no admittance form at f (its conversion divides by zero: an ideal
// through or short), as a message naming the block and the frequency; empty
// when there is none. An ideal open converts, to a negligible admittance.
std::string CheckSBlockAdmittances(const TDrawData& dd, double f);

// Short name of component index (1..numcomps) for messages: "R3", "C1", ...
std::string ComponentLabel(const TcomponentRec& c, int index);
