#pragma once
// The match log as --trace prints it: frame, game time, the seat whose turn it is, the line.

#include "progression/GameContext.h"

namespace mt::platform {
class Engine;
}

namespace mt::app {

// Prints each line to standard output; the engine must outlive the sink.
GameContext::LineSink TraceSink(platform::Engine& engine);

}  // namespace mt::app
