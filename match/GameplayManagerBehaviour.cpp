/*
 * Drives the turn by switching child objects of the match root on and off. Creation builds a table
 * from phase to component, and activation and every later change look phases up in it. At
 * activation the pieces are placed before the first phase goes on, so that phase finds them on the
 * board.
 */
#include "match/GameplayManagerBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "core/MatchLog.h"
#include "match/PhaseBehaviour.h"
#include "platform/Object.h"
#include "progression/Achievement.h"

namespace mt {

void GameplayManagerBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _phases = {};
    for (PhaseBehaviour* phase : object().getComponentsInChildren<PhaseBehaviour>()) {
        const int index = static_cast<int>(phase->_phase);
        // A phase value outside the table would index past the array, so that component is left
        // out.
        if (index < 0 || index >= kGameplayPhaseCount) continue;
        // The first of each phase counts, as the scene lists them.
        if (!_phases[std::size_t(index)]) _phases[std::size_t(index)] = phase;
    }
}

void GameplayManagerBehaviour::onActivate() {
    if (_characterManager) {
        _characterManager->InstantiateInitialCharacter(setup().initialCharacter,
                                                       setup().initialCharacterLevel);
        // The characters must exist before they are moved, and a map without tiles has no start
        // tile to ask for.
        if (_map->GetMapTileCount() > 0) {
            _characterManager->SetCharacterToPosition(_map->GetMapTile(START_POSITION));
        }
    }
    DeactiveAllPhase();
    ActivatePhase(_currentPhase);
    if (countsAsMatch) Achievement::UpdateGameStats();
}

void GameplayManagerBehaviour::ChangePhase(GameplayPhase phase) {
    DeactiveAllPhase();
    ActivatePhase(phase);
}

PhaseBehaviour* GameplayManagerBehaviour::PhaseComponent(GameplayPhase phase) const {
    const int index = static_cast<int>(phase);
    if (index < 0 || index >= kGameplayPhaseCount) return nullptr;
    return _phases[std::size_t(index)];
}

// The phase is stored before its object goes on, so code run by that switch already reads the new
// value.
void GameplayManagerBehaviour::ActivatePhase(GameplayPhase phase) {
    _currentPhase = phase;
    const int index = static_cast<int>(phase);
    if (index < 0 || index >= kGameplayPhaseCount) return;
    MatchLog::Write(std::string("phase ") + GameplayPhaseName(phase));
    if (PhaseBehaviour* holder = PhaseComponent(phase)) holder->object().setActive(true);
}

void GameplayManagerBehaviour::DeactiveAllPhase() {
    for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i).setActive(false);
}

}  // namespace mt
