#pragma once
// The match's two card piles: the available deck, drawn from the top, and the grave deck, which
// takes every used, discarded and point card. When the available deck runs out it is refilled
// from the grave, shuffled, with each seat's special card planted at a random depth.

#include <array>
#include <vector>

#include "core/GameConstants.h"
#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CardBehaviour;
class CharacterManagerBehaviour;

class CardDeckBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    // The child "Available Deck": the first card is the top.
    platform::Object* _availableDeck = nullptr;
    // The child "Grave Deck": the last card is the most recent.
    platform::Object* _graveDeck = nullptr;
    // Entry i is a card record of type i (the deck-detail rows read names and pictures).
    std::array<CardBehaviour*, AVAILABLE_CARD_TYPE> _cardTypes{};
    // Entry t is the card planted for character type t; null when that type has none.
    std::array<CardBehaviour*, AVAILABLE_CHARACTER> _playerSpecialCard{};
    int minSpecialCardOrder = 3;
    int maxSpecialCardOrder = 7;
    // Cards put on top of the available deck on the first frame, first entry on top.
    std::vector<CardBehaviour*> customOrderList;

    // Finds the seats and the two piles.
    void onCreate() override;
    // Every frame: the custom order first, then a refill when the available deck is empty.
    void onUpdate() override;

    // Empties customOrderList onto the top of the available deck.
    void HandleCustomOrderList();
    // When the available deck is empty: grave cards in random order, then the special cards.
    void ShuffleAvailableDeck();
    // Moves the grave card at that position to the end of the available deck.
    void SetCardOnAvailableDeck(int graveDeckCardId);
    // The type of the last card used, or -1 while the grave deck is empty.
    int ViewLastCardUsedType() const;
    // How many cards of a type are still to be drawn.
    int CountCardTypeOnAvailableDeck(int cardType) const;
    // The top card of the available deck, or null when it is empty.
    CardBehaviour* GetTopCard() const;

    platform::Object* GetAvailableDeck() const { return _availableDeck; }
    platform::Object* GetGraveDeck() const { return _graveDeck; }
    std::vector<CardBehaviour*>& GetCustomOrderList() { return customOrderList; }
    const std::array<CardBehaviour*, AVAILABLE_CARD_TYPE>& GetCardTypes() const {
        return _cardTypes;
    }

private:
    // Plants one seat's special card at position p of whichever container holds it.
    void PlaceSpecialCard(int seat, int position);
};

}  // namespace mt
