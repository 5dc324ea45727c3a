/*
 * Keeps the texts of both languages in one sorted map per language and looks them up by key.
 * ParseTextCatalogs fills a catalog through Set and then compares the two key sets, so a catalog
 * it returns answers the same keys in either language. Get never fails: an unknown key yields a
 * bracketed placeholder that is stored in the catalog, and Format fills values into whatever Get
 * returns.
 */
#include "content/TextCatalog.h"

#include "content/ContentError.h"
#include "content/JsonText.h"
#include "core/TextFill.h"

namespace mt::content {

const char* LanguageCode(Language language) {
    return language == Language::Indonesian ? "id" : "en";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "id") return Language::Indonesian;
    return std::nullopt;
}

Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first value that is neither null nor empty decides alone. With null, "" and
    // "id_ID.UTF-8" the result is Indonesian; with "C" first it is English, whatever follows.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        const std::string_view locale = value;
        return locale.substr(0, 2) == "id" ? Language::Indonesian : Language::English;
    }
    return Language::English;
}

const std::string& TextCatalog::Get(Language language, std::string_view key) const {
    const auto& texts = texts_[std::size_t(language)];
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    // The placeholder has to outlive this call because a reference is returned, so it is kept in
    // the mutable missing_. Map entries do not move when others are added, so references given out
    // earlier stay valid.
    auto shown = missing_.find(key);
    if (shown == missing_.end())
        shown = missing_.emplace(std::string(key), "[" + std::string(key) + "]").first;
    return shown->second;
}

std::string TextCatalog::Format(
    Language language, std::string_view key,
    const std::vector<std::pair<std::string, std::string>>& values) const {
    return FillIn(Get(language, key), values);
}

bool TextCatalog::Has(std::string_view key) const {
    // Looks at the English texts only, which is enough for a catalog whose languages hold the same
    // keys.
    return texts_[0].find(key) != texts_[0].end();
}

void TextCatalog::Set(Language language, std::string key, std::string text) {
    // A key set twice keeps the later text.
    texts_[std::size_t(language)][std::move(key)] = std::move(text);
}

TextCatalog ParseTextCatalogs(const std::array<std::string, LANGUAGE_COUNT>& jsonTexts) {
    TextCatalog catalog;
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        const std::string file = TEXT_FILES[std::size_t(l)];
        const nlohmann::json root = ParseJsonText(jsonTexts[std::size_t(l)], file);
        if (!root.is_object()) throw ContentError(file + ": top level: must be a JSON object");
        for (const auto& [key, value] : root.items()) {
            if (!value.is_string() || value.get<std::string>().empty())
                throw ContentError(std::string(file).append(": '").append(key).append(
                    "': must be a text, not empty"));
            catalog.Set(Language(l), key, value.get<std::string>());
        }
    }
    // Each language has every key of the other.
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        // With two languages, 1 - l is the other one: 0 gives 1 and 1 gives 0. Running both ways
        // finds a key missing on either side.
        const int other = 1 - l;
        for (const auto& [key, text] : catalog.Entries(Language(other))) {
            const auto& mine = catalog.Entries(Language(l));
            if (mine.find(key) == mine.end())
                throw ContentError(std::string(TEXT_FILES[std::size_t(l)]) + ": '" + key +
                                   "': missing; " + TEXT_FILES[std::size_t(other)] + " has it");
        }
    }
    return catalog;
}

}  // namespace mt::content
