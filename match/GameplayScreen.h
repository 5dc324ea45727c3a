#pragma once
// What the turn's phases ask of the match's screen: one panel at a time, pop-ups and the rush
// hint. The presentation layer implements it; the phases find it by this type.

#include <string>

#include "board/CharacterBehaviour.h"
#include "core/Types.h"

namespace mt {

class GameplayScreen {
public:
    virtual ~GameplayScreen() = default;

    // Switches off every phase panel; the HUD stays.
    virtual void DiactivatePanel() = 0;
    // Remembers the panel and switches it on; NoPanel shows nothing.
    virtual void ActivatePanel(GameplayPanel panel) = 0;
    // One panel instead of another.
    virtual void ChangePanel(GameplayPanel panel) = 0;
    // The card pop-up from plain values; `ownSpecial` is the special move used by the card's own
    // character, which plays that character's win animation.
    virtual void ShowCardPopup(int cardType, int characterType, bool isVisible, bool isUseSpecial,
                               bool ownSpecial, const std::string& titleStr) = 0;
    // A notification with a title and a description.
    virtual void ShowNotification(const std::string& title, const std::string& desc) = 0;
    // A floating text.
    virtual void ShowText(const std::string& textStr) = 0;
    // Every frame from the computer-speed control: the rush hint appears, reads and goes.
    virtual void ShowRushPanel(bool canRush) = 0;

    virtual float GetShowCardDelay() const = 0;
    virtual float GetShowCardExclusiveDelay() const = 0;
    virtual float GetNotificationDelay() const = 0;
    virtual float GetShowTextDelay() const = 0;

    // A card pop-up. The card needs GetCardType(), GetExclusiveCharacter() and
    // IsExclusiveCharacter(character); the special move of a card's own character stays longer.
    template <class Card>
    void ShowCard(const Card& cardUsed, const CharacterBehaviour& currentCharacter, bool isVisible,
                  bool isUseSpecial, const std::string& titleStr) {
        const bool ownSpecial = isUseSpecial &&
                                static_cast<bool>(cardUsed.GetExclusiveCharacter()) &&
                                cardUsed.IsExclusiveCharacter(currentCharacter);
        ShowCardPopup(cardUsed.GetCardType(), currentCharacter.GetCharacterType(), isVisible,
                      isUseSpecial, ownSpecial, titleStr);
    }
};

}  // namespace mt
