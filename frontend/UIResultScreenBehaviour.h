#pragma once
// The face of the result scene after a campaign match: the outcome, the coins counting up, the
// news of an unlocked level or character, the sale of the next level, and the way on.

#include <array>
#include <string>

#include "core/MatchSetup.h"
#include "core/TextFill.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace mt::platform {
class Animator;
class Object;
class UiButton;
class UiText;
}  // namespace mt::platform

namespace mt {

class ResultScreenBehaviour;

// Reads the result step's numbers and news; buys levels for the device owner's character.
class UIResultScreenBehaviour : public platform::Component {
public:
    ResultScreenBehaviour* _resultScreen = nullptr;
    platform::Animator* _animator = nullptr;
    platform::Object* _playerUI = nullptr;
    platform::UiText* _titleText = nullptr;
    platform::UiText* _rankText = nullptr;
    platform::UiText* _coinText = nullptr;
    platform::UiButton* _nextStageButton = nullptr;
    platform::UiButton* _upgradeButton = nullptr;
    platform::UiButton* _upgradePanelButton = nullptr;
    platform::UiText* _upgradePanelCurrentMoneyText = nullptr;
    platform::UiText* _upgradePanelNextLevelText = nullptr;
    platform::UiText* _upgradePanelPrevLevelText = nullptr;
    // The advert offer; shown only when the result step offers it and an advert is ready.
    platform::Object* _watchAdsButton = nullptr;

    std::string winStr = "You Win!";
    std::string loseStr = "You Lose :(";
    std::array<std::string, MAX_PLAYER> orderStr{};
    int speedCountPerFrame = 100;
    std::string upgradeNotAvailableStr = "Item is not available";
    // The texts put together from parts: a level's card in the upgrade panel, the upgrade
    // button's caption, the news of an upgrade or a character to unlock, an amount of coins.
    std::string levelStr = "{lead}{item}\n\nStamina : {hp}\n\nSpecial : \n{special}";
    std::string fromStr = "From ";
    std::string upgradeToStr = "Upgrade to ";
    std::string upgradeForStr = "<size='8'>Upgrade {character} for\n</size>{price}";
    std::string unlockedUpgradeStr =
        "Congratulations! You've unlocked {item}, an upgrade for {character}. Buy it for {price}";
    std::string unlockedCharacterStr =
        "Congratulations! You've unlocked {character} to be played with";
    // An amount of coins, "{n}" the number.
    std::string priceStr = "Rp {n},-";
    std::string retryStr = "Retry";
    std::string nextStr = "Next";
    // Where "Next" goes once the last map is won: the campaign has no stage left to prepare.
    std::string campaignCompleteScene = "credits";
    int currentRewardCoin = 0;
    int currentPerfectRollDiceRewardCoin = 0;
    int currentTotalCoin = 0;
    bool isPaidAudience = false;
    std::string nextScene = "menuscreen";

    // Finds the result step, the own animator and the named children.
    void onCreate() override;
    // The caption, figure and titles, the news after half a second, and the three count-ups.
    void onStart() override;
    // The upgrade panel, then the coin lines.
    void onUpdate() override;

    // "Next" or "Retry": the next stage through the loading scene (or the end of the campaign).
    void NextStageButton();
    // Plays the leaving animation and prepares the stage the saved campaign holds.
    void NextStage();
    // Back to the menu.
    void HomeButton();
    // Loads `nextScene`; the end of the leaving animation calls it.
    void ChangeScene();
    MT_OPERATION(UIResultScreenBehaviour, ChangeScene);
    // Buys the next level of the owner's character; refused when not earned or not affordable.
    void UpgradeButton();
    // Offers the advert when one is ready; a watched one pays through the result step.
    void WatchAdsButton();
    void SetIsPaidAudience(bool value) { isPaidAudience = value; }

    void HandlePlayerUI();
    void HandleRankText();
    // The level news wins over the character news; at most one message.
    void HandleNotification();
    MT_OPERATION(UIResultScreenBehaviour, HandleNotification);
    void HandleUpgradeCharacterLevel();

    // The three lines, one after another.
    platform::Routine RewardCoinCountUp(int final);
    platform::Routine PerfectRollDiceCountUp(int final);
    platform::Routine TotalCoinCountUp(int final);

    // The owner's character as the set-up describes it; null when the owner has none.
    const SeatCharacter* GetPlayerCharacter() const;
    // True when the campaign was completed by this match (no stage left).
    static bool CampaignComplete();

private:
    void RefreshCoinText();
    std::string Price(int amount) const {
        return FillIn(priceStr, {{"n", std::to_string(amount)}});
    }
    // What the upgrade panel last showed, so its texts are rebuilt only when this changes.
    struct UpgradeView {
        int level = -1;
        int coin = -1;
        int progress = -1;
        friend bool operator==(const UpgradeView&, const UpgradeView&) = default;
    };
    UpgradeView shownUpgrade_;
    std::array<int, 3> shownCoins_{-1, -1, -1};
};

}  // namespace mt
