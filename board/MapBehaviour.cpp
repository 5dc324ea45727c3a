/*
 * Builds the numbered track from the scene's tiles and looks tiles up by index. AssignMapTiles has
 * to run before either lookup, which onCreate sees to.
 */
#include "board/MapBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "board/CharacterBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "platform/Object.h"

namespace mt {

void MapBehaviour::onCreate() {
    AssignMapTiles();
}

void MapBehaviour::onActivate() {
    if (_bossCharacter) _bossCharacter->ChangeCharacterLevel(0);
}

void MapBehaviour::AssignMapTiles() {
    platform::Object* tiles = object().findChild("Tiles");
    if (!tiles) return;
    _mapTiles.assign(tiles->childCount(), nullptr);
    for (std::size_t i = 0; i < tiles->childCount(); ++i) {
        auto* tile = tiles->child(i).getComponent<MapTileBehaviour>();
        if (!tile) missingLink("a MapTileBehaviour on '" + tiles->child(i).path() + "'");
        // The id equals the tile's index in _mapTiles, which the checkpoint search relies on.
        tile->tileId = int(i);
        _mapTiles[i] = tile;
    }
}

MapTileBehaviour& MapBehaviour::GetMapTile(int tileId) const {
    if (tileId < 0 || tileId >= GetMapTileCount()) {
        throw std::out_of_range("map '" + mapName + "' has no tile " + std::to_string(tileId));
    }
    return *_mapTiles[std::size_t(tileId)];
}

// Walks back from the tile before: from tile 12 it tries 11, 10 and so on, and stops at the first
// checkpoint. From tile 0 it starts at 0 itself. On a map without tiles the loop never runs and
// GetMapTile(0) throws.
MapTileBehaviour& MapBehaviour::GetLastCheckpointTile(const MapTileBehaviour& mapTile) const {
    // The tile itself does not count: a piece knocked out on a checkpoint goes one further back.
    for (int i = std::min(std::max(mapTile.tileId - 1, 0), GetMapTileCount() - 1); i >= 0; --i) {
        if (_mapTiles[std::size_t(i)]->tileType == TileType::Checkpoint)
            return *_mapTiles[std::size_t(i)];
    }
    return GetMapTile(0);
}

}  // namespace mt
