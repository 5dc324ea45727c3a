// Reads maps.json, each track checked on its own, and the checks that span files: the campaign's
// maps, their bosses and whether every board can be crossed.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

// Names must match these spellings exactly, capitals included; ReadTile refuses a name that is not
// listed.
const std::map<std::string, TileType>& TileKinds() {
    static const std::map<std::string, TileType> kinds = {
        {"Normal", TileType::Normal},   {"Checkpoint", TileType::Checkpoint},
        {"Ladder", TileType::Ladder},   {"Snake", TileType::Snake},
        {"Regroup", TileType::Regroup}, {"Trap", TileType::Trap},
        {"Finish", TileType::Finish}};
    return kinds;
}

// Decides which tiles use connectedTileId. ReadTile checks the target of exactly these types, and
// CheckNoLoops and RestingTiles follow it for the same ones, so a new type that moves a piece
// belongs here and needs a target check there.
bool Leads(TileType t) {
    return t == TileType::Ladder || t == TileType::Snake;
}

// Serves both the map's default places and a tile's own, so the two obey the same count and
// distance limit.
std::array<WorldPoint, SLOTS_PER_TILE> ReadSlots(const Entry& e, const char* key) {
    const Json& list = e.Array(key);
    // Checked before the loop below indexes the list by seat.
    if (list.size() != SLOTS_PER_TILE) {
        e.Fail(std::string(key) + " has " + std::to_string(list.size()) +
               " places; a tile has one per seat (" + std::to_string(SLOTS_PER_TILE) + ")");
    }
    std::array<WorldPoint, SLOTS_PER_TILE> slots{};
    for (int i = 0; i < SLOTS_PER_TILE; ++i) {
        slots[i] = e.AsPoint(list[i], key);
        InWorld(e, std::string(key) + " " + std::to_string(i), slots[i], MAX_SLOT_OFFSET);
    }
    return slots;
}

// `tileCount` is the size of the whole track, which lets a ladder's target be range-checked before
// the tile it points at has been read.
MapTileData ReadTile(const Entry& e, int position, int tileCount,
                     const std::array<WorldPoint, SLOTS_PER_TILE>& defaultSlots) {
    MapTileData t;
    t.tileId = e.Int("tileId");
    // Later code uses tileId and connectedTileId directly as indexes into the tile vector, so the
    // number and the place must agree.
    if (t.tileId != position) {
        e.Fail("tileId " + std::to_string(t.tileId) + " at place " + std::to_string(position) +
               " of the track; tiles are numbered in track order");
    }
    std::string kindName = e.String("tileType");
    auto kind = TileKinds().find(kindName);
    if (kind == TileKinds().end()) e.Fail("unknown tileType '" + kindName + "'");
    t.tileType = kind->second;
    t.position = e.Point("position");
    InWorld(e, "position", t.position, MAX_WORLD_COORDINATE);
    t.tileDesc = e.StringOr("tileDesc", "");
    t.trapDamage = e.IntOr("trapDamage", t.trapDamage);
    // A tile's own list replaces the map's places as a whole; the two are not mixed seat by seat.
    t.characterSlotOffsets =
        e.Has("characterSlotOffsets") ? ReadSlots(e, "characterSlotOffsets") : defaultSlots;

    if (Leads(t.tileType)) {
        const char* what = t.tileType == TileType::Ladder ? "ladder" : "snake";
        t.connectedTileId = e.Int("connectedTileId");
        const int to = t.connectedTileId;
        // On a 30-tile track the targets 0 to 29 pass. CheckNoLoops and RestingTiles index with
        // this value without checking it again.
        if (to < 0 || to >= tileCount) {
            e.Fail(std::string(what) + " leads to tile " + std::to_string(to) +
                   ", outside the track (0-" + std::to_string(tileCount - 1) + ")");
        }
        // Equality counts as leading back, so a ladder to its own tile is refused here, and a
        // snake to its own tile below. These rules do not exclude circles: a ladder 3 to 10 and a
        // snake 10 to 3 both pass, and CheckNoLoops catches the pair.
        if (t.tileType == TileType::Ladder && to <= position) {
            e.Fail("ladder leads back to tile " + std::to_string(to) + "; ladders lead forward");
        }
        if (t.tileType == TileType::Snake && to >= position) {
            e.Fail("snake leads forward to tile " + std::to_string(to) + "; snakes lead back");
        }
    } else if (e.Has("connectedTileId")) {
        e.Fail("a " + kindName +
               " tile has a connectedTileId; only ladders and snakes lead anywhere");
    }
    // The lower limit applies to traps alone, while the upper limit below covers the value on
    // every tile type.
    if (t.tileType == TileType::Trap && t.trapDamage < 1) {
        e.Fail("trapDamage " + std::to_string(t.trapDamage) + "; a trap must cost stamina");
    }
    AtMost(e, "trapDamage", t.trapDamage, MAX_TRAP_DAMAGE, "the most stamina a piece can have");
    // Tile 0 is the fallback when no checkpoint lies behind a piece, so a piece must be able to
    // stay there. A trap or ladder at the start would break what RestingTiles assumes.
    if (position == 0 && t.tileType != TileType::Normal && t.tileType != TileType::Checkpoint) {
        e.Fail("the start tile must be Normal or Checkpoint, not " + kindName);
    }
    const bool last = position == tileCount - 1;
    // With the next check this makes the last tile the one Finish of the track;
    // CheckFinishReachable takes `count - 1` as the Finish on the strength of it.
    if (last && t.tileType != TileType::Finish) {
        e.Fail("the last tile must be the Finish, not " + kindName);
    }
    if (!last && position > 0 && t.tileType == TileType::Finish) {
        e.Fail("a Finish before the end of the track; only the last tile is the Finish");
    }
    return t;
}

// Glides chain ladders and snakes with no guard, so a circle of them would never end a turn.
// Each tile is walked once: a chain that runs into tiles already cleared stops there.
void CheckNoLoops(const Entry& mapEntry, const std::string& mapName,
                  const std::vector<MapTileData>& tiles) {
    // New has not been walked, OnChain belongs to the walk in progress, and Clear has been shown
    // to come to an end.
    enum class Mark : std::uint8_t { New, OnChain, Clear };
    std::vector<Mark> marks(tiles.size(), Mark::New);
    std::vector<int> chain;
    for (const MapTileData& start : tiles) {
        if (!Leads(start.tileType) || marks[std::size_t(start.tileId)] != Mark::New) continue;
        chain.clear();
        int at = start.tileId;
        // Stops at a tile that leads nowhere or at one already marked. Each pass marks a New tile,
        // so the walk ends even when the tiles form a circle.
        while (Leads(tiles[std::size_t(at)].tileType) && marks[std::size_t(at)] == Mark::New) {
            marks[std::size_t(at)] = Mark::OnChain;
            chain.push_back(at);
            at = tiles[std::size_t(at)].connectedTileId;
        }
        // OnChain here means the walk has met its own trail. Clear means it joined a chain already
        // known to end, and a tile that leads nowhere is still New.
        if (marks[std::size_t(at)] == Mark::OnChain) {
            // Name the circle itself, from the tile where the chain closes on itself.
            auto first = std::find(chain.begin(), chain.end(), at);
            std::string path;
            const auto length = chain.end() - first;
            for (auto it = first; it != chain.end(); ++it) {
                // A circle of more than 12 tiles is shortened to its first six and last five. With
                // 20 tiles, positions 0 to 5 are printed, then "...", then the iterator jumps to
                // position 15 and the loop prints 15 to 19.
                if (length > 12 && it - first == 6) {
                    path += " -> ...";
                    it = chain.end() - 5;
                }
                path += (path.empty() ? "" : " -> ") + std::to_string(*it);
            }
            path += " -> " + std::to_string(at);
            // The tile named is where the walk began, which may lie outside the circle. With
            // ladders 2 to 5 and 5 to 9 and a snake 9 to 5, the error is on tile 2 and the path
            // reads "5 -> 9 -> 5".
            mapEntry.FailAt(mapName + " tile " + std::to_string(start.tileId),
                            "ladders and snakes lead round in a loop: " + path);
        }
        // Cleared only once the whole chain is known to end; doing it during the walk would hide a
        // circle from the OnChain test.
        for (int tile : chain) marks[std::size_t(tile)] = Mark::Clear;
    }
}

// Checks what can be judged within one map. Rules that need the other maps are in ReadMaps, and
// those that need the bosses, dice or characters are in ValidateContent.
MapData ReadMap(const Entry& root, const Json& value, int position) {
    // Labelled by position until the name has been read, after which errors use the name.
    Entry first = root.Sub(value, "map " + std::to_string(position));
    MapData m;
    m.mapName = first.NonEmptyString("mapName");
    const std::string name = "map '" + m.mapName + "'";
    Entry e = root.Sub(value, name);
    m.mapIndex = e.Int("mapIndex");
    if (m.mapIndex != position) {
        e.Fail("mapIndex " + std::to_string(m.mapIndex) + " but it is listed at position " +
               std::to_string(position) + "; the list is the campaign order");
    }
    m.mapTitle = e.StringOr("mapTitle", "");
    m.mapHasStoryline = e.Bool("mapHasStoryline");
    m.bossIndex = e.Int("bossIndex");
    // The upper limit depends on the boss list, which is not at hand here; ValidateContent checks
    // it.
    if (m.bossIndex < 0) e.Fail("bossIndex " + std::to_string(m.bossIndex) + " is negative");
    m.botLevel = e.Int("botLevel");
    if (m.botLevel < 0 || m.botLevel > MAX_BOT_LEVEL) {
        e.Fail("botLevel " + std::to_string(m.botLevel) + " is not a character level (0-" +
               std::to_string(MAX_BOT_LEVEL) + ")");
    }
    m.rewardCoin = e.Int("rewardCoin");
    if (m.rewardCoin < 0) e.Fail("rewardCoin is negative");
    AtMost(e, "rewardCoin", m.rewardCoin, MAX_COINS, "the most a map can pay");
    // Without a theme the map keeps the colours MapData starts with.
    if (e.Has("theme")) {
        Entry theme = e.Sub(e.Field("theme"), name + " theme");
        m.theme.ground = theme.Colour("ground");
        m.theme.path = theme.Colour("path");
        m.theme.accent = theme.Colour("accent");
    }
    // Read before the tiles because ReadTile gives these places to each tile that has none of its
    // own.
    const auto slots = ReadSlots(e, "characterSlotOffsets");

    const Json& tiles = e.Array("tiles");
    // One tile could not obey ReadTile's rules, as it would be both the start, which may not be a
    // Finish, and the last tile, which must be.
    if (tiles.size() < 2)
        e.Fail("a track needs a start and a Finish tile, found " + std::to_string(tiles.size()) +
               " tiles");
    // Checked before the count is narrowed to int and before any tile is read.
    if (tiles.size() > std::size_t(MAX_TILES)) {
        e.Fail("has " + std::to_string(tiles.size()) + " tiles; a track has at most " +
               std::to_string(MAX_TILES));
    }
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < count; ++i) {
        Entry te = root.Sub(tiles[i], name + " tile " + std::to_string(i));
        m.tiles.push_back(ReadTile(te, i, count, slots));
    }
    // Has to wait for the full track: a ladder may point at a tile read after it, and the walk
    // looks that tile up.
    CheckNoLoops(root, name, m.tiles);

    if (e.Has("decorations")) {
        const Json& decorations = e.Array("decorations");
        if (decorations.size() > std::size_t(MAX_DECORATIONS)) {
            e.Fail("has " + std::to_string(decorations.size()) + " decorations; at most " +
                   std::to_string(MAX_DECORATIONS));
        }
        for (std::size_t i = 0; i < decorations.size(); ++i) {
            Entry de = root.Sub(decorations[i], name + " decoration " + std::to_string(i));
            Decoration d;
            d.kind = de.NonEmptyString("kind");
            d.position = de.Point("position");
            InWorld(de, "position", d.position, MAX_WORLD_COORDINATE);
            d.scale = de.FloatOr("scale", 1.0f);
            if (d.scale <= 0.0f) de.Fail("scale " + Number(d.scale) + " would hide it");
            if (d.scale > MAX_DECORATION_SCALE) {
                de.Fail("scale " + Number(d.scale) + " is above " + Number(MAX_DECORATION_SCALE));
            }
            m.decorations.push_back(std::move(d));
        }
    }
    return m;
}

std::vector<MapData> ReadMaps(const Entry& root) {
    const Json& list = root.Array("maps");
    if (list.empty()) root.Fail("no maps");
    std::vector<MapData> maps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        MapData m = ReadMap(root, list[i], static_cast<int>(i));
        // Each map is compared with those already accepted. The error gives the position as well
        // as the name, since the name alone would fit both maps.
        for (const MapData& earlier : maps) {
            if (earlier.mapName == m.mapName) {
                root.FailAt("map " + std::to_string(i) + " '" + m.mapName + "'",
                            "the name is already used by map " + std::to_string(earlier.mapIndex) +
                                "; scenes are named after maps");
            }
        }
        maps.push_back(std::move(m));
    }
    return maps;
}

// The checkpoint a knocked-out piece returns to from `tile`: the nearest one behind it, else the
// start.
int CheckpointBehind(const std::vector<MapTileData>& tiles, int tile) {
    // The search starts one tile back, so a checkpoint does not count for a piece standing on it.
    // With checkpoints at 5 and 12, tile 13 gives 12, tile 12 gives 5 and tile 5 gives 0.
    for (int i = tile - 1; i > 0; --i) {
        if (tiles[std::size_t(i)].tileType == TileType::Checkpoint) return i;
    }
    return 0;
}

// Where a piece that stops on each tile comes to rest: at the end of its ladders and snakes, or
// back at the checkpoint when it ends on a trap that knocks out any piece at full stamina. Each
// chain is walked once; the loop check has already ruled out circles.
std::vector<int> RestingTiles(const std::vector<MapTileData>& tiles, int knockOutDamage) {
    // -1 means not worked out yet; every entry holds a tile number by the time the vector is
    // returned.
    std::vector<int> rest(tiles.size(), -1);
    std::vector<int> chain;
    for (int start = 0; start < int(tiles.size()); ++start) {
        chain.clear();
        int at = start;
        // Ends at a tile whose answer is known or at one that leads nowhere. It has no guard of
        // its own against circles, so CheckNoLoops must have passed first.
        while (rest[std::size_t(at)] < 0 && Leads(tiles[std::size_t(at)].tileType)) {
            chain.push_back(at);
            at = tiles[std::size_t(at)].connectedTileId;
        }
        if (rest[std::size_t(at)] < 0) {
            const MapTileData& t = tiles[std::size_t(at)];
            const bool knocksOut = t.tileType == TileType::Trap && t.trapDamage >= knockOutDamage;
            // The result needs no further walk: it is a checkpoint or tile 0, and neither leads on
            // nor is a trap.
            rest[std::size_t(at)] = knocksOut ? CheckpointBehind(tiles, at) : at;
        }
        // All tiles of a chain share the answer of its end. If a ladder leads from 4 to 9, tile 9
        // is a knock-out trap and the nearest checkpoint behind it is 2, then both 9 and 4 get 2.
        for (int tile : chain) rest[std::size_t(tile)] = rest[std::size_t(at)];
    }
    return rest;
}

// Every tile a piece can rest on after the start must still lead to the Finish with some rolls;
// a board where it does not would play on for ever.
void CheckFinishReachable(const MapData& map, const std::vector<int>& rolls, int knockOutDamage,
                          const std::string& file) {
    const int count = int(map.tiles.size());
    const int finish = count - 1;
    // The same moves stored in both directions: `next` answers where a piece can get to, `back`
    // answers from where a tile can be reached.
    std::vector<std::vector<int>> next(static_cast<std::size_t>(count));
    std::vector<std::vector<int>> back(static_cast<std::size_t>(count));
    const std::vector<int> rest = RestingTiles(map.tiles, knockOutDamage);
    for (int from = 0; from < count; ++from) {
        for (int roll : rolls) {
            // A roll past the end counts as landing on the Finish: with the Finish at 29, a roll
            // of 6 from 27 gives 29. The cap also keeps the index inside `rest`.
            const int to = rest[std::size_t(std::min(from + roll, finish))];
            next[std::size_t(from)].push_back(to);
            back[std::size_t(to)].push_back(from);
        }
    }
    // Collects every tile reachable from `from` along the given edges, `from` included. Tiles are
    // marked when queued, so repeated edges and circles do no harm.
    auto spread = [count](int from, const std::vector<std::vector<int>>& edges) {
        std::vector<bool> seen(std::size_t(count), false);
        std::vector<int> todo{from};
        seen[std::size_t(from)] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (int to : edges[std::size_t(at)]) {
                if (!seen[std::size_t(to)]) {
                    seen[std::size_t(to)] = true;
                    todo.push_back(to);
                }
            }
        }
        return seen;
    };
    // A piece knocked out in a duel goes back to the checkpoint behind it, so those are places to
    // start from too; being knocked out is no way forward, so it does not count towards the Finish.
    std::vector<int> checkpointBehind(std::size_t(count), 0);
    // `last` is stored before it is updated, so a checkpoint gets the one before it. This gives
    // the same answers as CheckpointBehind, in one pass over the track.
    for (int tile = 1, last = 0; tile < count; ++tile) {
        checkpointBehind[std::size_t(tile)] = last;
        if (map.tiles[std::size_t(tile)].tileType == TileType::Checkpoint) last = tile;
    }
    // Spreads from the start tile over both rolls and duel knock-outs. `spread` follows a single
    // set of edges, which is why this search is written out separately.
    std::vector<bool> reached(std::size_t(count), false);
    std::vector<int> todo{0};
    reached[0] = true;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        auto visit = [&](int to) {
            if (reached[std::size_t(to)]) return;
            reached[std::size_t(to)] = true;
            todo.push_back(to);
        };
        for (int to : next[std::size_t(at)]) visit(to);
        visit(checkpointBehind[std::size_t(at)]);
    }
    // One walk backwards from the Finish settles the question for all tiles, instead of one
    // forward search per tile.
    const std::vector<bool> finishes = spread(finish, back);
    for (int tile = 0; tile < count; ++tile) {
        // A tile where no piece can come to rest may be a dead end without harm, such as the foot
        // of a ladder.
        if (!reached[std::size_t(tile)] || finishes[std::size_t(tile)]) continue;
        // Worked out for the message: the tiles that rolls from here can end on, with this tile
        // among them. None of them can lead to the Finish, or this tile could too.
        const std::vector<bool> caught = spread(tile, next);
        std::string among;
        int listed = 0;
        for (int t = 0; t < count; ++t) {
            if (!caught[std::size_t(t)]) continue;
            // Eight tiles are listed in track order; a ninth is replaced by "...".
            if (listed++ == 8) {
                among += ", ...";
                break;
            }
            if (!among.empty()) among += ", ";
            among += std::to_string(t);
        }
        // Built once, on the way out of the loop, so the temporaries cost nothing that matters.
        // NOLINTBEGIN(performance-inefficient-string-concatenation)
        throw ContentError(file + ": map '" + map.mapName + "' tile " + std::to_string(tile) +
                           ": a piece here can never reach the Finish; every roll ends among "
                           "tiles " +
                           among +
                           " (ladders, snakes and traps that knock out every piece lead back)");
        // NOLINTEND(performance-inefficient-string-concatenation)
    }
}

}  // namespace

std::vector<MapData> ParseMaps(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<std::vector<MapData>>(jsonText, fileName, ReadMaps);
}

// Runs on content that is already filled in, since it compares maps with bosses, dice and
// characters. An empty dice table would yield no moves, and the first map would be reported as
// unable to reach its Finish.
void ValidateContent(const GameContent& content, const std::string& mapsFileName) {
    if (content.maps.size() != AVAILABLE_CAMPAIGN_MAP) {
        throw ContentError(mapsFileName + ": the campaign needs " +
                           std::to_string(AVAILABLE_CAMPAIGN_MAP) + " maps, found " +
                           std::to_string(content.maps.size()));
    }
    const int bossCount = static_cast<int>(content.bosses.size());
    for (const MapData& m : content.maps) {
        // This must hold before a map's bossIndex can be used to index the boss list. With five
        // bosses, 0 to 4 pass.
        if (m.bossIndex < 0 || m.bossIndex >= bossCount) {
            throw ContentError(mapsFileName + ": map '" + m.mapName + "': bossIndex " +
                               std::to_string(m.bossIndex) + " is outside the bosses (0-" +
                               std::to_string(bossCount - 1) + ")");
        }
    }
    // Every sum the table can roll, without the multiplier cards a piece cannot count on.
    std::vector<int> rolls;
    for (const DiceOutputType& row : content.dice.diceOutputTypes) {
        for (const DiceOutputTypeDatabase& entry : row.diceOutputTypeDatabases) {
            // Different entries may give the same sum, 3 and 4 or 5 and 2 for example. It is kept
            // once, as a repeat would only add the same moves again.
            const int sum = entry.diceOutput[0] + entry.diceOutput[1];
            if (std::find(rolls.begin(), rolls.end(), sum) == rolls.end()) rolls.push_back(sum);
        }
    }
    // A trap that costs at least the most stamina any piece can have knocks out every piece.
    int mostStamina = 1;
    // Takes the highest maxHP over all characters and levels. A trap that some piece could survive
    // is therefore treated as a tile to rest on.
    for (const CharacterData& c : content.characters) {
        for (const CharacterLevel& level : c.characterLevels) {
            mostStamina = std::max(mostStamina, level.maxHP);
        }
    }
    // The rolls and the stamina limit are the same for every map, so they are worked out once
    // above. The first map that fails ends the check.
    for (const MapData& m : content.maps) CheckFinishReachable(m, rolls, mostStamina, mapsFileName);
}

}  // namespace mt::content
