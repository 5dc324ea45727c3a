#pragma once
// The game's words in its two languages, English and Bahasa Indonesia: one catalog file per
// language in data/, each an object of texts keyed by name ("menu.campaign": "Campaign"). Both
// catalogs must hold the same keys, so no text is missing in either language.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mt::content {

enum class Language { English = 0, Indonesian = 1 };
inline constexpr int LANGUAGE_COUNT = 2;
// The catalog file of each language, in the order of `Language`.
inline constexpr std::array<const char*, LANGUAGE_COUNT> TEXT_FILES = {"texts.en.json",
                                                                       "texts.id.json"};

// "en" or "id".
const char* LanguageCode(Language language);
// The language of a code ("en", "id"), or none.
std::optional<Language> LanguageFromCode(std::string_view code);
// The language a system's locale asks for: Indonesian for a locale starting "id" ("id_ID.UTF-8"),
// English otherwise. The first non-empty of LC_ALL, LC_MESSAGES and LANG decides, as for any
// program's messages.
Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

class TextCatalog {
public:
    // The text of `key`; a key the catalogs do not hold comes out as "[key]", so it shows.
    const std::string& Get(Language language, std::string_view key) const;
    // The text with each "{name}" replaced by its value.
    std::string Format(Language language, std::string_view key,
                       const std::vector<std::pair<std::string, std::string>>& values) const;
    bool Has(std::string_view key) const;
    // Every key and text of a language, by key.
    const std::map<std::string, std::string, std::less<>>& Entries(Language language) const {
        return texts_[std::size_t(language)];
    }
    void Set(Language language, std::string key, std::string text);

private:
    std::array<std::map<std::string, std::string, std::less<>>, LANGUAGE_COUNT> texts_;
    mutable std::map<std::string, std::string, std::less<>> missing_;
};

// Reads both catalogs from their files' texts (in the order of `Language`) and refuses one that
// is not an object of non-empty texts, or that lacks a key the other has (naming the file that
// lacks it and the key).
TextCatalog ParseTextCatalogs(const std::array<std::string, LANGUAGE_COUNT>& jsonTexts);

}  // namespace mt::content
