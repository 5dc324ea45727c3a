#pragma once
// The balance lab: many free-play matches of four computer seats, as fast as the machine allows.

#include <string>

#include "content/ContentTypes.h"
#include "core/AILevel.h"

namespace mt::app {

// Where the simulated matches' records go: `file` for a single match, `file`-SEED for each of
// several; empty: nowhere.
struct SimulationRecord {
    std::string file;
    std::string contentHash;
};

// Plays `matches` matches on the map, match i with seed `seed` + i; prints one line a match and a
// summary. With `mixCharacters` match i gives seat s the character (i + s) modulo the number of
// characters, so seats and characters are told apart; otherwise the first four in seat order.
// `levels` gives each seat's strength; with any other than Normal the summary adds their wins.
// A Hard seat's look-ahead plays `lookAheadPlayOuts` play-outs for each of its best choices.
// Returns the process exit code.
int RunSimulation(const content::GameContent& content, int mapIndex, int matches,
                  unsigned long long seed, const SimulationRecord& record = {},
                  bool mixCharacters = false,
                  const std::array<AILevel, MAX_PLAYER>& levels = {AILevel::Normal, AILevel::Normal,
                                                                   AILevel::Normal,
                                                                   AILevel::Normal},
                  int lookAheadPlayOuts = 32);

}  // namespace mt::app
