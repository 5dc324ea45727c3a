/*
 * Turns the front-end file's text into a FrontendTexts whose required entries are present and
 * checked. ParseFrontend parses the text, then hands the document to Read, which goes through it
 * section by section and pulls the values out through a Reader. The Reader holds the file's name
 * and throws on the first problem, so Read needs no error paths of its own and a half-filled
 * result is not returned.
 */
#include "content/FrontendContent.h"

#include <nlohmann/json.hpp>
#include <set>

#include "content/ContentError.h"
#include "content/JsonText.h"

namespace mt::content {

namespace {

using Json = nlohmann::json;

// Each check names the file and the entry, as every content error does.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Builds messages such as "frontend.json: facts[2]: must not be empty". Being noreturn, it
    // lets the checks below go straight on to their result once a test has passed.
    [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const {
        throw ContentError(file_ + ": " + entry + ": " + problem);
    }

    // Returns a reference into the document, not a copy, so the document must outlive it. The
    // object test comes first so that an entry written as a plain text is told apart from one that
    // lacks the key.
    const Json& Field(const Json& object, const char* key, const std::string& entry) const {
        if (!object.is_object()) Fail(entry, "must be a JSON object");
        auto it = object.find(key);
        if (it == object.end()) Fail(entry, std::string("'") + key + "' is missing");
        return *it;
    }

    // A text of one space passes, since the emptiness test looks at the length alone.
    std::string Text(const Json& value, const std::string& entry, bool mayBeEmpty = false) const {
        if (!value.is_string()) Fail(entry, "must be a text");
        std::string s = value.get<std::string>();
        if (!mayBeEmpty && s.empty()) Fail(entry, "must not be empty");
        return s;
    }

    const Json& List(const Json& value, const std::string& entry, bool mayBeEmpty = false) const {
        if (!value.is_array()) Fail(entry, "must be a list");
        if (!mayBeEmpty && value.empty()) Fail(entry, "the list is empty");
        return value;
    }

private:
    std::string file_;
};

bool IsWebAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://"}) {
        const std::string s = scheme;
        if (url.rfind(s, 0) == 0 && url.size() > s.size()) return true;
    }
    return false;
}

FrontendTexts Read(const Reader& r, const Json& root) {
    FrontendTexts out;
    const Json& facts = r.List(r.Field(root, "facts", "top level"), "facts");
    for (std::size_t i = 0; i < facts.size(); ++i)
        out.facts.push_back(r.Text(facts[i], "facts[" + std::to_string(i) + "]"));

    const Json& locks =
        r.List(r.Field(root, "characterLockDesc", "top level"), "characterLockDesc");
    // Must pass before the loop below, which indexes the list up to AVAILABLE_CHARACTER: with 6
    // types, 5 or 7 texts are refused.
    if (locks.size() != AVAILABLE_CHARACTER)
        r.Fail("characterLockDesc", "needs one text per character type (" +
                                        std::to_string(AVAILABLE_CHARACTER) + "), found " +
                                        std::to_string(locks.size()));
    // Types 0 to 3 may have an empty text, 4 and 5 may not.
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        // The starting characters are never locked, so their text may stay empty.
        const bool startsOpen = t < AVAILABLE_CHARACTER_DEFAULT;
        out.characterLockDesc[std::size_t(t)] = r.Text(
            locks[std::size_t(t)], "characterLockDesc[" + std::to_string(t) + "]", startsOpen);
    }
    out.mapLockDesc = r.Text(r.Field(root, "mapLockDesc", "top level"), "mapLockDesc");

    const Json& credits = r.List(r.Field(root, "credits", "top level"), "credits");
    for (std::size_t i = 0; i < credits.size(); ++i) {
        const std::string entry = "credits[" + std::to_string(i) + "]";
        CreditSection section;
        section.heading = r.Text(r.Field(credits[i], "heading", entry), entry + ".heading");
        const Json& lines = r.List(r.Field(credits[i], "lines", entry), entry + ".lines");
        for (std::size_t k = 0; k < lines.size(); ++k)
            section.lines.push_back(r.Text(lines[k], entry + ".lines[" + std::to_string(k) + "]"));
        out.credits.push_back(std::move(section));
    }

    const Json& achievements = r.List(r.Field(root, "achievements", "top level"), "achievements");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const std::string entry = "achievements[" + std::to_string(i) + "]";
        const Json& a = achievements[i];
        AchievementInfo info;
        info.id = r.Text(r.Field(a, "id", entry), entry + ".id");
        info.title = r.Text(r.Field(a, "title", entry), entry + ".title");
        info.description = r.Text(r.Field(a, "description", entry), entry + ".description");
        // Optional: without it the flag keeps its default of false.
        if (a.contains("incremental")) {
            if (!a["incremental"].is_boolean())
                r.Fail(entry + ".incremental", "must be true or false");
            info.incremental = a["incremental"].get<bool>();
        }
        // insert reports false for an id already seen. This has to run before the move below,
        // after which info.id can no longer be relied on.
        if (!ids.insert(info.id).second) r.Fail(entry, "the id '" + info.id + "' is listed twice");
        out.achievements.push_back(std::move(info));
    }

    // The one optional section; when it is there, an empty list is accepted too.
    if (root.contains("links")) {
        const Json& links = r.List(root["links"], "links", true);
        for (std::size_t i = 0; i < links.size(); ++i) {
            const std::string entry = "links[" + std::to_string(i) + "]";
            WebLink link;
            link.label = r.Text(r.Field(links[i], "label", entry), entry + ".label");
            link.url = r.Text(r.Field(links[i], "url", entry), entry + ".url");
            if (!IsWebAddress(link.url))
                r.Fail(entry + ".url", "'" + link.url + "' is not an http(s) address");
            out.links.push_back(std::move(link));
        }
    }

    const Json& taps = r.Field(root, "cheatCodesCountNeed", "top level");
    // The integer test comes first, so a text or 7.0 is refused before the range is compared.
    if (!taps.is_number_integer() || taps < 1 || taps > MAX_CHEAT_TAPS)
        r.Fail("cheatCodesCountNeed",
               "must be a whole number from 1 to " + std::to_string(MAX_CHEAT_TAPS));
    out.cheatCodesCountNeed = taps.get<int>();
    return out;
}

}  // namespace

FrontendTexts ParseFrontend(const std::string& jsonText, const std::string& fileName) {
    Reader reader(fileName);
    const Json doc = ParseJsonText(jsonText, fileName);
    if (!doc.is_object()) throw ContentError(fileName + ": must be a JSON object");
    // A ContentError from the Reader passes straight through; the handlers turn what the JSON
    // library or a failed allocation throws into the same type.
    try {
        return Read(reader, doc);
    } catch (const Json::exception& e) {
        throw ContentError(fileName + ": " + PlainJsonMessage(e.what()));
    } catch (const std::bad_alloc&) {
        throw ContentError(fileName + ": too large to read");
    }
}

}  // namespace mt::content
