#pragma once
// The match root: the match set-up handed over by the front-end, and the phase machine. Each phase
// is one child object; exactly one is switched on.

#include <array>
#include <string>

#include "core/GameplayPhase.h"
#include "core/MatchSetup.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt {

class CharacterManagerBehaviour;
class MapBehaviour;
class PhaseBehaviour;

// The root of a match scene; one child object per phase of the turn.
class GameplayManagerBehaviour : public platform::Component {
public:
    // Finds the board and every phase component under the root, switched-off ones included.
    void onCreate() override;
    // Match start: the pieces come in on the start tile and the first phase is switched on.
    void onActivate() override;

    // The direct way to move the turn on: every phase off, then the new one on.
    void ChangePhase(GameplayPhase phase);
    // Switches on the phase's object; a value outside the phases switches nothing on.
    void ActivatePhase(GameplayPhase phase);
    // Switches off every direct child of the root (the phase objects).
    void DeactiveAllPhase();
    // The phase switched on last.
    GameplayPhase GetCurrentPhase() const { return _currentPhase; }
    // The component that stands for a phase, or null when the scene has none for it.
    PhaseBehaviour* PhaseComponent(GameplayPhase phase) const;

    CharacterManagerBehaviour* _characterManager = nullptr;
    MapBehaviour* _map = nullptr;
    GameplayPhase _currentPhase = GameplayPhase::CheckStates;
    // The match counts among the player's matches (the achievements' counts); the tutorial's
    // match does not.
    bool countsAsMatch = true;
    // The phase objects, indexed by phase; each is found by the phase its PhaseBehaviour names.
    std::array<PhaseBehaviour*, kGameplayPhaseCount> _phases{};
};

}  // namespace mt
