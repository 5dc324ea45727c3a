/*
 * Converts between a computer seat's level, its name and its stored number through one name table
 * indexed by the enum's value. Numbers outside the table fall back to Normal, while an unknown
 * name is reported as false.
 */
#include "core/AILevel.h"

#include <cctype>

namespace mt {

namespace {
constexpr std::array<std::string_view, AI_LEVEL_COUNT> kNames = {"Easy", "Normal", "Hard"};
}  // namespace

std::string_view AILevelName(AILevel level) {
    // A negative value becomes a huge unsigned one, so the single comparison below covers both
    // ends.
    const auto i = static_cast<std::size_t>(level);
    return i < kNames.size() ? kNames[i] : "Normal";
}

bool AILevelNamed(std::string_view name, AILevel& level) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string_view want = kNames[i];
        if (want.size() != name.size()) continue;
        bool same = true;
        for (std::size_t c = 0; c < want.size() && same; ++c) {
            // tolower is undefined for negative values other than EOF, which a plain char can
            // hold, hence the casts.
            same = std::tolower(static_cast<unsigned char>(name[c])) ==
                   std::tolower(static_cast<unsigned char>(want[c]));
        }
        if (!same) continue;
        level = static_cast<AILevel>(i);
        return true;
    }
    // `level` is left untouched when no name matches.
    return false;
}

AILevel AILevelFromInt(int value) {
    return value >= 0 && value < AI_LEVEL_COUNT ? static_cast<AILevel>(value) : AILevel::Normal;
}

}  // namespace mt
