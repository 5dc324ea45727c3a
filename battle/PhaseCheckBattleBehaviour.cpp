/*
 * Chooses what the mover faces next on its tile: a piece noted there earlier, then the boss, then
 * the tile effects. A chosen duel is prepared by writing its fighters into the duel component, and
 * a delayed call then changes the phase. The snapshot, its index and the boss flag outlast each
 * activation, which is how repeated entries work through the list until the reset methods clear
 * them.
 */
#include "battle/PhaseCheckBattleBehaviour.h"

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckBattleBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    _checkKO = &requireComponent<PhaseCheckKOBehaviour>();
    _checkBattle_Battle = &requireComponent<PhaseCheckBattleBattleBehaviour>();
}

void PhaseCheckBattleBehaviour::onActivate() {
    CharacterBehaviour& mover =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    const MapTileBehaviour& tile = _map->GetMapTile(mover.position);
    // The present occupants serve the boss test alone; opponents come from the snapshot, so pieces
    // leaving the tile between duels do not upset the index.
    const auto occupants = _characterManager->GetListCharactersInTile(tile, &mover);
    if (!hasGenerated) {
        hasGenerated = true;
        characterOnTileBeforeBattle = _characterManager->GetListCharactersInTile(tile, &mover);
    }

    // With two noted pieces, indices 0 and 1 each give a duel, and index 2 falls through to the
    // boss test.
    if (characterOnTileIndexer < int(characterOnTileBeforeBattle.size())) {
        _checkBattle_Battle->_challenger = &mover;
        _checkBattle_Battle->_challenged =
            characterOnTileBeforeBattle[std::size_t(characterOnTileIndexer)];
        _checkBattle_Battle->SetIsBossBattle(false);
        invoke(kBattlePhase, 1.0);
        return;
    }
    // A map without a boss has nobody to guard its Finish.
    CharacterBehaviour* boss = _map->GetBossCharacter();
    if (tile.GetTileType() == TileType::Finish && !hasFightBoss && occupants.empty() && boss) {
        // Set before the duel starts, so coming back here after it cannot start the boss fight
        // again in the same move.
        hasFightBoss = true;
        _checkBattle_Battle->_challenger = &mover;
        _checkBattle_Battle->_challenged = boss;
        _checkBattle_Battle->SetIsBossBattle(true);
        invoke(kBattlePhase, 1.0);
        return;
    }
    CheckTeleportPhase();
}

void PhaseCheckBattleBehaviour::BattlePhase() {
    // A boss duel advances the index too, which has no effect because it has already reached the
    // end of the snapshot.
    characterOnTileIndexer += 1;
    _checkKO->SetNextPhase(GameplayPhase::CheckBattle);
    _gameplayManager->ChangePhase(GameplayPhase::CheckBattle_Battle);
}

void PhaseCheckBattleBehaviour::CheckTeleportPhase() {
    _checkKO->SetNextPhase(GameplayPhase::CheckCheckpoint);
    _gameplayManager->ChangePhase(GameplayPhase::CheckTeleport);
}

}  // namespace mt
