#pragma once

#include <functional>

// Serves events until done() holds; false after the timeout.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000);
