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

}  // namespace mt::scenes
