/*
 * Expires a status effect when its turn count reaches zero, logging the owner's seat and
 * scheduling the object's removal.
 */
#include "board/StateBehaviour.h"

#include "board/CharacterBehaviour.h"
#include "core/MatchLog.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace mt {

void StateBehaviour::onUpdate() {
    // The flag keeps the frames during the one-second delay from logging and destroying again.
    if (turnRemain != 0 || isDestroyed) return;
    isDestroyed = true;
    MatchLog::Write("state expired seat " + std::to_string(GetOwnerPlayerId()));
    engine().destroy(object(), 1.0);
}

int StateBehaviour::GetOwnerPlayerId() const {
    // The state hangs under the piece's "States" child.
    platform::Object* holder = object().parent();
    platform::Object* piece = holder ? holder->parent() : nullptr;
    auto* character = piece ? piece->getComponent<CharacterBehaviour>() : nullptr;
    return character ? character->playerId : -1;
}

}  // namespace mt
