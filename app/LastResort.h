#pragma once
// The last resort of a run: an exception nobody handled ends it with one printable line on
// stderr and exit code 1, never with an abort and its core dump.

#include <functional>

namespace mt::app {

// Runs `body` and returns its exit code; 1, after the line, when it throws. While it runs, the
// line and the exit code are also what ends the process when an exception escapes anywhere
// else (a thread, a destructor, a function that may not throw).
int RunGuarded(const std::function<int()>& body);

}  // namespace mt::app
