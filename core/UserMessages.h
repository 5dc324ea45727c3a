#pragma once
// Messages for the player that belong to no scene: a profile that cannot be opened, progress
// that cannot be saved. The game context decides where they go (stderr headless, the
// notification box in the window); with nothing bound they are dropped.

#include <functional>
#include <string>

namespace mt {

class UserMessages {
public:
    // Where messages go in the current run.
    static std::function<void(const std::string&)>& sink();
    static void Show(const std::string& message) {
        if (auto& to = sink()) to(message);
    }
};

}  // namespace mt
