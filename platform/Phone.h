#pragma once
// The device around the game: vibration, opening a web page, quitting.

#include <string>
#include <string_view>

namespace mt::platform {

class Phone {
public:
    virtual ~Phone() = default;
    // One short vibration.
    virtual void vibrate() = 0;
    // Opens an http(s) address in the browser; false when it is refused or cannot be opened.
    virtual bool openUrl(std::string_view url) = 0;
    // Asks the program to end after the current frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
};

}  // namespace mt::platform
