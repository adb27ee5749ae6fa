#pragma once

// Starts Tarvo99: sets up the application, creates the program's windows in
// their fixed order and runs the message loop.
int ProgramEntry(int argc, char** argv);

// The program's name, help file and quit rule, and the signals it must not die
// of, before any window exists.
void SetUpApplication();
