/*
 * Turns catalog keys into words in the profile's current language, read anew at each call. Record
 * fields go through a check that passes plain words on unchanged.
 */
#include "scenes/Texts.h"

#include "progression/ProfileData.h"

namespace mt::scenes {

const std::string& Tr(const content::GameContent& content, std::string_view key) {
    return content.texts.Get(profile().Language(), key);
}

std::string Tr(const content::GameContent& content, std::string_view key,
               const std::vector<std::pair<std::string, std::string>>& values) {
    return content.texts.Format(profile().Language(), key, values);
}

// May return a reference to its own argument, so a temporary string must not be passed if the
// result is kept.
const std::string& Words(const content::GameContent& content, const std::string& keyOrWords) {
    return content.texts.Has(keyOrWords) ? Tr(content, keyOrWords) : keyOrWords;
}

// Works on its own copy, so the content keeps its keys and can be localized again in another
// language.
content::CharacterData Localized(const content::GameContent& content, content::CharacterData data) {
    data.storyDesc = Words(content, data.storyDesc);
    for (CharacterLevel& level : data.characterLevels) {
        level.levelItemName = Words(content, level.levelItemName);
        level.specialDesc = Words(content, level.specialDesc);
    }
    return data;
}

content::BossData Localized(const content::GameContent& content, content::BossData data) {
    data.storyDesc = Words(content, data.storyDesc);
    return data;
}

const std::string& MapTitle(const content::GameContent& content, const content::MapData& map) {
    return map.mapTitle.empty() ? map.mapName : Words(content, map.mapTitle);
}

}  // namespace mt::scenes
