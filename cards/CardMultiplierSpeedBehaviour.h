#pragma once
// The dice-multiplier card: every target gets a state that multiplies its dice.

#include <array>

#include "cards/CardEffectBehaviour.h"
#include "core/GameConstants.h"
#include "platform/Scene.h"

namespace mt {

// The special move copies the template of the user's level.
class CardMultiplierSpeedBehaviour : public CardEffectBehaviour {
public:
    // The roll-dice state of the normal move and the special ones, by the user's level.
    platform::Template _rollDiceState;
    std::array<platform::Template, MAX_CHARACTER_LEVEL> _specialRollDiceState{};

protected:
    // Attaches a copy of the move's roll-dice state to each target.
    void Apply() override;
};

}  // namespace mt
