/*
 * Turns the finished match's numbers into texts, buttons and counting coins, then leads out of the
 * scene. onStart fills the fixed parts, schedules the news and starts three routines that queue up
 * behind one another through the shared current coin counters. onUpdate redraws the upgrade panel
 * and the coin lines from whatever has changed since the last frame. Leaving takes two steps: a
 * button chooses nextScene and triggers "exit", and ChangeScene loads that scene later.
 */
#include "frontend/UIResultScreenBehaviour.h"

#include <algorithm>

#include "core/TextFill.h"
#include "frontend/SceneNames.h"
#include "frontend/UINotificationBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/RewardedAds.h"
#include "platform/Scene.h"
#include "platform/UiAccess.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "progression/CharacterUpgrade.h"
#include "progression/ProfileData.h"
#include "progression/ResultScreenBehaviour.h"

namespace mt {

namespace {

using platform::ButtonAt;
using platform::TextAt;

// A button's caption is the text of its first child.
platform::UiText* CaptionOf(platform::UiButton* button) {
    if (!button || button->object().childCount() == 0) return nullptr;
    return button->object().child(0).getComponent<platform::UiText>();
}

// One frame of a count-up; true once the amount shows its final value.
bool CountStep(int& amount, int target, int step) {
    // The step is at least 1, so a speed of zero or less still reaches the end. With target 250
    // and step 100 the amount goes 100, 200, then 300 cut back to 250. A target of 0 finishes on
    // the first call with the amount at 0.
    amount += std::max(1, step);
    if (amount < target) return false;
    amount = target;
    return true;
}

std::string LevelText(const std::string& form, const std::string& lead,
                      const CharacterLevel& level) {
    return FillIn(form, {{"lead", lead},
                         {"item", level.GetLevelItemName()},
                         {"hp", std::to_string(level.GetMaxHP())},
                         {"special", level.GetSpecialDesc()}});
}

}  // namespace

void UIResultScreenBehaviour::onCreate() {
    // The result step and the animator are required and later used without null checks; the named
    // children may be absent and are tested where they are used.
    _resultScreen = &requireComponent<ResultScreenBehaviour>();
    _animator = &requireOwnComponent<platform::Animator>();
    platform::Object& o = object();
    _playerUI = o.find("Player UI");
    _titleText = TextAt(o, "Title Text");
    _rankText = TextAt(o, "Rank Text");
    _coinText = TextAt(o, "Coin Text");
    _nextStageButton = ButtonAt(o, "Next Stage Button");
    _upgradeButton = ButtonAt(o, "Upgrade Button");
    _upgradePanelButton = ButtonAt(o, "Upgrade Panel/BackPlate/OK Button");
    if (platform::Object* money = o.find("Upgrade Panel/BackPlate/Current Money Text");
        money && money->childCount() > 0) {
        _upgradePanelCurrentMoneyText = money->child(0).getComponent<platform::UiText>();
    }
    _upgradePanelNextLevelText = TextAt(o, "Upgrade Panel/BackPlate/Next Level Text");
    _upgradePanelPrevLevelText = TextAt(o, "Upgrade Panel/BackPlate/Previous Level Text");
    _watchAdsButton = o.find("Watch Ads Button");
}

void UIResultScreenBehaviour::onStart() {
    // Places count from 0, so 0 is the winner and any other value is treated as a loss.
    const bool won = ResultScreenBehaviour::playerOrder() == 0;
    if (platform::UiText* caption = CaptionOf(_nextStageButton)) {
        caption->text = won ? nextStr : retryStr;
    }
    HandlePlayerUI();
    HandleRankText();
    if (_watchAdsButton) {
        // Decided once, at the start; WatchAdsButton asks again at the press because an advert may
        // no longer be ready by then.
        _watchAdsButton->setActive(_resultScreen->GetAdsAvailable() &&
                                   engine().ads().advertAvailable());
    }
    invoke(kHandleNotification, 0.5);
    // All three routines start in this frame, but the second and third wait for the lines above
    // them before counting.
    startRoutine(RewardCoinCountUp(_resultScreen->GetRewardCoin()));
    startRoutine(PerfectRollDiceCountUp(_resultScreen->GetPerfectRollDiceRewardCoin()));
    startRoutine(TotalCoinCountUp(_resultScreen->GetTotalCoin()));
}

void UIResultScreenBehaviour::onUpdate() {
    HandleUpgradeCharacterLevel();
    RefreshCoinText();
}

void UIResultScreenBehaviour::RefreshCoinText() {
    const std::array<int, 3> now{currentRewardCoin, currentPerfectRollDiceRewardCoin,
                                 currentTotalCoin};
    // shownCoins_ starts at -1 in each place, so the first pass writes the text even when all
    // three amounts are 0.
    if (!_coinText || now == shownCoins_) return;
    shownCoins_ = now;
    _coinText->text = Price(now[0]) + "\n" + Price(now[1]) + "\n\n" + Price(now[2]);
}

// Both the seat and the character type are range-checked because callers use the type as an index
// into the profile's arrays. The pointer refers into the match set-up, so callers do not own it.
const SeatCharacter* UIResultScreenBehaviour::GetPlayerCharacter() const {
    const int seat = setup().playerIdTurn;
    if (seat < 0 || seat >= MAX_PLAYER) return nullptr;
    const SeatCharacter& c = setup().initialCharacterData[std::size_t(seat)];
    return c.characterType >= 0 && c.characterType < AVAILABLE_CHARACTER ? &c : nullptr;
}

bool UIResultScreenBehaviour::CampaignComplete() {
    return profile().profile_campaign_lastMap >= AVAILABLE_CAMPAIGN_MAP;
}

void UIResultScreenBehaviour::HandlePlayerUI() {
    auto* figure = _playerUI ? _playerUI->getComponent<platform::Animator>() : nullptr;
    const SeatCharacter* h = GetPlayerCharacter();
    if (!figure || !h) return;
    // The character is set before the trigger, so it is already known when the win or lose
    // animation starts.
    figure->setInteger("characterType", h->characterType);
    figure->setTrigger(ResultScreenBehaviour::playerOrder() != 0 ? "lose" : "win");
}

void UIResultScreenBehaviour::HandleRankText() {
    const int place = ResultScreenBehaviour::playerOrder();
    if (_titleText) _titleText->text = place != 0 ? loseStr : winStr;
    if (_rankText && place >= 0 && place < MAX_PLAYER)
        _rankText->text = orderStr[std::size_t(place)];
}

void UIResultScreenBehaviour::HandleNotification() {
    UINotificationBehaviour* box = UINotificationBehaviour::Instance();
    if (!box) return;
    const SeatCharacter* h = GetPlayerCharacter();
    // Level news needs the owner's character for its text; without one the character news gets its
    // turn. Both kinds appear in the error panel.
    if (const CharacterLevel* level = _resultScreen->GetNewCharacterLevel(); level && h) {
        box->ShowErrorNotification(
            FillIn(unlockedUpgradeStr, {{"item", level->GetLevelItemName()},
                                        {"character", h->characterName},
                                        {"price", Price(level->GetCoinRequirement())}}));
    } else if (!_resultScreen->GetNewCharacterUnlocked().empty()) {
        box->ShowErrorNotification(FillIn(
            unlockedCharacterStr, {{"character", _resultScreen->GetNewCharacterUnlocked()}}));
    }
}

void UIResultScreenBehaviour::HandleUpgradeCharacterLevel() {
    const SeatCharacter* h = GetPlayerCharacter();
    if (!h) {
        if (_upgradeButton) _upgradeButton->interactable = false;
        return;
    }
    const int t = h->characterType;
    const int level = profile().character_level[std::size_t(t)];
    // Levels count from 0, so the last one is MAX_CHARACTER_LEVEL - 1. With a maximum of 3, level
    // 2 gives 3 < 3, which is false, and the button goes dead. The test also keeps the level + 1
    // index below within range.
    const bool more = level + 1 < MAX_CHARACTER_LEVEL;
    if (_upgradeButton) _upgradeButton->interactable = more;
    if (!more || level < 0) return;

    const UpgradeView view{level, profile().profile_coin,
                           profile().character_campaign_lastMapUnlocked[std::size_t(t)]};
    // A purchase changes the level and coins in the profile, so the next frame sees a different
    // view and rebuilds the panel; UpgradeButton needs no refresh of its own.
    if (view == shownUpgrade_) return;
    shownUpgrade_ = view;
    const CharacterLevel& from = h->characterLevels[std::size_t(level)];
    const CharacterLevel& to = h->characterLevels[std::size_t(level) + 1];
    if (_upgradePanelCurrentMoneyText) _upgradePanelCurrentMoneyText->text = Price(view.coin);
    if (_upgradePanelPrevLevelText)
        _upgradePanelPrevLevelText->text = LevelText(levelStr, fromStr, from);
    if (_upgradePanelNextLevelText)
        _upgradePanelNextLevelText->text = LevelText(levelStr, upgradeToStr, to);
    // The caption depends on the level being earned, the button on CanBuyNextLevel. A level that
    // is earned but too dear therefore still shows its price on a dead button.
    const bool earned = CharacterUpgrade::IsLevelEarned(t, to);
    if (platform::UiText* caption = CaptionOf(_upgradePanelButton)) {
        caption->text = earned ? FillIn(upgradeForStr, {{"character", h->characterName},
                                                        {"price", Price(to.GetCoinRequirement())}})
                               : upgradeNotAvailableStr;
    }
    if (_upgradePanelButton)
        _upgradePanelButton->interactable =
            CharacterUpgrade::CanBuyNextLevel(t, h->characterLevels);
}

void UIResultScreenBehaviour::UpgradeButton() {
    const SeatCharacter* h = GetPlayerCharacter();
    if (!h) return;
    CharacterUpgrade::BuyNextLevel(h->characterType, h->characterLevels);
}

void UIResultScreenBehaviour::NextStageButton() {
    // A finished campaign has no stage to prepare, so this path skips NextStage and just plays the
    // exit.
    if (CampaignComplete()) {
        nextScene = campaignCompleteScene;
        _animator->setTrigger("exit");
        return;
    }
    // Must be set before NextStage, which replaces it with the menu when no stage could be
    // prepared.
    nextScene = SceneNames::LOADING;
    NextStage();
}

void UIResultScreenBehaviour::NextStage() {
    // The trigger may come first because the scene is loaded by ChangeScene at the end of the
    // animation, after nextScene has been settled below.
    _animator->setTrigger("exit");
    // Without a stage to prepare the loading scene would open a stale match: go home instead.
    if (!_resultScreen->NextStage()) nextScene = SceneNames::MENU;
}

void UIResultScreenBehaviour::HomeButton() {
    nextScene = SceneNames::MENU;
    _animator->setTrigger("exit");
}

void UIResultScreenBehaviour::ChangeScene() {
    engine().loadScene(nextScene);
}

void UIResultScreenBehaviour::WatchAdsButton() {
    if (!engine().ads().advertAvailable()) return;
    // The callback captures the result step and a copy of the audience flag, so the reward uses
    // the flag as it was at the press. An advert that was not completed pays nothing.
    ResultScreenBehaviour* result = _resultScreen;
    const bool paid = isPaidAudience;
    engine().ads().showAdvert([result, paid](bool completed) {
        if (completed) result->GiveRewardWatchAds(paid);
    });
}

platform::Routine UIResultScreenBehaviour::RewardCoinCountUp(int target) {
    // One step each frame, so the duration follows the frame rate: 1000 coins at 100 a step are
    // reached on the tenth step.
    while (!CountStep(currentRewardCoin, target, speedCountPerFrame))
        co_await platform::NextFrame{};
}

platform::Routine UIResultScreenBehaviour::PerfectRollDiceCountUp(int target) {
    while (currentRewardCoin != _resultScreen->GetRewardCoin()) co_await platform::NextFrame{};
    while (!CountStep(currentPerfectRollDiceRewardCoin, target, speedCountPerFrame)) {
        co_await platform::NextFrame{};
    }
}

platform::Routine UIResultScreenBehaviour::TotalCoinCountUp(int target) {
    // Both counters are tested because a dice reward of 0 matches its counter from the start. With
    // 300 reward coins and 0 dice coins, the dice test alone would let the total run while the
    // first line is still counting.
    while (currentPerfectRollDiceRewardCoin != _resultScreen->GetPerfectRollDiceRewardCoin() ||
           currentRewardCoin != _resultScreen->GetRewardCoin()) {
        co_await platform::NextFrame{};
    }
    while (!CountStep(currentTotalCoin, target, speedCountPerFrame)) co_await platform::NextFrame{};
}

}  // namespace mt
