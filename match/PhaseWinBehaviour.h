#pragma once
// The end of the match: the boss is beaten and the pieces are ranked.

#include <array>

#include "platform/Component.h"

namespace mt {

class AudioManagerBehaviour;
class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseRollDiceBehaviour;
class PhaseNextPlayerBehaviour;
class CharacterBehaviour;

// The last phase of a match; no phase follows it.
class PhaseWinBehaviour : public platform::Component {
public:
    static constexpr int MAX_PLAYER = 4;

    AudioManagerBehaviour* _audioManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    PhaseRollDiceBehaviour* _rollDice = nullptr;
    PhaseNextPlayerBehaviour* _nextPlayer = nullptr;
    std::array<CharacterBehaviour*, MAX_PLAYER> characterOrder{};

    // Finds the seats, the board, the roll and next-player phases.
    void onCreate() override;

    // The ranking, first place first.
    const std::array<CharacterBehaviour*, MAX_PLAYER>& GetCharacterOrder() const {
        return characterOrder;
    }
};

}  // namespace mt
