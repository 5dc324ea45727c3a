// The language catalogs: both hold the same keys, every key the code asks for is in them, a
// text's placeholders are filled, and the system's locale picks the language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/TextCatalog.h"

namespace {

using mt::content::Language;
using mt::content::ParseTextCatalogs;

TEST(TextCatalog, ACatalogMissingAKeyOfTheOtherIsRefusedNamingFileAndKey) {
    struct Row {
        std::string en, id;
        std::string says;  // the error names this
    };
    // The file blamed is the one that lacks the key, not the one that has it: 'b' stands only in
    // the English text, so texts.id.json is named. The last row is cut off before its closing
    // brace, and only the file name is expected there.
    const std::vector<Row> rows = {
        {R"({"a": "A", "b": "B"})", R"({"a": "A"})", "texts.id.json: 'b': missing"},
        {R"({"a": "A"})", R"({"a": "A", "c": "C"})", "texts.en.json: 'c': missing"},
        {R"(["a"])", R"({"a": "A"})", "texts.en.json: top level"},
        {R"({"a": ""})", R"({"a": "A"})", "texts.en.json: 'a'"},
        {R"({"a": "A"})", R"({"a": 3})", "texts.id.json: 'a'"},
        {R"({"a": "A"})", R"({"a": "A")", "texts.id.json"},
    };
    for (const Row& row : rows) {
        try {
            ParseTextCatalogs({row.en, row.id});
            ADD_FAILURE() << "accepted " << row.en << " / " << row.id;
        } catch (const mt::content::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(row.says), std::string::npos) << e.what();
        }
    }
    // The order in the braces decides the language: English first, Indonesian second, as in the
    // rows above.
    const auto catalog =
        ParseTextCatalogs({R"({"hi": "Hello, {name}!"})", R"({"hi": "Halo, {name}!"})"});
    EXPECT_EQ(catalog.Get(Language::Indonesian, "hi"), "Halo, {name}!");
    // The value put in looks like a placeholder itself and must come out untouched, so a filled-in
    // value is not filled again. This line alone would also pass if nothing were replaced; the
    // Komo line below rules that out.
    EXPECT_EQ(catalog.Format(Language::English, "hi", {{"name", "{name}"}}), "Hello, {name}!");
    EXPECT_EQ(catalog.Format(Language::Indonesian, "hi", {{"name", "Komo"}}), "Halo, Komo!");
    // A key the code asks for and the catalog lacks shows as itself, so it is seen at once.
    EXPECT_EQ(catalog.Get(Language::English, "no.such"), "[no.such]");
}

TEST(TextCatalog, TheSystemsLocalePicksTheLanguage) {
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        Language want;
    };
    // The arguments run from strongest to weakest. With all set to en_US, an Indonesian lang is
    // ignored; with only messages set to id_ID, it wins over an English lang. When all three are
    // null the answer is English.
    const Row rows[] = {
        {nullptr, nullptr, "id_ID.UTF-8", Language::Indonesian},
        {nullptr, nullptr, "id", Language::Indonesian},
        {nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, Language::English},
        {"", "", "C.UTF-8", Language::English},
        {"en_US.UTF-8", nullptr, "id_ID.UTF-8", Language::English},
        {nullptr, "id_ID.UTF-8", "en_US.UTF-8", Language::Indonesian},
        {nullptr, nullptr, "ida", Language::Indonesian},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(mt::content::LanguageFromLocale(r.all, r.messages, r.lang), r.want)
            << (r.lang ? r.lang : "(none)");
    }
    EXPECT_EQ(mt::content::LanguageFromCode("id"), Language::Indonesian);
    EXPECT_EQ(mt::content::LanguageFromCode("en"), Language::English);
    // Unlike the locale lookup, which falls back to English, an unknown code gives no language, so
    // the caller has to handle the empty result.
    EXPECT_FALSE(mt::content::LanguageFromCode("fr").has_value());
}

// The game's own lines stand as they are written, in the language they are written in; the other
// catalog holds their translation.
TEST(TextCatalog, TheGamesOwnLinesAreInTheLanguageTheyAreWrittenIn) {
    const auto content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    struct Row {
        const char* key;
        Language language;
        const char* text;
    };
    const Row rows[] = {
        {"match.ko_title", Language::Indonesian, "Yahh"},
        {"match.ko_desc", Language::Indonesian,
         "lelah dan harus kembali ke pos istirahat terakhir ..."},
        {"match.take_card", Language::Indonesian, "Mendapatkan Kartu!"},
        {"match.use_card", Language::Indonesian, "Menggunakan Kartu!!!"},
        {"select.locked", Language::Indonesian, "Terkunci"},
        {"match.ladder", Language::English, "Yeay!"},
        {"match.snake", Language::English, "Oh No!"},
        {"match.regroup", Language::English, "Regroup!"},
        {"match.trap", Language::English, "It's a Trap!"},
        {"result.win", Language::English, "You Win!"},
        {"result.lose", Language::English, "You Lose :("},
        {"select.ready", Language::English, "Ready!"},
        {"select.start", Language::English, "Start!"},
        {"select.next_player", Language::English, "Next Player"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(content.texts.Get(row.language, row.key), row.text) << row.key;
        const Language other =
            row.language == Language::English ? Language::Indonesian : Language::English;
        // Translated, except a cheer that is the same word in both.
        if (std::string(row.text) != "Yeay!") {
            // The exception above goes by the text, not the key, so another line that reads the
            // same in both languages would have to be added to that condition.
            EXPECT_NE(content.texts.Get(other, row.key), row.text) << row.key;
        }
    }
}

// Every literal in the scene builders that names a catalog group ("menu.back") is a key the
// shipped catalogs hold.
TEST(TextCatalog, EveryKeyTheCodeNamesIsInTheCatalogs) {
    const auto content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    // The groups come from the catalog itself: the part of each key before its first dot, so
    // "match.ko_title" gives "match". A new group is picked up here without changing the test.
    std::set<std::string> groups;
    for (const auto& [key, text] : content.texts.Entries(Language::English))
        groups.insert(key.substr(0, key.find('.')));
    // The source folders are looked for beside the data folder. The macro's path must not end in a
    // slash, or parent_path would give back the data folder itself.
    const std::filesystem::path source = std::filesystem::path(MT_TEST_DATA_DIR).parent_path();
    // The quotes belong to the pattern, so only a whole string literal matches. The first part
    // cannot contain a dot and ends at the first one; the second may contain more. A key joined at
    // run time from "menu." and a suffix is not seen, since the second part needs at least one
    // character.
    const std::regex literal(R"re("([a-z_]+)\.([a-z0-9_.]+)")re");
    int named = 0;
    for (const char* folder : {"scenes", "frontend", "presentation", "app"}) {
        // The iterator does not descend, so files in subfolders of these four go unchecked, and it
        // throws if a folder does not exist.
        for (const auto& entry : std::filesystem::directory_iterator(source / folder)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The text needs a name of its own: the regex iterator keeps pointing into the string
            // while the loop runs, so a temporary would be gone too early.
            const std::string code = text.str();
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                // Other dotted literals, such as file names, match the pattern too; those whose
                // first part is no catalog group are passed over.
                if (!groups.count((*it)[1].str())) continue;
                const std::string key = (*it)[1].str() + "." + (*it)[2].str();
                EXPECT_TRUE(content.texts.Has(key))
                    << entry.path().filename().string() << " names '" << key
                    << "', which the catalogs lack";
                ++named;
            }
        }
    }
    // Guards against a scan that finds nothing, which would otherwise pass without checking a
    // single key. It counts uses, so a key named twice counts twice.
    EXPECT_GT(named, 20);
}

}  // namespace
