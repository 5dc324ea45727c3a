#pragma once
// The root of the match's interface: one phase panel at a time, short-lived pop-ups, and the
// rush hint while the computer plays.

#include <string>

#include "core/Types.h"
#include "match/GameplayScreen.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt::platform {
class UiText;
class Object;
}  // namespace mt::platform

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
class UIGameplayScreenBehaviour : public platform::Component, public GameplayScreen {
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
    // The same two when a tap starts and ends the rush (the set-up's rush by tap).
    std::string tapToRushStr = "Tap to Rush";
    std::string rushingTapStr = "Rushing ... (tap to stop)";
    // The rush hint on screen, if any.
    platform::Object* rushPanel = nullptr;
    // Its text, found when the hint is made (the back plate's first child), and what it says.
    platform::UiText* rushText = nullptr;

    // Finds the panels among the screen's descendants.
    void onCreate() override;

    // Switches off every phase panel; the HUD stays.
    void DiactivatePanel() override;
    // Remembers the panel and switches it on; NoPanel shows nothing.
    void ActivatePanel(GameplayPanel panel) override;
    // One panel instead of another.
    void ChangePanel(GameplayPanel panel) override;

    // The card pop-up from plain values; `ownSpecial` is the special move used by the card's own
    // character, which plays that character's win animation.
    void ShowCardPopup(int cardType, int characterType, bool isVisible, bool isUseSpecial,
                       bool ownSpecial, const std::string& titleStr) override;
    // A notification with a title and a description.
    void ShowNotification(const std::string& title, const std::string& desc) override;
    // A floating text.
    void ShowText(const std::string& textStr) override;
    // Every frame from the computer-speed control: the rush hint appears, reads and goes.
    void ShowRushPanel(bool canRush) override;

    float GetShowCardDelay() const override { return showCardDelay; }
    float GetShowCardExclusiveDelay() const override { return showCardExclusiveDelay; }
    float GetNotificationDelay() const override { return notificationDelay; }
    float GetShowTextDelay() const override { return showTextDelay; }

private:
    // The panel object that shows for that kind, or null.
    platform::Object* PanelObject(GameplayPanel panel) const;
    // True while `child` is still one of this screen's children.
    bool IsLiveChild(const platform::Object* child) const;
};

}  // namespace mt
