// The card file: a small valid set, each refusal the loader owes (file, entry and problem in the
// message), the descriptions' quoted numbers, and the shipped set's shape.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/CardContent.h"
#include "content/ContentLoader.h"

namespace mt::content {
namespace {

using Json = nlohmann::json;

// The two numbers after the kind are the turns and the dice multiplier, as the quoted descriptions
// show. Integer division raises the special values every second level: the skip lasts 1, 1, 2, 2
// turns and the multiplier is 2, 2, 3, 3.
StateTemplates States() {
    StateTemplates s;
    s.skip = {"Zz", StateKind::Skip, 1, 1, false};
    s.rollDice = {"Go", StateKind::RollDice, 1, 2, false};
    for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
        s.skipSpecial[std::size_t(l)] = {"Zzz", StateKind::Skip, 1 + l / 2, 1, false};
        s.rollDiceSpecial[std::size_t(l)] = {"Go!", StateKind::RollDice, 2, 2 + l / 2, false};
    }
    return s;
}

// The index is the character type, and refusal messages quote the name found there: 2 is 'Tarsi',
// 3 is 'Jalak'. The special texts of the levels are left unset, because LinkCharacterSpecials
// refuses a character that already has one.
std::vector<CharacterData> Characters() {
    std::vector<CharacterData> out(AVAILABLE_CHARACTER);
    const char* names[] = {"Kancil", "Komo", "Tarsi", "Jalak", "Uwa-uwa", "Kaloong"};
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        out[std::size_t(t)].characterType = t;
        out[std::size_t(t)].characterName = names[t];
    }
    return out;
}

// A valid set: point cards 0-2, a heal on every other type, type 4 a swap exclusive to character 0
// (with a special move quoting its cost), type 18's special move open to anyone and the special
// card of every other character, and one card of each type in the deck.
Json CardsDoc() {
    // The position of a record must equal its cardType, so the loop appends in type order and the
    // later changes go by index.
    Json cards = Json::array();
    for (int t = 0; t < AVAILABLE_CARD_TYPE; ++t) {
        if (t <= 2) {
            cards.push_back({{"cardType", t},
                             {"effect", "Point"},
                             {"cardNormalMoveName", "Pouch"},
                             {"point", 5 * (t + 1)},
                             {"cardDesc", "{amount} Marbles"}});
        } else {
            cards.push_back({{"cardType", t},
                             {"effect", "Heal"},
                             {"cardNormalMoveName", "Tea " + std::to_string(t)},
                             {"cardTargetType", "Self"},
                             {"cardReqPoint", 5},
                             {"maxHealHP", 1},
                             {"cardDesc", "Get back {amount} for {cost}."}});
        }
    }
    // Replaces the whole heal record, so none of its fields remain. Card 18 below keeps its heal
    // fields and only gains a special move.
    cards[4] = {{"cardType", 4},
                {"effect", "SwapPosition"},
                {"cardNormalMoveName", "Trade"},
                {"cardTargetType", "ClosestPlayer"},
                {"cardReqPoint", 15},
                {"cardSpecialMoveName", "Clever Swap"},
                {"cardSpecialTargetType", "Target"},
                {"exclusiveCharacter", 0},
                {"cardSpecialReqPoint", {20, 16, 12, 8}},
                {"cardSpecialDesc", {"L0 {cost}", "L1 {cost}", "L2 {cost}", "L3 {cost}"}}};
    cards[18]["cardSpecialMoveName"] = "Feast";
    cards[18]["cardSpecialTargetType"] = "Self";
    cards[18]["maxSpecialHealHP"] = 3;
    cards[18]["cardSpecialReqPoint"] = {9, 8, 7, 6};
    // Only level 3 quotes the cost, so a test can tell that each level's text is filled in
    // separately.
    cards[18]["cardSpecialDesc"] = {"Feast {amount}", "Feast {amount}", "Feast {amount}",
                                    "Feast {amount} for {cost}"};
    // With no "copies" given, each entry counts as one card: 21 in all, above the 16 the loader
    // demands to be exceeded.
    Json deck = Json::array();
    for (int t = 0; t < AVAILABLE_CARD_TYPE; ++t) deck.push_back({{"cardType", t}});
    // The place in playerSpecialCard is the character. Character 0 takes the swap that is
    // exclusive to it; the others can share type 18 because it is exclusive to nobody.
    return {{"cards", cards}, {"deck", deck}, {"playerSpecialCard", {4, 18, 18, 18, 18, 18}}};
}

// Goes through text, so the loader's own JSON parsing is exercised too. The file name is only the
// label that opens the messages; no file is read. Bad content comes out as a ContentError.
CardContent Parse(const Json& doc) {
    return ParseCards(doc.dump(), "cards.json", States(), Characters());
}

TEST(CardContent, ValidSetLoadsWithItsNumbersQuotedInTheDescriptions) {
    const CardContent c = Parse(CardsDoc());
    ASSERT_EQ(c.types.size(), std::size_t(AVAILABLE_CARD_TYPE));
    EXPECT_EQ(c.deck.size(), 21u);
    EXPECT_EQ(c.types[1].effect, CardEffect::Point);
    // Type 1 is worth 5 * (1 + 1) = 10.
    EXPECT_EQ(c.types[1].cardDesc, "10 Marbles");
    // {amount} is taken from maxHealHP, which is 1, and {cost} from cardReqPoint, which is 5.
    EXPECT_EQ(c.types[3].cardDesc, "Get back 1 for 5.");
    EXPECT_EQ(c.types[4].exclusiveCharacter, 0);
    // Level 2 of the costs 20, 16, 12, 8 is 12.
    EXPECT_EQ(c.types[4].cardSpecialDesc[2], "L2 12");
    EXPECT_EQ(c.playerSpecialCard[0], 4);
    EXPECT_EQ(c.playerSpecialCard[5], 18);
    // A record without exclusiveCharacter loads as -1, which means open to every character.
    EXPECT_EQ(c.types[18].exclusiveCharacter, -1);
}

TEST(CardContent, SkipAndMultiplierDescriptionsQuoteTheirStateTemplates) {
    Json doc = CardsDoc();
    // The record has no cardTargetType and must load all the same. Its numbers come from the state
    // templates, as it gives none itself.
    doc["cards"][9] = {
        {"cardType", 9},
        {"effect", "MultiplierSpeed"},
        {"cardNormalMoveName", "Tailwind"},
        {"cardReqPoint", 10},
        {"cardDesc", "{times} for {turns}"},
        {"cardSpecialMoveName", "Song"},
        {"cardSpecialTargetType", "Self"},
        {"cardSpecialReqPoint", {1, 2, 3, 4}},
        {"cardSpecialDesc",
         {"{times}/{turns}", "{times}/{turns}", "{times}/{turns}", "{times}/{turns}"}}};
    doc["cards"][11] = {{"cardType", 11},
                        {"effect", "SkipTurn"},
                        {"cardNormalMoveName", "Lullaby"},
                        {"cardTargetType", "Target"},
                        {"cardReqPoint", 10},
                        {"cardDesc", "misses {turns}"}};
    const CardContent c = Parse(doc);
    // The normal move quotes the plain rollDice template, 1 turn at times 2, and the word turn is
    // singular for 1.
    EXPECT_EQ(c.types[9].cardDesc, "x2 for 1 turn");
    // Special texts quote the template of their own level: level 0 has 2 turns at times 2 + 0 / 2
    // = 2, level 3 has 2 turns at times 2 + 3 / 2 = 3.
    EXPECT_EQ(c.types[9].cardSpecialDesc[0], "x2/2 turns");
    EXPECT_EQ(c.types[9].cardSpecialDesc[3], "x3/2 turns");
    EXPECT_EQ(c.types[11].cardDesc, "misses 1 turn");
}

// One way to spoil the valid set. The change edits a fresh document in place, and each fragment
// must occur somewhere in the message, in whatever order.
struct Refusal {
    const char* what;
    std::function<void(Json&)> change;
    std::vector<std::string> fragments;
};

// Each case should break one rule and leave the rest of the set valid, or the loader may report
// another problem first and the fragments will not match.
TEST(CardContent, RefusesCardSetsAMatchCouldNotRunOn) {
    const std::vector<Refusal> cases = {
        {"deck of 16",
         [](Json& d) {
             // Sixteen is the largest deck that is still refused. This deck also lacks the special
             // cards 4 and 18, so the message has to be the one about the size.
             d["deck"] = Json::array({{{"cardType", 3}, {"copies", 16}}});
         },
         {"cards.json: ", "the deck has 16 cards", "more than 16"}},
        {"usable card with no effect",
         [](Json& d) { d["cards"][5].erase("effect"); },
         {"cards.json: card 5: ", "has no effect"}},
        {"usable card with two effects",
         [](Json& d) {
             // A braced list of two plain strings becomes a JSON array, so the effect field holds
             // two names instead of one.
             d["cards"][6]["effect"] = {"Heal", "StealPoint"};
         },
         {"card 6: ", "has 2 effects", "exactly one"}},
        {"exclusive card without special",
         [](Json& d) { d["cards"][7]["exclusiveCharacter"] = 2; },
         {"card 7: ", "exclusive to 'Tarsi'", "no special move"}},
        {"swap that can yield the user",
         [](Json& d) { d["cards"][4]["cardSpecialTargetType"] = "All"; },
         {"card 4: ", "cardSpecialTargetType", "All", "a swap needs rivals only"}},
        {"forced duel on the user",
         [](Json& d) {
             // The rest of the record is in order, which leaves the user as the target as the sole
             // ground for refusal.
             d["cards"][20] = {{"cardType", 20},
                               {"effect", "ForceBattle"},
                               {"cardNormalMoveName", "Duel"},
                               {"cardTargetType", "Self"},
                               {"cardReqPoint", 5}};
         },
         {"card 20: ", "Self", "a forced duel needs rivals only"}},
        {"forced duel on nobody",
         [](Json& d) {
             // TargetWithSelf is refused for a duel just as Self is, and the message must name the
             // kind that was written.
             d["cards"][20] = {{"cardType", 20},
                               {"effect", "ForceBattle"},
                               {"cardNormalMoveName", "Duel"},
                               {"cardTargetType", "TargetWithSelf"},
                               {"cardReqPoint", 5}};
         },
         {"card 20: ", "TargetWithSelf"}},
        {"special card not in the deck",
         [](Json& d) {
             Json deck = Json::array();
             // Leaves out type 4 alone. The 20 cards that remain still pass the size rule, so the
             // missing special card of character 0 is what gets reported.
             for (int t = 0; t < AVAILABLE_CARD_TYPE; ++t)
                 if (t != 4) deck.push_back({{"cardType", t}});
             d["deck"] = deck;
         },
         {"playerSpecialCard[0] ('Kancil')", "card type 4", "not one of the deck's cards"}},
        {"special card exclusive to another character",
         [](Json& d) { d["cards"][4]["exclusiveCharacter"] = 3; },
         {"playerSpecialCard[0]", "exclusive to 'Jalak'"}},
        {"record out of its place",
         [](Json& d) { std::swap(d["cards"][8], d["cards"][9]); },
         {"card at position 8: ", "has cardType 9", "must be card type 8"}},
        {"twenty types", [](Json& d) { d["cards"].erase(20); }, {"'cards' has 20 entries", "0-20"}},
        {"point card outside 0-2",
         [](Json& d) {
             // A sound point card in itself; only its place at type 3 is wrong.
             d["cards"][3] = {{"cardType", 3},
                              {"effect", "Point"},
                              {"cardNormalMoveName", "Jar"},
                              {"point", 10}};
         },
         {"card 3: ", "only card types 0-2 may be point cards"}},
        {"type 0-2 that is no point card",
         [](Json& d) {
             // The reverse of the case above: types 0 to 2 must be point cards, so a heal is
             // refused there.
             d["cards"][0] = {{"cardType", 0},
                              {"effect", "Heal"},
                              {"cardNormalMoveName", "Tea"},
                              {"cardReqPoint", 1}};
         },
         {"card 0: ", "point cards"}},
        {"cost Marbles cannot pay",
         [](Json& d) { d["cards"][9]["cardReqPoint"] = 100; },
         {"card 9: ", "'cardReqPoint' is 100, outside 0-99"}},
        {"special costs for three levels",
         [](Json& d) {
             // There are four character levels, so three costs leave the last one without a price.
             d["cards"][4]["cardSpecialReqPoint"] = {1, 2, 3};
         },
         {"card 4: ", "'cardSpecialReqPoint' has 3 entries", "one per level"}},
        {"description quoting what the card lacks",
         [](Json& d) { d["cards"][10]["cardDesc"] = "{turns} of tea"; },
         {"card 10: ", "cardDesc quotes {turns}", "{amount}"}},
        {"damage that costs nothing",
         [](Json& d) {
             // The target kind is a valid one for damage, so the cost of 0 is what must be
             // refused. The heal cards show that a cost of 5 is accepted.
             d["cards"][5] = {{"cardType", 5},
                              {"effect", "DamagePlayer"},
                              {"cardNormalMoveName", "Toss"},
                              {"cardTargetType", "ClosestPlayer"},
                              {"cardReqPoint", 0}};
         },
         {"card 5: ", "cardReqPoint 0"}},
        {"unknown target kind",
         [](Json& d) { d["cards"][12]["cardTargetType"] = "Everyone"; },
         {"card 12: ", "\"Everyone\""}},
        {"six special cards expected",
         [](Json& d) {
             // Type 4 is in the deck, but three entries cannot cover six characters.
             d["playerSpecialCard"] = {4, 4, 4};
         },
         {"'playerSpecialCard' has 3 entries"}},
        {"malformed", [](Json& d) { d = "not an object"; }, {"cards.json: ", "JSON object"}},
    };
    for (const Refusal& r : cases) {
        // Built again for every case, so one case's change never reaches the next.
        Json doc = CardsDoc();
        r.change(doc);
        try {
            Parse(doc);
            // Reached only if the spoiled set loads. A failure added this way does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << r.what << ": loaded";
        } catch (const ContentError& e) {
            // The fragments are looked for one by one, so the wording between them may change
            // without breaking the test, and a failure prints the whole message beside the missing
            // part.
            for (const std::string& f : r.fragments)
                EXPECT_NE(std::string(e.what()).find(f), std::string::npos)
                    << r.what << ": \"" << e.what() << "\" lacks \"" << f << "\"";
        }
    }
}

TEST(CardContent, BrokenJsonNamesTheFile) {
    try {
        // Calls ParseCards directly because Parse writes out a finished document, which could
        // never be cut short like this text.
        ParseCards("{\"cards\": [", "cards.json", States(), Characters());
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        // With start position 0, rfind can match only at the very beginning, so the file name must
        // open the message; what follows the prefix is left free.
        EXPECT_EQ(std::string(e.what()).rfind("cards.json: malformed JSON", 0), 0u) << e.what();
    }
}

TEST(CardContent, CharactersTakeTheirSpecialDescriptionFromTheirCard) {
    const CardContent c = Parse(CardsDoc());
    std::vector<CharacterData> characters = Characters();
    LinkCharacterSpecials(c, characters);
    // Character 0 has card 4, whose level 1 cost is 16.
    EXPECT_EQ(characters[0].characterLevels[1].specialDesc, "L1 16");
    // Character 3 has card 18: it heals 3, and its level 3 cost is 6.
    EXPECT_EQ(characters[3].characterLevels[3].specialDesc, "Feast 3 for 6");

    // Starts from blank characters again, since the first linking has filled in their texts and
    // those would be refused themselves.
    characters = Characters();
    // The text must come from the card alone, so one already present is an error even though the
    // card could replace it.
    characters[2].characterLevels[0].specialDesc = "something else";
    try {
        LinkCharacterSpecials(c, characters);
        ADD_FAILURE() << "a character's own special text was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("character 'Tarsi' level 0"), std::string::npos)
            << e.what();
    }
}

TEST(CardContent, ShippedSetFitsTheComputerTableAndTheAchievements) {
    const GameContent game = LoadContent(MT_TEST_DATA_DIR);
    const CardContent& c = game.cards;
    EXPECT_GE(c.deck.size(), 32u);
    // The four starting characters' special moves are the four achievement cards.
    const int achievementCards[] = {4, 6, 8, 10};
    for (int t = 0; t < AVAILABLE_CHARACTER_DEFAULT; ++t) {
        // Two lookups: the character gives a card type, and the type is also the index into types.
        const CardTypeData& card = c.types[std::size_t(c.playerSpecialCard[std::size_t(t)])];
        EXPECT_EQ(card.cardType, achievementCards[t]);
        EXPECT_EQ(card.exclusiveCharacter, t);
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
            // Shows that loading the whole content also links the characters, so their text
            // matches the card's at every level.
            EXPECT_EQ(game.characters[std::size_t(t)].characterLevels[std::size_t(l)].specialDesc,
                      card.cardSpecialDesc[std::size_t(l)]);
        }
    }
    // What the computer's worth table expects of the types.
    const std::pair<int, CardEffect> fits[] = {
        {3, CardEffect::SwapPosition},    {4, CardEffect::SwapPosition},
        {9, CardEffect::MultiplierSpeed}, {10, CardEffect::MultiplierSpeed},
        {17, CardEffect::Heal},           {18, CardEffect::Heal},
        {20, CardEffect::ForceBattle}};
    for (auto [type, effect] : fits) EXPECT_EQ(c.types[std::size_t(type)].effect, effect) << type;
    // Every effect of the game is in the deck.
    for (int e = int(CardEffect::Point); e <= int(CardEffect::ThrowCard); ++e) {
        // Walks the enum by value from Point to ThrowCard, so an effect added after ThrowCard is
        // not covered until the bound is moved.
        bool found = false;
        for (int type : c.deck) found = found || int(c.types[std::size_t(type)].effect) == e;
        EXPECT_TRUE(found) << CardEffectName(CardEffect(e));
    }
    for (const CardTypeData& t : c.types) {
        // A brace left in a text would be a placeholder that was never filled in and would show up
        // in the game as it stands.
        EXPECT_EQ(t.cardDesc.find('{'), std::string::npos) << t.cardType;
        for (const std::string& d : t.cardSpecialDesc)
            EXPECT_EQ(d.find('{'), std::string::npos) << t.cardType;
    }
}

}  // namespace
}  // namespace mt::content
