#pragma once
// The one owner of the program's shared state: the profile store, the game services, where the
// match log and messages for the player go. The app makes one for a run, tests make their own;
// whatever it binds is unbound (the earlier binding put back) when it ends.

#include <functional>
#include <string>

namespace mt::platform {
class GameServices;
class PreferenceStore;
}  // namespace mt::platform

namespace mt {

class GameContext {
public:
    using LineSink = std::function<void(const std::string&)>;

    // Binds what is given; a null store or services leaves those unbound (loads read the new
    // profile's defaults, saves write nothing, achievements go nowhere). An empty sink keeps
    // the one already bound (a test's log capture, say).
    GameContext(platform::PreferenceStore* store, platform::GameServices* services,
                LineSink matchLog = {}, LineSink userMessages = {});
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

private:
    platform::PreferenceStore* previousStore_;
    platform::GameServices* previousServices_;
    LineSink previousLog_;
    LineSink previousMessages_;
};

}  // namespace mt
