#pragma once
// Reads data/*.json into the content records and checks everything the game relies on, so a bad
// file stops the program before any scene is built instead of misbehaving in a match.

#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentTypes.h"

namespace mt::content {

// The files LoadContent reads from the data directory; their names lead every error message.
inline constexpr const char* CHARACTERS_FILE = "characters.json";
inline constexpr const char* BOSSES_FILE = "bosses.json";
inline constexpr const char* DICE_FILE = "dice.json";
inline constexpr const char* STATES_FILE = "states.json";
inline constexpr const char* MAPS_FILE = "maps.json";

// Reads and checks every content file in `dataDir`; throws ContentError on the first fault.
GameContent LoadContent(const std::string& dataDir);

// Each parser takes a file's text and the name to report it under, checks the file on its own,
// and throws ContentError when it is unusable.

// Six characters, one per type 0-5, returned in type order.
std::vector<CharacterData> ParseCharacters(const std::string& jsonText,
                                           const std::string& fileName);
// The bosses, in the order maps refer to them.
std::vector<BossData> ParseBosses(const std::string& jsonText, const std::string& fileName);
// The dice table with its three rows.
DiceTable ParseDiceTable(const std::string& jsonText, const std::string& fileName);
// The state templates.
StateTemplates ParseStates(const std::string& jsonText, const std::string& fileName);
// The maps in campaign order, each track checked on its own.
std::vector<MapData> ParseMaps(const std::string& jsonText, const std::string& fileName);

// The checks that span files: nine campaign maps, each guarded by a boss that exists. Errors are
// reported under `mapsFileName`.
void ValidateContent(const GameContent& content, const std::string& mapsFileName = MAPS_FILE);

}  // namespace mt::content
