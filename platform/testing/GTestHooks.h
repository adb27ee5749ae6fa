#pragma once
// Include in a test file: an unexpected or unanswered box or file dialog then
// fails the running test instead of only printing a line.
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace tarvo_testing {
inline const bool kHookFailuresFailTests =
    (SetHookFailureReporter([](const std::string& what) { ADD_FAILURE() << what; }), true);
} // namespace tarvo_testing
