/*
 * Passes the turn straight through to the tile effects as soon as the phase is activated, after
 * telling the knock-out check where to go later.
 */
#include "match/PhaseCheckBattleBehaviour.h"

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "platform/Scene.h"

namespace mt {

PhaseCheckBattleBehaviour::PhaseCheckBattleBehaviour() {
    registerOperation("CheckTeleportPhase", [this] { CheckTeleportPhase(); });
}

void PhaseCheckBattleBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _map = scene().findComponent<MapBehaviour>();
    _checkKO = scene().findComponent<PhaseCheckKOBehaviour>();
    _checkBattle_Battle = scene().findComponent<PhaseCheckBattleBattleBehaviour>();
}

void PhaseCheckBattleBehaviour::onActivate() {
    CheckTeleportPhase();
}

void PhaseCheckBattleBehaviour::CheckTeleportPhase() {
    // The knock-out check keeps its next phase between runs and switches it to the pair check when
    // the mover is knocked out, so the checkpoint has to be set again on each pass, before the
    // phase changes.
    if (_checkKO) _checkKO->SetNextPhase(GameplayPhase::CheckCheckpoint);
    _gameplayManager->ChangePhase(GameplayPhase::CheckTeleport);
}

}  // namespace mt
