/*
 * Decides whether a character's next level can be bought and carries out the purchase, reading and
 * changing the shared profile. Each check builds on the one before: known type, next level,
 * earned, affordable, bought.
 */
#include "progression/CharacterUpgrade.h"

#include "progression/ProfileData.h"

namespace mt {

namespace {
// Guards the profile's per-character arrays, which are indexed by this type.
bool KnownType(int characterType) {
    return characterType >= 0 && characterType < AVAILABLE_CHARACTER;
}
}  // namespace

bool CharacterUpgrade::IsLevelEarned(int characterType, const CharacterLevel& level) {
    if (!KnownType(characterType)) return false;
    return profile().character_campaign_lastMapUnlocked[std::size_t(characterType)] >=
           level.GetMapIdRequirement();
}

const CharacterLevel* CharacterUpgrade::NextLevel(int characterType, const Levels& levels) {
    if (!KnownType(characterType)) return nullptr;
    const int next = profile().character_level[std::size_t(characterType)] + 1;
    // Levels count from 0, so holding MAX_CHARACTER_LEVEL - 1 is the top and gives null. A
    // negative stored level is turned away too.
    if (next < 1 || next >= MAX_CHARACTER_LEVEL) return nullptr;
    return &levels[std::size_t(next)];
}

bool CharacterUpgrade::CanBuyNextLevel(int characterType, const Levels& levels) {
    const CharacterLevel* next = NextLevel(characterType, levels);
    return next && IsLevelEarned(characterType, *next) &&
           profile().profile_coin >= next->GetCoinRequirement();
}

bool CharacterUpgrade::BuyNextLevel(int characterType, const Levels& levels) {
    if (!CanBuyNextLevel(characterType, levels)) return false;
    // Taken before the level is raised; afterwards NextLevel would point one level further, to
    // another price or to null.
    const CharacterLevel& next = *NextLevel(characterType, levels);
    profile().character_level[std::size_t(characterType)] += 1;
    profile().profile_coin -= next.GetCoinRequirement();
    profile().SaveCharacterData();
    profile().SaveProfileData();
    return true;
}

}  // namespace mt
