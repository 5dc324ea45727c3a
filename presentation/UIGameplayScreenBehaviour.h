#pragma once
// The root of the match's interface: one phase panel at a time, short-lived pop-ups, and the
// rush hint while the computer plays.

#include <string>

#include "core/Types.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt::platform {
class Object;
}

namespace mt {

class CharacterBehaviour;
class PanelBattleBehaviour;
class PanelChooseCardBehaviour;
class PanelPlayerHUDBehaviour;
class PanelRollDiceBehaviour;
class PanelSelectTargetBehaviour;
class PanelUseCardBehaviour;
class PanelWinBehaviour;

// The phase machine asks it for a panel on every phase change; pop-ups remove themselves.
class UIGameplayScreenBehaviour : public platform::Component {
public:
    GameplayPanel _currentPanel = GameplayPanel::NoPanel;
    // The panels, each the first of its kind under the screen (switched-off ones included).
    PanelSelectTargetBehaviour* _selectTarget = nullptr;
    PanelUseCardBehaviour* _useCard = nullptr;
    PanelRollDiceBehaviour* _rollDice = nullptr;
    PanelBattleBehaviour* _battle = nullptr;
    PanelChooseCardBehaviour* _chooseCard = nullptr;
    PanelWinBehaviour* _win = nullptr;
    // Stays on whatever the phase.
    PanelPlayerHUDBehaviour* _playerHUD = nullptr;
    platform::Template _showCardTemplate;
    float showCardDelay = 1.0f;
    float showCardExclusiveDelay = 5.0f;
    platform::Template _notificationTemplate;
    float notificationDelay = 1.0f;
    platform::Template _effectTextTemplate;
    float showTextDelay = 1.0f;
    platform::Template _rushPanelTemplate;
    std::string holdToRushStr = "Hold to Rush";
    std::string rushStr = "Rushing ...";
    // The rush hint on screen, if any.
    platform::Object* rushPanel = nullptr;

    // Finds the panels among the screen's descendants.
    void onCreate() override;

    // Switches off every phase panel; the HUD stays.
    void DiactivatePanel();
    // Remembers the panel and switches it on; NoPanel shows nothing.
    void ActivatePanel(GameplayPanel panel);
    // One panel instead of another.
    void ChangePanel(GameplayPanel panel);

    // A card pop-up. The card needs GetCardType(), GetExclusiveCharacter() and
    // IsExclusiveCharacter(character); the special move of a card's own character stays longer.
    template <class Card>
    void ShowCard(const Card& cardUsed, const CharacterBehaviour& currentCharacter, bool isVisible,
                  bool isUseSpecial, const std::string& titleStr) {
        const bool ownSpecial = isUseSpecial &&
                                static_cast<bool>(cardUsed.GetExclusiveCharacter()) &&
                                cardUsed.IsExclusiveCharacter(currentCharacter);
        ShowCardPopup(cardUsed.GetCardType(), CharacterTypeOf(currentCharacter), isVisible,
                      isUseSpecial, ownSpecial, titleStr);
    }
    // The card pop-up from plain values; `ownSpecial` is the special move used by the card's own
    // character, which plays that character's win animation.
    void ShowCardPopup(int cardType, int characterType, bool isVisible, bool isUseSpecial,
                       bool ownSpecial, const std::string& titleStr);
    // A notification with a title and a description.
    void ShowNotification(const std::string& title, const std::string& desc);
    // A floating text.
    void ShowText(const std::string& textStr);
    // Every frame from the computer-speed control: the rush hint appears, reads and goes.
    void ShowRushPanel(bool canRush);

    float GetShowCardDelay() const { return showCardDelay; }
    float GetShowCardExclusiveDelay() const { return showCardExclusiveDelay; }
    float GetNotificationDelay() const { return notificationDelay; }
    float GetShowTextDelay() const { return showTextDelay; }

private:
    static int CharacterTypeOf(const CharacterBehaviour& character);
    // The panel object that shows for that kind, or null.
    platform::Object* PanelObject(GameplayPanel panel) const;
    // True while `child` is still one of this screen's children.
    bool IsLiveChild(const platform::Object* child) const;
};

}  // namespace mt
