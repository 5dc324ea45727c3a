#pragma once
// The board of one match: the ordered track of tiles and the data of the map as a whole.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace mt {

class CharacterBehaviour;
class MapTileBehaviour;

// The map; its child "Tiles" holds the track in order, tile 0 first and the Finish last.
class MapBehaviour : public platform::Component {
public:
    std::string mapName;
    bool mapHasStoryline = true;
    CharacterBehaviour* _bossCharacter = nullptr;
    int botLevel = 3;
    int rewardCoin = 10000;
    std::vector<MapTileBehaviour*> _mapTiles;

    // Indexes the tiles as soon as the scene exists.
    void onCreate() override;
    // The boss starts every match at its first level.
    void onActivate() override;

    // Numbers the children of "Tiles" in child order; without "Tiles" the map has no tiles.
    void AssignMapTiles();
    // The tile with that index; throws for an index off the track.
    MapTileBehaviour& GetMapTile(int tileId) const;
    // The number of tiles on the track.
    int GetMapTileCount() const { return int(_mapTiles.size()); }
    // The checkpoint behind a tile that a knocked-out piece returns to, else tile 0.
    MapTileBehaviour& GetLastCheckpointTile(const MapTileBehaviour& mapTile) const;
    // The map's name, which names its scenes.
    const std::string& GetMapName() const { return mapName; }
    // Whether a storyline scene exists for the map.
    bool GetMapHasStoryline() const { return mapHasStoryline; }
    // The boss on the Finish tile.
    CharacterBehaviour* GetBossCharacter() const { return _bossCharacter; }
    // The level of the computer seats in a campaign match here.
    int GetBotLevel() const { return botLevel; }
    // Coins the map awards.
    int GetMapRewardCoin() const { return rewardCoin; }
};

}  // namespace mt
