#pragma once
// The words a scene shows, from the language catalogs in the language the player reads
// (profile().Language()). Builders look them up when they build, so a scene built after the
// language changes speaks the new one.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentTypes.h"

namespace mt::scenes {

// The text of `key`.
const std::string& Tr(const content::GameContent& content, std::string_view key);
// The text of `key` with each "{name}" replaced by its value.
std::string Tr(const content::GameContent& content, std::string_view key,
               const std::vector<std::pair<std::string, std::string>>& values);

// The words of a text a content record names by catalog key, in the player's language. A record a
// test or tool writes in code may hold the words themselves, which come out unchanged (the loader
// refuses a shipped file naming a key the catalogs lack).
const std::string& Words(const content::GameContent& content, const std::string& keyOrWords);
// A character or boss record with its story, level items and special descriptions in words.
content::CharacterData Localized(const content::GameContent& content, content::CharacterData data);
content::BossData Localized(const content::GameContent& content, content::BossData data);
// The name of a map as players see it (the record's mapName is its id).
const std::string& MapTitle(const content::GameContent& content, const content::MapData& map);

}  // namespace mt::scenes
