#pragma once
// The main menu and its four sub-screens (main, settings, campaign, free play), the scene
// changes its buttons make, the web links, the achievements screen and the hidden unlock-all.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Scene.h"

namespace mt::platform {
class Object;
}

namespace mt {

class UIMenuScreenBehaviour : public platform::Component {
public:
    enum class CurrentScreen {
        MainMenuScreen = 0,
        SettingScreen = 1,
        CampaignScreen = 2,
        MultiplayerScreen = 3
    };
    static constexpr int SCREEN_COUNT = 4;
    // Said when a link cannot be opened ("{url}").
    std::string cannotOpenStr = "Could not open {url}";
    static constexpr const char* CHEAT_MESSAGE =
        "Cheat activated!\nAll maps and characters has been unlocked!";

    CurrentScreen _currentScreen = CurrentScreen::MainMenuScreen;
    // Child i of the menu object is the sub-screen with value i.
    std::vector<platform::Object*> _screens;
    int cheatCodesCountNeed = 7;
    platform::Template _transition;
    float transitionTime = 1.0f;
    int cheatCodeCount = 0;
    // The achievements screen laid over the menu; the back key closes it first.
    platform::Object* _achievementScreen = nullptr;
    // Questions drawn over a sub-screen ("start over?"): the back key closes an open one first.
    std::vector<platform::Object*> _dialogs;
    // "Quit Marble Trail?": the back key on the main menu asks it before the game closes (and
    // on the question itself means Stay). Without one the back key quits at once.
    platform::Object* _quitConfirmation = nullptr;

    // Takes the first four children as the sub-screens.
    void onCreate() override;
    // Shows the sub-screen the menu was built with.
    void onActivate() override;
    // The back key, on the frame it goes down: a sub-screen returns to the main menu, the main
    // menu asks whether to quit. A key held on from a sub-screen does nothing more.
    void onUpdate() override;

    // Switches that sub-screen on (and nothing off).
    void ChangeScreen(int newScreen);
    void ChangeScreen(CurrentScreen newScreen) { ChangeScreen(int(newScreen)); }
    // Switches one sub-screen off.
    void DeactiveScreen(int screen);
    // Switches every sub-screen off.
    void DeactivateAllScreen();
    // Leaves the shown sub-screen for another one (what the menu's buttons do).
    void SwitchScreen(CurrentScreen newScreen);
    // Plays the transition and loads the scene after `transitionTime`; once only.
    void ChangeScene(const std::string& sceneName);
    // Opens a web address through the system's browser; a refusal is told to the player.
    void OpenWWW(const std::string& url);
    // Asks the game services for their achievements screen.
    void ShowAchievement();
    // One tap on the hidden unlock-all control.
    void UseCheatCodes();

    CurrentScreen GetCurrentScreen() const { return _currentScreen; }
    // A scene change has been started.
    bool IsChangingScene() const { return changingScene_; }

private:
    bool changingScene_ = false;
};

}  // namespace mt
