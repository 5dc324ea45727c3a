/*
 * Gives each target its own copy of one skip state template, picked before the loop from the kind
 * of move and the user's level.
 */
#include "cards/CardSkipTurnBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "board/StateBehaviour.h"
#include "cards/CardTrace.h"
#include "platform/Object.h"

namespace mt {

void CardSkipTurnBehaviour::Apply() {
    // Keeps the index inside the special template table whatever level the user reports.
    const int level = std::clamp(User().GetCurrentLevel(), 0, MAX_CHARACTER_LEVEL - 1);
    const platform::Template& state =
        IsSpecial() ? _specialSkipState[std::size_t(level)] : _skipState;
    for (CharacterBehaviour* target : Targets()) {
        target->SetAnimation(AnimationType::Skipped);
        if (!state) continue;
        // One instance per target, so that no two targets share a state object and its turnRemain.
        platform::Object& copy = scene().instantiate(state, nullptr);
        auto* s = copy.getComponent<StateBehaviour>();
        if (!s) continue;
        target->AddState(*s);
        Report(SeatLabel(*target) + " falls asleep and misses " + std::to_string(s->turnRemain) +
               (s->turnRemain == 1 ? " turn" : " turns"));
    }
}

}  // namespace mt
