// Compiled into every Tarvo99 test program (a static library would drop it):
// a box or file dialog that no test answered fails the running test instead of
// only printing a line.
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {
const bool kHookFailuresFailTests =
    (SetHookFailureReporter([](const std::string& what) { ADD_FAILURE() << what; }), true);
} // namespace
