#pragma once
// The steal card: the user takes Marbles from every target, up to a cap per target.

#include <array>

#include "cards/CardEffectBehaviour.h"
#include "core/GameConstants.h"

namespace mt {

// The user pays at the start, before taking; the total never passes 99 and what does not fit is
// lost.
class CardStealPointBehaviour : public CardEffectBehaviour {
public:
    // Most Marbles taken from one target by the normal move, and by the special move per level.
    int maxStolePoint = 20;
    std::array<int, MAX_CHARACTER_LEVEL> maxSpecialStolePoint{};

    // The cost was paid at the start: only ends the use.
    void HandleNextPhase() override;

protected:
    // Pays the cost, then takes up to the cap from each target in list order.
    void Apply() override;
};

}  // namespace mt
