#pragma once
// The simulation engine's process-wide state as a program starts with it:
// nominal tolerance modes, no Auto Match request and its options as they
// start, stability circles off, the range question not declined, no nodes
// numbered, no LU fault, and the real matching step. The netlist sheet and
// the data-file question stay: the windows that install them own them.
void ResetSimulationGlobals();
