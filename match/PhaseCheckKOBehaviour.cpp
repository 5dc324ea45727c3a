/*
 * Sends knocked-out pieces back to a checkpoint one at a time and then changes to the phase held
 * in _nextPhase. Activation collects the pieces, and each update advances the one at targetCount:
 * SelectTarget announces it, Ready waits for the delayed call, Move slides it until it arrives.
 * The hasArrived flags run parallel to the list, and once they are all set the phase ends. Whoever
 * wants another follow-up phase has to set it beforehand, and a knocked-out current piece
 * overrides that choice.
 */
#include "match/PhaseCheckKOBehaviour.h"

#include <algorithm>
#include <string>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckKOBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = &requireComponent<GameplayScreen>();
    _map = &requireComponent<MapBehaviour>();
}

float PhaseCheckKOBehaviour::NotificationDelay() const {
    return _uiGameplayScreen->GetNotificationDelay();
}

void PhaseCheckKOBehaviour::onActivate() {
    _listKOCharacter = _characterManager->GetListKOCharacters();
    if (_listKOCharacter.empty()) {
        NextPhase();
        return;
    }
    checkKOPhase = CheckKOPhase::SelectTarget;
    hasArrived.assign(_listKOCharacter.size(), false);
    targetCount = 0;
}

bool PhaseCheckKOBehaviour::AllArrived() const {
    return std::all_of(hasArrived.begin(), hasArrived.end(), [](bool b) { return b; });
}

void PhaseCheckKOBehaviour::onUpdate() {
    // After the last piece arrives targetCount equals the list size, so this bound keeps both
    // branches from indexing past the end.
    const bool handling = targetCount >= 0 && targetCount < int(_listKOCharacter.size());
    if (handling && checkKOPhase == CheckKOPhase::SelectTarget) {
        CharacterBehaviour& piece = *_listKOCharacter[std::size_t(targetCount)];
        const MapTileBehaviour& back =
            _map->GetLastCheckpointTile(_map->GetMapTile(piece.position));
        MatchLog::Write("knockout seat " + std::to_string(piece.playerId) + " at " +
                        std::to_string(piece.position) + " -> checkpoint " +
                        std::to_string(back.tileId));
        _uiGameplayScreen->ShowNotification(koTitleText,
                                            piece.GetCharacterName() + " " + koDescText);
        // Ready has no branch in this method, so the notification appears once per piece while the
        // delayed call is pending.
        checkKOPhase = CheckKOPhase::Ready;
        invoke(kChangeCheckKOToMove, NotificationDelay());
    } else if (handling && checkKOPhase == CheckKOPhase::Move &&
               !hasArrived[std::size_t(targetCount)]) {
        CharacterBehaviour& piece = *_listKOCharacter[std::size_t(targetCount)];
        const MapTileBehaviour& back =
            _map->GetLastCheckpointTile(_map->GetMapTile(piece.position));
        const platform::Vec3 place = back.GetCharacterSlot(piece.playerId).position();
        piece.MoveToPosition(place.x, place.y, _characterManager->GetMoveSpeed());
        if (piece.CheckArrivedInPosition(place.x, place.y, _characterManager->GetCheckRadius())) {
            hasArrived[std::size_t(targetCount)] = true;
            // The position changes only on arrival because the destination is worked out from it
            // again on each update; changing it earlier could shift the goal in mid-slide.
            piece.position = back.tileId;
            piece.currentHP = piece.GetMaxHP();
            piece.SetAnimation(AnimationType::Idle);
            checkKOPhase = CheckKOPhase::SelectTarget;
            ++targetCount;
        }
    }
    if (AllArrived()) {
        // This has to come before NextPhase, which reads the _nextPhase it may rewrite.
        CheckCurrentPlayerIsKO();
        NextPhase();
    }
}

void PhaseCheckKOBehaviour::NextPhase() {
    _gameplayManager->ChangePhase(_nextPhase);
}

void PhaseCheckKOBehaviour::ChangeCheckKOToMove() {
    if (targetCount < 0 || targetCount >= int(_listKOCharacter.size())) return;
    _listKOCharacter[std::size_t(targetCount)]->SetAnimation(AnimationType::Snake);
    checkKOPhase = CheckKOPhase::Move;
}

void PhaseCheckKOBehaviour::CheckCurrentPlayerIsKO() {
    const CharacterBehaviour& current =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    // The search compares addresses, so it relies on the list pointing at the same objects that
    // GetCharacter returns.
    if (std::find(_listKOCharacter.begin(), _listKOCharacter.end(), &current) !=
        _listKOCharacter.end()) {
        _nextPhase = GameplayPhase::CheckRollDicePair;
    }
}

}  // namespace mt
