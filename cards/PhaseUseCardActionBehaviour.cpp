/*
 * Plays out one card use. Opening the phase shows the card and schedules ActivateCard, which marks
 * the card active and wakes its effects; one of the two Diactivate methods later clears the mark
 * and picks the next phase. The card, the move and the targets must be filled in beforehand, since
 * they are read as soon as the phase opens. The exits here share NextPhase, which brings muted
 * audio back.
 */
#include "cards/PhaseUseCardActionBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardEffectBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "platform/Scene.h"
#include "progression/AudioManagerBehaviour.h"

namespace mt {

void PhaseUseCardActionBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = &requireComponent<GameplayScreen>();
    _audioManager = &requireComponent<AudioManagerBehaviour>();
    _useCard = &requireComponent<PhaseUseCardBehaviour>();
    _checkKO = &requireComponent<PhaseCheckKOBehaviour>();
}

bool PhaseUseCardActionBehaviour::IsOwnExclusiveSpecial() const {
    // The normal move of an exclusive card gives false, even for its own character.
    if (!_cardUsed || !isUseSpecial) return false;
    return _cardUsed->IsOwnExclusive(
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer()));
}

void PhaseUseCardActionBehaviour::onActivate() {
    // Comes before the check for targets, so a use that finds nobody still counts as this turn's
    // card.
    _useCard->SetCanUseCard(false);
    _checkKO->SetNextPhase(GameplayPhase::CheckStates);
    if (!_cardUsed || listTarget.empty()) {
        // Nothing to act on: a duel would have no opponent and a swap no place to go.
        NextPhase(GameplayPhase::RollDice);
        return;
    }
    CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    user.SetAnimation(AnimationType::UseCard);
    const std::string& move =
        isUseSpecial ? _cardUsed->GetCardSpecialMoveName() : _cardUsed->GetCardNormalMoveName();
    const std::string title =
        "<size='18'>" + user.GetCharacterName() + " " + useCardStr + "</size>\n" + move;
    _uiGameplayScreen->ShowCard(*_cardUsed, user, true, isUseSpecial, title);
    float delay = _uiGameplayScreen->GetShowCardDelay();
    // The exclusive delay replaces the usual one rather than adding to it, and the audio stays
    // muted until NextPhase.
    if (IsOwnExclusiveSpecial()) {
        _audioManager->SetAudioSourceMute(true);
        delay = _uiGameplayScreen->GetShowCardExclusiveDelay();
    }
    invoke(kActivateCard, delay);
}

void PhaseUseCardActionBehaviour::onDeactivate() {
    // A later use cannot pick up these targets; _cardUsed and isUseSpecial keep their values until
    // they are set again.
    listTarget.clear();
}

void PhaseUseCardActionBehaviour::ActivateCard() {
    // A use that has already ended (the turn moved on during the pop-up) starts nothing.
    if (!_cardUsed || !object().activeInHierarchy()) return;
    // Both values are set before the loop, so an effect finds the right move when it wakes.
    _cardUsed->cardActive = true;
    _cardUsed->cardUseSpecial = isUseSpecial;
    for (const auto& c : _cardUsed->object().components()) {
        // The cast gives null for the card's other components, which are skipped; a card with
        // several effects has each of them woken.
        if (auto* effect = dynamic_cast<CardEffectBehaviour*>(c.get())) effect->Wake();
    }
}

void PhaseUseCardActionBehaviour::DiactivateCard() {
    if (_cardUsed) _cardUsed->cardActive = false;
    NextPhase(GameplayPhase::CheckTeleport);
}

void PhaseUseCardActionBehaviour::DiactivateCardToBattlePhase() {
    if (_cardUsed) _cardUsed->cardActive = false;
    NextPhase(GameplayPhase::CheckBattle_Battle);
}

void PhaseUseCardActionBehaviour::NextPhase(GameplayPhase phase) {
    // An exclusive move may have silenced the music; every use ends with it back.
    _audioManager->SetAudioSourceMute(false);
    _gameplayManager->ChangePhase(phase);
}

}  // namespace mt
