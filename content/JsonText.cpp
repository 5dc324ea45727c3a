/*
 * Parses content text with the JSON library and rethrows its exceptions as ContentError, with the
 * library's id cut from the message.
 */
#include "content/JsonText.h"

#include <new>

#include "content/ContentError.h"

namespace mt::content {

// "[json.exception.parse_error.101] parse error" becomes "parse error"; a message without the
// bracketed start comes back unchanged.
std::string PlainJsonMessage(const char* what) {
    std::string text = what;
    if (auto close = text.find("] ");
        !text.empty() && text[0] == '[' && close != std::string::npos) {
        text.erase(0, close + 2);
    }
    return text;
}

nlohmann::json ParseJsonText(const std::string& text, const std::string& fileName) {
    using Json = nlohmann::json;
    // parse_error and out_of_range derive from Json::exception, so their handlers must stand
    // before the general one.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ContentError(fileName + ": malformed JSON: " + PlainJsonMessage(e.what()));
    } catch (const Json::out_of_range& e) {
        // A number beyond what a double holds, such as 1e400.
        throw ContentError(fileName + ": a number is out of range: " + PlainJsonMessage(e.what()));
    } catch (const Json::exception& e) {
        throw ContentError(fileName + ": unreadable JSON: " + PlainJsonMessage(e.what()));
    } catch (const std::bad_alloc&) {
        throw ContentError(fileName + ": too large to read");
    }
}

}  // namespace mt::content
