#include "cards/PhaseUseCardActionBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "platform/Scene.h"
#include "progression/AudioManagerBehaviour.h"

namespace mt {

PhaseUseCardActionBehaviour::PhaseUseCardActionBehaviour() {
    registerOperation("DiactivateCard", [this] { DiactivateCard(); });
    registerOperation("DiactivateCardToBattlePhase", [this] { DiactivateCardToBattlePhase(); });
}

void PhaseUseCardActionBehaviour::onCreate() {
    _gameplayManager = scene().findComponent<GameplayManagerBehaviour>();
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = scene().findComponent<GameplayScreen>();
    _audioManager = scene().findComponent<AudioManagerBehaviour>();
    _useCard = scene().findComponent<PhaseUseCardBehaviour>();
    _checkKO = scene().findComponent<PhaseCheckKOBehaviour>();
}

void PhaseUseCardActionBehaviour::onActivate() {
    if (_useCard) _useCard->SetCanUseCard(false);
    if (_checkKO) _checkKO->SetNextPhase(GameplayPhase::CheckStates);
    _characterManager->GetCharacter(_characterManager->GetCurrentPlayer())
        .SetAnimation(AnimationType::UseCard);
}

void PhaseUseCardActionBehaviour::onDeactivate() {
    listTarget.clear();
}

void PhaseUseCardActionBehaviour::DiactivateCard() {
    NextPhase(GameplayPhase::CheckTeleport);
}

void PhaseUseCardActionBehaviour::DiactivateCardToBattlePhase() {
    NextPhase(GameplayPhase::CheckBattle_Battle);
}

void PhaseUseCardActionBehaviour::NextPhase(GameplayPhase phase) {
    // An exclusive move may have silenced the music; every use ends with it back.
    if (_audioManager) _audioManager->SetAudioSourceMute(false);
    _gameplayManager->ChangePhase(phase);
}

}  // namespace mt
