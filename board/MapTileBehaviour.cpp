/*
 * Looks up a tile's four standing places by child name on creation and hands them out by seat, so
 * seat 0 gets "Slot 1".
 */
#include "board/MapTileBehaviour.h"

#include <stdexcept>

namespace mt {

void MapTileBehaviour::onCreate() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // A missing child goes unreported here; GetCharacterSlot throws when that seat's place is
        // requested.
        _characterSlot[std::size_t(i)] = object().findChild("Slot " + std::to_string(i + 1));
    }
}

platform::Object& MapTileBehaviour::GetCharacterSlot(int playerId) const {
    if (playerId < 0 || playerId >= SLOT_COUNT) {
        throw std::out_of_range("seat " + std::to_string(playerId) + " has no slot on a tile");
    }
    platform::Object* slot = _characterSlot[std::size_t(playerId)];
    if (!slot) {
        throw std::logic_error("tile " + std::to_string(tileId) + " has no \"Slot " +
                               std::to_string(playerId + 1) + "\"");
    }
    return *slot;
}

}  // namespace mt
