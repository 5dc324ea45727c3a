/*
 * Stores how many people play and turns a count into seat names and bot flags. The generators
 * don't read the stored count, so callers must pass both the same number.
 */
#include "frontend/MultiplayerScreenBehaviour.h"

#include <algorithm>

#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"

namespace mt {

void MultiplayerScreenBehaviour::onActivate() {
    if (auto* a = object().getComponent<platform::Animator>()) a->setBool("loadIsExist", true);
}

void MultiplayerScreenBehaviour::SetPlayerButton(int playerCount) {
    ChooseCharacterManagerBehaviour::userCount() = std::clamp(playerCount, 1, MAX_PLAYER);
}

std::array<std::string, MAX_PLAYER> MultiplayerScreenBehaviour::GenerateNameForMultiplayer(
    int playerCount) {
    std::array<std::string, MAX_PLAYER> names;
    for (int i = 0; i < MAX_PLAYER; ++i)
        names[std::size_t(i)] = i < playerCount ? "Player " + std::to_string(i + 1) : "CPU";
    return names;
}

std::array<bool, MAX_PLAYER> MultiplayerScreenBehaviour::GenerateIsBotForMultiplayer(
    int playerCount) {
    std::array<bool, MAX_PLAYER> bots;
    // People fill the lowest seats, matching the names: a count of 2 gives false, false, true,
    // true.
    for (int i = 0; i < MAX_PLAYER; ++i) bots[std::size_t(i)] = i >= playerCount;
    return bots;
}

}  // namespace mt
