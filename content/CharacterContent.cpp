// Reads characters.json: six characters with their four levels and looks.

#include <string>
#include <utility>
#include <vector>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

// The entry's name already holds the character and the level, so a refusal here points at the
// exact place. The two texts may be absent and become empty, while the three numbers must be
// present.
CharacterLevel ParseLevel(const Entry& e) {
    CharacterLevel level;
    level.levelItemName = e.StringOr("levelItemName", "");
    level.mapIdRequirement = e.Int("mapIdRequirement");
    level.coinRequirement = e.Int("coinRequirement");
    level.maxHP = e.Int("maxHP");
    level.specialDesc = e.StringOr("specialDesc", "");
    // Both ends are allowed, so a requirement equal to AVAILABLE_CAMPAIGN_MAP passes.
    if (level.mapIdRequirement < 0 || level.mapIdRequirement > AVAILABLE_CAMPAIGN_MAP) {
        e.Fail("mapIdRequirement " + std::to_string(level.mapIdRequirement) +
               " is outside the campaign progress (0-" + std::to_string(AVAILABLE_CAMPAIGN_MAP) +
               ")");
    }
    if (level.coinRequirement < 0) e.Fail("coinRequirement is negative");
    // AtMost has no lower bound, which is why negative prices are refused separately above.
    AtMost(e, "coinRequirement", level.coinRequirement, MAX_COINS, "the most an upgrade can cost");
    if (level.maxHP < 1) {
        e.Fail("maxHP " + std::to_string(level.maxHP) + "; a piece needs at least 1 stamina");
    }
    AtMost(e, "maxHP", level.maxHP, MAX_STAMINA, "the most stamina a piece can have");
    return level;
}

// Files each character under its type, so the order in the JSON does not matter; `seen` tells a
// filled place from a default record.
std::vector<CharacterData> ReadCharacters(const Entry& root) {
    const Json& list = root.Array("characters");
    std::vector<CharacterData> byType(AVAILABLE_CHARACTER);
    std::vector<bool> seen(AVAILABLE_CHARACTER, false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Until characterName is read, the position is the only way to point at the entry. From
        // `e` on, messages use the name instead.
        Entry first = root.Sub(list[i], "character at position " + std::to_string(i));
        CharacterData c;
        c.characterName = first.NonEmptyString("characterName");
        const std::string name = "character '" + c.characterName + "'";
        Entry e = root.Sub(list[i], name);
        c.characterType = e.Int("characterType");
        // This must come before `seen` and `byType` are indexed with the type, or a bad value
        // would reach outside both vectors.
        if (c.characterType < 0 || c.characterType >= AVAILABLE_CHARACTER) {
            e.Fail("characterType " + std::to_string(c.characterType) + " is outside 0-" +
                   std::to_string(AVAILABLE_CHARACTER - 1));
        }
        if (seen[c.characterType]) {
            e.Fail("characterType " + std::to_string(c.characterType) + " is already taken by '" +
                   byType[c.characterType].characterName + "'");
        }
        c.storyDesc = e.StringOr("storyDesc", "");
        c.initialPoint = e.Int("initialPoint");
        if (c.initialPoint < 0 || c.initialPoint > 99) {
            e.Fail("initialPoint " + std::to_string(c.initialPoint) + " is outside 0-99 Marbles");
        }
        const Json& levels = e.Array("characterLevels");
        // The count is settled before levels[l] is read, because indexing a const JSON list past
        // its end is undefined.
        if (levels.size() != MAX_CHARACTER_LEVEL) {
            e.Fail("has " + std::to_string(levels.size()) +
                   " levels; every character has exactly " + std::to_string(MAX_CHARACTER_LEVEL));
        }
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
            c.characterLevels[l] =
                ParseLevel(e.Sub(levels[l], name + " level " + std::to_string(l)));
        }
        c.look = ParseLook(e, name);
        seen[c.characterType] = true;
        byType[c.characterType] = std::move(c);
    }
    // Range errors and duplicates have already failed, so only gaps are left to find: a file with
    // types 0-4 stops here on type 5.
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        if (!seen[t]) {
            root.Fail("no character of type " + std::to_string(t) + "; types 0-" +
                      std::to_string(AVAILABLE_CHARACTER - 1) + " must each appear once");
        }
    }
    // Runs after the gap check, so places 4 and 5 are known to hold characters that were read. The
    // comparison is exact, including case and spaces.
    const std::pair<int, const char*> unlockNames[] = {{4, UNLOCKED_CHARACTER_4_NAME},
                                                       {5, UNLOCKED_CHARACTER_5_NAME}};
    for (auto [type, expected] : unlockNames) {
        if (byType[type].characterName != expected) {
            root.FailAt("character '" + byType[type].characterName + "'",
                        "type " + std::to_string(type) + " must be named '" + expected +
                            "', the name its unlock is announced by");
        }
    }
    return byType;
}

}  // namespace

std::vector<CharacterData> ParseCharacters(const std::string& jsonText,
                                           const std::string& fileName) {
    // The result type is spelled out because a plain function cannot deduce ParseFile's
    // std::function parameter.
    return ParseFile<std::vector<CharacterData>>(jsonText, fileName, ReadCharacters);
}

}  // namespace mt::content
