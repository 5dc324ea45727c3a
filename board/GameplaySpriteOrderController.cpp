/*
 * Turns world height into sprite sorting order, so that pictures overlap as if seen from the
 * front. onCreate finds the manager and the map, and onStart caches one sprite per piece and
 * orders the map's decorations. From then on onUpdate refreshes only the cached piece sprites, so
 * a piece created after onStart would not be ordered.
 */
#include "board/GameplaySpriteOrderController.h"

#include <algorithm>
#include <cmath>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace mt {

void GameplaySpriteOrderController::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
}

// At precision 1, height 2.37 scales to 23.7 and gives -23, while height -1.25 gives 12 and so
// covers it. Heights that truncate to the same number share an order.
int GameplaySpriteOrderController::GetSortingOrder(float y, int decimalPrecision) {
    // Single precision on purpose, so 2.37 at precision 1 reads as 23.7 and not 23.699...
    const float scaled = std::trunc(y * std::pow(10.0f, float(decimalPrecision)));
    // A height too large for the order's range is drawn at its end rather than wrapping round.
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    // The clamp comes before the cast because converting a float outside int's range is undefined.
    return -int(std::clamp(scaled, -kLimit, kLimit));
}

void GameplaySpriteOrderController::onStart() {
    if (_characterManager) {
        for (int i = 0; i < 4; ++i) {
            CharacterBehaviour* piece = _characterManager->_characters[std::size_t(i)];
            platform::Object* sprites = piece ? piece->_sprites : nullptr;
            // The first child of the piece's sprite holder stands for the whole piece; null here
            // makes onUpdate skip the seat.
            characterSprite[std::size_t(i)] =
                sprites && sprites->childCount() > 0
                    ? sprites->child(0).getComponent<platform::Sprite>()
                    : nullptr;
        }
    }
    platform::Object* decorations = _map ? _map->object().findChild("Sprites") : nullptr;
    if (!decorations) return;
    for (std::size_t i = 0; i < decorations->childCount(); ++i) {
        platform::Object& decoration = decorations->child(i);
        if (auto* sprite = decoration.getComponent<platform::Sprite>()) {
            sprite->sortingOrder = GetSortingOrder(decoration.position().y, decimalPrecision);
        }
    }
}

void GameplaySpriteOrderController::onUpdate() {
    for (platform::Sprite* sprite : characterSprite) {
        if (!sprite) continue;
        platform::Object* holder = sprite->object().parent();
        // The height is read from the holder, so an offset of the picture within it does not
        // change the order.
        sprite->sortingOrder = GetSortingOrder(holder->position().y, decimalPrecision);
    }
}

}  // namespace mt
