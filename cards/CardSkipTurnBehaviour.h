#pragma once
// The skip card: every target gets a skip state and misses turns.

#include <array>

#include "cards/CardEffectBehaviour.h"
#include "core/GameConstants.h"
#include "platform/Scene.h"

namespace mt {

// The special move copies the template of the user's level.
class CardSkipTurnBehaviour : public CardEffectBehaviour {
public:
    // The skip state of the normal move and the special ones, by the user's level.
    platform::Template _skipState;
    std::array<platform::Template, MAX_CHARACTER_LEVEL> _specialSkipState{};

protected:
    // Attaches a copy of the move's skip state to each target.
    void Apply() override;
};

}  // namespace mt
