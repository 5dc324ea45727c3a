// Every text of both languages fits the box it is shown in, at the design size (1280 x 720) and
// at the size it is set in: a text the renderer has to make smaller, or cannot fit at all, is
// named by its catalog key, with its language and box.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/UIAchievementScreenBehaviour.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PlaybackControls.h"
#include "platform/sdl/TextRenderer.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/Texts.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using mt::content::Language;
using mt::platform::UiRect;
using mt::platform::UiText;
using Values = std::vector<std::pair<std::string, std::string>>;
using mt::test::ShippedContent;

// A catalog text as a pattern: the literal pieces between its placeholders, in order; each
// placeholder matches anything (an unclosed brace is a letter like any other).
struct Pattern {
    // There is one more piece than there are placeholders, so the list is never empty and front()
    // and back() can be used without a check. "{n} Marbles" gives an empty first piece and "
    // Marbles"; a text without placeholders gives a single piece. Two placeholders side by side
    // leave an empty piece between them.
    std::vector<std::string> pieces;

    // Walks the text once, adding letters to the last piece and starting a new piece at each
    // closed placeholder. "Tile {n} of {count}" becomes "Tile ", " of " and an empty last piece,
    // which matches() reads as "anything may follow".
    explicit Pattern(const std::string& text) : pieces(1) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Only an opening brace starts a search for its closing one. For other letters, and
            // for a brace with no partner further on, end is npos and the letter is kept as it
            // stands.
            const std::size_t end = text[i] == '{' ? text.find('}', i) : std::string::npos;
            if (end == std::string::npos) {
                pieces.back() += text[i];
                continue;
            }
            // The new piece is added even when nothing follows the placeholder. Without it, "Tile
            // {n}" would have the single piece "Tile " and match only that exact text.
            pieces.emplace_back();
            // The index is left on the closing brace and the loop's own step moves past it. The
            // placeholder's name is dropped here, so two texts that differ only in the names of
            // their placeholders match the same shown texts.
            i = end;
        }
    }
    // Whether the whole of `shown` is this pattern with its placeholders filled in some way.
    bool matches(const std::string& shown) const {
        // The first and last pieces are tied to the ends of the shown text, and the rest are
        // searched for between them. With one piece there is no placeholder, so first and last
        // would be the same string, and only an exact match counts.
        const std::string& first = pieces.front();
        if (pieces.size() == 1) return shown == first;
        const std::string& last = pieces.back();
        // The length is tested first for two reasons: the subtraction below must not go under
        // zero, and the two ends must not share letters. For "ab{x}ba" and the shown text "aba"
        // both ends match by themselves, but 3 letters are fewer than the 4 needed.
        if (shown.size() < first.size() + last.size() ||
            shown.compare(0, first.size(), first) != 0 ||
            shown.compare(shown.size() - last.size(), last.size(), last) != 0)
            return false;
        // The pieces between, each found as early as it can be: an earlier find never leaves
        // less room for the pieces after it.
        std::size_t at = first.size();
        // The middle pieces must end at or before this point, where the last piece begins. Letters
        // already claimed by the last piece would otherwise be counted a second time.
        const std::size_t end = shown.size() - last.size();
        // Runs over the pieces except the first and the last, so a text with one placeholder,
        // having two pieces, skips it. An empty piece between neighbouring placeholders is found
        // at once at the current position and uses up nothing.
        for (std::size_t p = 1; p + 1 < pieces.size(); ++p) {
            const std::size_t found = shown.find(pieces[p], at);
            if (found == std::string::npos || found + pieces[p].size() > end) return false;
            // The next search starts behind the piece just found, which keeps the pieces in order
            // and apart. For "{a}-{b}-{c}" the shown text "x-y" fails, because its one dash cannot
            // serve for both.
            at = found + pieces[p].size();
        }
        return true;
    }
};

// A language's catalog as patterns. Texts made only of placeholders say nothing by themselves
// and are left out: the table of composed texts checks them.
std::vector<std::pair<std::string, Pattern>> PatternsOf(const mt::content::TextCatalog& catalog,
                                                        Language language) {
    // A vector and not a map, since CheckScene() walks through all of it for each text and does
    // not look anything up by key.
    std::vector<std::pair<std::string, Pattern>> patterns;
    // Narrower than Pattern, which takes whatever stands between two braces as a placeholder. Only
    // names of lower-case letters and underscores are removed here when deciding whether a text
    // has words of its own.
    const std::regex placeholder(R"(\{[a-z]+\})");
    for (const auto& [key, text] : catalog.Entries(language)) {
        const std::string literal = std::regex_replace(text, placeholder, "");
        // For "{lead} {item}" only a space is left, so the entry is skipped: its pattern would
        // match nearly any shown text with a space in it and count the key as checked by accident.
        // An empty text is skipped too, as the search finds nothing in it. A line break or a
        // punctuation mark counts as content and keeps the entry.
        if (literal.find_first_not_of(' ') == std::string::npos) continue;
        patterns.emplace_back(key, Pattern(text));
    }
    return patterns;
}

// Takes no language, because characterName is used as it stands and not looked up in the catalog.
// Length is counted in bytes, not in drawn width, so the result is a likely widest name and not a
// measured one. On a tie the first name stays.
std::string LongestCharacterName() {
    std::string longest;
    for (const auto& c : ShippedContent().characters)
        if (c.characterName.size() > longest.size()) longest = c.characterName;
    return longest;
}

// The longest name of a card's move in a language: what the used card's pop-up names.
std::string LongestMoveName(Language l) {
    std::string longest;
    for (const auto& c : ShippedContent().cards.types) {
        for (const std::string& key : {c.cardNormalMoveName, c.cardSpecialMoveName}) {
            // A card without a special move has an empty key in its place, and there is no text to
            // look up for it.
            if (key.empty()) continue;
            // The lengths compared are those of the translated names, not of the keys, so the two
            // languages can give different cards. As with the character names, bytes stand in for
            // width.
            const std::string& name = ShippedContent().texts.Get(l, key);
            if (name.size() > longest.size()) longest = name;
        }
    }
    return longest;
}

// The longest name of a map in a language: the widest a text naming a map gets.
std::string LongestMapName(Language l) {
    std::string longest;
    for (const auto& m : ShippedContent().maps) {
        // mapTitle is a catalog key, so the name is looked up first and the winner may be a
        // different map in each language. With no maps the result is an empty string.
        const std::string& title = ShippedContent().texts.Get(l, m.mapTitle);
        if (title.size() > longest.size()) longest = title;
    }
    return longest;
}

class TextFitTest : public mt::test::FrontendFixture {
protected:
    // The keys whose text could be a shown text, made once per language.
    const std::vector<std::pair<std::string, Pattern>>& Patterns(Language language) {
        // Building the patterns runs a regular expression over the whole catalog, and CheckScene()
        // asks for them once per text, so they are made on first use and kept. The returned
        // reference stays valid when the other language is added later, because a std::map does
        // not move its entries.
        auto it = patterns.find(language);
        if (it == patterns.end())
            it = patterns.emplace(language, PatternsOf(ShippedContent().texts, language)).first;
        return it->second;
    }
    // How much the renderer has to shrink `text` to fit `box` (1: not at all; 0: it does not fit).
    // Each text is laid out once per box and look: scenes show many texts more than once.
    float Fit(const UiText& style, const std::string& text, mt::platform::Rect box) {
        // The key holds every input to the layout below that can change between calls. A new
        // property of UiText that is passed on to the renderer has to be added here as well, or
        // two texts that differ only in it would share one result.
        const FitKey key{text, box.w, box.h, style.fontSize, style.hasOutline, style.wrap};
        const auto known = fits.find(key);
        if (known != fits.end()) return known->second;
        mt::platform::sdl::TextStyle s;
        // The text goes through the rich text parser, so a size tag inside it is measured at its
        // own size and its letters are not counted as text. The style's font size applies where no
        // tag sets another.
        s.runs = UiText::parseRichText(text, style.fontSize);
        s.hasOutline = style.hasOutline;
        s.wrap = style.wrap;
        mt::platform::sdl::TextRenderer& renderer = out.scene().text();
        // The block is drawn only for the measurement that comes with it, and the surface is this
        // function's to free. The renderer may return none, for instance when nothing could be
        // drawn, and the factor is still read afterwards.
        SDL_Surface* block = renderer.renderBlock(s, box.w, box.h, 1.0f);
        if (block) SDL_FreeSurface(block);
        // lastFitFactor() tells about the latest block drawn, so it is read straight after
        // renderBlock(), with no other text drawn in between. A factor of 0.8 would mean that a
        // text set at 20 is shown at about 16.
        return fits[key] = renderer.lastFitFactor();
    }
    void Check(Language language, const std::string& key, const std::string& where,
               const UiText& style, const std::string& text, UiRect& rect) {
        // The box is the rectangle after layout, not the sizes written in the scene. The
        // expectation below does not end the function, so one run reports each text that is too
        // large and not just the first.
        const float fit = Fit(style, text, rect.screenRect());
        EXPECT_GE(fit, 1.0f) << key << " (" << mt::content::LanguageCode(language) << ") in '"
                             << where << "' " << rect.screenRect().w << "x" << rect.screenRect().h
                             << ": '" << text << "' fits only at " << fit;
        // The key is entered even if the text did not fit. A text that is too large is then
        // reported for its size alone and not a second time at the end as one that was left out.
        checked.insert(key);
    }
    // Every text of the open scene, shown or not, checked in its box; the keys it comes from
    // are counted as checked.
    void CheckScene(Language language) {
        // A shown text carries no key, so the keys are found backwards, by matching it against the
        // patterns. The scene must have been opened in this same language, since the patterns are
        // made from that language's texts alone.
        for (UiText* t : h.engine.scene()->root().getComponentsInChildren<UiText>()) {
            UiRect* rect = t->object().getComponent<UiRect>();
            // Without a rectangle there is no box to measure in, and an empty text has nothing to
            // fit. Boxes that are filled only later are covered by the tables given to
            // CheckComposed().
            if (!rect || t->text.empty()) continue;
            // The search does not stop at the first match: texts with the same wording under
            // several keys, or a filled-in text that suits more than one pattern, count for each
            // of those keys. The measurement itself is made once, as Fit() remembers it. A text
            // that matches no pattern is passed over.
            for (const auto& [key, pattern] : Patterns(language)) {
                if (pattern.matches(t->text))
                    Check(language, key, t->object().path(), *t, t->text, *rect);
            }
        }
    }
    // A text the scene shows only in some state, checked in the box it would be shown in.
    struct Composed {
        // The key counted as checked. It need not be the outermost text: a row built from
        // "result.standings_row" is listed under "result.on_tile" when the tile's words inside it
        // are what is to be covered.
        std::string key;
        std::string box;  // the path of the text's object
        // A function and not a finished string, so that one table made before the language loop
        // serves both languages. The text is built when CheckComposed() calls it.
        std::function<std::string(Language)> text;
    };
    void CheckComposed(Language language, const std::vector<Composed>& table) {
        for (const Composed& c : table) {
            // The path is looked up in the scene that is open now, so a table belongs to the scene
            // it was written for. The text in the box is left alone: only the font size, outline
            // and wrapping of its UiText are used, with the table's text in place of its own.
            mt::platform::Object* o = h.find(c.box);
            // A path that is not found ends this call and leaves the rest of the table unchecked,
            // while the caller goes on. The object found must carry both a UiText and a UiRect, as
            // both are used below without a test.
            ASSERT_NE(o, nullptr) << c.key << ": no box " << c.box;
            Check(language, c.key, c.box, *o->getComponent<UiText>(), c.text(language),
                  *o->getComponent<UiRect>());
        }
    }
    // A text whose box the scene builds only in some state, checked in a box of that size and
    // text size.
    void CheckInBox(Language language, const std::string& key, const std::string& text,
                    mt::platform::Vec2 size, int fontSize, bool outline = true) {
        // The box hangs directly under the root of the open scene, so some scene must be open,
        // though it need not be the one that shows the text. The object stays there afterwards.
        mt::platform::Object& o = h.engine.scene()->root().createChild("Box for " + key);
        UiRect& rect = o.addComponent<UiRect>();
        // Only size, font size and outline are set. Wrapping keeps the default of UiText, and the
        // text is handed to Check() directly without being written into the component.
        rect.sizeDelta = size;
        UiText& style = o.addComponent<UiText>();
        style.fontSize = fontSize;
        style.hasOutline = outline;
        Check(language, key, "a box of its own", style, text, rect);
    }
    // Static, so the many lambdas in the tables can call it without capturing the test object.
    // Values that are texts themselves are looked up with an inner T() first, in the same
    // language.
    static std::string T(Language l, const std::string& key, const Values& values = {}) {
        return ShippedContent().texts.Format(l, key, values);
    }

    // The scenes around the match beside the menu: the splash, loading, a storyline with its
    // tutorial offer, the credits and a campaign's result.
    void CheckOtherScenes() {
        const auto& content = ShippedContent();
        // The longest level texts there are in English, for the upgrade panel's boxes.
        const mt::CharacterLevel* longest = nullptr;
        // The two texts are added up because both stand in the same "result.level" text: a level
        // with a short name and a long description may need more room than one with the longest
        // name. Bytes are compared, and the first level wins a tie.
        auto size = [](const mt::CharacterLevel& level) {
            return T(Language::English, level.GetSpecialDesc()).size() +
                   T(Language::English, level.GetLevelItemName()).size();
        };
        for (const auto& c : content.characters) {
            for (const auto& level : c.characterLevels) {
                // The null test lets the first level in. The pointer aims into the shipped
                // content, and the lambdas below follow it when they are called, so the content
                // needs at least one character with a level.
                if (!longest || size(level) > size(*longest)) longest = &level;
            }
        }
        const std::string plate = "Result Screen/Upgrade Panel/BackPlate/";
        // A level's card in the upgrade panel, led by "From" or "Upgrade to".
        auto level = [longest](const char* lead) {
            // Returns a function that keeps the pointer and the lead's key by value, since both
            // local variables are gone when the table runs. The lead is itself a catalog key, such
            // as "result.from", and is translated together with the rest.
            return [longest, lead](Language l) {
                return T(l, "result.level",
                         {{"lead", T(l, lead)},
                          {"item", T(l, longest->GetLevelItemName())},
                          {"hp", "9"},
                          {"special", T(l, longest->GetSpecialDesc())}});
            };
        };
        // The screen shows one outcome at a time, so a single opened result could not cover both
        // "result.win" and "result.lose", or all four places. Each alternative is measured in the
        // same box instead, whatever the box holds at that moment.
        const std::vector<Composed> resultTexts = {
            {"result.win", "Result Screen/Title Text",
             [](Language l) { return T(l, "result.win"); }},
            {"result.lose", "Result Screen/Title Text",
             [](Language l) { return T(l, "result.lose"); }},
            {"result.place_1", "Result Screen/Rank Text",
             [](Language l) { return T(l, "result.place_1"); }},
            {"result.place_2", "Result Screen/Rank Text",
             [](Language l) { return T(l, "result.place_2"); }},
            {"result.place_3", "Result Screen/Rank Text",
             [](Language l) { return T(l, "result.place_3"); }},
            {"result.place_4", "Result Screen/Rank Text",
             [](Language l) { return T(l, "result.place_4"); }},
            {"result.retry", "Result Screen/Next Stage Button/Text",
             [](Language l) { return T(l, "result.retry"); }},
            {"result.next", "Result Screen/Next Stage Button/Text",
             [](Language l) { return T(l, "result.next"); }},
            {"result.campaign_done", "Result Screen/Stage Text",
             [](Language l) { return T(l, "result.campaign_done"); }},
            {"result.next_map", "Result Screen/Stage Text",
             [](Language l) {
                 return T(l, "result.next_map", {{"map", LongestMapName(l)}});
             }},
            {"result.try_again", "Result Screen/Stage Text",
             [](Language l) {
                 return T(l, "result.try_again", {{"map", LongestMapName(l)}});
             }},
            // A place on the standings at its longest: the longest character name, two-digit
            // tile and Marbles, or the Finish.
            {"result.standings_row", "Result Screen/Standings/Place 4",
             [](Language l) {
                 return T(l, "result.standings_row",
                          {{"place", "4"},
                           {"name", "Player 4"},
                           {"character", LongestCharacterName()},
                           {"where", T(l, "result.on_tile", {{"n", "38"}})},
                           {"marbles", "99"}});
             }},
            {"result.on_tile", "Result Screen/Standings/Place 3",
             [](Language l) {
                 // The words for a tile have no box of their own. The whole row is measured and
                 // counted under their key, which also shows whether they fit together with the
                 // name and character around them.
                 return T(l, "result.standings_row",
                          {{"place", "3"},
                           {"name", "CPU 3"},
                           {"character", LongestCharacterName()},
                           {"where", T(l, "result.on_tile", {{"n", "38"}})},
                           {"marbles", "99"}});
             }},
            {"result.on_finish", "Result Screen/Standings/Place 1",
             [](Language l) {
                 return T(l, "result.standings_row",
                          {{"place", "1"},
                           {"name", "Player 1"},
                           {"character", LongestCharacterName()},
                           {"where", T(l, "result.on_finish")},
                           {"marbles", "99"}});
             }},
            {"result.not_available", plate + "OK Button/Text",
             [](Language l) { return T(l, "result.not_available"); }},
            {"result.upgrade_for", plate + "OK Button/Text",
             [](Language l) {
                 return T(l, "result.upgrade_for",
                          {{"character", "Uwa-uwa"}, {"price", "Rp 30000,-"}});
             }},
            {"result.level", plate + "Next Level Text", level("result.upgrade_to")},
            {"result.from", plate + "Previous Level Text", level("result.from")},
            {"result.upgrade_to", plate + "Next Level Text", level("result.upgrade_to")},
            {"result.unlocked_upgrade", "Notification/Error Notification/BackPlate/Text",
             [longest](Language l) {
                 return T(l, "result.unlocked_upgrade",
                          {{"item", T(l, longest->GetLevelItemName())},
                           {"character", "Uwa-uwa"},
                           {"price", "Rp 30000,-"}});
             }},
            {"result.unlocked_character", "Notification/Error Notification/BackPlate/Text",
             [](Language l) {
                 return T(l, "result.unlocked_character", {{"character", "Kaloong"}});
             }},
        };
        for (Language language : {Language::English, Language::Indonesian}) {
            // Set before any scene is opened, so that the scenes fill their boxes in the language
            // whose patterns CheckScene() then uses. With the order reversed, the texts would be
            // in the other language and most would match nothing.
            mt::profile().language_of_run = int(language);
            for (const char* scene :
                 {"splashscreen", "loading", "credits", "storyline - hutan tropis"}) {
                Open(scene);
                CheckScene(language);
            }
            // No match is played before the result screen is opened, so the state it would follow
            // is put together by hand: a campaign, the first seat's turn and a character in each
            // seat. The first MAX_PLAYER characters take the seats in order, so the content must
            // have at least that many.
            mt::setup().isCampaign = true;
            mt::setup().playerIdTurn = 0;
            for (int s = 0; s < mt::MAX_PLAYER; ++s) {
                mt::setup().initialCharacterData[std::size_t(s)] =
                    mt::scenes::CharacterTemplates::Seat(content,
                                                         content.characters[std::size_t(s)]);
            }
            // Every storyline line in the story box.
            for (const auto& [key, text] : content.texts.Entries(language)) {
                // Searching backwards from position 0 can only find the prefix at the very start,
                // so this asks whether the key begins with "story.map". A key that has these
                // letters further on is not taken.
                if (key.rfind("story.map", 0) == 0)
                    CheckInBox(language, key, text, {1040, 150}, 28, false);
            }
            Open("resultscreen");
            // The scene runs on for a second before its texts are read, so that texts set after
            // the opening are there as well.
            Seconds(1.0);
            CheckScene(language);
            CheckComposed(language, resultTexts);
            // Every level of every character on the upgrade panel's card.
            std::vector<Composed> levels;
            // The table above used only the level that is longest in English. Here each level is
            // measured in both languages, so a translation that is longer than the English one is
            // caught too.
            for (const auto& c : content.characters) {
                for (const auto& lv : c.characterLevels) {
                    levels.push_back(
                        {lv.levelItemName, plate + "Next Level Text", [lv](Language l) {
                             return T(l, "result.level",
                                      {{"lead", T(l, "result.upgrade_to")},
                                       {"item", T(l, lv.levelItemName)},
                                       {"hp", "9"},
                                       {"special", T(l, lv.specialDesc)}});
                         }});
                    // The same text is listed again under the description's key, as both keys are
                    // in it. levels.back() is the entry just added, and its function is copied
                    // into the new one before push_back() runs, so a growing vector does not
                    // matter. Fit() answers the second entry from memory.
                    levels.push_back(
                        {lv.specialDesc, plate + "Next Level Text", levels.back().text});
                }
            }
            CheckComposed(language, levels);
        }
    }

    // A match: its panels as built, and the pop-ups in the boxes their templates make.
    void CheckMatch() {
        const std::string shortest = "Kancil", longest = "Uwa-uwa";
        for (Language l : {Language::English, Language::Indonesian}) {
            mt::profile().language_of_run = int(l);
            // The match has to be set up before its scene is opened, and it is done again for each
            // language. The scene is that of the first map.
            mt::scenes::SetupPlayerMatch(ShippedContent(), 0);
            Open(mt::scenes::GameplaySceneName(ShippedContent().maps[0]));
            CheckScene(l);
            // The parameter l of each lambda hides the loop's l and is filled in by
            // CheckComposed(). The entries are for texts that depend on the course of a match,
            // measured in boxes the scene has already built.
            const std::vector<Composed> laidOut = {
                {"match.dice_hint", "Gameplay Screen/Roll Dice Panel/Dice Text",
                 [](Language l) { return T(l, "match.dice_hint"); }},
                {"match.dice_pair_hint", "Gameplay Screen/Roll Dice Panel/Dice Text",
                 [](Language l) { return T(l, "match.dice_pair_hint"); }},
                {"match.marbles", "Gameplay Screen/Win Panel/Rank 1/Point Text",
                 [](Language l) { return "99 " + T(l, "match.marbles"); }},
                {"cards.thinking", "Gameplay Screen/Use Card Panel/Hand Hint",
                 [](Language l) {
                     return T(l, "cards.thinking", {{"name", "Player 1"}});
                 }},
                {"cards.no_cards", "Gameplay Screen/Use Card Panel/Hand Hint",
                 [](Language l) { return T(l, "cards.no_cards"); }},
                {"cards.one_a_turn", "Gameplay Screen/Use Card Panel/Hand Hint",
                 [](Language l) { return T(l, "cards.one_a_turn"); }},
                {"cards.speed", "Gameplay Screen/Use Card Panel/Game Speed Button/Text",
                 [](Language l) {
                     return T(l, "cards.speed", {{"n", "4"}});
                 }},
                {"match.wins", "Gameplay Screen/Win Panel/Winner/Title",
                 [](Language l) {
                     return T(l, "match.wins", {{"name", "Player 1"}});
                 }},
                {"match.hand_off_title", "Gameplay Screen/Hand-off Card/Panel/Title",
                 [](Language l) {
                     return T(l, "match.hand_off_title", {{"name", "Player 4"}});
                 }},
                {"match.hand_off_pass", "Gameplay Screen/Hand-off Card/Panel/Text",
                 [](Language l) {
                     return T(l, "match.hand_off_pass", {{"name", "Player 4"}});
                 }},
            };
            CheckComposed(l, laidOut);
            // The notification's title and line, the card's title, the rush plate.
            for (const char* key :
                 {"match.ko_title", "match.ladder", "match.snake", "match.regroup", "match.trap"})
                CheckInBox(l, key, T(l, key), {580, 50}, 28, false);
            // The catalog holds only the words that follow the name, so a name and a space are put
            // in front. Measured alone, the text would seem to have more room than it has on the
            // line.
            CheckInBox(l, "match.ko_desc", longest + " " + T(l, "match.ko_desc"), {580, 56}, 20,
                       false);
            CheckInBox(l, "match.take_card", shortest + "\n" + T(l, "match.take_card"), {640, 84},
                       28);
            // Two lines of different size share the box: the size tag sets the first at 18, and
            // the move's name below it takes the 28 given for the box. Both together must stay
            // within a height of 84.
            CheckInBox(l, "match.use_card",
                       "<size='18'>" + longest + " " + T(l, "match.use_card") + "</size>\n" +
                           LongestMoveName(l),
                       {640, 84}, 28);
            // The roll's effect texts, in the box their template makes, at their sizes.
            CheckInBox(l, "match.perfect", T(l, "match.perfect"), {900, 120}, 72);
            CheckInBox(l, "match.pair", T(l, "match.pair"), {900, 120}, 60);
            CheckInBox(l, "match.unlucky", T(l, "match.unlucky"), {900, 120}, 52);
            // Each tile's words after the longest name, in the notification's line.
            for (const auto& [key, text] : ShippedContent().texts.Entries(l)) {
                if (key.rfind("tile.", 0) == 0)
                    CheckInBox(l, key, longest + " " + text, {580, 56}, 20, false);
            }
            for (const char* key :
                 {"match.hold_to_rush", "match.rushing", "match.tap_to_rush", "match.rushing_tap"})
                CheckInBox(l, key, T(l, key), {460, 64}, 28);
            // The replay's controls, in their buttons.
            using mt::platform::sdl::PlaybackControl;
            // Play and pause are two captions of one button, so both are measured in the rectangle
            // of PlayPause. The other three captions have a button each.
            const std::pair<const char*, PlaybackControl> replay[] = {
                {"replay.play", PlaybackControl::PlayPause},
                {"replay.pause", PlaybackControl::PlayPause},
                {"replay.slower", PlaybackControl::Slower},
                {"replay.faster", PlaybackControl::Faster},
                {"replay.next_phase", PlaybackControl::NextPhase}};
            for (const auto& [key, control] : replay) {
                // The rectangle comes from the same function that places the controls, so a change
                // to the buttons reaches this check by itself. The caption gets 12 less in width
                // and 4 less in height: a button of 100 x 40 would leave 88 x 36.
                const mt::platform::Rect r = mt::platform::sdl::PlaybackControlRect(control);
                CheckInBox(l, key, T(l, key), {r.w - 12.0f, r.h - 4.0f},
                           mt::platform::sdl::kPlaybackTextSize);
            }
            // Each card's description with each level of its special move, as the use-card
            // panel's detail shows it to a player of that level; each name in the deck's rows.
            const std::string detail = "Gameplay Screen/Use Card Panel/CardDetail/Mask/Scroll/";
            const std::string row = "Gameplay Screen/Deck Detail Panel/Frame/Viewport/Content/";
            std::vector<Composed> cards;
            // The loop's card is copied into each lambda. The functions run only after the loop
            // has ended, when CheckComposed() goes through the table, and need no reference to a
            // loop variable by then.
            for (const auto& card : ShippedContent().cards.types) {
                const bool special = !card.cardSpecialMoveName.empty();
                // A card with two moves shows both names on one line, joined by " / ". The joined
                // line is what has to fit, so it is listed under each of the two keys.
                auto name = [card, special](Language l) {
                    return T(l, card.cardNormalMoveName) +
                           (special ? " / " + T(l, card.cardSpecialMoveName) : "");
                };
                cards.push_back(
                    {card.cardNormalMoveName, row + "Card Detail/Row 0/Card Name", name});
                // Without a special move the description stands alone and is counted here. For a
                // card with one, the description is measured only together with each level's text,
                // under the level's key; its own key is counted in CheckContentTexts().
                if (!special) {
                    cards.push_back({card.cardDesc, detail + "Card Desc",
                                     [card](Language l) { return T(l, card.cardDesc); }});
                    continue;
                }
                cards.push_back(
                    {card.cardSpecialMoveName, row + "Card Detail/Row 0/Card Name", name});
                // One entry for each level, because a player sees the text of one level at a time.
                // The blank line between the two parts takes height as well and is part of what is
                // measured.
                for (const std::string& level : card.cardSpecialDesc) {
                    cards.push_back({level, detail + "Card Desc", [card, level](Language l) {
                                         return T(l, card.cardDesc) + "\n\n" + T(l, level);
                                     }});
                }
            }
            CheckComposed(l, cards);
        }
    }

    // The words the content files name, each in the box it is shown in: the loading facts, map
    // names and locks, characters' stories and locks, and the cards in the gallery.
    void CheckContentTexts() {
        const auto& content = ShippedContent();
        for (Language l : {Language::English, Language::Indonesian}) {
            mt::profile().language_of_run = int(l);
            std::vector<Composed> table;
            // The key is copied into the returned function, which is called after the loop that
            // made it has moved on.
            auto words = [](const std::string& key) {
                return [key](Language l) { return T(l, key); };
            };
            Open("loading");
            // The scene's one fact box serves for each fact in turn. CheckScene() would see only
            // the fact that happens to be shown.
            for (const std::string& fact : content.frontend.facts)
                table.push_back({fact, "Canvas/Loading/Fact Text", words(fact)});
            CheckComposed(l, table);
            // Emptied before the next scene is opened. An entry left over would be looked up in a
            // scene without its box, and the rest of that table would go unchecked.
            table.clear();

            // mapName is part of the scene's name, while mapTitle is the key of the name shown to
            // the player. The first map's storyline lends its box to the titles of all maps.
            Open("storyline - " + content.maps[0].mapName);
            for (const auto& map : content.maps)
                table.push_back({map.mapTitle, "Storyline/Map Name", words(map.mapTitle)});
            CheckComposed(l, table);
            table.clear();

            Open("choosemap");
            CheckScene(l);
            const std::string stage = "Canvas/Choose Map Screen/Stage Name/Text";
            for (const auto& map : content.maps)
                table.push_back({map.mapTitle, stage, words(map.mapTitle)});
            table.push_back({content.frontend.mapLockDesc, stage + "/Lock Text",
                             words(content.frontend.mapLockDesc)});
            CheckComposed(l, table);
            table.clear();

            // A character's stamina, its longest special text and its story; the bosses' stories
            // in the same box, the one that shows a story.
            mt::ChooseCharacterManagerBehaviour::userCount() = 1;
            // Opened after the user count is set above, so the screen is built for one user.
            Open("choosecharacter");
            CheckScene(l);
            const std::string screen = "Canvas/Choose Character Screen/";
            for (const char* key : {"select.ready", "select.start", "select.next_player"})
                table.push_back({key, screen + "Ready/Text", words(key)});
            table.push_back({"select.choose_for", "Notification/Error Notification/BackPlate/Text",
                             [](Language l) {
                                 return T(l, "select.choose_for", {{"name", "Player 4"}});
                             }});
            // Builds the whole description as one text, since stamina, special and story share a
            // box. The longest special text is picked inside the returned function, so each
            // language picks its own; the choice in CheckOtherScenes() goes by English alone. With
            // no specials the placeholder is filled with an empty string.
            auto story = [](std::string key, std::vector<std::string> specials) {
                return [key, specials](Language l) {
                    std::string special;
                    for (const std::string& s : specials) {
                        const std::string& text = ShippedContent().texts.Get(l, s);
                        if (text.size() > special.size()) special = text;
                    }
                    return T(l, "select.character_desc",
                             {{"hp", "6"}, {"special", special}, {"story", T(l, key)}});
                };
            };
            // One entry per character is enough: the longest of its special texts stands in for
            // the shorter ones, with the same story behind it.
            for (const auto& c : content.characters) {
                std::vector<std::string> specials;
                for (const auto& level : c.characterLevels) specials.push_back(level.specialDesc);
                table.push_back(
                    {c.storyDesc, screen + "Desc Box/Desc", story(c.storyDesc, specials)});
            }
            // The frame text gets an entry of its own, so that its key is counted whether or not
            // its pattern is matched in the scene. The first character's story fills it, with no
            // special text.
            table.push_back({"select.character_desc", screen + "Desc Box/Desc",
                             story(content.characters[0].storyDesc, {})});
            for (const auto& b : content.bosses)
                table.push_back({b.storyDesc, screen + "Desc Box/Desc", story(b.storyDesc, {})});
            for (const std::string& lock : content.frontend.characterLockDesc) {
                // An empty entry has no key to look up, so it is passed over.
                if (!lock.empty())
                    table.push_back({lock, screen + "Ready/Text/Lock Text", words(lock)});
            }
            CheckComposed(l, table);
            table.clear();

            // Each card's name and its description with the special move's first level, as the
            // gallery shows them.
            Open("cardgallery");
            CheckScene(l);
            const std::string detail = "Canvas/Card Gallery/CardDetail/Mask/Scroll/";
            for (const auto& card : content.cards.types) {
                const bool special = !card.cardSpecialMoveName.empty();
                auto name = [card, special](Language l) {
                    return T(l, card.cardNormalMoveName) +
                           (special ? " / " + T(l, card.cardSpecialMoveName) : "");
                };
                // Only the first level's text is added, so a card with a special move must have at
                // least one. It is read only when there is such a move; the further levels are
                // measured in CheckMatch().
                auto desc = [card, special](Language l) {
                    return T(l, card.cardDesc) +
                           (special ? "\n\n" + T(l, card.cardSpecialDesc[0]) : "");
                };
                table.push_back({card.cardNormalMoveName, detail + "Card Name", name});
                table.push_back({card.cardDesc, detail + "Card Desc", desc});
                // The name and the description each hold two catalog texts, so the same functions
                // are listed again under the special move's keys.
                if (special) {
                    table.push_back({card.cardSpecialMoveName, detail + "Card Name", name});
                    table.push_back({card.cardSpecialDesc[0], detail + "Card Desc", desc});
                }
            }
            // The words for a number of turns stand only inside the descriptions above.
            for (const char* key : {"card.turn_1", "card.turns_n"})
                table.push_back({key, detail + "Card Desc", [key](Language l) {
                                     return T(l, key, {{"n", "2"}});
                                 }});
            CheckComposed(l, table);
        }
    }

    // Lives as long as the test object and lends its text renderer to Fit(), so all texts are
    // measured by the same renderer and with the same fonts.
    mt::platform::sdl::OffscreenRenderer out{mt::test::sdl::GamePictures()};
    // Gathers keys over both languages and all scenes, without noting which language was checked.
    // The loop at the end of the test compares it with the English entries.
    std::set<std::string> checked;
    std::map<Language, std::vector<std::pair<std::string, Pattern>>> patterns;
    using FitKey = std::tuple<std::string, float, float, int, bool, bool>;
    // The text itself is part of the key, so both languages share one table. The box sizes are
    // compared exactly: a box that differs by a fraction is measured anew.
    std::map<FitKey, float> fits;
};

// One test and not several, because GoogleTest makes a new fixture object for each test and the
// checked keys would be lost between them. The final loop is right only after the menu, the other
// scenes, the content texts and the match have all been gone through.
TEST_F(TextFitTest, EveryTextOfBothLanguagesFitsItsBox) {
    const std::string menu = "Canvas/Menu/";
    // Made once before the language loop; each entry builds its text in the language it is given.
    // A setting's name is measured inside "settings.off", as the button shows name and state in
    // one caption.
    const std::vector<Composed> menuTexts = {
        {"settings.off", menu + "Setting Screen/Panel/Fullscreen Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.fullscreen")}});
         }},
        {"settings.on", menu + "Setting Screen/Panel/Fullscreen Button/Text",
         [](Language l) {
             return T(l, "settings.on", {{"name", T(l, "settings.fullscreen")}});
         }},
        {"settings.fullscreen", menu + "Setting Screen/Panel/Fullscreen Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.fullscreen")}});
         }},
        {"settings.music", menu + "Setting Screen/Panel/Music Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.music")}});
         }},
        {"settings.sound", menu + "Setting Screen/Panel/Sound Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.sound")}});
         }},
        {"settings.reduced_motion", menu + "Setting Screen/Panel/Reduced Motion Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.reduced_motion")}});
         }},
        {"settings.vibration", menu + "Setting Screen/Panel/Vibration Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.vibration")}});
         }},
        {"settings.hand_off", menu + "Setting Screen/Panel/Hand-off Button/Text",
         [](Language l) {
             return T(l, "settings.off", {{"name", T(l, "settings.hand_off")}});
         }},
        {"settings.duels_relaxed", menu + "Setting Screen/Panel/Duel Difficulty Button/Text",
         [](Language l) { return T(l, "settings.duels_relaxed"); }},
        {"settings.rush_tap", menu + "Setting Screen/Panel/Rush Button/Text",
         [](Language l) { return T(l, "settings.rush_tap"); }},
        {"settings.meter_normal", menu + "Setting Screen/Panel/Meter Speed Button/Text",
         [](Language l) { return T(l, "settings.meter_normal"); }},
        {"settings.text_size", menu + "Setting Screen/Panel/Text Size Button/Text",
         [](Language l) {
             return T(l, "settings.text_size", {{"n", "150"}});
         }},
        {"campaign.complete", menu + "Campaign Screen/Panel/Progress Text",
         [](Language l) { return T(l, "campaign.complete"); }},
        {"campaign.next_map", menu + "Campaign Screen/Panel/Progress Text",
         [](Language l) {
             return T(l, "campaign.next_map",
                      {{"n", "9"}, {"count", "9"}, {"map", LongestMapName(l)}});
         }},
        {"campaign.start_over_question", menu + "Campaign Screen/Panel/New Game Confirmation/Text",
         [](Language l) {
             return T(l, "campaign.start_over_question", {{"n", "9"}});
         }},
        {"free.people_n", menu + "Multiplayer Screen/Panel/Summary",
         [](Language l) {
             // The summaries share out four seats: 4 people and no computer here, then 1 and 3, 3
             // and 1, and 2 and 2. With four people no computers are left to name, so that
             // placeholder gets an empty string.
             return T(l, "free.on_one_device",
                      {{"people", T(l, "free.people_n", {{"n", "4"}})}, {"computers", ""}});
         }},
        {"free.people_1", menu + "Multiplayer Screen/Panel/Summary",
         [](Language l) {
             return T(l, "free.on_one_device",
                      {{"people", T(l, "free.people_1", {{"n", "1"}})},
                       {"computers", T(l, "free.computers_n", {{"n", "3"}})}});
         }},
        {"free.computers_1", menu + "Multiplayer Screen/Panel/Summary",
         [](Language l) {
             return T(l, "free.on_one_device",
                      {{"people", T(l, "free.people_n", {{"n", "3"}})},
                       {"computers", T(l, "free.computers_1", {{"n", "1"}})}});
         }},
        {"free.computers_n", menu + "Multiplayer Screen/Panel/Summary",
         [](Language l) {
             return T(l, "free.on_one_device",
                      {{"people", T(l, "free.people_n", {{"n", "2"}})},
                       {"computers", T(l, "free.computers_n", {{"n", "2"}})}});
         }},
        {"free.on_one_device", menu + "Multiplayer Screen/Panel/Summary",
         [](Language l) {
             return T(l, "free.on_one_device",
                      {{"people", T(l, "free.people_1", {{"n", "1"}})},
                       {"computers", T(l, "free.computers_n", {{"n", "3"}})}});
         }},
    };
    // Ends the test at once. Without a font no measurement would mean anything, and each text
    // would be reported although nothing is wrong with it.
    ASSERT_TRUE(out.scene().text().available()) << "no font to measure with";
    for (Language language : {Language::English, Language::Indonesian}) {
        mt::profile().language_of_run = int(language);
        Open("menuscreen");
        // Each sub-screen in turn, so the texts it sets when shown are there.
        auto& m = *h.engine.scene()->findComponent<mt::UIMenuScreenBehaviour>();
        for (auto screen : {mt::UIMenuScreenBehaviour::CurrentScreen::SettingScreen,
                            mt::UIMenuScreenBehaviour::CurrentScreen::CampaignScreen,
                            mt::UIMenuScreenBehaviour::CurrentScreen::MultiplayerScreen,
                            mt::UIMenuScreenBehaviour::CurrentScreen::MainMenuScreen}) {
            // The main menu comes last in the list, so it is the current screen when menuTexts is
            // checked. Boxes on the sub-screens that are no longer shown are still found by their
            // paths.
            m.SwitchScreen(screen);
            Seconds(0.1);
            CheckScene(language);
        }
        CheckComposed(language, menuTexts);
        // The achievements, listed when their screen opens.
        h.engine.scene()->findComponent<mt::UIAchievementScreenBehaviour>()->Open();
        // The scene takes two steps after the screen opens, so that the list and its texts are in
        // place before they are read.
        h.step(2);
        CheckScene(language);
        // The gallery's button in a build without the gallery, and the button beside the
        // column while a match waits to be continued.
        CheckInBox(language, "menu.card_gallery_soon", T(language, "menu.card_gallery_soon"),
                   {244, 66}, 22);
        CheckInBox(language, "menu.continue_match", T(language, "menu.continue_match"), {284, 96},
                   34);
        // The line above the duel answers on the tutorial's closing panel, for a new profile.
        CheckInBox(language, "duels.from_now_on", T(language, "duels.from_now_on"), {680, 40}, 24);
        // The online screens, each text in the box it is shown in (a button's caption in the
        // button less its margins), with long names, addresses and reasons filled in, and the
        // waiting and connection panels of an online match.
        const auto L = [language](const std::string& key, const Values& values = {}) {
            // A short form of T() bound to the language of this round, for texts measured at once.
            // The tables cannot use it, as their functions are given the language later.
            return T(language, key, values);
        };
        const std::string name = "Budi Santoso";
        // An IPv4 address at its full 15 characters with the highest port number, 21 characters in
        // all. It is the widest case by count for the lines that name an address.
        const std::string address = "192.168.100.200:65535";
        const std::string character = LongestCharacterName();
        CheckInBox(language, "free.play_online", L("free.play_online"), {304, 50}, 28);
        for (const char* key : {"online.title", "online.hosting", "online.join"})
            CheckInBox(language, key, L(key), {760, 64}, 44);
        // "online.join" is both a title at 44 and a button at 34, so it is checked in both boxes.
        // Size and box are part of the key in Fit(), so the first result is not taken for the
        // second.
        for (const char* key : {"online.host", "online.join"})
            CheckInBox(language, key, L(key), {364, 96}, 34);
        for (const char* key : {"online.start", "online.join_button"})
            CheckInBox(language, key, L(key), {284, 66}, 38);
        CheckInBox(language, "online.intro", L("online.intro"), {900, 44}, 28, false);
        CheckInBox(language, "online.join_at", L("online.join_at", {{"address", address}}),
                   {900, 40}, 28, false);
        CheckInBox(language, "online.code", L("online.code", {{"code", "0427"}}), {900, 48}, 36,
                   false);
        // One set of values serves the three kinds of seat line.
        const Values seat = {{"n", "4"}, {"name", name}, {"character", character}};
        for (const char* key : {"online.seat_you", "online.seat_person", "online.seat_computer"})
            CheckInBox(language, key, L(key, seat), {820, 38}, 24, false);
        CheckInBox(language, "online.map", L("online.map", {{"map", LongestMapName(language)}}),
                   {620, 60}, 28, false);
        CheckInBox(language, "online.character", L("online.character", {{"character", character}}),
                   {620, 60}, 28, false);
        // The underscore belongs to the field's text while it is typed in, so the line is measured
        // with 22 characters and not 21. The code field below gets one in the same way, five
        // characters for a code of four.
        CheckInBox(language, "online.address", L("online.address", {{"address", address + "_"}}),
                   {664, 46}, 28, false);
        CheckInBox(language, "online.code_field", L("online.code_field", {{"code", "0427_"}}),
                   {664, 46}, 28, false);
        CheckInBox(language, "online.erase", L("online.erase"), {134, 48}, 28);
        // The texts are built in the list because each needs values of its own. They are all shown
        // on the same status line, so one loop can measure them in one box.
        const std::vector<std::pair<std::string, std::string>> statuses = {
            {"online.type_hint", L("online.type_hint")},
            {"online.nobody_yet", L("online.nobody_yet")},
            {"online.joined_1", L("online.joined_1")},
            {"online.joined_n", L("online.joined_n", {{"n", "3"}})},
            {"online.connecting", L("online.connecting", {{"address", address}})},
            {"online.seated", L("online.seated", {{"n", "4"}})},
            {"online.refused",
             L("online.refused", {{"reason", "that is not this match's join code"}})},
            {"online.no_answer", L("online.no_answer", {{"address", address}})},
            {"online.host_gone", L("online.host_gone")},
            {"online.bad_address", L("online.bad_address")},
            {"online.cannot_host", L("online.cannot_host", {{"reason", "port 7377 is in use"}})},
        };
        for (const auto& [key, text] : statuses) CheckInBox(language, key, text, {960, 36}, 20);
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"online.waiting_for", L("online.waiting_for", {{"name", name}, {"n", "4"}})},
                 {"online.reconnecting", L("online.reconnecting", {{"name", name}})},
                 {"online.computer_plays", L("online.computer_plays", {{"name", name}})},
                 {"online.host_reconnecting", L("online.host_reconnecting")}})
            CheckInBox(language, key, text, {612, 80}, 28, false);
        // The heading and one player's line are measured together, because they stand under each
        // other in one box and must share its height of 80.
        CheckInBox(language, "online.ping", L("online.ping") + "\n" + name + ": 250 ms", {202, 80},
                   18, false);
        // The strength buttons above the computer seats' cards in free play.
        for (const char* level : {"strength.easy", "strength.normal", "strength.hard"}) {
            const std::string caption =
                T(language, "select.cpu_strength", {{"level", T(language, level)}});
            // The level's name is shown only inside this caption, so the same text is counted
            // under the frame's key and then under the level's. The second call takes its result
            // from Fit()'s memory.
            CheckInBox(language, "select.cpu_strength", caption, {186, 56}, 22);
            CheckInBox(language, level, caption, {186, 56}, 22);
        }
    }
    // These three add to the same set of checked keys, and each sets the language and opens its
    // scenes itself. They must all come before the final loop: a key such as "tile." with its
    // ending is measured only in CheckMatch().
    CheckOtherScenes();
    CheckContentTexts();
    CheckMatch();
    // No text is left out: each key was checked in some box.
    for (const auto& [key, text] : ShippedContent().texts.Entries(Language::English))
        EXPECT_TRUE(checked.count(key)) << key << " is never checked in a box: '" << text << "'";
}

}  // namespace
