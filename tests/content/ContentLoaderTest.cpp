/*
 * Checks content loading from both ends: JSON text given straight to the parsers, and whole
 * folders given to LoadContent. Small builder functions make one valid JSON document per content
 * file; the parse tests dump these to text and compare the resulting records. The error table
 * changes one such document per case, sends it through LoadFixtures and compares the ContentError
 * message with the expected file name, entry and problem. Other tests put odd files or an altered
 * copy of the shipped folder into a temporary directory and load that. The last group loads the
 * shipped folder once, shares the result read-only between its tests and checks game rules such as
 * track layout and reachable dice faces.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "tests/TempDir.h"

namespace mt::content {
namespace {

using Json = nlohmann::json;

// ---- small valid fixtures, one per file ----------------------------------------------------

Json Level(int maxHP) {
    // Map and coin requirements are 0, so a fixture level stays inside the price limit by itself.
    // The stamina is the one value a caller picks, and it lets tests tell the levels of a
    // character apart.
    return {{"levelItemName", "item"},
            {"mapIdRequirement", 0},
            {"coinRequirement", 0},
            {"maxHP", maxHP},
            {"specialDesc", "special"}};
}

// One character per type, listed in type order, each with four levels of 3, 4, 5 and 6 stamina.
// The initial point is 10 plus the type, so a record that ends up under the wrong type shows: type
// 4 must carry 14.
Json CharactersDoc() {
    // Indexed by character type, so it needs at least AVAILABLE_CHARACTER names. The name at index
    // 4 is a rule of the loader, not free text: the UnlockableCharacterRenamed case changes it and
    // expects a refusal.
    const char* names[] = {"A", "B", "C", "D", "Uwa-uwa", "Kaloong"};
    Json list = Json::array();
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        list.push_back({{"characterType", t},
                        {"characterName", names[t]},
                        {"initialPoint", 10 + t},
                        {"characterLevels", {Level(3), Level(4), Level(5), Level(6)}}});
    }
    return {{"characters", list}};
}

// A list with a single boss, which makes 0 the one valid bossIndex. The BossOutOfRange case
// depends on this when it sets 1 and expects the range to be printed as 0-0.
Json BossesDoc() {
    return {{"bosses", {{{"characterName", "Harimau Belang"}, {"maxHP", 8}}}}};
}

// Builds one row of the dice table from pairs of chance and faces. Chances are rising upper
// limits, not separate weights: a roll takes the first entry whose chance is above its percentage.
// With limits 0.5 and 1.01, a percentage of 0.3 gives the first entry, while 0.5 and 1.0 both give
// the second.
Json DiceRow(const char* kind, std::vector<std::pair<double, std::array<int, 2>>> entries) {
    Json list = Json::array();
    for (auto& [chance, faces] : entries)
        list.push_back({{"chance", chance}, {"diceOutput", faces}});
    return {{"outputType", kind}, {"diceOutputTypeDatabases", list}};
}

// The last entry of each row uses 1.01 so that a percentage of exactly 1 is still accepted. The
// face sums are 3 and 8 for Random, 3 for Unlucky, 6 and 12 for Perfect; the cases about boards
// that cannot be crossed place their snakes and traps by these four distances, so new faces here
// mean new tiles there.
Json DiceDoc() {
    return {
        {"diceOutputTypes",
         {DiceRow("Random", {{0.5, {1, 2}}, {1.01, {3, 5}}}), DiceRow("Unlucky", {{1.01, {1, 2}}}),
          DiceRow("Perfect", {{0.5, {3, 3}}, {1.01, {6, 6}}})}}};
}

// The multiplier is written for Skip states as well as RollDice ones. The isOverluckState field is
// left out, which lets a test check that a state without it reads as false.
Json State(const char* kind, int turnRemain) {
    return {{"kind", kind}, {"turnRemain", turnRemain}, {"multiplier", 2}};
}

// The four turn counts differ in pattern between the two special lists, 1 1 2 2 against 1 2 1 2. A
// parser that filled one list from the other would give a different count at index 2.
Json StatesDoc() {
    // The overluck state must last at least 2 turns and carry the mark set below; two error cases
    // break exactly these two rules.
    Json overluck = State("Skip", 2);
    overluck["isOverluckState"] = true;
    return {
        {"skip", State("Skip", 1)},
        {"skipSpecial", {State("Skip", 1), State("Skip", 1), State("Skip", 2), State("Skip", 2)}},
        {"rollDice", State("RollDice", 1)},
        {"rollDiceSpecial",
         {State("RollDice", 1), State("RollDice", 2), State("RollDice", 1), State("RollDice", 2)}},
        {"overluck", overluck}};
}

// Holds just the fields shared by the tile kinds. Callers add what a kind needs besides, such as
// connectedTileId for ladders and snakes or trapDamage for traps, because a ladder without its
// connection is refused.
Json Tile(int id, const char* type, double x) {
    return {{"tileId", id}, {"tileType", type}, {"position", {x, 0.5}}};
}

// Eight tiles with one of every kind: a ladder 1 -> 3 and a snake 5 -> 2.
Json MapDoc(int index, const std::string& name) {
    // Ids equal the list positions and the last tile is the Finish, as the parser demands. A step
    // of 1.6 keeps the tiles apart and gives each its own x.
    Json tiles = {Tile(0, "Normal", 0),    Tile(1, "Ladder", 1.6), Tile(2, "Checkpoint", 3.2),
                  Tile(3, "Normal", 4.8),  Tile(4, "Trap", 6.4),   Tile(5, "Snake", 8.0),
                  Tile(6, "Regroup", 9.6), Tile(7, "Finish", 11.2)};
    tiles[1]["connectedTileId"] = 3;
    tiles[5]["connectedTileId"] = 2;
    tiles[4]["trapDamage"] = 2;
    tiles[4]["tileDesc"] = "terperosok ke lubang lumpur!";
    // Whole units here against tenths in the map's own offsets, so a test can see which of the two
    // sets a tile ended up with. Both sets need exactly four places.
    tiles[6]["characterSlotOffsets"] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    // The storyline flag follows the parity of the index, so neighbouring maps differ and a parser
    // that returned a constant would be noticed. The map's one decoration is there for the
    // decoration checks and for the cases that move or scale it.
    return {{"mapIndex", index},
            {"mapName", name},
            {"mapHasStoryline", index % 2 == 0},
            {"bossIndex", 0},
            {"botLevel", 1},
            {"rewardCoin", 10000},
            {"theme", {{"ground", "#102030"}, {"path", "#405060"}, {"accent", "#708090"}}},
            {"characterSlotOffsets", {{-0.3, 0.1}, {0.3, 0.1}, {-0.3, -0.1}, {0.3, -0.1}}},
            {"tiles", tiles},
            {"decorations", {{{"kind", "palm"}, {"position", {2.0, 3.0}}, {"scale", 1.5}}}}};
}

Json MapsDoc() {
    Json maps = Json::array();
    for (int i = 0; i < AVAILABLE_CAMPAIGN_MAP; ++i) {
        // Map names must be unique, hence the number in the name; map 1 is called 'map 1'. Map 0
        // gets a name of its own, which the error cases quote as map0.
        maps.push_back(MapDoc(i, i == 0 ? "hutan tropis" : "map " + std::to_string(i)));
    }
    return {{"maps", maps}};
}

// ---- reading valid content -----------------------------------------------------------------

TEST(ContentParse, MapFixtureBecomesTrackRecords) {
    // The parser takes text, not a JSON value, so the fixture is dumped first. The second argument
    // is the name that error messages start with; no file of that name is opened here.
    std::vector<MapData> maps = ParseMaps(MapsDoc().dump(), "maps.json");
    ASSERT_EQ(maps.size(), 9u);
    const MapData& m = maps[0];
    EXPECT_EQ(m.mapName, "hutan tropis");
    EXPECT_TRUE(m.mapHasStoryline);
    EXPECT_FALSE(maps[1].mapHasStoryline);
    EXPECT_EQ(m.botLevel, 1);
    // Colours are written as six hex digits and arrive as three bytes: #405060 becomes 0x40, 0x50,
    // 0x60.
    EXPECT_EQ(m.theme.path, (ColourHint{0x40, 0x50, 0x60}));
    // The size is asserted, not just expected, because the lines below index up to tile 6 and
    // would read past the end of a shorter list.
    ASSERT_EQ(m.tiles.size(), 8u);
    EXPECT_EQ(m.tiles[1].tileType, TileType::Ladder);
    EXPECT_EQ(m.tiles[1].connectedTileId, 3);
    EXPECT_EQ(m.tiles[5].connectedTileId, 2);
    // Tile 3 has no connectedTileId in the fixture, and -1 is the value that stands for no
    // connection. Zero could not serve, since it is the id of the start tile.
    EXPECT_EQ(m.tiles[3].connectedTileId, -1);
    EXPECT_EQ(m.tiles[4].trapDamage, 2);
    EXPECT_EQ(m.tiles[4].tileDesc, "terperosok ke lubang lumpur!");
    EXPECT_EQ(m.tiles[2].tileDesc, "");
    EXPECT_EQ(m.tiles[5].position, (WorldPoint{8.0f, 0.5f}));
    // The map's slot offsets apply unless a tile brings its own.
    EXPECT_EQ(m.tiles[3].characterSlotOffsets[1], (WorldPoint{0.3f, 0.1f}));
    EXPECT_EQ(m.tiles[6].characterSlotOffsets[2], (WorldPoint{-1.0f, -1.0f}));
    ASSERT_EQ(m.decorations.size(), 1u);
    EXPECT_EQ(m.decorations[0].kind, "palm");
    EXPECT_EQ(m.decorations[0].position, (WorldPoint{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(m.decorations[0].scale, 1.5f);
}

TEST(ContentParse, CharactersComeBackInTypeOrderWithLevelsInOrder) {
    Json doc = CharactersDoc();
    // Reversing the list puts type 5 first, so the order checked below can come only from sorting
    // by characterType, not from the order in the file.
    std::reverse(doc["characters"].begin(), doc["characters"].end());
    std::vector<CharacterData> characters = ParseCharacters(doc.dump(), "characters.json");
    ASSERT_EQ(characters.size(), 6u);
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        EXPECT_EQ(characters[t].characterType, t);
        // The initial point was derived from the type, so this shows that whole records moved
        // together and not just their type numbers.
        EXPECT_EQ(characters[t].initialPoint, 10 + t);
    }
    EXPECT_EQ(characters[4].characterName, "Uwa-uwa");
    EXPECT_EQ(characters[0].characterLevels[0].GetMaxHP(), 3);
    EXPECT_EQ(characters[0].characterLevels[3].GetMaxHP(), 6);
}

// The dice rows are checked by position and kind, and the states by values chosen to differ
// between neighbouring templates, so swapped entries do not pass unnoticed.
TEST(ContentParse, DiceRowsAndStatesKeepTheirValues) {
    DiceTable dice = ParseDiceTable(DiceDoc().dump(), "dice.json");
    ASSERT_EQ(dice.diceOutputTypes.size(), 3u);
    const DiceOutputType& random = dice.diceOutputTypes[0];
    EXPECT_EQ(random.outputType, RollDiceOutputType::Random);
    ASSERT_EQ(random.diceOutputTypeDatabases.size(), 2u);
    EXPECT_FLOAT_EQ(random.diceOutputTypeDatabases[0].chance, 0.5f);
    EXPECT_EQ(random.diceOutputTypeDatabases[1].diceOutput, (std::array<int, 2>{3, 5}));
    EXPECT_EQ(dice.diceOutputTypes[2].outputType, RollDiceOutputType::Perfect);

    StateTemplates states = ParseStates(StatesDoc().dump(), "states.json");
    EXPECT_EQ(states.rollDice.kind, StateKind::RollDice);
    EXPECT_EQ(states.rollDice.multiplier, 2);
    EXPECT_EQ(states.rollDiceSpecial[3].turnRemain, 2);
    EXPECT_EQ(states.skipSpecial[2].turnRemain, 2);
    EXPECT_TRUE(states.overluck.isOverluckState);
    // The plain skip state does not mention the flag at all, so this covers the default.
    EXPECT_FALSE(states.skip.isOverluckState);
}

TEST(ContentLoad, MissingDataDirectoryNamesTheFirstFile) {
    try {
        LoadContent("/nonexistent/marble-trail-data");
        FAIL() << "loading from a missing directory succeeded";
    } catch (const ContentError& e) {
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with this text. The same idiom is used for the other message checks.
        // It also fixes the reading order: content.json is tried before the rest.
        EXPECT_EQ(std::string(e.what()).rfind("content.json: cannot be read", 0), 0u) << e.what();
    }
}

// What stands where a content file should be: each is refused at once, with the reason, instead
// of being read for ever or parsed as JSON.
TEST(ContentLoad, OnlyRegularFilesOfBoundedSizeAreRead) {
    // One thing to put in place of the characters file. The make function receives the full path
    // and creates the object there; reason is a part of the message that must come back.
    struct Row {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "it is a folder"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "it is a device or pipe"},
        {"device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "it is a device or pipe"},
        {"huge file",
         [](const std::string& p) {
             // The string alone is MAX_FILE_BYTES long, so the quotes and braces around it push
             // the file over the limit. The text is well-formed JSON, which means the refusal has
             // to come from the size and not from the syntax.
             std::ofstream out(p, std::ios::binary);
             out << "{\"characters\": [\"" << std::string(MAX_FILE_BYTES, 'x') << "\"]}";
         },
         "bytes; a content file is at most 4 MB"},
        {"dangling link",
         [](const std::string& p) { std::filesystem::create_symlink("nowhere.json", p); },
         "no such file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mt::test::TempDir dir("mt-content");
        // A valid content.json with the current version lets loading get past the first file and
        // reach the object under test. The temporary stream closes at the end of this statement,
        // so the text is on disk before LoadContent reads it.
        std::ofstream(dir.file(CONTENT_FILE)) << "{\"version\": " << CONTENT_VERSION << "}";
        row.make(dir.file(CHARACTERS_FILE));
        try {
            LoadContent(dir.path().string());
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("characters.json: cannot be read from '", 0), 0u) << message;
            EXPECT_NE(message.find(row.reason), std::string::npos) << message;
        }
    }
}

// The shipped folder with one change in one file: every file the loader reads turns what the
// JSON library throws into an error that names it, whichever parser reads it.
TEST(ContentLoad, AChangedShippedFileIsRefusedUnderItsOwnName) {
    // One text replacement in one shipped file, together with a part of the message that must
    // result.
    struct Row {
        const char* file;
        std::string from;  // the first occurrence is replaced
        std::string to;
        std::string mentions;
    };
    // Most replacements give the field a new value and hand the old one to a dummy key: "maxHP": 8
    // would turn into "maxHP": -1e400, "x": 8, which is still well-formed whatever the old value
    // was. The number 4294967297 is 2 to the power of 32 plus 1; cut down to 32 bits it would be
    // 1, a count the range check from 1 to 100 would let through.
    const std::vector<Row> rows = {
        {CHARACTERS_FILE, "\"maxHP\": 3", "\"maxHP\": 1e400", "a number is out of range"},
        {BOSSES_FILE, "\"maxHP\": ", "\"maxHP\": -1e400, \"x\": ", "a number is out of range"},
        {DICE_FILE, "\"chance\": ", "\"chance\": 1e400, \"x\": ", "a number is out of range"},
        {STATES_FILE,
         "\"turnRemain\": ", "\"turnRemain\": 1e400, \"x\": ", "a number is out of range"},
        {MAPS_FILE, "\"botLevel\": ", "\"botLevel\": 1e400, \"x\": ", "a number is out of range"},
        {"cards.json",
         "\"cardType\": ", "\"cardType\": 1e400, \"x\": ", "a number is out of range"},
        {"cards.json",
         "\"cardReqPoint\": ", "\"cardReqPoint\": -1e400, \"x\": ", "a number is out of range"},
        {"frontend.json", "\"cheatCodesCountNeed\": ", "\"cheatCodesCountNeed\": 1e400, \"x\": ",
         "a number is out of range"},
        // Beyond an int, it must not wrap round to a small count.
        {"frontend.json", "\"cheatCodesCountNeed\": ",
         "\"cheatCodesCountNeed\": 4294967297, \"x\": ", "cheatCodesCountNeed"},
        {"frontend.json",
         "\"cheatCodesCountNeed\": ", "\"cheatCodesCountNeed\": 101, \"x\": ", "from 1 to 100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.to);
        mt::test::TempDir dir("mt-content");
        // The whole folder is copied, so every other file stays valid and the changed one must be
        // the cause of the error. The shipped folder itself is never written to.
        std::filesystem::copy(MT_TEST_DATA_DIR, dir.path(),
                              std::filesystem::copy_options::recursive);
        const std::string path = dir.file(row.file);
        std::string text;
        {
            // The extra scope closes the input before the same file is opened again for writing.
            std::ifstream in(path);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const auto at = text.find(row.from);
        // The search strings depend on how the shipped files are spaced, with a blank after the
        // colon. If a file is reformatted or a field renamed, the test stops here and names the
        // text it missed, instead of passing an invalid position to replace.
        ASSERT_NE(at, std::string::npos) << row.from;
        text.replace(at, row.from.size(), row.to);
        std::ofstream(path, std::ios::trunc) << text;
        try {
            LoadContent(dir.path().string());
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(std::string(row.file) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(row.mentions), std::string::npos) << message;
            // The JSON library's own text may be part of the message, but the result must stay on
            // a single line.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

// ---- every kind of content error -----------------------------------------------------------

enum class Target { Characters, Bosses, Dice, States, Maps, AllFiles };

// One broken fixture and what its error must say. A case should break a single rule, because the
// parser reports one error by throwing; with two faults the test would depend on which check runs
// first.
struct ErrorCase {
    const char* name;
    // Selects both the document that is changed and the code that runs. AllFiles changes the maps
    // document, but parses all five and then runs ValidateContent, which is where rules between
    // files can be checked.
    Target target;
    std::function<void(Json&)> mutate;  // applied to the target file's fixture
    std::string file;                   // the file the message must start with
    // Each part must occur somewhere in the message; their order is not compared. Leading words
    // such as the map and tile show that the error points at the right entry.
    std::vector<std::string> mentions;  // the entry and the problem
    std::string rawText = {};           // replaces the fixture's text when set
};

// Returns a reference into the document, so writing through it changes the fixture. It reaches map
// 0 alone; cases for other maps index the document themselves.
Json& MapTiles(Json& doc) {
    return doc["maps"][0]["tiles"];
}

// A plain track of `count` tiles laid out in rows, the last one the Finish.
Json LongTrack(int count) {
    // Ten tiles to a row, 1.6 apart, starting at (-8, -5). Even tile 500 sits at row 50, column 0,
    // which is (-8, 75) and inside the 100-unit limit on positions, so a track that is too long
    // fails for its length and not for a far-off tile.
    Json tiles = Json::array();
    for (int i = 0; i < count; ++i) {
        const int row = i / 10, column = i % 10;
        tiles.push_back({{"tileId", i},
                         {"tileType", i == count - 1 ? "Finish" : "Normal"},
                         {"position", {1.6 * column - 8.0, 1.6 * row - 5.0}}});
    }
    return tiles;
}

// The fixture's text with the first `from` replaced by `to`, for what JSON values cannot say.
std::string MapsTextWith(const std::string& from, const std::string& to) {
    // Works on text because a number like 1e400 cannot be held in a JSON value: it would be
    // infinity, which the library dumps as null. The dump has no blanks after colons and commas,
    // and from must be written the same way. It must also occur in the text, or replace throws
    // std::out_of_range.
    std::string text = MapsDoc().dump();
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Builds the table, one entry per rule of the loader. The lambdas change the fixture by list
// position, so they rely on the tiles, characters and dice rows standing where the builders above
// put them.
std::vector<ErrorCase> ErrorCases() {
    const std::string M = "maps.json", C = "characters.json", B = "bosses.json", D = "dice.json",
                      S = "states.json";
    const std::string map0 = "map 'hutan tropis'";
    // For cases whose fault lies in the raw text; the fixture itself is left alone.
    auto none = [](Json&) {};
    return {
        {"MalformedJson", Target::Maps, none, M, {"malformed JSON"}, "{\"maps\": ["},
        {"TopLevelNotObject", Target::Maps, none, M, {"must be a JSON object"}, "[1, 2]"},
        {"WrongType",
         Target::Maps,
         [](Json& d) { d["maps"][0]["botLevel"] = "three"; },
         M,
         {map0 + ":", "field 'botLevel' must be a whole number"}},
        {"MissingField",
         Target::Maps,
         [](Json& d) { MapTiles(d)[3].erase("position"); },
         M,
         {map0 + " tile 3:", "missing field 'position'"}},
        {"TileIdOutOfOrder",
         Target::Maps,
         [](Json& d) { MapTiles(d)[3]["tileId"] = 4; },
         M,
         {map0 + " tile 3:", "tileId 4"}},
        {"UnknownTileKind",
         Target::Maps,
         [](Json& d) { MapTiles(d)[3]["tileType"] = "Lava"; },
         M,
         {map0 + " tile 3:", "unknown tileType 'Lava'"}},
        {"StartTileNotAStart",
         Target::Maps,
         [](Json& d) { MapTiles(d)[0]["tileType"] = "Trap"; },
         M,
         {map0 + " tile 0:", "start tile must be Normal or Checkpoint, not Trap"}},
        {"LastTileNotFinish",
         Target::Maps,
         [](Json& d) { MapTiles(d)[7]["tileType"] = "Normal"; },
         M,
         {map0 + " tile 7:", "last tile must be the Finish"}},
        {"FinishBeforeTheEnd",
         Target::Maps,
         [](Json& d) { MapTiles(d)[3]["tileType"] = "Finish"; },
         M,
         {map0 + " tile 3:", "only the last tile is the Finish"}},
        {"LadderOutsideTrack",
         Target::Maps,
         [](Json& d) { MapTiles(d)[1]["connectedTileId"] = 8; },
         M,
         {map0 + " tile 1:", "ladder leads to tile 8, outside the track (0-7)"}},
        {"SnakeOutsideTrack",
         Target::Maps,
         [](Json& d) { MapTiles(d)[5]["connectedTileId"] = -1; },
         M,
         {map0 + " tile 5:", "snake leads to tile -1, outside the track (0-7)"}},
        {"LadderWithoutConnection",
         Target::Maps,
         [](Json& d) { MapTiles(d)[1].erase("connectedTileId"); },
         M,
         {map0 + " tile 1:", "missing field 'connectedTileId'"}},
        {"LadderLeadsBack",
         Target::Maps,
         [](Json& d) { MapTiles(d)[1]["connectedTileId"] = 0; },
         M,
         {map0 + " tile 1:", "ladder leads back to tile 0; ladders lead forward"}},
        {"SnakeLeadsForward",
         Target::Maps,
         [](Json& d) { MapTiles(d)[5]["connectedTileId"] = 6; },
         M,
         {map0 + " tile 5:", "snake leads forward to tile 6; snakes lead back"}},
        {"LadderAndSnakeLoop",
         Target::Maps,
         [](Json& d) {
             // Ladder 1 leads forward and snake 5 leads back, so each connection is valid alone.
             // Only following them one after the other shows that a piece would never come to
             // rest.
             MapTiles(d)[1]["connectedTileId"] = 5;
             MapTiles(d)[5]["connectedTileId"] = 1;
         },
         M,
         {map0 + " tile 1:", "loop: 1 -> 5 -> 1"}},
        {"ConnectionOnOtherKind",
         Target::Maps,
         [](Json& d) { MapTiles(d)[3]["connectedTileId"] = 5; },
         M,
         {map0 + " tile 3:", "only ladders and snakes lead anywhere"}},
        {"MapSlotsNotFour",
         Target::Maps,
         [](Json& d) { d["maps"][0]["characterSlotOffsets"].erase(0); },
         M,
         {map0 + ":", "characterSlotOffsets has 3 places"}},
        {"TileSlotsNotFour",
         Target::Maps,
         [](Json& d) {
             // Tile 6 is the fixture's tile with offsets of its own, so a fifth place here tests
             // the tile's list and not the map's.
             MapTiles(d)[6]["characterSlotOffsets"].push_back({0, 0});
         },
         M,
         {map0 + " tile 6:", "has 5 places"}},
        {"TrapWithoutDamage",
         Target::Maps,
         [](Json& d) { MapTiles(d)[4]["trapDamage"] = 0; },
         M,
         {map0 + " tile 4:", "trapDamage 0; a trap must cost stamina"}},
        {"DuplicateMapName",
         Target::Maps,
         [](Json& d) { d["maps"][1]["mapName"] = "hutan tropis"; },
         M,
         {"map 1 'hutan tropis':", "name is already used by map 0"}},
        {"MapIndexOutOfOrder",
         Target::Maps,
         [](Json& d) { d["maps"][1]["mapIndex"] = 5; },
         M,
         {"map 'map 1':", "mapIndex 5 but it is listed at position 1"}},
        {"BotLevelNotALevel",
         Target::Maps,
         [](Json& d) { d["maps"][0]["botLevel"] = 4; },
         M,
         {map0 + ":", "botLevel 4 is not a character level (0-3)"}},
        {"NotNineMaps",
         Target::AllFiles,
         [](Json& d) { d["maps"].erase(d["maps"].begin() + 3, d["maps"].end()); },
         M,
         {"the campaign needs 9 maps, found 3"}},
        {"BossOutOfRange",
         Target::AllFiles,
         [](Json& d) { d["maps"][2]["bossIndex"] = 1; },
         M,
         {"map 'map 2':", "bossIndex 1 is outside the bosses (0-0)"}},
        {"LevelsNotFour",
         Target::Characters,
         [](Json& d) { d["characters"][1]["characterLevels"].erase(3); },
         C,
         {"character 'B':", "has 3 levels; every character has exactly 4"}},
        {"CharacterTypeMissing",
         Target::Characters,
         [](Json& d) { d["characters"].erase(3); },
         C,
         {"no character of type 3"}},
        {"CharacterTypeTwice",
         Target::Characters,
         [](Json& d) { d["characters"][2]["characterType"] = 1; },
         C,
         {"character 'C':", "characterType 1 is already taken by 'B'"}},
        {"CharacterTypeOutOfRange",
         Target::Characters,
         [](Json& d) { d["characters"][0]["characterType"] = 6; },
         C,
         {"character 'A':", "characterType 6 is outside 0-5"}},
        {"UnlockableCharacterRenamed",
         Target::Characters,
         [](Json& d) { d["characters"][4]["characterName"] = "Gibbon"; },
         C,
         {"character 'Gibbon':", "type 4 must be named 'Uwa-uwa'"}},
        {"LevelWithoutStamina",
         Target::Characters,
         [](Json& d) { d["characters"][0]["characterLevels"][2]["maxHP"] = 0; },
         C,
         {"character 'A' level 2:", "maxHP 0"}},
        {"BossWithoutStamina",
         Target::Bosses,
         [](Json& d) { d["bosses"][0]["maxHP"] = 0; },
         B,
         {"boss 0 'Harimau Belang':", "maxHP 0"}},
        {"DiceRowMissing",
         Target::Dice,
         [](Json& d) { d["diceOutputTypes"].erase(2); },
         D,
         {"no Perfect row"}},
        {"DiceRowTwice",
         Target::Dice,
         [](Json& d) { d["diceOutputTypes"].push_back(d["diceOutputTypes"][0]); },
         D,
         {"row Random:", "a second row of this kind"}},
        {"UnknownDiceRowKind",
         Target::Dice,
         [](Json& d) { d["diceOutputTypes"][1]["outputType"] = "Lucky"; },
         D,
         {"row 1:", "unknown outputType 'Lucky'"}},
        {"DiceChancesFall",
         Target::Dice,
         [](Json& d) {
             // Inserting in the middle gives the chances 0.5, 0.25, 1.01. A percentage below 0.25
             // is already taken by the 0.5 entry, so the new one could never be picked. The last
             // chance still accepts 1, which leaves the falling order as the only fault.
             Json& entries = d["diceOutputTypes"][0]["diceOutputTypeDatabases"];
             Json lower = {{"chance", 0.25}, {"diceOutput", {2, 4}}};
             entries.insert(entries.begin() + 1, lower);
         },
         D,
         {"row Random entry 1:", "chance 0.25 is not above the previous entry's 0.5"}},
        {"LastChanceRejectsOne",
         Target::Dice,
         [](Json& d) { d["diceOutputTypes"][1]["diceOutputTypeDatabases"][0]["chance"] = 1.0; },
         D,
         {"row Unlucky entry 0:", "does not accept a percentage of exactly 1"}},
        {"EntriesAfterEveryRoll",
         Target::Dice,
         [](Json& d) { d["diceOutputTypes"][0]["diceOutputTypeDatabases"][0]["chance"] = 1.005; },
         D,
         {"row Random entry 0:", "the entries after it are never used"}},
        {"FaceOffTheDie",
         Target::Dice,
         [](Json& d) {
             d["diceOutputTypes"][0]["diceOutputTypeDatabases"][1]["diceOutput"] = {3, 7};
         },
         D,
         {"row Random entry 1:", "face 7 is not on a die (1-6)"}},
        {"WrongFaceCount",
         Target::Dice,
         [](Json& d) {
             // Json::array makes it explicit that a single number is meant as a list of one face.
             d["diceOutputTypes"][1]["diceOutputTypeDatabases"][0]["diceOutput"] = Json::array({2});
         },
         D,
         {"row Unlucky entry 0:", "one face per die (2), found 1"}},
        {"PerfectRollNotAPair",
         Target::Dice,
         [](Json& d) {
             d["diceOutputTypes"][2]["diceOutputTypeDatabases"][0]["diceOutput"] = {5, 6};
         },
         D,
         {"row Perfect entry 0:", "must be a pair, not 5 and 6"}},
        {"PerfectRowWithoutDoubleSix",
         Target::Dice,
         [](Json& d) {
             // Another pair, so the rule that perfect rolls are pairs still holds. The row now
             // offers 3 and 3 or 5 and 5, and just the missing double six is left to report.
             d["diceOutputTypes"][2]["diceOutputTypeDatabases"][1]["diceOutput"] = {5, 5};
         },
         D,
         {"row Perfect:", "no double six"}},
        {"UnknownStateKind",
         Target::States,
         [](Json& d) { d["skip"]["kind"] = "Freeze"; },
         S,
         {"state 'skip':", "unknown kind 'Freeze' (Skip or RollDice)"}},
        {"StateOfTheWrongKind",
         Target::States,
         [](Json& d) { d["rollDiceSpecial"][2]["kind"] = "Skip"; },
         S,
         {"state 'rollDiceSpecial[2]':",
          "is a Skip state but the multiplier card's special move "
          "needs a RollDice state"}},
        {"OverluckTooShort",
         Target::States,
         [](Json& d) { d["overluck"]["turnRemain"] = 1; },
         S,
         {"state 'overluck':", "at least 2"}},
        {"OverluckUnmarked",
         Target::States,
         [](Json& d) { d["overluck"]["isOverluckState"] = false; },
         S,
         {"state 'overluck':", "must be marked isOverluckState"}},
        {"SpecialStatesNotFour",
         Target::States,
         [](Json& d) { d["skipSpecial"].erase(0); },
         S,
         {"state 'skipSpecial':", "has 3 templates"}},
        {"MultiplierStopsThePiece",
         Target::States,
         [](Json& d) { d["rollDice"]["multiplier"] = 0; },
         S,
         {"state 'rollDice':", "multiplier 0"}},

        // Numbers JSON can write but no double holds.
        {"NumberBeyondADouble",
         Target::Maps,
         none,
         M,
         {"out of range", "1e400"},
         MapsTextWith("\"botLevel\":1", "\"botLevel\":1e400")},
        {"NegativeNumberBeyondADouble",
         Target::Maps,
         none,
         M,
         {"out of range"},
         MapsTextWith("\"position\":[0.0,0.5]", "\"position\":[-1e999,0.5]")},

        // Upper bounds: each keeps the game's own sums from overflowing.
        {"StaminaBeyondTheBound",
         Target::Characters,
         [](Json& d) { d["characters"][0]["characterLevels"][1]["maxHP"] = 2147483647; },
         C,
         {"character 'A' level 1:", "maxHP 2147483647 is above 99"}},
        {"BossStaminaBeyondTheBound",
         Target::Bosses,
         [](Json& d) { d["bosses"][0]["maxHP"] = 100; },
         B,
         {"boss 0 'Harimau Belang':", "maxHP 100 is above 99"}},
        {"MultiplierBeyondTheBound",
         Target::States,
         [](Json& d) { d["rollDiceSpecial"][3]["multiplier"] = 2147483647; },
         S,
         {"state 'rollDiceSpecial[3]':", "multiplier 2147483647 is above 10"}},
        {"TurnRemainBeyondTheBound",
         Target::States,
         [](Json& d) { d["skip"]["turnRemain"] = 11; },
         S,
         {"state 'skip':", "turnRemain 11 is above 10"}},
        {"TrapDamageBeyondTheBound",
         Target::Maps,
         [](Json& d) { MapTiles(d)[4]["trapDamage"] = 1000; },
         M,
         {map0 + " tile 4:", "trapDamage 1000 is above 99"}},
        {"RewardBeyondTheBound",
         Target::Maps,
         [](Json& d) { d["maps"][0]["rewardCoin"] = 2000000000; },
         M,
         {map0 + ":", "rewardCoin 2000000000 is above 1000000"}},
        {"UpgradePriceBeyondTheBound",
         Target::Characters,
         [](Json& d) { d["characters"][5]["characterLevels"][3]["coinRequirement"] = 1000001; },
         C,
         {"character 'Kaloong' level 3:", "coinRequirement 1000001 is above 1000000"}},
        {"TileFarAway",
         Target::Maps,
         [](Json& d) {
             MapTiles(d)[3]["position"] = {1000000.0, 0.5};
         },
         M,
         {map0 + " tile 3:", "position [1e+06, 0.5] is more than 100 units"}},
        {"DecorationFarAway",
         Target::Maps,
         [](Json& d) {
             d["maps"][0]["decorations"][0]["position"] = {2.0, -500.0};
         },
         M,
         {map0 + " decoration 0:", "more than 100 units"}},
        {"SeatPlaceFarFromItsTile",
         Target::Maps,
         [](Json& d) {
             // The limit for seat offsets is 5 units, much tighter than the 100 for positions. An
             // offset of 40 shows that the two are not checked by the same bound.
             MapTiles(d)[6]["characterSlotOffsets"][2] = {0.0, 40.0};
         },
         M,
         {map0 + " tile 6:", "characterSlotOffsets 2 [0, 40] is more than 5 units"}},
        {"DecorationScaleBeyondTheBound",
         Target::Maps,
         [](Json& d) { d["maps"][0]["decorations"][0]["scale"] = 1e30; },
         M,
         {map0 + " decoration 0:", "scale 1e+30 is above 10"}},
        {"TooManyTiles",
         Target::Maps,
         [](Json& d) { MapTiles(d) = LongTrack(501); },
         M,
         {map0 + ":", "has 501 tiles; a track has at most 500"}},
        {"TooManyBosses",
         Target::Bosses,
         [](Json& d) {
             // The one boss of the fixture plus 100 copies makes 101, a single boss over the
             // limit.
             for (int i = 0; i < 100; ++i) d["bosses"].push_back(d["bosses"][0]);
         },
         B,
         {"has 101 bosses; at most 100"}},
        {"TooManyDiceEntries",
         Target::Dice,
         [](Json& d) {
             Json entries = Json::array();
             // The chances run from 1/64 up to 65/64, about 1.016. They rise at every step, entry
             // 64 is exactly 1 and so does not yet cover every roll, and entry 65 accepts a
             // percentage of 1. The row therefore breaks no rule but the limit of 64 entries.
             for (int i = 1; i <= 65; ++i)
                 entries.push_back({{"chance", i / 64.0}, {"diceOutput", {1, 2}}});
             d["diceOutputTypes"][1]["diceOutputTypeDatabases"] = entries;
         },
         D,
         {"row Unlucky:", "has 65 entries; at most 64"}},

        // A long circle is named by its ends, not tile by tile.
        {"LongLoop",
         Target::Maps,
         [](Json& d) {
             // Tiles 1 to 397 are ladders to the next tile and 398 is a snake back to 5. Starting
             // at tile 1, the walk passes 2, 3 and 4 once and then circles through 5 to 398. The
             // error is thus reported at tile 1, while the loop it prints begins at 5, where the
             // circle closes.
             Json tiles = LongTrack(400);
             for (int i = 1; i < 398; ++i) {
                 tiles[i]["tileType"] = "Ladder";
                 tiles[i]["connectedTileId"] = i + 1;
             }
             tiles[398]["tileType"] = "Snake";
             tiles[398]["connectedTileId"] = 5;
             MapTiles(d) = tiles;
         },
         M,
         {map0 + " tile 1:", "loop: 5 -> 6 -> 7", "-> ... ->", "397 -> 398 -> 5"}},

        // Boards the pieces cannot cross.
        {"EveryTileASnakeToTheStart",
         Target::AllFiles,
         [](Json& d) {
             // Tiles 1 to 28 all lead back to 0 and the Finish is tile 29. The largest fixture
             // roll is 12, so no roll from the start can jump over the snakes, although each snake
             // is valid by itself.
             Json tiles = LongTrack(30);
             for (int i = 1; i < 29; ++i) {
                 tiles[i]["tileType"] = "Snake";
                 tiles[i]["connectedTileId"] = 0;
             }
             d["maps"][4]["tiles"] = tiles;
         },
         M,
         {"map 'map 4' tile 0:", "can never reach the Finish", "among tiles 0 "}},
        {"TrapsKnockOutEveryPieceOnEveryRoll",
         Target::AllFiles,
         [](Json& d) {
             // The fixture's dice roll 3, 6, 8 or 12; its strongest piece has 6 stamina.
             Json tiles = LongTrack(30);
             // From the checkpoint on tile 2 the rolls 3, 6, 8 and 12 land on 5, 8, 10 and 14,
             // exactly the traps set below. Their damage of 6 equals the highest stamina in the
             // characters fixture, so raising a level there or changing a dice face would open a
             // way through.
             tiles[2]["tileType"] = "Checkpoint";
             for (int at : {5, 8, 10, 14}) {
                 tiles[at]["tileType"] = "Trap";
                 tiles[at]["trapDamage"] = 6;
             }
             d["maps"][2]["tiles"] = tiles;
         },
         M,
         {"map 'map 2' tile 2:", "can never reach the Finish", "among tiles 2 "}},
        {"CaughtBetweenSnakesFurtherOn",
         Target::AllFiles,
         [](Json& d) {
             // From tile 20 every roll meets a snake back to 20 or 17; from 17 the same.
             Json tiles = LongTrack(40);
             // From 20 the rolls land on 23, 26, 28 and 32, which lead to 20, 20, 20 and 17. From
             // 17 they land on 20, 23, 25 and 29: the first is 20 itself and the others lead to
             // 20, 20 and 17. No roll leaves the pair, so the message must list both tiles.
             for (int at : {23, 25, 26, 28, 29, 32}) {
                 tiles[at]["tileType"] = "Snake";
                 tiles[at]["connectedTileId"] = at == 29 || at == 32 ? 17 : 20;
             }
             d["maps"][0]["tiles"] = tiles;
         },
         M,
         {map0 + " tile 17:", "can never reach the Finish", "among tiles 17, 20"}},
    };
}

// Runs the parser the case aims at on the fixtures, the target one changed by the case.
void LoadFixtures(const ErrorCase& c) {
    // All five documents are built afresh for each call, so one case cannot spoil the fixture of
    // the next.
    Json characters = CharactersDoc(), bosses = BossesDoc(), dice = DiceDoc(), states = StatesDoc(),
         maps = MapsDoc();
    // Maps and AllFiles both end in the last branch and change the maps document.
    Json* target = c.target == Target::Characters ? &characters
                   : c.target == Target::Bosses   ? &bosses
                   : c.target == Target::Dice     ? &dice
                   : c.target == Target::States   ? &states
                                                  : &maps;
    c.mutate(*target);
    // Compares addresses to find out whether this is the changed document. Raw text replaces only
    // that one, and the parameter has to stay a reference for the comparison to work.
    auto text = [&](const Json& doc) {
        return &doc == target && !c.rawText.empty() ? c.rawText : doc.dump();
    };
    switch (c.target) {
        case Target::Characters:
            ParseCharacters(text(characters), c.file);
            return;
        case Target::Bosses:
            ParseBosses(text(bosses), c.file);
            return;
        case Target::Dice:
            ParseDiceTable(text(dice), c.file);
            return;
        case Target::States:
            ParseStates(text(states), c.file);
            return;
        case Target::Maps:
            ParseMaps(text(maps), c.file);
            return;
        // Each file is parsed by its own parser first, and ValidateContent then sees the combined
        // result. A bossIndex of 1, for instance, can be judged only once the number of bosses is
        // known.
        case Target::AllFiles: {
            GameContent content;
            content.characters = ParseCharacters(text(characters), "characters.json");
            content.bosses = ParseBosses(text(bosses), "bosses.json");
            content.dice = ParseDiceTable(text(dice), "dice.json");
            content.states = ParseStates(text(states), "states.json");
            content.maps = ParseMaps(text(maps), c.file);
            ValidateContent(content, c.file);
            return;
        }
    }
}

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries no state; it exists so that each ErrorCase becomes a test with its own name and result.
class ContentErrorTable : public testing::TestWithParam<ErrorCase> {};

TEST_P(ContentErrorTable, MessageNamesFileEntryAndProblem) {
    const ErrorCase& c = GetParam();
    try {
        LoadFixtures(c);
        // FAIL returns from the test, and the handler below catches only ContentError. Another
        // exception type escapes to the test framework and counts as a failure too.
        FAIL() << "the broken fixture was accepted";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(c.file + ": ", 0), 0u) << message;
        for (const std::string& part : c.mentions) {
            EXPECT_NE(message.find(part), std::string::npos)
                << "'" << part << "' not in: " << message;
        }
    }
}

// The case name becomes part of the test name, so googletest requires names to be unique and made
// of letters, digits and underscores. A new entry in ErrorCases is picked up here without further
// changes.
INSTANTIATE_TEST_SUITE_P(Content, ContentErrorTable, testing::ValuesIn(ErrorCases()),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             return std::string(info.param.name);
                         });

// Guards the table above: if the unchanged fixtures were refused, a case could see an error that
// its own change did not cause. AllFiles is used so that all five parsers and the cross-file
// checks run.
TEST(ContentErrorTableFixtures, AreValidBeforeTheyAreBroken) {
    ErrorCase untouched{"Untouched", Target::AllFiles, [](Json&) {}, "maps.json", {}};
    EXPECT_NO_THROW(LoadFixtures(untouched));
}

// ---- the shipped data ----------------------------------------------------------------------

class ContentShippedData : public testing::Test {
protected:
    // Loading happens once before the first test of this suite, not once per test, since the tests
    // only read. The object is owned through the raw pointer and released in TearDownTestSuite.
    static void SetUpTestSuite() { content_ = new GameContent(LoadContent(MT_TEST_DATA_DIR)); }
    static void TearDownTestSuite() {
        delete content_;
        content_ = nullptr;
    }
    // Handing out a const reference keeps one test from changing what the next one sees. It may be
    // called only between set-up and tear-down, while the pointer is set.
    static const GameContent& Content() { return *content_; }

private:
    static GameContent* content_;
};

GameContent* ContentShippedData::content_ = nullptr;

TEST_F(ContentShippedData, HoldsTheCampaignAndTheCharacters) {
    const GameContent& c = Content();
    ASSERT_EQ(c.maps.size(), 9u);
    EXPECT_EQ(c.maps[0].mapName, "hutan tropis");
    EXPECT_EQ(c.maps[0].botLevel, 0);
    ASSERT_EQ(c.characters.size(), 6u);
    EXPECT_EQ(c.characters[4].characterName, "Uwa-uwa");
    EXPECT_EQ(c.characters[5].characterName, "Kaloong");
    for (const CharacterData& ch : c.characters) {
        // Level 0 is what a player starts with, so it must cost nothing.
        EXPECT_EQ(ch.characterLevels[0].GetCoinRequirement(), 0) << ch.characterName;
        // Starts at 1 because each level is compared with the one before it. The required map must
        // strictly rise, so no two levels open together, while stamina may stay equal but must not
        // drop.
        for (int l = 1; l < MAX_CHARACTER_LEVEL; ++l) {
            EXPECT_GT(ch.characterLevels[l].GetMapIdRequirement(),
                      ch.characterLevels[l - 1].GetMapIdRequirement())
                << ch.characterName << " level " << l;
            EXPECT_GE(ch.characterLevels[l].GetMaxHP(), ch.characterLevels[l - 1].GetMaxHP());
        }
    }
}

// Ladders and snakes have only a lower bound, while checkpoints, regroup tiles and traps also have
// an upper one. A change to the first map's data has to stay inside these numbers.
TEST_F(ContentShippedData, FirstMapUsesEveryTileKindInMeasure) {
    const MapData& m = Content().maps[0];
    EXPECT_GE(m.tiles.size(), 40u);
    EXPECT_LE(m.tiles.size(), 50u);
    auto count = [&](TileType t) {
        return std::count_if(m.tiles.begin(), m.tiles.end(),
                             [t](const MapTileData& tile) { return tile.tileType == t; });
    };
    EXPECT_GE(count(TileType::Ladder), 3);
    EXPECT_GE(count(TileType::Snake), 3);
    EXPECT_GE(count(TileType::Checkpoint), 2);
    EXPECT_LE(count(TileType::Checkpoint), 3);
    EXPECT_GE(count(TileType::Regroup), 1);
    EXPECT_LE(count(TileType::Regroup), 2);
    EXPECT_GE(count(TileType::Trap), 2);
    EXPECT_LE(count(TileType::Trap), 3);
    EXPECT_FALSE(m.decorations.empty());
}

// The camera shows the whole board at orthographic size 7 on a 16:9 screen, and a tile disc is a
// little over one unit wide: boards must fit that view, keep neighbours a step apart and never
// stack tiles or scenery on top of each other.
TEST_F(ContentShippedData, BoardsFitTheViewWithoutOverlaps) {
    // Half the height is 7 and half the width is 7 * 16 / 9, about 12.44. With the margin of half
    // a unit taken off below, pieces must stay within about 11.94 sideways and 6.5 up and down.
    const float halfHeight = 7.0f, halfWidth = 7.0f * 16.0f / 9.0f;
    for (const MapData& m : Content().maps) {
        SCOPED_TRACE(m.mapName);
        for (std::size_t i = 0; i < m.tiles.size(); ++i) {
            const MapTileData& t = m.tiles[i];
            // Tests where the pieces stand, tile position plus slot offset, because an offset can
            // push a piece out of view while the tile's centre is still inside.
            for (const WorldPoint& slot : t.characterSlotOffsets) {
                EXPECT_LT(std::fabs(t.position.x + slot.x), halfWidth - 0.5f) << "tile " << i;
                EXPECT_LT(std::fabs(t.position.y + slot.y), halfHeight - 0.5f) << "tile " << i;
            }
            // Starting at i + 1 compares each pair once and never a tile with itself. All pairs
            // count, not just neighbours, because a winding track can come close to an earlier
            // part of itself.
            for (std::size_t j = i + 1; j < m.tiles.size(); ++j) {
                float d = std::hypot(t.position.x - m.tiles[j].position.x,
                                     t.position.y - m.tiles[j].position.y);
                EXPECT_GE(d, 1.2f) << "tiles " << i << " and " << j;
                // Consecutive tiles have an upper limit as well, so one step along the track stays
                // between 1.2 and 2 units.
                if (j == i + 1) {
                    EXPECT_LE(d, 2.0f) << "tiles " << i << " and " << j;
                }
            }
        }
        for (const Decoration& deco : m.decorations) {
            for (const MapTileData& t : m.tiles) {
                // Measured from centre to centre; the scale of the decoration is not taken into
                // account.
                EXPECT_GE(
                    std::hypot(deco.position.x - t.position.x, deco.position.y - t.position.y),
                    1.0f)
                    << deco.kind << " on tile " << t.tileId;
            }
        }
    }
}

// The faces a row gives for a percentage, walking it as the roll does.
std::array<int, 2> Roll(const DiceOutputType& row, float percentage) {
    for (const DiceOutputTypeDatabase& e : row.diceOutputTypeDatabases) {
        // The comparison is strict, so a percentage equal to a chance moves on to the next entry.
        // This is why a last chance of exactly 1 would leave a percentage of 1 without a result.
        if (percentage < e.chance) return e.diceOutput;
    }
    // Zero is not a face of a die, so this pair marks a percentage that no entry accepts, and the
    // test for real dice fails on it.
    return {0, 0};
}

// Returns a reference into the table, so the table must outlive the result; the callers pass the
// shared content, which lasts for the whole suite. A missing kind throws, which ends the test as a
// failure.
const DiceOutputType& Row(const DiceTable& table, RollDiceOutputType kind) {
    for (const DiceOutputType& row : table.diceOutputTypes) {
        if (row.outputType == kind) return row;
    }
    throw std::logic_error("no such row");
}

TEST_F(ContentShippedData, EveryPercentageRollsRealDice) {
    for (const DiceOutputType& row : Content().dice.diceOutputTypes) {
        SCOPED_TRACE(RollDiceOutputTypeName(row.outputType));
        // Takes 1001 samples from 0 to 1 with both ends included. The last step matters most: 1000
        // / 1000 is exactly 1, the percentage that a row ending at 1.0 would reject.
        for (int step = 0; step <= 1000; ++step) {
            std::array<int, 2> faces = Roll(row, static_cast<float>(step) / 1000.0f);
            // The smaller face is enough to check both dice against the lower bound.
            EXPECT_GE(std::min(faces[0], faces[1]), 1) << "percentage " << step / 1000.0;
            if (row.outputType == RollDiceOutputType::Perfect) {
                EXPECT_EQ(faces[0], faces[1]);
            }
        }
    }
}

// With the meter's default layout a human's arrow can only stop at 20 % or 80 % of the perfect
// zone; the double six must sit under one of them or no human could ever roll it.
TEST_F(ContentShippedData, DoubleSixIsWithinReachOfTheDefaultMeter) {
    // Either stopping point will do, so the rows may be rearranged as long as 0.2 or 0.8 still
    // falls on the entry with two sixes.
    const DiceOutputType& perfect = Row(Content().dice, RollDiceOutputType::Perfect);
    std::array<int, 2> low = Roll(perfect, 0.2f), high = Roll(perfect, 0.8f);
    EXPECT_TRUE(low == (std::array<int, 2>{6, 6}) || high == (std::array<int, 2>{6, 6}));
}

}  // namespace
}  // namespace mt::content
