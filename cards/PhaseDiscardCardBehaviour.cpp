/*
 * Ends a turn whose drawn card found no room: either a held card goes to the deck and the new one
 * joins the hand, or the new one goes to the deck itself. Both methods test and set the same flag,
 * which each opening clears, so one opening gives one choice and one change to NextPlayer.
 * PhaseTakeCardBehaviour sets _newCard before this phase opens.
 */
#include "cards/PhaseDiscardCardBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardTrace.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseDiscardCardBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _cardDeck = &requireComponent<CardDeckBehaviour>();
    _phaseNetwork = &requireOwnComponent<PhaseNetworkBehaviour>();
}

void PhaseDiscardCardBehaviour::onActivate() {
    answered = false;
}

void PhaseDiscardCardBehaviour::ReplaceSlot(int slot) {
    if (answered || !object().activeInHierarchy()) return;
    CharacterBehaviour& character =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    platform::Object* hand = character.GetCards();
    // With four cards held, slots 0 to 3 pass, while -1 or 4 discards the new card. DiscardNewCard
    // tests the flag itself, so answered must still be false at this point.
    if (!hand || slot < 0 || std::size_t(slot) >= hand->childCount()) {
        DiscardNewCard();
        return;
    }
    answered = true;
    auto* old = hand->child(std::size_t(slot)).getComponent<CardBehaviour>();
    // The held card leaves before the new one joins, so the hand does not go over its limit in
    // between.
    if (old) old->PutCardToDeck(*_cardDeck);
    if (_newCard) _newCard->AddCardToCharacter(character);
    MatchLog::Write("discard: " + SeatLabel(character) + " gives up " +
                    (old ? CardLabel(*old) : std::string("a card")) + " from slot " +
                    std::to_string(slot) + " for " +
                    (_newCard ? CardLabel(*_newCard) : std::string("the new card")));
    _phaseNetwork->ChangePhase(GameplayPhase::NextPlayer);
}

void PhaseDiscardCardBehaviour::DiscardNewCard() {
    if (answered || !object().activeInHierarchy()) return;
    answered = true;
    if (_newCard) _newCard->PutCardToDeck(*_cardDeck);
    if (_characterManager) {
        MatchLog::Write(
            "discard: " +
            SeatLabel(_characterManager->GetCharacter(_characterManager->GetCurrentPlayer())) +
            " keeps the hand and throws away " +
            (_newCard ? CardLabel(*_newCard) : std::string("the new card")));
    }
    _phaseNetwork->ChangePhase(GameplayPhase::NextPlayer);
}

}  // namespace mt
