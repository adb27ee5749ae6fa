#pragma once

// Starts Tarvo99: sets up the application and runs its message loop.
int ProgramEntry(int argc, char** argv);
