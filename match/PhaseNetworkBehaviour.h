#pragma once
// The ready hand-off of the phases where a seat chooses.

#include <array>

#include "core/GameplayPhase.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace mt {

class GameplayManagerBehaviour;

// Waits one frame for every seat that is neither a computer nor the device owner's, then changes.
class PhaseNetworkBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    std::array<bool, MAX_PLAYER> isPlayerReady{};

    // Finds the match root.
    void onCreate() override;
    // Every time the phase starts, no seat is ready yet.
    void onActivate() override;

    // Marks the seats that never need waiting for, then hands the change to the routine.
    void ChangePhase(GameplayPhase phase);
    // The device owner's seat and every computer seat count as ready.
    void SetupChangePhase();
    // Marks one seat ready; a seat outside 0-3 marks nothing.
    void SyncPlayerReady(int playerId);
    // Walks the seats in order, waiting a frame at each one not ready, then changes phase.
    platform::Routine WaitForChangePhase(GameplayPhase phase);
};

}  // namespace mt
