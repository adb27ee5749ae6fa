/*
 * Hands the command line on and returns the result as exit code.
 */
#include "mixfinder/MixFinderEntry.h"

int main(int argc, char** argv)
{
    return MixFinderEntry(argc, argv);
}
