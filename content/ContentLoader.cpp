/*
 * Loads the data folder into one GameContent, reading each file whole and handing its text to that
 * file's parser. The steps run in a fixed order, because later ones take earlier results: cards
 * need the states and characters, and the card texts need the parsed catalogs. Once the records
 * are in place, the catalog keys they name are looked up, so a missing text stops the load.
 * Failures leave as exceptions, so a caller gets a complete GameContent or none.
 */
#include "content/ContentLoader.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "content/CardContent.h"
#include "content/FrontendContent.h"

namespace mt::content {

std::string ReadContentFile(const std::string& dataDir, const std::string& fileName) {
    namespace fs = std::filesystem;
    const std::string path = dataDir + "/" + fileName;
    // Always throws; the string return type only lets the checks below, and tooLarge, write
    // `return fail(...)` in a function that returns text.
    auto fail = [&](const std::string& why) -> std::string {
        throw ContentError(fileName + ": cannot be read from '" + path + "': " + why);
    };
    std::error_code ec;
    // The error_code form does not throw. A path whose status cannot be determined also counts as
    // not existing below, and `ec` then supplies the reason instead of "no such file".
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        return fail(!ec || ec == std::errc::no_such_file_or_directory ? "no such file"
                                                                      : ec.message());
    }
    if (fs::is_directory(status)) return fail("it is a folder, not a file");
    // The kind of file is settled before the stream is opened, since opening a pipe could block.
    if (!fs::is_regular_file(status)) return fail("it is a device or pipe, not a file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(ec.message());
    auto tooLarge = [&](std::uintmax_t bytes) {
        // Whole-number division turns the limit into megabytes: 4194304 / 1048576 gives 4.
        return fail("it is " + std::to_string(bytes) + " bytes; a content file is at most " +
                    std::to_string(MAX_FILE_BYTES / (std::uintmax_t{1024} * 1024)) + " MB");
    };
    if (size > MAX_FILE_BYTES) return tooLarge(size);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(std::strerror(errno));
    // The file may still grow while it is read; never take more than the limit.
    std::string text;
    // The size was checked against the limit first, so this never reserves more than
    // MAX_FILE_BYTES.
    text.reserve(std::size_t(size));
    char chunk[1 << 16];
    // The last, short read sets the fail state but still delivers bytes, so gcount() must be
    // tested too or the tail would be lost. A file of 70000 bytes gives 65536, then 4464 with a
    // failed read, then 0, which ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, std::size_t(in.gcount()));
        // Tested after the append, so the text can pass the limit by at most one chunk before it
        // is refused.
        if (text.size() > MAX_FILE_BYTES) return tooLarge(text.size());
    }
    // Reaching the end also ends the loop with a failed stream; only bad() marks a real read
    // error, which would otherwise return a cut-off text.
    if (in.bad()) return fail(std::strerror(errno));
    return text;
}

GameContent LoadContent(const std::string& dataDir) {
    GameContent content;
    // The version first: another release's folder is named as such, not by what changed in it.
    content.contentVersion = ReadContentVersion(dataDir);
    content.characters =
        ParseCharacters(ReadContentFile(dataDir, CHARACTERS_FILE), CHARACTERS_FILE);
    content.bosses = ParseBosses(ReadContentFile(dataDir, BOSSES_FILE), BOSSES_FILE);
    content.dice = ParseDiceTable(ReadContentFile(dataDir, DICE_FILE), DICE_FILE);
    content.states = ParseStates(ReadContentFile(dataDir, STATES_FILE), STATES_FILE);
    content.maps = ParseMaps(ReadContentFile(dataDir, MAPS_FILE), MAPS_FILE);
    content.frontend = ParseFrontend(ReadContentFile(dataDir, FRONTEND_FILE), FRONTEND_FILE);
    // Needs the bosses, dice and maps already in `content`, so it cannot move above their parsers.
    ValidateContent(content, MAPS_FILE);
    content.cards = ParseCards(ReadContentFile(dataDir, CARDS_FILE), CARDS_FILE, content.states,
                               content.characters);
    std::array<std::string, LANGUAGE_COUNT> catalogs;
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        catalogs[std::size_t(l)] = ReadContentFile(dataDir, TEXT_FILES[std::size_t(l)]);
    content.texts = ParseTextCatalogs(catalogs);
    // Both calls leave the cards unchanged: this one works on the catalogs, the next on the
    // characters. They need ParseCards and, here, ParseTextCatalogs to have run.
    FillCardTexts(content.cards, content.states, content.texts, CARDS_FILE);
    LinkCharacterSpecials(content.cards, content.characters, CARDS_FILE);
    content.storylines =
        ParseStorylines(ReadContentFile(dataDir, STORYLINES_FILE), STORYLINES_FILE);
    ValidateStorylines(content, STORYLINES_FILE);
    content.tutorial = ParseTutorial(ReadContentFile(dataDir, TUTORIAL_FILE), TUTORIAL_FILE);
    ValidateTutorial(content, TUTORIAL_FILE);
    // A storyline's lines are named by their key in the catalogs, and as long as a line may be
    // in each language.
    for (const StorylineData& story : content.storylines) {
        for (std::size_t n = 0; n < story.lines.size(); ++n) {
            const std::string& key = story.lines[n].text;
            const std::string entry = std::string(STORYLINES_FILE) + ": map " +
                                      std::to_string(story.mapIndex) + " line " +
                                      std::to_string(n + 1) + ": ";
            if (!content.texts.Has(key)) {
                std::string message = entry + "'";
                throw ContentError(
                    message.append(key).append("' is not in ").append(TEXT_FILES[0]));
            }
            for (int l = 0; l < LANGUAGE_COUNT; ++l) {
                // The size is in bytes, not letters, so a letter stored as two bytes uses two of
                // the 300. A text of exactly 300 bytes passes.
                if (content.texts.Get(Language(l), key).size() <=
                    std::size_t(MAX_STORYLINE_LINE_LENGTH))
                    continue;
                std::string message = entry + "the " + LanguageCode(Language(l));
                message += " text of '" + key + "' is longer than ";
                throw ContentError(message + std::to_string(MAX_STORYLINE_LINE_LENGTH) + " bytes");
            }
        }
    }
    // An empty title has to be refused here, because TextsNamedByContent leaves out empty keys and
    // the lookup below would never see it.
    for (const MapData& map : content.maps) {
        if (map.mapTitle.empty())
            throw ContentError(std::string(MAPS_FILE) + ": map '" + map.mapName +
                               "': has no mapTitle, the catalog key of the name players see");
    }
    for (const NamedText& named : TextsNamedByContent(content)) {
        if (!content.texts.Has(named.key))
            throw ContentError(named.file + ": " + named.where + " '" + named.key + "' is not in " +
                               TEXT_FILES[0]);
    }
    return content;
}

// Builds the list in a fixed order, so with several missing keys the same one is reported first on
// each run. A key named in two places is listed twice, each with its own location.
std::vector<NamedText> TextsNamedByContent(const GameContent& content) {
    std::vector<NamedText> named;
    // An empty key means the text was left out, which is allowed for optional fields, so it is not
    // listed.
    auto add = [&named](const char* file, std::string where, const std::string& key) {
        if (!key.empty()) named.push_back({file, std::move(where), key});
    };
    for (const CharacterData& c : content.characters) {
        const std::string who = "character '" + c.characterName + "': ";
        add(CHARACTERS_FILE, who + "storyDesc", c.storyDesc);
        // The level's specialDesc is not collected, as LinkCharacterSpecials supplies it from the
        // cards.
        for (std::size_t l = 0; l < c.characterLevels.size(); ++l)
            add(CHARACTERS_FILE, who + "level " + std::to_string(l) + " levelItemName",
                c.characterLevels[l].levelItemName);
    }
    for (const BossData& b : content.bosses)
        add(BOSSES_FILE, "boss '" + b.characterName + "': storyDesc", b.storyDesc);
    for (const MapData& map : content.maps) {
        const std::string which = "map '" + map.mapName + "'";
        add(MAPS_FILE, which + ": mapTitle", map.mapTitle);
        // The number in the message is the tile's place in the list, not its tileId field.
        for (std::size_t t = 0; t < map.tiles.size(); ++t)
            add(MAPS_FILE, which + " tile " + std::to_string(t) + ": tileDesc",
                map.tiles[t].tileDesc);
    }
    const FrontendTexts& f = content.frontend;
    for (std::size_t i = 0; i < f.facts.size(); ++i)
        add(FRONTEND_FILE, "facts[" + std::to_string(i) + "]", f.facts[i]);
    for (std::size_t t = 0; t < f.characterLockDesc.size(); ++t)
        add(FRONTEND_FILE, "characterLockDesc[" + std::to_string(t) + "]", f.characterLockDesc[t]);
    add(FRONTEND_FILE, "mapLockDesc", f.mapLockDesc);
    // Locations are written like paths into the JSON, counted from 0: the third line of the first
    // credit is "credits[0].lines[2]".
    for (std::size_t i = 0; i < f.credits.size(); ++i) {
        const std::string entry = "credits[" + std::to_string(i) + "]";
        add(FRONTEND_FILE, entry + ".heading", f.credits[i].heading);
        for (std::size_t k = 0; k < f.credits[i].lines.size(); ++k)
            add(FRONTEND_FILE, entry + ".lines[" + std::to_string(k) + "]", f.credits[i].lines[k]);
    }
    for (const AchievementInfo& a : f.achievements) {
        add(FRONTEND_FILE, "achievement '" + a.id + "': title", a.title);
        add(FRONTEND_FILE, "achievement '" + a.id + "': description", a.description);
    }
    for (std::size_t i = 0; i < f.links.size(); ++i)
        add(FRONTEND_FILE, "links[" + std::to_string(i) + "].label", f.links[i].label);
    return named;
}

}  // namespace mt::content
