#pragma once
// One tile of the track: its kind, where a ladder or snake leads, and the four standing places.

#include <array>
#include <string>

#include "core/Types.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace mt {

// A tile of the map; its index on the track is given by the map.
class MapTileBehaviour : public platform::Component {
public:
    static constexpr int SLOT_COUNT = 4;

    TileType tileType = TileType::Normal;
    int tileId = 0;
    MapTileBehaviour* _connectedMapTile = nullptr;
    std::string tileDesc;
    int trapDamage = 5;
    std::array<platform::Object*, SLOT_COUNT> _characterSlot{};

    // Finds the children "Slot 1" to "Slot 4", the standing places of seats 0 to 3.
    void onCreate() override;

    // The standing place of a seat on this tile; throws for a seat outside 0-3 or a missing slot.
    platform::Object& GetCharacterSlot(int playerId) const;
    // The kind of tile.
    TileType GetTileType() const { return tileType; }
    // Where a ladder or snake leads; null on other kinds.
    MapTileBehaviour* GetConnectedMapTile() const { return _connectedMapTile; }
    // The text after the piece's name when the tile takes effect.
    const std::string& GetTileDesc() const { return tileDesc; }
    // Stamina a trap takes.
    int GetTrapDamage() const { return trapDamage; }
};

}  // namespace mt
