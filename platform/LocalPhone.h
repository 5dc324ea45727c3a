#pragma once
// The desktop standing in for the phone: vibrations are counted, web pages open in the
// user's browser through xdg-open (never through a shell), and quitting raises a flag.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Phone.h"

namespace mt::platform {

class LocalPhone : public Phone {
public:
    // Starts a program from its argument list; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // Opens pages with xdg-open.
    LocalPhone() = default;
    // Opens pages with `launcher` instead (tests, other desktops).
    explicit LocalPhone(Launcher launcher) : launcher_(std::move(launcher)) {}
    ~LocalPhone() override;
    LocalPhone(const LocalPhone&) = delete;
    LocalPhone& operator=(const LocalPhone&) = delete;

    void vibrate() override;
    bool openUrl(std::string_view url) override;
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }

    int vibrations() const { return vibrations_; }
    // A backend may buzz something real here.
    std::function<void()> onVibrate;

    // An http:// or https:// address with a host, of printable ASCII without spaces.
    static bool acceptableUrl(std::string_view url);
    // The argument list that opens `url` in the browser.
    static std::vector<std::string> browserCommand(std::string_view url);
    // Starts argv[0], looked up in PATH, with stdin on /dev/null and without waiting for it.
    // Returns its process id, or nothing when it could not be started.
    static std::optional<pid_t> spawn(const std::vector<std::string>& argv);

private:
    // Collects browsers started earlier that have ended, without waiting for the others.
    void reapChildren();

    Launcher launcher_;
    std::vector<pid_t> children_;
    int vibrations_ = 0;
    bool quitRequested_ = false;
};

}  // namespace mt::platform
