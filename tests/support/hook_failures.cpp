// Linked into every Tarvo99 test program: a box or file dialog that no test
// answered fails the running test instead of only printing a line.
#include "platform/testing/GTestHooks.h"
