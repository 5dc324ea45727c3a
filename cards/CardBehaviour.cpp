/*
 * Answers what a card costs, who may use it and whether they can pay, and moves the card between
 * containers by changing its parent object. The checks only read the character; no points are
 * taken here.
 */
#include "cards/CardBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "platform/Object.h"

namespace mt {

namespace {
// With four levels, level 5 reads index 3 and level -1 reads index 0.
std::size_t LevelIndex(int level) {
    return std::size_t(std::clamp(level, 0, MAX_CHARACTER_LEVEL - 1));
}
}  // namespace

const std::string& CardBehaviour::GetCardSpecialDesc(int level) const {
    return cardSpecialDesc[LevelIndex(level)];
}

int CardBehaviour::GetCardSpecialReqPoint(int level) const {
    return cardSpecialReqPoint[LevelIndex(level)];
}

std::string CardBehaviour::GetCardName() const {
    if (cardSpecialMoveName.empty()) return cardNormalMoveName;
    return cardNormalMoveName + " / " + cardSpecialMoveName;
}

bool CardBehaviour::IsExclusiveCharacter(const CharacterBehaviour& character) const {
    return !_exclusiveCharacter ||
           _exclusiveCharacter->characterType == character.GetCharacterType();
}

// Differs from IsExclusiveCharacter for a card without an exclusive character: that one says true,
// this one false.
bool CardBehaviour::IsOwnExclusive(const CharacterBehaviour& character) const {
    return _exclusiveCharacter &&
           _exclusiveCharacter->characterType == character.GetCharacterType();
}

// Holding exactly the required points is enough.
bool CardBehaviour::CheckSpecialRequirement(const CharacterBehaviour& character) const {
    if (!GetHasSpecial()) return false;
    return IsExclusiveCharacter(character) &&
           character.currentPoint >= GetCardSpecialReqPoint(character.GetCurrentLevel());
}

bool CardBehaviour::CheckNormalRequirement(const CharacterBehaviour& character) const {
    return character.currentPoint >= cardReqPoint;
}

int CardBehaviour::GetUseCost(const CharacterBehaviour& user, bool isUseSpecial) const {
    return isUseSpecial ? GetCardSpecialReqPoint(user.GetCurrentLevel()) : cardReqPoint;
}

void CardBehaviour::PutCardToDeck(CardDeckBehaviour& cardDeck) {
    // Without a grave deck the card stays where it is.
    if (platform::Object* grave = cardDeck.GetGraveDeck()) object().setParent(*grave);
}

void CardBehaviour::AddCardToCharacter(CharacterBehaviour& character) {
    platform::Object* hand = character.GetCards();
    // Attaching again would send a card already in this hand to the end and change the slot order.
    if (!hand || object().parent() == hand) return;
    object().setParent(*hand);
}

}  // namespace mt
