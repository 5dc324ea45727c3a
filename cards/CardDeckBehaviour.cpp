/*
 * Keeps the draw pile supplied: each frame it first places any requested cards on top, then
 * refills the pile from the grave deck if it is empty. Cards are children of the two deck objects,
 * and child order is deck order, with child 0 on top. Moving a card therefore means changing its
 * parent or its index.
 */
#include "cards/CardDeckBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardDeckBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _availableDeck = object().findChild("Available Deck");
    _graveDeck = object().findChild("Grave Deck");
}

void CardDeckBehaviour::onUpdate() {
    // Runs before the refill on purpose: requested cards put into an empty pile make it non-empty,
    // and no shuffle follows.
    HandleCustomOrderList();
    ShuffleAvailableDeck();
}

void CardDeckBehaviour::HandleCustomOrderList() {
    if (customOrderList.empty() || !_availableDeck) return;
    // Each card goes in at the front, so the list is walked backwards to keep its order: for A, B,
    // C, C goes in first and A ends on top.
    for (auto it = customOrderList.rbegin(); it != customOrderList.rend(); ++it) {
        if (*it) (*it)->object().setParent(*_availableDeck, 0);
    }
    customOrderList.clear();
}

void CardDeckBehaviour::ShuffleAvailableDeck() {
    if (!_availableDeck || !_graveDeck || _availableDeck->childCount() > 0) return;
    const std::size_t n = _graveDeck->childCount();
    if (n == 0) return;
    platform::Random& random = engine().random();
    for (std::size_t i = 0; i < n; ++i) {
        // The count is read again for every draw because each move shrinks the grave deck.
        SetCardOnAvailableDeck(random.Range(0, int(_graveDeck->childCount())));
    }
    std::array<int, MAX_PLAYER> positions{};
    for (int seat = 0; seat < MAX_PLAYER; ++seat) {
        const int k = random.Range(minSpecialCardOrder, maxSpecialCardOrder + 1);
        // Seat 2 with k = 1 gets index 2 + 4 * 1 = 6. Indexes of different seats differ in their
        // remainder by four, so two seats never want the same place.
        positions[std::size_t(seat)] = seat + MAX_PLAYER * k;
        PlaceSpecialCard(seat, positions[std::size_t(seat)]);
    }
    // A second pass: a later seat's card may have pushed an earlier one off its place.
    for (int seat = 0; seat < MAX_PLAYER; ++seat)
        PlaceSpecialCard(seat, positions[std::size_t(seat)]);
}

void CardDeckBehaviour::PlaceSpecialCard(int seat, int position) {
    const int type = _characterManager->GetCharacter(seat).GetCharacterType();
    if (type < 0 || type >= AVAILABLE_CHARACTER) return;
    CardBehaviour* card = _playerSpecialCard[std::size_t(type)];
    if (!card) return;
    platform::Object& o = card->object();
    // The card is moved within whatever holds it now, so one lying in a hand stays in that hand.
    if (platform::Object* holder = o.parent()) o.setParent(*holder, std::size_t(position));
}

void CardDeckBehaviour::SetCardOnAvailableDeck(int graveDeckCardId) {
    if (!_graveDeck || !_availableDeck || graveDeckCardId < 0 ||
        std::size_t(graveDeckCardId) >= _graveDeck->childCount())
        return;
    _graveDeck->child(std::size_t(graveDeckCardId)).setParent(*_availableDeck);
}

// Used cards go to the end of the grave deck, so its last child is the latest; -1 means there is
// none to read.
int CardDeckBehaviour::ViewLastCardUsedType() const {
    if (!_graveDeck || _graveDeck->childCount() == 0) return -1;
    const auto* card =
        _graveDeck->child(_graveDeck->childCount() - 1).getComponent<CardBehaviour>();
    return card ? card->GetCardType() : -1;
}

int CardDeckBehaviour::CountCardTypeOnAvailableDeck(int cardType) const {
    if (!_availableDeck) return 0;
    int count = 0;
    for (std::size_t i = 0; i < _availableDeck->childCount(); ++i) {
        const auto* card = _availableDeck->child(i).getComponent<CardBehaviour>();
        if (card && card->GetCardType() == cardType) ++count;
    }
    return count;
}

CardBehaviour* CardDeckBehaviour::GetTopCard() const {
    if (!_availableDeck || _availableDeck->childCount() == 0) return nullptr;
    return _availableDeck->child(0).getComponent<CardBehaviour>();
}

}  // namespace mt
