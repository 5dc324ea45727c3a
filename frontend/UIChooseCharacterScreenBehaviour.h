#pragma once
// The character-selection screen: the shown character's texts, the four seat panels, the
// ready / next / start button, the campaign's upgrade panel and the scene changes.

#include <array>
#include <string>

#include "core/GameConstants.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt::platform {
class Object;
class UiButton;
class UiText;
}  // namespace mt::platform

namespace mt {

class CharacterBehaviour;
class ChooseCharacterController;
class ChooseCharacterManagerBehaviour;
class SwipeToChangeObjectBehaviour;

class UIChooseCharacterScreenBehaviour : public platform::Component {
public:
    platform::UiText* _nameText = nullptr;
    platform::UiText* _descText = nullptr;
    std::array<platform::Object*, MAX_PLAYER> _playerHUD{};
    platform::UiButton* _readyButton = nullptr;
    platform::UiButton* _upgradeButton = nullptr;
    platform::UiButton* _upgradePanelButton = nullptr;
    platform::UiText* _upgradePanelCurrentMoneyText = nullptr;
    platform::UiText* _upgradePanelNextLevelText = nullptr;
    platform::UiText* _upgradePanelPrevLevelText = nullptr;
    std::string lockedStr = "Terkunci";
    std::array<std::string, AVAILABLE_CHARACTER> lockedDescStr{};
    std::string upgradeNotAvailableStr = "Item is not available";
    // The shown character's texts and the ready button's captions; the scene sets them in the
    // player's language.
    std::string descStr = "Stamina : {hp}\nSpecial : {special}\n\n{story}";
    std::string levelStr = "{lead}{item}\n\nStamina : {hp}\n\nSpecial : \n{special}";
    std::string fromStr = "From ";
    std::string upgradeToStr = "Upgrade to ";
    std::string upgradeForStr = "<size='8'>Upgrade {character} for\n</size>{price}";
    std::string priceStr = "Rp {n},-";
    std::string readyStr = "Ready!";
    std::string startStr = "Start!";
    std::string nextPlayerStr = "Next Player";
    std::string chooseForStr = "Choose character for {name}";
    int currentUserChoose = 0;
    platform::Template _transition;
    float transitionTime = 1.0f;
    bool isDoneShowingNotification = false;

    // Finds the named children, the manager, the controller and the carousel.
    void onCreate() override;
    // Every carousel character shows the level the profile holds for it.
    void onActivate() override;
    // Texts, seat panels, the ready button, the upgrade offer, the prompt; the back key.
    void onUpdate() override;

    // Chooses the shown character for the seat whose turn it is, or starts the match.
    void ReadyButton();
    // Buys the shown character's next level.
    void UpgradeButton();
    // Back to the menu after the transition.
    void BackButton();
    // The offer of a reward for watching an advertisement: nothing is offered.
    void WatchAdsButton() {}
    // To the loading scene after the transition.
    void LoadingScene();
    // Plays the transition and loads the scene; a change already under way is not repeated.
    void ChangeScene(const std::string& newScene);

    void HandleText();
    void HandleHUD();
    void HandleReadyButton();
    void HandleUpgradeCharacterLevel();
    void HandlePlayerChooseNotification();

    // The carousel's character in view, or null.
    CharacterBehaviour* GetShownCharacter() const;
    int GetShownSlide() const;
    // The level after the shown one is earned by the character's campaign progress.
    bool IsNextLevelEarned() const;

private:
    ChooseCharacterManagerBehaviour* _manager = nullptr;
    ChooseCharacterController* _controller = nullptr;
    SwipeToChangeObjectBehaviour* _carousel = nullptr;
    bool changing_ = false;
};

}  // namespace mt
