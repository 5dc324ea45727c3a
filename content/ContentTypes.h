#pragma once
// The game's content as plain records: characters, bosses, the dice table, state templates and
// maps, exactly as data/*.json describes them once the loader has checked them. Nothing here knows
// the engine; scene builders turn these records into objects and components.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/CardData.h"
#include "content/CharacterLevel.h"
#include "content/FrontendContent.h"
#include "content/TextCatalog.h"
#include "core/GameConstants.h"
#include "core/Types.h"

namespace mt::content {

// A point on the board in world units; y grows away from the viewer on the slanted view.
struct WorldPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// An opaque colour for the procedural pictures, written "#rrggbb" in the data.
struct ColourHint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    friend bool operator==(const ColourHint&, const ColourHint&) = default;
};

// How a character or boss is drawn: the animal it is and its two main colours.
struct CreatureLook {
    std::string animal;
    ColourHint bodyColour;
    ColourHint accentColour;
};

// A character template: what a seat's piece is copied from and what the selection screens show.
struct CharacterData {
    int characterType = 0;
    std::string characterName;
    std::string storyDesc;
    int initialPoint = 0;
    std::array<CharacterLevel, MAX_CHARACTER_LEVEL> characterLevels{};
    CreatureLook look;
};

// The piece that guards a map's Finish tile; it fights at the stamina of its only level.
struct BossData {
    std::string characterName;
    std::string storyDesc;
    int maxHP = 1;
    CreatureLook look;
};

// One entry of a dice row: percentages below `chance` (and above the previous entry's) give
// these two faces.
struct DiceOutputTypeDatabase {
    float chance = 0.1f;
    std::array<int, NUMBER_OF_DICE> diceOutput{};
};

// The entries consulted for one kind of roll, in order of rising chance.
struct DiceOutputType {
    RollDiceOutputType outputType = RollDiceOutputType::None;
    std::vector<DiceOutputTypeDatabase> diceOutputTypeDatabases;
};

// The whole table: one row each for Random, Unlucky and Perfect.
struct DiceTable {
    std::vector<DiceOutputType> diceOutputTypes;
};

// Which state component a template carries beside its count-down.
enum class StateKind { Skip = 0, RollDice = 1 };

// A state template; `multiplier` matters to RollDice states, `isOverluckState` to Skip states.
struct StateTemplate {
    std::string stateName;
    StateKind kind = StateKind::Skip;
    int turnRemain = 1;
    int multiplier = 1;
    bool isOverluckState = false;
};

// Every state the game copies: the skip and multiplier cards' normal and per-level special
// templates, and the one an overluck leaves.
struct StateTemplates {
    StateTemplate skip;
    std::array<StateTemplate, MAX_CHARACTER_LEVEL> skipSpecial{};
    StateTemplate rollDice;
    std::array<StateTemplate, MAX_CHARACTER_LEVEL> rollDiceSpecial{};
    StateTemplate overluck;
};

// One tile of a track. `connectedTileId` is -1 unless the tile is a Ladder or Snake; slot offsets
// are relative to `position`, one per seat.
struct MapTileData {
    int tileId = 0;
    TileType tileType = TileType::Normal;
    int connectedTileId = -1;
    std::string tileDesc;
    int trapDamage = 5;
    WorldPoint position;
    std::array<WorldPoint, SLOTS_PER_TILE> characterSlotOffsets{};
};

// A scenery piece drawn among the pieces in height order; `kind` names its picture.
struct Decoration {
    std::string kind;
    WorldPoint position;
    float scale = 1.0f;
};

// The colours a board is painted in.
struct MapTheme {
    ColourHint ground{94, 158, 69};
    ColourHint path{201, 164, 106};
    ColourHint accent{47, 107, 47};
};

// One board: its track, its boss (an index into the bosses) and what the campaign needs of it.
// `mapIndex` is the campaign position and equals the map's place in the list.
struct MapData {
    int mapIndex = 0;
    std::string mapName;
    // The catalog key of the name players see (mapName is the map's id: scene names, records).
    std::string mapTitle;
    bool mapHasStoryline = true;
    int bossIndex = 0;
    int botLevel = 3;
    int rewardCoin = 10000;
    std::vector<MapTileData> tiles;
    std::vector<Decoration> decorations;
    MapTheme theme;
};

// Everything the loader reads. `characters[t]` is the character of type t; `maps` are in
// campaign order.
// Who says a line of a storyline: one of the characters, or the map's boss.
struct StorylineLine {
    static constexpr int BOSS = -1;
    int speaker = BOSS;  // a character type 0-5, or BOSS
    std::string text;
};

// The dialogue that opens a campaign map, shown before its first match.
struct StorylineData {
    int mapIndex = 0;
    std::vector<StorylineLine> lines;
};

// The tutorial match: its map, the character in each seat (seat 0 is the person's), the cards
// put on top of the deck in the order they are drawn, and the perfect rolls the dice lesson asks.
struct TutorialData {
    int mapIndex = 0;
    std::array<int, 4> seatCharacters{0, 1, 2, 3};
    std::vector<int> deckOrder;
    int perfectRolls = 2;
};

struct GameContent {
    int contentVersion = 0;  // data/content.json's, checked against CONTENT_VERSION
    std::vector<CharacterData> characters;
    std::vector<BossData> bosses;
    DiceTable dice;
    StateTemplates states;
    std::vector<MapData> maps;
    CardContent cards;
    // One per map whose `mapHasStoryline` is true, in map order.
    std::vector<StorylineData> storylines;

    // The storyline of a map, or null when it has none.
    const StorylineData* StorylineOf(int mapIndex) const {
        for (const StorylineData& s : storylines) {
            if (s.mapIndex == mapIndex) return &s;
        }
        return nullptr;
    }
    FrontendTexts frontend;
    TutorialData tutorial;
    // The words of the interface, in both languages.
    TextCatalog texts;
};

}  // namespace mt::content
