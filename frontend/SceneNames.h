#pragma once
// The names of the front-end's scenes and how a map's two scenes are named. Every scene change
// of the front-end goes through these, and the start-up check verifies each one is registered.

#include <string>
#include <string_view>

namespace mt {

struct SceneNames {
    static constexpr std::string_view SPLASH = "splashscreen";
    static constexpr std::string_view MENU = "menuscreen";
    static constexpr std::string_view CHOOSE_CHARACTER = "choosecharacter";
    static constexpr std::string_view CHOOSE_MAP = "choosemap";
    static constexpr std::string_view LOADING = "loading";
    static constexpr std::string_view RESULT = "resultscreen";
    static constexpr std::string_view CREDITS = "credits";
    static constexpr std::string_view CARD_GALLERY = "cardgallery";
    static constexpr std::string_view TUTORIAL = "tutorial";
    static constexpr std::string_view GAMEPLAY_PREFIX = "gameplay - ";
    static constexpr std::string_view STORYLINE_PREFIX = "storyline - ";

    // "gameplay - " + the map's name.
    static std::string Gameplay(std::string_view mapName) {
        return std::string(GAMEPLAY_PREFIX) + std::string(mapName);
    }
    // "storyline - " + the map's name.
    static std::string Storyline(std::string_view mapName) {
        return std::string(STORYLINE_PREFIX) + std::string(mapName);
    }
};

}  // namespace mt
