#pragma once
// Runs the game for the parsed command line; returns the process exit code.

#include "app/CommandLine.h"

namespace mt::app {

int Run(const Options& options);

}  // namespace mt::app
