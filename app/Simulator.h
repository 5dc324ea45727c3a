#pragma once
// The balance lab: many free-play matches of four computer seats, as fast as the machine allows.

#include "content/ContentTypes.h"

namespace mt::app {

// Plays `matches` matches on the map, match i with seed `seed` + i; prints one line a match and a
// summary. Returns the process exit code.
int RunSimulation(const content::GameContent& content, int mapIndex, int matches,
                  unsigned long long seed);

}  // namespace mt::app
