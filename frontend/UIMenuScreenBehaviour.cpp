/*
 * Runs the main menu, whose screens are this object's first children, with the child index as the
 * screen number. ChangeScreen only switches a screen on and records it, so the old one has to be
 * switched off separately; SwitchScreen does both. The back key undoes one layer per press:
 * message, dialog, achievements, sub-screen, and at last the quit question.
 */
#include "frontend/UIMenuScreenBehaviour.h"

#include <algorithm>

#include "core/TextFill.h"
#include "frontend/SceneTransition.h"
#include "frontend/UINotificationBehaviour.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/Object.h"
#include "platform/Phone.h"
#include "progression/ProfileData.h"

namespace mt {

void UIMenuScreenBehaviour::onCreate() {
    // Every slot exists even with fewer children; the spare ones stay null and are skipped when
    // screens are switched.
    _screens.assign(SCREEN_COUNT, nullptr);
    for (int i = 0; i < SCREEN_COUNT && std::size_t(i) < object().childCount(); ++i)
        _screens[std::size_t(i)] = &object().child(std::size_t(i));
}

void UIMenuScreenBehaviour::onActivate() {
    ChangeScreen(_currentScreen);
}

void UIMenuScreenBehaviour::onUpdate() {
    if (!engine().input().backPressed() || changingScene_) return;
    // An open message is closed first; the same press goes no further.
    if (UINotificationBehaviour::BackClosesMessage()) return;
    for (platform::Object* dialog : _dialogs) {
        // Tests the whole hierarchy, so a dialog hidden by an inactive parent does not use up the
        // press.
        if (dialog->activeInHierarchy()) {
            dialog->setActive(false);
            return;
        }
    }
    if (_achievementScreen && _achievementScreen->activeSelf()) {
        _achievementScreen->setActive(false);
        return;
    }
    if (_currentScreen != CurrentScreen::MainMenuScreen) {
        // Has to come before ChangeScreen, which overwrites _currentScreen and with it the number
        // of the screen to close.
        DeactiveScreen(int(_currentScreen));
        ChangeScreen(CurrentScreen::MainMenuScreen);
        return;
    }
    // One press of Escape too many should not close the game unasked.
    if (_quitConfirmation) {
        _quitConfirmation->setActive(true);
        return;
    }
    // Reached only when no confirmation dialog is set.
    engine().phone().quit();
}

void UIMenuScreenBehaviour::ChangeScreen(int newScreen) {
    if (newScreen < 0 || newScreen >= SCREEN_COUNT) return;
    _currentScreen = CurrentScreen(newScreen);
    if (platform::Object* s = _screens[std::size_t(newScreen)]) s->setActive(true);
}

void UIMenuScreenBehaviour::DeactiveScreen(int screen) {
    if (screen < 0 || screen >= SCREEN_COUNT) return;
    if (platform::Object* s = _screens[std::size_t(screen)]) s->setActive(false);
}

void UIMenuScreenBehaviour::DeactivateAllScreen() {
    for (int i = 0; i < SCREEN_COUNT; ++i) DeactiveScreen(i);
}

void UIMenuScreenBehaviour::SwitchScreen(CurrentScreen newScreen) {
    DeactivateAllScreen();
    ChangeScreen(newScreen);
}

void UIMenuScreenBehaviour::ChangeScene(const std::string& sceneName) {
    SceneTransition::Start(*this, changingScene_, _transition, object(), sceneName, transitionTime);
}

void UIMenuScreenBehaviour::OpenWWW(const std::string& url) {
    if (engine().phone().openUrl(url)) return;
    if (auto* n = UINotificationBehaviour::Instance())
        n->ShowWarningNotification(FillIn(cannotOpenStr, {{"url", url}}));
}

void UIMenuScreenBehaviour::ShowAchievement() {
    engine().gameServices().showAchievements();
}

void UIMenuScreenBehaviour::UseCheatCodes() {
    cheatCodeCount += 1;
    // With a need of 5, calls one to four only count; the fifth unlocks everything. The count is
    // not reset here, so further calls do it again.
    if (cheatCodeCount < cheatCodesCountNeed) return;
    if (auto* n = UINotificationBehaviour::Instance()) n->ShowErrorNotification(CHEAT_MESSAGE);
    profile().map_unlocked.fill(true);
    profile().character_unlocked.fill(true);
    // Levels count from 0, so the highest is one below the maximum.
    profile().character_level.fill(MAX_CHARACTER_LEVEL - 1);
    // Every level is earned at map 8; a character that has finished a campaign (9) keeps it.
    for (int& progress : profile().character_campaign_lastMapUnlocked)
        progress = std::max(progress, AVAILABLE_CAMPAIGN_MAP - 1);
    // Characters and maps are saved by separate calls, and both kinds of data were changed above.
    profile().SaveCharacterData();
    profile().SaveMapData();
}

}  // namespace mt
