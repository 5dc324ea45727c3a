#pragma once
// The program's one pop-up message box: a single live copy that outlasts scene loads and shows
// a message in its error or warning panel.

#include <array>
#include <string>

#include "core/GameplayPhase.h"
#include "core/MatchSetup.h"
#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

// The first copy created stays as the instance; copies in later scenes remove themselves.
class UINotificationBehaviour : public platform::Component {
public:
    platform::Object* _errorNotification = nullptr;
    platform::Object* _warningNotification = nullptr;
    platform::Object* _pingNotification = nullptr;
    platform::Object* _waitForOtherPlayerNotification = nullptr;

    // The live notification component, or null when none is alive.
    static UINotificationBehaviour* Instance() { return instance(); }

    // Finds the four panels by name, then claims or gives up the single live place.
    void onCreate() override;
    // Gives the live place up when the live copy goes, so nothing calls into a freed one.
    void onDestroy() override;
    // Kept objects can be freed without their destroy hook (engine shutdown); this covers that.
    ~UINotificationBehaviour() override;

    // Becomes the instance and survives scene loads, or removes this copy if another is live.
    void SetupSingleton();
    // Replaces whatever is shown with this error message.
    void ShowErrorNotification(const std::string& errorText);
    // Replaces whatever is shown with this warning.
    void ShowWarningNotification(const std::string& warningText);
    // Closes the error and the warning panel; their close controls call this.
    void HideNotification();
    // True while the error or the warning panel is open.
    bool IsShowing() const;
    // For a screen that has just seen the back key go down: when a message is open the press
    // closes it and is used up (true, for every screen asking in this frame); otherwise false
    // and the screen goes back as usual.
    static bool BackClosesMessage();
    // Shows the waiting panel with this text (who is waited for); an empty text hides it.
    void ShowWaitForOtherPlayer(const std::string& text);
    // Shows the connection panel with this text (each device's round trip); empty hides it.
    void ShowPing(const std::string& text);
    // Shows the waiting panel while neighbouring seats stand in different phases.
    void HandlePlayerCurrentPhase(const std::array<GameplayPhase, MAX_PLAYER>& playerCurrentPhase);

private:
    // Writes the message into the first child of the panel's "BackPlate".
    static void SetPanelText(platform::Object* panel, const std::string& text);
    // Opens a panel; a keyboard user's focus moves to its close button.
    void Open(platform::Object* panel);

    // The frame in which the back key closed a message.
    long long backClosedFrame_ = -1;

    // The live place, kept in the run.
    static UINotificationBehaviour*& instance();
};

}  // namespace mt
