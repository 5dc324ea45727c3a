#pragma once
// Builds a map object from its content record: the track with its numbers, the ladders and
// snakes between tiles, the standing places, the scenery and the boss on the Finish tile.

#include <memory>
#include <string>

#include "content/ContentTypes.h"
#include "core/Types.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt::scenes {

// Turns a MapData record into the map's object tree.
class MapBuilder {
public:
    // Tiles lie flat under everything that stands on the board.
    static constexpr int TILE_SORTING_ORDER = -30000;
    // Ladders and snakes lie on the tiles, the numbers on top so they stay readable.
    static constexpr int LINK_SORTING_ORDER = TILE_SORTING_ORDER + 10;
    static constexpr int NUMBER_SORTING_ORDER = TILE_SORTING_ORDER + 20;
    // Height of a tile's number in world units.
    static constexpr float NUMBER_HEIGHT = 0.34f;

    // The map with its boss copied from `boss` (no boss when the template is empty).
    static std::unique_ptr<platform::Object> Build(const content::MapData& map,
                                                   const platform::Template& boss);
    // The map with the boss the record names among the content's bosses.
    static std::unique_ptr<platform::Object> Build(const content::MapData& map,
                                                   const content::GameContent& content);
    // The picture of a tile kind: "tile." and the kind's name in lower case.
    static std::string TilePicture(TileType type);
    // A decoration's size in world units at scale 1, in the proportions of its picture
    // (an unknown kind gets a one-unit square).
    static platform::Vec2 DecorationSize(const std::string& kind);
};

}  // namespace mt::scenes
