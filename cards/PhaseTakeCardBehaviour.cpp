/*
 * Draws one card for the current seat as the phase opens and brings it to one of three ends: paid
 * out, taken into the hand, or passed on to the discard phase. The phase change is then invoked
 * with a delay, so that the pop-up can be seen first. With drawing switched off, or no card to be
 * found, the turn moves on at once and nothing is tallied.
 */
#include "cards/PhaseTakeCardBehaviour.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardPointBehaviour.h"
#include "cards/CardTrace.h"
#include "cards/PhaseDiscardCardBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "match/PanelBehaviour.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseTakeCardBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = &requireComponent<GameplayScreen>();
    _cardDeck = &requireComponent<CardDeckBehaviour>();
    _discardCard = &requireComponent<PhaseDiscardCardBehaviour>();
}

float PhaseTakeCardBehaviour::ShowCardDelay() const {
    // Without a screen the wait is one second.
    return _uiGameplayScreen ? _uiGameplayScreen->GetShowCardDelay() : 1.0f;
}

void PhaseTakeCardBehaviour::onActivate() {
    if (!enableTakeCard) {
        NextPlayerPhase();
        return;
    }
    CharacterBehaviour& character =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    // The deck refills at the start of a frame; a draw in the same frame as the last card went
    // refills it here instead of reading an empty pile.
    if (!_cardDeck->GetTopCard()) _cardDeck->ShuffleAvailableDeck();
    CardBehaviour* card = _cardDeck->GetTopCard();
    // Still null after the reshuffle, so there was nothing to refill the pile with.
    if (!card) {
        MatchLog::Write("draw: " + SeatLabel(character) + " finds no card left to draw");
        NextPlayerPhase();
        return;
    }
    if (_uiGameplayScreen) {
        _uiGameplayScreen->ShowCard(*card, character, PanelBehaviour::userCanInput(), false,
                                    character.GetCharacterName() + "\n" + takeCardStr);
    }
    character.SetAnimation(AnimationType::TakeCard);
    platform::Object* hand = character.GetCards();
    // Counted before the card is added, which is why the log below writes held + 1: a seat holding
    // two cards is logged with three.
    const std::size_t held = hand ? hand->childCount() : 0;
    tally.draws++;
    // Tested before the hand size, so a point card pays even when the hand is full and takes up no
    // slot.
    if (auto* point = card->object().getComponent<CardPointBehaviour>()) {
        tally.pointDraws++;
        card->PutCardToDeck(*_cardDeck);
        const int before = character.currentPoint;
        // The sum stops at MAX_POINT, and the log reports the real difference: a seat 50 below the
        // limit that draws a card worth 200 is paid 50.
        character.currentPoint = std::min(character.currentPoint + point->point, MAX_POINT);
        MatchLog::Write("draw: " + SeatLabel(character) + " draws " + CardLabel(*card) +
                        " and is paid " + std::to_string(character.currentPoint - before) +
                        " Marbles (" + std::to_string(before) + " -> " +
                        std::to_string(character.currentPoint) + ")");
        invoke(kNextPlayerPhase, ShowCardDelay());
    } else if (held < std::size_t(MAX_CARD_SLOT)) {
        card->AddCardToCharacter(character);
        MatchLog::Write("draw: " + SeatLabel(character) + " draws " + CardLabel(*card) +
                        " into the hand (" + CountOf(int(held) + 1, "card") + ")");
        invoke(kNextPlayerPhase, ShowCardDelay());
    } else {
        tally.fullHandDraws++;
        // Only the pointer is passed on; the card itself is not moved until the seat has chosen.
        // It has to be set before the DiscardCard phase opens, because that phase works on it.
        _discardCard->_newCard = card;
        MatchLog::Write("draw: " + SeatLabel(character) + " draws " + CardLabel(*card) +
                        " with a full hand and must give one card up");
        invoke(_discardCard ? kDiscardCardPhase : kNextPlayerPhase, ShowCardDelay());
    }
}

void PhaseTakeCardBehaviour::NextPlayerPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::NextPlayer);
}

void PhaseTakeCardBehaviour::DiscardCardPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::DiscardCard);
}

}  // namespace mt
