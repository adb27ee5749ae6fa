/*
 * Hands the command line to ProgramEntry and returns its exit code.
 */
#include "editor/ProgramEntry.h"

int main(int argc, char** argv)
{
    return ProgramEntry(argc, argv);
}
