/*
 * Turns the content folder's version file into a go or a stop: the text is parsed, its number
 * compared with the one version supported, and anything else ends in a ContentError.
 */
#include "content/ContentVersion.h"

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"

namespace mt::content {

int ParseContentVersion(const std::string& jsonText, const std::string& fileName) {
    // With exceptions off, bad syntax gives a discarded value. That is not an object either, so it
    // is tested first to get its own message.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) throw ContentError(fileName + ": malformed JSON");
    if (!doc.is_object()) throw ContentError(fileName + ": must be a JSON object");
    auto it = doc.find("version");
    if (it == doc.end()) throw ContentError(fileName + ": missing field 'version'");
    // 1.0 is refused as well as 0, because the library stores it as a floating-point number.
    if (!it->is_number_integer() || it->get<long long>() < 1) {
        throw ContentError(fileName + ": field 'version' must be a whole number of 1 or more");
    }
    const long long version = it->get<long long>();
    if (version != CONTENT_VERSION) {
        throw ContentError(fileName + ": the folder holds content version " +
                           std::to_string(version) + " and this game reads version " +
                           std::to_string(CONTENT_VERSION));
    }
    return CONTENT_VERSION;
}

int ReadContentVersion(const std::string& dataDir) {
    return ParseContentVersion(ReadContentFile(dataDir, CONTENT_FILE), CONTENT_FILE);
}

}  // namespace mt::content
