#pragma once
// Reads data/*.json into the content records and checks everything the game relies on, so a bad
// file stops the program before any scene is built instead of misbehaving in a match.

#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ContentTypes.h"
#include "content/ContentVersion.h"

namespace mt::content {

// The files LoadContent reads from the data directory (after CONTENT_FILE, which holds the
// content version); their names lead every error message.
inline constexpr const char* CHARACTERS_FILE = "characters.json";
inline constexpr const char* BOSSES_FILE = "bosses.json";
inline constexpr const char* DICE_FILE = "dice.json";
inline constexpr const char* STATES_FILE = "states.json";
inline constexpr const char* MAPS_FILE = "maps.json";
inline constexpr const char* STORYLINES_FILE = "storylines.json";
inline constexpr const char* TUTORIAL_FILE = "tutorial.json";

// The largest values the loader accepts. No designer needs more, and with these the game's sums
// (stamina, Marbles, dice times multiplier, coins) stay far from overflowing. content/README.md
// lists them for whoever edits the data.
inline constexpr int MAX_STAMINA = 99;
inline constexpr int MAX_TRAP_DAMAGE = MAX_STAMINA;
inline constexpr int MAX_MULTIPLIER = 10;
inline constexpr int MAX_TURN_REMAIN = 10;
inline constexpr int MAX_COINS = 1000000;
// Tiles and scenery stay within this many world units of the board's centre on either axis.
inline constexpr float MAX_WORLD_COORDINATE = 100.0f;
// A seat's place on a tile stays this close to the tile.
inline constexpr float MAX_SLOT_OFFSET = 5.0f;
inline constexpr float MAX_DECORATION_SCALE = 10.0f;
inline constexpr int MAX_TILES = 500;
inline constexpr int MAX_DECORATIONS = 2000;
inline constexpr int MAX_BOSSES = 100;
inline constexpr int MAX_DICE_ENTRIES = 64;
inline constexpr int MAX_STORYLINE_LINES = 100;
inline constexpr int MAX_STORYLINE_LINE_LENGTH = 300;
// Content files are a few hundred kilobytes at most; anything this large is not one.
inline constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{4} * 1024 * 1024;

// Reads and checks every content file in `dataDir`; throws ContentError on the first fault.
GameContent LoadContent(const std::string& dataDir);

// A text a content file names by its catalog key: the file, where in it, and the key.
struct NamedText {
    std::string file;
    std::string where;
    std::string key;
};
// Every catalog key the characters, bosses, maps (titles and tiles) and the front-end file name;
// LoadContent refuses one the catalogs lack. (Storyline lines and card texts are checked where
// they are read, with their own limits.)
std::vector<NamedText> TextsNamedByContent(const GameContent& content);

// The text of `fileName` in `dataDir`, refusing anything but a regular file of at most
// MAX_FILE_BYTES (a folder, a device or a pipe would otherwise read forever or make no sense).
std::string ReadContentFile(const std::string& dataDir, const std::string& fileName);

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

// The storylines, each for a map index 0-8 with at least one line; every line has one speaker
// ("character": a type 0-5, or "boss": true) and text.
std::vector<StorylineData> ParseStorylines(const std::string& jsonText,
                                           const std::string& fileName);
// The storylines match the maps: exactly the maps with `mapHasStoryline` have one.
void ValidateStorylines(const GameContent& content,
                        const std::string& storylinesFileName = STORYLINES_FILE);
// The tutorial match: a map index 0-8, four seat characters 0-5 told apart, card types 0-20 in
// its deck order and 1-5 perfect rolls for the dice lesson.
TutorialData ParseTutorial(const std::string& jsonText, const std::string& fileName);
// The deck order asks for no more cards of a type than the deck holds.
void ValidateTutorial(const GameContent& content,
                      const std::string& tutorialFileName = TUTORIAL_FILE);
// The checks that span files: nine campaign maps, each guarded by a boss that exists, and on each
// board a way to the Finish from every tile a piece can come to rest on, with the dice the table
// rolls. Errors are reported under `mapsFileName`.
void ValidateContent(const GameContent& content, const std::string& mapsFileName = MAPS_FILE);

}  // namespace mt::content
