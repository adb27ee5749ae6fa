// Runs part of a test in a child process under limits the test program cannot
// take on itself: a small file-size limit (the size signal ignored unless asked
// otherwise, so a write fails as on a full disk instead of killing the child)
// and, when the tests run as root, the rights of an ordinary user, so that
// read-only folders hold.
#pragma once

#include <functional>
#include <string>

struct ChildLimits
{
    long fileSizeLimit = -1; // bytes; -1 for none
    bool ordinaryUser = false;
    // False: the size signal at its default, as a shell starts a program, for
    // the body to show how the program itself stands the limit.
    bool ignoreSizeSignal = true;
};

struct ChildOutcome
{
    bool ran = false;   // the body ran to its end or threw; false when the child died
    bool threw = false; // the body ended with an exception
    std::string what;   // its text
};

// The body runs in the child; assertions there do not reach the test, so it
// reports through its exception (or its lack).
ChildOutcome RunInChild(const ChildLimits& limits, const std::function<void()>& body);
