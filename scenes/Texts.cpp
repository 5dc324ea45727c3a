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

}  // namespace mt::scenes
