#pragma once
// The game-services platform: sign-in, achievements and their overlay.

#include <string>
#include <string_view>

namespace mt::platform {

class GameServices {
public:
    virtual ~GameServices() = default;
    // Signs in automatically; true when signed in.
    virtual bool signIn() = 0;
    virtual bool signedIn() const = 0;
    // Unlocks an achievement by identifier; unlocking twice changes nothing.
    virtual void unlockAchievement(std::string_view id) = 0;
    // Reports an incremental achievement's progress in steps.
    virtual void incrementAchievement(std::string_view id, int steps) = 0;
    // Asks for the achievements overlay; the local backend raises a flag the game shows.
    virtual void showAchievements() = 0;
    virtual bool isUnlocked(std::string_view id) const = 0;
    virtual int progress(std::string_view id) const = 0;
};

}  // namespace mt::platform
