#pragma once
// What the picture and sound libraries do when asked for a name nobody registered: a typo or
// a forgotten registration must show up at once, not as a quiet stand-in.

#include <stdexcept>
#include <string>
#include <string_view>

namespace mt::platform {

// Thrown for a name no registry knows; the message names it.
class UnknownNameError : public std::runtime_error {
public:
    UnknownNameError(std::string_view kind, std::string_view name)
        : std::runtime_error("no " + std::string(kind) + " named '" + std::string(name) +
                             "' is registered"),
          name_(name) {}
    // The name asked for.
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Throw stops at the first unknown name; Report says so once on stderr and carries on with a
// stand-in (or silence).
enum class UnknownNamePolicy { Throw, Report };

// Builds with assertions (the dev preset) throw; release builds report and carry on, so a
// player never loses a match to a missing picture.
#ifdef NDEBUG
inline constexpr UnknownNamePolicy kDefaultUnknownNamePolicy = UnknownNamePolicy::Report;
#else
inline constexpr UnknownNamePolicy kDefaultUnknownNamePolicy = UnknownNamePolicy::Throw;
#endif

}  // namespace mt::platform
