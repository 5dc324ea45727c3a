/*
 * Delays a phase change by a few frames at most: seats that need no waiting are marked first, then
 * a routine passes over the seats and makes the change.
 */
#include "match/PhaseNetworkBehaviour.h"

#include "match/GameplayManagerBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void PhaseNetworkBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
}

void PhaseNetworkBehaviour::onActivate() {
    isPlayerReady.fill(false);
}

void PhaseNetworkBehaviour::ChangePhase(GameplayPhase phase) {
    SetupChangePhase();
    startRoutine(WaitForChangePhase(phase));
}

void PhaseNetworkBehaviour::SetupChangePhase() {
    SyncPlayerReady(setup().playerIdTurn);
    for (int s = 0; s < MAX_PLAYER; ++s) {
        if (setup().playerIsBot[std::size_t(s)]) SyncPlayerReady(s);
    }
}

void PhaseNetworkBehaviour::SyncPlayerReady(int playerId) {
    // An unset owner's seat (-1) must not write outside the seats.
    if (playerId < 0 || playerId >= MAX_PLAYER) return;
    isPlayerReady[std::size_t(playerId)] = true;
}

platform::Routine PhaseNetworkBehaviour::WaitForChangePhase(GameplayPhase phase) {
    // Each seat is tested once and costs at most one frame. With owner seat 0, computers on 2 and
    // 3 and seat 1 unmarked, the change comes one frame later.
    for (int s = 0; s < MAX_PLAYER; ++s) {
        if (!isPlayerReady[std::size_t(s)]) co_await platform::NextFrame{};
    }
    _gameplayManager->ChangePhase(phase);
}

}  // namespace mt
