/*
 * Runs character selection by polling: every onUpdate rebuilds the texts, seat panels, buttons and
 * prompt from the carousel's slide, the manager's seats and the profile, so the button handlers
 * only change that state and a later update shows it. currentUserChoose is the seat now choosing;
 * ReadyButton stores its choice and moves to the next seat, and once the manager reports that play
 * can begin, a press starts the match instead. onCreate has to run first, because the manager and
 * the carousel are used almost everywhere without a null check.
 */
#include "frontend/UIChooseCharacterScreenBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "core/MatchSetup.h"
#include "core/TextFill.h"
#include "frontend/ChooseCharacterController.h"
#include "frontend/ChooseCharacterManagerBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/SceneTransition.h"
#include "frontend/UINotificationBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiAccess.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "progression/CharacterUpgrade.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {
using platform::ButtonAt;
using platform::SetText;
using platform::TextAt;

// A button's caption is its first child's text; the caption's first child is a second line.
platform::UiText* Caption(platform::UiButton* button, bool secondLine = false) {
    // Gives null when the button has no child, or when a second line is asked for and the caption
    // has no child of its own.
    if (!button || button->object().childCount() == 0) return nullptr;
    platform::Object* o = &button->object().child(0);
    if (secondLine) {
        if (o->childCount() == 0) return nullptr;
        o = &o->child(0);
    }
    return o->getComponent<platform::UiText>();
}
void SetChildText(platform::Object* parent, const char* child, const std::string& value) {
    if (!parent) return;
    if (platform::Object* o = parent->findChild(child))
        SetText(o->getComponent<platform::UiText>(), value);
}
std::string LevelText(const std::string& form, const std::string& lead,
                      const CharacterLevel& level) {
    // With the default form, lead "From ", an item named "X" and maxHP 5, the text begins "From X"
    // and goes on with "Stamina : 5" after a blank line.
    return FillIn(form, {{"lead", lead},
                         {"item", level.levelItemName},
                         {"hp", std::to_string(level.maxHP)},
                         {"special", level.specialDesc}});
}
}  // namespace

void UIChooseCharacterScreenBehaviour::onCreate() {
    platform::Object& o = object();
    _nameText = TextAt(o, "Name");
    _descText = TextAt(o, "Desc Box/Desc");
    // Seats count from 0 but the children are named from 1, so seat 0 is "Player 1". A missing
    // panel leaves null, which HandleHUD skips.
    for (int i = 0; i < MAX_PLAYER; ++i)
        _playerHUD[std::size_t(i)] = o.findChild("Player " + std::to_string(i + 1));
    _readyButton = ButtonAt(o, "Ready");
    _upgradeButton = ButtonAt(o, "Upgrade");
    _upgradePanelButton = ButtonAt(o, "Upgrade Panel/BackPlate/OK Button");
    if (platform::Object* money = o.find("Upgrade Panel/BackPlate/Current Money Text")) {
        if (money->childCount() > 0)
            _upgradePanelCurrentMoneyText = money->child(0).getComponent<platform::UiText>();
    }
    _upgradePanelNextLevelText = TextAt(o, "Upgrade Panel/BackPlate/Next Level Text");
    _upgradePanelPrevLevelText = TextAt(o, "Upgrade Panel/BackPlate/Previous Level Text");
    _manager = &requireComponent<ChooseCharacterManagerBehaviour>();
    _controller = &requireComponent<ChooseCharacterController>();
    _carousel = &requireComponent<SwipeToChangeObjectBehaviour>();
}

void UIChooseCharacterScreenBehaviour::onActivate() {
    for (platform::Object* slide : _carousel->_slide) {
        auto* c = slide->getComponent<CharacterBehaviour>();
        if (!c) continue;
        // The type indexes the profile's level array, so a character whose type lies outside it
        // keeps the level it already has.
        const int t = c->GetCharacterType();
        if (t >= 0 && t < AVAILABLE_CHARACTER)
            c->ChangeCharacterLevel(profile().character_level[std::size_t(t)]);
    }
}

void UIChooseCharacterScreenBehaviour::onUpdate() {
    HandleText();
    HandleHUD();
    HandleReadyButton();
    HandleUpgradeCharacterLevel();
    HandlePlayerChooseNotification();
    // The back key first closes an open message (the prompt to choose, say).
    if (engine().input().backPressed() && !UINotificationBehaviour::BackClosesMessage())
        BackButton();
}

int UIChooseCharacterScreenBehaviour::GetShownSlide() const {
    return _carousel ? _carousel->GetCurrentSlide() : 0;
}

CharacterBehaviour* UIChooseCharacterScreenBehaviour::GetShownCharacter() const {
    // Null means either that the slide index is outside the carousel or that the slide carries no
    // CharacterBehaviour; callers test for it before they use the character.
    const int s = _carousel->GetCurrentSlide();
    if (s < 0 || std::size_t(s) >= _carousel->_slide.size()) return nullptr;
    return _carousel->_slide[std::size_t(s)]->getComponent<CharacterBehaviour>();
}

void UIChooseCharacterScreenBehaviour::HandleText() {
    const CharacterBehaviour* c = GetShownCharacter();
    if (!c) return;
    SetText(_nameText, c->GetCharacterName());
    SetText(_descText, FillIn(descStr, {{"hp", std::to_string(c->GetMaxHP())},
                                        {"special", c->GetSpecialDesc()},
                                        {"story", c->GetStoryDesc()}}));
}

void UIChooseCharacterScreenBehaviour::HandleHUD() {
    for (int i = 0; i < MAX_PLAYER; ++i) {
        platform::Object* hud = _playerHUD[std::size_t(i)];
        if (!hud) continue;
        const bool ready = _manager->GetIsReady(i);
        const int type = _manager->GetCharacterType(i);
        if (auto* a = hud->getComponent<platform::Animator>()) {
            a->setBool("isReady", ready);
            a->setInteger("characterType", type);
        }
        const CharacterBehaviour* c = nullptr;
        // The seat's type is used directly as a slide index, so the slides must stand in the order
        // of the character types. Seats that chose the same type read the same carousel character
        // and show equal numbers.
        if (ready && type >= 0 && std::size_t(type) < _carousel->_slide.size())
            c = _carousel->_slide[std::size_t(type)]->getComponent<CharacterBehaviour>();
        SetChildText(hud, "Health", c ? std::to_string(c->currentHP) : "-");
        SetChildText(hud, "Point", c ? std::to_string(c->currentPoint) : "-");
        // The card count is switched off on this screen; testing activeSelf first avoids a
        // needless call on every update.
        if (platform::Object* cards = hud->findChild("CardsCount"); cards && cards->activeSelf())
            cards->setActive(false);
        const std::string& name = _manager->GetPlayerName(i);
        SetChildText(hud, "Name", name.empty() ? "-" : name);
    }
}

void UIChooseCharacterScreenBehaviour::HandleReadyButton() {
    if (!_readyButton) return;
    const CharacterBehaviour* c = GetShownCharacter();
    const int t = c ? c->GetCharacterType() : -1;
    // The range test comes first, so a missing character (-1) counts as locked and never reaches
    // the array.
    const bool unlocked =
        t >= 0 && t < AVAILABLE_CHARACTER && profile().character_unlocked[std::size_t(t)];
    if (unlocked) {
        const int people = ChooseCharacterManagerBehaviour::userCount();
        std::string caption = readyStr;
        // With two people, seat 0 sees nextPlayerStr (0 + 1 < 2), then seat 1 sees readyStr. After
        // seat 1 has chosen, currentUserChoose stays at 1, that seat is ready, and the caption
        // becomes startStr.
        if (_manager->GetIsReady(currentUserChoose)) {
            caption = startStr;
        } else if (currentUserChoose + 1 < people) {
            caption = nextPlayerStr;
        }
        SetText(Caption(_readyButton), caption);
        // Clears the lock description that a locked slide may have left on the second line.
        SetText(Caption(_readyButton, true), "");
        _readyButton->interactable = true;
    } else {
        const int slide = GetShownSlide();
        SetText(Caption(_readyButton), lockedStr);
        // The lock description is picked by slide, while the unlock test above goes by the
        // character's type.
        SetText(Caption(_readyButton, true),
                slide >= 0 && slide < AVAILABLE_CHARACTER ? lockedDescStr[std::size_t(slide)] : "");
        _readyButton->interactable = false;
    }
}

void UIChooseCharacterScreenBehaviour::ReadyButton() {
    if (changing_) return;
    // Once play can begin, a press no longer chooses anything: the manager's LoadingScene runs
    // first, then this screen's own changes the scene.
    if (_manager->GetCanPlay()) {
        _manager->LoadingScene();
        LoadingScene();
        return;
    }
    CharacterBehaviour* c = GetShownCharacter();
    if (!c) return;
    const int t = c->GetCharacterType();
    // A locked character cannot be chosen, whatever pressed the button.
    if (t < 0 || t >= AVAILABLE_CHARACTER || !profile().character_unlocked[std::size_t(t)]) return;
    const int people = ChooseCharacterManagerBehaviour::userCount();
    // The level is handed over together with the type, as it stands at the moment of choosing.
    _manager->SetCharacterType(currentUserChoose, t, c->GetCurrentLevel());
    _manager->SetIsReady(currentUserChoose, true);
    // With two people, the first press keeps the carousel enabled (1 < 2), clears the prompt flag
    // and moves to seat 1, so a following update can prompt that person. The second press disables
    // the carousel, sets the flag, and leaves the seat at min(2, 1) = 1.
    _carousel->SetEnabled(currentUserChoose + 1 < people);
    isDoneShowingNotification = currentUserChoose + 1 >= people;
    // The clamp keeps the index on the last seat, which HandleReadyButton needs in order to find
    // it ready and offer the start.
    currentUserChoose = std::min(currentUserChoose + 1, people - 1);
}

bool UIChooseCharacterScreenBehaviour::IsNextLevelEarned() const {
    const CharacterBehaviour* c = GetShownCharacter();
    if (!c) return false;
    const int next = c->GetCurrentLevel() + 1;
    const int t = c->GetCharacterType();
    // The top level is MAX_CHARACTER_LEVEL - 1, so there next equals the limit and is turned away
    // before it can index the level list.
    if (next >= MAX_CHARACTER_LEVEL || t < 0 || t >= AVAILABLE_CHARACTER) return false;
    // The same rule as the result screen's, so the two never disagree about a level.
    return CharacterUpgrade::IsLevelEarned(t, c->GetCharacterLevels()[std::size_t(next)]);
}

void UIChooseCharacterScreenBehaviour::HandleUpgradeCharacterLevel() {
    const CharacterBehaviour* c = GetShownCharacter();
    if (!c || !_upgradeButton) return;
    const int level = c->GetCurrentLevel();
    const bool canPlay = _manager->GetCanPlay();
    // Upgrades are offered in the campaign only; the object is touched only when its state differs
    // from the mode.
    if (_upgradeButton->object().activeSelf() != setup().isCampaign)
        _upgradeButton->object().setActive(setup().isCampaign);
    _upgradeButton->interactable = level + 1 < MAX_CHARACTER_LEVEL && !canPlay;
    // At the top level there is no next entry to read, so the panel's texts and its button are
    // left as they are.
    if (level + 1 >= MAX_CHARACTER_LEVEL) return;
    const CharacterLevel& now = c->GetCharacterLevels()[std::size_t(level)];
    const CharacterLevel& next = c->GetCharacterLevels()[std::size_t(level) + 1];
    SetText(_upgradePanelCurrentMoneyText,
            FillIn(priceStr, {{"n", std::to_string(profile().profile_coin)}}));
    SetText(_upgradePanelPrevLevelText, LevelText(levelStr, fromStr, now));
    SetText(_upgradePanelNextLevelText, LevelText(levelStr, upgradeToStr, next));
    const bool earned = IsNextLevelEarned();
    const std::string price = FillIn(priceStr, {{"n", std::to_string(next.coinRequirement)}});
    SetText(Caption(_upgradePanelButton),
            earned ? FillIn(upgradeForStr, {{"character", c->GetCharacterName()}, {"price", price}})
                   : upgradeNotAvailableStr);
    // Earning the level and affording it are separate conditions: with 500 coins and an earned
    // level costing 600, the caption shows the offer and its price but the button stays off.
    if (_upgradePanelButton)
        _upgradePanelButton->interactable =
            earned && profile().profile_coin >= next.coinRequirement;
}

void UIChooseCharacterScreenBehaviour::UpgradeButton() {
    CharacterBehaviour* c = GetShownCharacter();
    // No purchase is made once play can begin, which matches the upgrade button being disabled in
    // that state.
    if (!c || (_manager->GetCanPlay())) return;
    const int t = c->GetCharacterType();
    // Only what the panel offers can be bought; the purchase saves the character data, then the
    // profile.
    if (!CharacterUpgrade::BuyNextLevel(t, c->GetCharacterLevels())) return;
    // The purchase changes the level held in the profile; the carousel's character has to be told,
    // or the texts and the next offer would still be built from the old level.
    c->ChangeCharacterLevel(profile().character_level[std::size_t(t)]);
}

void UIChooseCharacterScreenBehaviour::HandlePlayerChooseNotification() {
    // One person alone needs no word on whose choice it is.
    if (setup().isCampaign || ChooseCharacterManagerBehaviour::userCount() <= 1 ||
        isDoneShowingNotification)
        return;
    if (auto* n = UINotificationBehaviour::Instance())
        n->ShowErrorNotification(
            FillIn(chooseForStr, {{"name", _manager->GetPlayerName(currentUserChoose)}}));
    // Set even when there was no notification object, so the prompt is tried once per turn.
    // ReadyButton clears the flag when another person still has to choose.
    isDoneShowingNotification = true;
}

void UIChooseCharacterScreenBehaviour::BackButton() {
    ChangeScene(std::string(SceneNames::MENU));
}

void UIChooseCharacterScreenBehaviour::LoadingScene() {
    ChangeScene(std::string(SceneNames::LOADING));
}

void UIChooseCharacterScreenBehaviour::ChangeScene(const std::string& newScene) {
    // The prompt to choose belongs to this screen; left open, it would stand over the match.
    if (auto* n = UINotificationBehaviour::Instance()) n->HideNotification();
    // The way back and the way on to loading both pass the same changing_ flag, so one of them
    // under way holds off the other.
    SceneTransition::Start(*this, changing_, _transition, object(), newScene, transitionTime);
}

}  // namespace mt
