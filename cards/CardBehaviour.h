#pragma once
// One card of the match: its record (names, descriptions, costs, whom its moves reach) and the
// two flags the use-card action writes while its effect runs. A card lives the whole match and
// only changes container: the available deck, the grave deck or a hand.

#include <array>
#include <string>

#include "content/ContentTypes.h"
#include "core/GameConstants.h"
#include "core/Types.h"
#include "platform/Component.h"

namespace mt {

class CharacterBehaviour;
class CardDeckBehaviour;

class CardBehaviour : public platform::Component {
public:
    int cardType = 0;
    std::string cardNormalMoveName;
    std::string cardSpecialMoveName;
    std::string cardDesc;
    TargetType _cardTargetType = TargetType::Self;
    int cardReqPoint = 0;
    std::array<std::string, MAX_CHARACTER_LEVEL> cardSpecialDesc{};
    TargetType _cardSpecialTargetType = TargetType::None;
    // The character record whose type alone may use the special move; null for anyone.
    const content::CharacterData* _exclusiveCharacter = nullptr;
    std::array<int, MAX_CHARACTER_LEVEL> cardSpecialReqPoint{};
    bool cardActive = false;
    bool cardUseSpecial = false;

    int GetCardType() const { return cardType; }
    const std::string& GetCardNormalMoveName() const { return cardNormalMoveName; }
    const std::string& GetCardSpecialMoveName() const { return cardSpecialMoveName; }
    const std::string& GetCardDesc() const { return cardDesc; }
    int GetCardReqPoint() const { return cardReqPoint; }
    TargetType GetCardTargetType() const { return _cardTargetType; }
    TargetType GetCardSpecialTargetType() const { return _cardSpecialTargetType; }
    const content::CharacterData* GetExclusiveCharacter() const { return _exclusiveCharacter; }
    // The level-0 special description.
    const std::string& GetCardSpecialDesc() const { return cardSpecialDesc[0]; }
    // The special description of a level; a level outside 0-3 reads the nearest one.
    const std::string& GetCardSpecialDesc(int level) const;
    // The special move's cost at a level; a level outside 0-3 reads the nearest one.
    int GetCardSpecialReqPoint(int level) const;

    // The card has a special move.
    bool GetHasSpecial() const { return _cardSpecialTargetType != TargetType::None; }
    // "Normal / Special", or the normal name alone when there is no special name.
    std::string GetCardName() const;
    // True without an exclusive character, or when the character is of its type.
    bool IsExclusiveCharacter(const CharacterBehaviour& character) const;
    // True when the card has a special move the character may use and afford right now.
    bool CheckSpecialRequirement(const CharacterBehaviour& character) const;
    // True when the character can afford the normal move.
    bool CheckNormalRequirement(const CharacterBehaviour& character) const;
    // What a use costs the user: the special cost at its level, or the normal cost.
    int GetUseCost(const CharacterBehaviour& user, bool isUseSpecial) const;
    // The card is the user's own exclusive card (it names the user's character type).
    bool IsOwnExclusive(const CharacterBehaviour& character) const;

    // To the end of the deck's grave deck.
    void PutCardToDeck(CardDeckBehaviour& cardDeck);
    // To the end of the character's hand; in the same hand it stays where it is.
    void AddCardToCharacter(CharacterBehaviour& character);
};

}  // namespace mt
