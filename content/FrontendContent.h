#pragma once
// The front-end's words: loading facts, how locked characters and maps are opened, the
// credits, the achievements as the game names them, and the menu's few settings.

#include <array>
#include <string>
#include <vector>

#include "core/GameConstants.h"

namespace mt::content {

inline constexpr const char* FRONTEND_FILE = "frontend.json";
// The most taps the hidden unlock control may ask for.
inline constexpr int MAX_CHEAT_TAPS = 100;

// One achievement as the achievements screen lists it; `id` is what the game services know.
struct AchievementInfo {
    std::string id;
    std::string title;
    std::string description;
    // Counted in percent towards the goal rather than unlocked at once.
    bool incremental = false;
};

// One block of the credits roll.
struct CreditSection {
    std::string heading;
    std::vector<std::string> lines;
};

// A web link the menu offers; the address must be http(s).
struct WebLink {
    std::string label;
    std::string url;
};

struct FrontendTexts {
    // One is shown per loading; never empty.
    std::vector<std::string> facts;
    // Per character type, how to unlock it ("" for the types open from the start).
    std::array<std::string, AVAILABLE_CHARACTER> characterLockDesc{};
    // Shown under a map that is still locked.
    std::string mapLockDesc;
    std::vector<CreditSection> credits;
    std::vector<AchievementInfo> achievements;
    std::vector<WebLink> links;
    // Taps on the hidden control that unlock everything.
    int cheatCodesCountNeed = 7;
};

// Reads and checks the front-end file: at least one fact, one lock text per locked character
// type, a map lock text, credits, achievements with distinct ids, http(s) links.
FrontendTexts ParseFrontend(const std::string& jsonText, const std::string& fileName);

}  // namespace mt::content
