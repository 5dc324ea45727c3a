#pragma once
// Draw order from screen height: what stands lower on the board covers what stands higher.

#include <array>

#include "platform/Component.h"

namespace mt::platform {
class Sprite;
}

namespace mt {

class CharacterManagerBehaviour;
class MapBehaviour;

// Orders the map's decorations once and the four walking pieces every frame.
class GameplaySpriteOrderController : public platform::Component {
public:
    // The order pictures are drawn in changes nothing of the match.
    GameplaySpriteOrderController() { onlyFeedsDrawing(); }
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    int decimalPrecision = 1;
    std::array<platform::Sprite*, 4> characterSprite{};

    // Finds the character manager and the map.
    void onCreate() override;
    // After the pieces exist: collects their sprites and orders the decorations.
    void onStart() override;
    // Every frame: each piece's order follows its height.
    void onUpdate() override;

    // The draw order of something at world height y: minus y scaled by the precision, truncated.
    static int GetSortingOrder(float y, int decimalPrecision);
};

}  // namespace mt
