#pragma once
// The game's own achievements screen, opened when the game services are asked for theirs: each
// achievement with its progress and whether it is unlocked, as the services on this device keep
// them.

#include <vector>

#include "content/FrontendContent.h"
#include "platform/Component.h"

namespace mt::platform {
class Object;
}

namespace mt {

class UIAchievementScreenBehaviour : public platform::Component {
public:
    // The achievements in the order they are listed.
    std::vector<content::AchievementInfo> achievements;
    // The screen, switched on to show it.
    platform::Object* _screen = nullptr;
    // Inside it, one row per achievement ("Row 1" …), each with the texts "Title", "Desc" and
    // "State" and a "Bar" image whose fill shows the progress.
    platform::Object* _list = nullptr;

    // Opens the screen when the services raised their request.
    void onUpdate() override;
    // Fills the rows from the services and shows the screen.
    void Open();
    void Close();
    bool IsOpen() const;
    // The text of an achievement's state: "Unlocked", "N%" or "Locked".
    std::string StateText(bool unlocked, bool incremental, int progress) const;
    // The state words; "{n}" is the percent done.
    std::string unlockedStr = "Unlocked";
    std::string lockedStr = "Locked";
    std::string percentStr = "{n}%";
};

}  // namespace mt
