/*
 * Turns the card JSON into checked card types, a flat deck and one special card per character,
 * refusing bad content with an error that says where it is. Types and deck are read first, because
 * the special cards are checked against both. Descriptions are filled with the card's own numbers
 * during parsing. Two further steps work on the parsed result: one fills the catalog texts that
 * the card fields name as keys, the other copies special descriptions onto the characters. Both
 * throw ContentError when the content disagrees.
 */
#include "content/CardContent.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "content/ContentError.h"
#include "content/ContentReading.h"
#include "content/JsonText.h"

namespace mt::content {

namespace {

using Json = nlohmann::json;

// Costs and amounts are Marbles or stamina: never above what a piece can hold.
constexpr int kMaxAmount = MAX_POINT;

using reading::Entry;

// A list of exactly one entry per character level.
const Json& LevelArray(const Entry& e, const char* key) {
    const Json& v = e.Array(key);
    // Callers index the list by level without checking again, so a shorter list would be read past
    // its end.
    if (v.size() != std::size_t(MAX_CHARACTER_LEVEL))
        e.Fail(std::string("field '") + key + "' has " + std::to_string(v.size()) +
               " entries; it needs one per level (" + std::to_string(MAX_CHARACTER_LEVEL) + ")");
    return v;
}

const std::map<std::string, CardEffect>& EffectNames() {
    // Built on the first call and kept until the program ends, which lets CardEffectName return
    // pointers into its keys.
    static const std::map<std::string, CardEffect> names = {
        {"Point", CardEffect::Point},
        {"DamagePlayer", CardEffect::DamagePlayer},
        {"Heal", CardEffect::Heal},
        {"StealPoint", CardEffect::StealPoint},
        {"SkipTurn", CardEffect::SkipTurn},
        {"MultiplierSpeed", CardEffect::MultiplierSpeed},
        {"SwapPosition", CardEffect::SwapPosition},
        {"ReversePosition", CardEffect::ReversePosition},
        {"ForceBattle", CardEffect::ForceBattle},
        {"RandomizeCard", CardEffect::RandomizeCard},
        {"ThrowCard", CardEffect::ThrowCard},
    };
    return names;
}

const std::map<std::string, TargetType>& TargetNames() {
    // ReadTarget's error message spells these names out by hand, so a new target kind has to be
    // added in both places.
    static const std::map<std::string, TargetType> names = {
        {"None", TargetType::None},
        {"Self", TargetType::Self},
        {"Target", TargetType::Target},
        {"AllExceptSelf", TargetType::AllExceptSelf},
        {"All", TargetType::All},
        {"ClosestPlayer", TargetType::ClosestPlayer},
        {"TargetWithSelf", TargetType::TargetWithSelf},
    };
    return names;
}

// Searches the name table backwards, by value; a kind that is not in the table gives "?" instead
// of an error, since the result is meant for messages.
std::string TargetName(TargetType t) {
    for (const auto& [name, value] : TargetNames()) {
        if (value == t) return name;
    }
    return "?";
}

// A missing key gives the fallback, but a key that is present with an unknown name is refused, so
// a typing mistake can't quietly turn into the default.
TargetType ReadTarget(const Entry& e, const char* key, TargetType fallback) {
    if (!e.Has(key)) return fallback;
    const std::string name = e.String(key);
    auto it = TargetNames().find(name);
    if (it == TargetNames().end())
        e.Fail(std::string("'") + key + "' is \"" + name +
               "\"; use None, Self, Target, AllExceptSelf, All, ClosestPlayer or TargetWithSelf");
    return it->second;
}

CardEffect ReadEffect(const Entry& e) {
    if (!e.Has("effect"))
        e.Fail("has no effect; every card pays Marbles (Point) or does one thing");
    const Json& v = e.Field("effect");
    // Tested before the string check so that a list gets its own message; even a list with a
    // single effect is refused.
    if (v.is_array()) {
        e.Fail("has " + std::to_string(v.size()) +
               " effects; a card carries exactly one (both would run and both would charge)");
    }
    if (!v.is_string()) e.Fail("'effect' must be the name of one effect");
    auto it = EffectNames().find(v.get<std::string>());
    if (it == EffectNames().end())
        e.Fail("'effect' \"" + v.get<std::string>() + "\" is not an effect of the game");
    return it->second;
}

// How a number of turns is written: in a description given as words (a test's or a tool's), in
// English; in a shipped one, in the words of its catalog.
using TurnWords = std::function<std::string(int)>;

// The number 1 gives "1 turn"; 0 and 2 give "0 turns" and "2 turns".
std::string EnglishTurns(int n) {
    return std::to_string(n) + (n == 1 ? " turn" : " turns");
}

// The words a description may quote, for the normal move (level -1) or the special move of a
// level: {cost}, {amount}, {turns} and {times}, each only where the effect has it.
std::map<std::string, std::string> Quotes(const CardTypeData& c, const StateTemplates& states,
                                          int level, const TurnWords& Turns = EnglishTurns) {
    std::map<std::string, std::string> q;
    const bool special = level >= 0;
    // For the normal move the index is 0 just to have a value; the per-level arrays are read only
    // when `special` is true.
    const std::size_t l = std::size_t(special ? level : 0);
    q["cost"] = std::to_string(special ? c.cardSpecialReqPoint[l] : c.cardReqPoint);
    switch (c.effect) {
        case CardEffect::Point:
            q["amount"] = std::to_string(c.point);
            break;
        case CardEffect::Heal:
            // A special heal has one amount for all levels, while a special theft below has one
            // per level.
            q["amount"] = std::to_string(special ? c.maxSpecialHealHP : c.maxHealHP);
            break;
        case CardEffect::StealPoint:
            q["amount"] = std::to_string(special ? c.maxSpecialStolePoint[l] : c.maxStolePoint);
            break;
        case CardEffect::SkipTurn:
            q["turns"] = Turns(special ? states.skipSpecial[l].turnRemain : states.skip.turnRemain);
            break;
        case CardEffect::MultiplierSpeed: {
            const StateTemplate& s = special ? states.rollDiceSpecial[l] : states.rollDice;
            q["turns"] = Turns(s.turnRemain);
            q["times"] = "x" + std::to_string(s.multiplier);
            break;
        }
        default:
            // The remaining effects offer {cost} alone, so a description that quotes {amount} on a
            // swap card is refused by FillIn.
            break;
    }
    return q;
}

// Puts the quoted values into a description; an unknown or unclosed {word} is refused (`fail`
// throws).
std::string FillIn(const std::function<void(const std::string&)>& fail, const std::string& what,
                   const std::string& text, const std::map<std::string, std::string>& quotes) {
    // With cost 3, "Pay {cost}." copies "Pay ", looks up the word "cost", appends "3" and goes on
    // at the full stop. Text without a '{', such as a catalog key, comes out unchanged, and so
    // does a '}' that has no '{' before it.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        const std::size_t close = text.find('}', i);
        // `fail` has to throw here and below: if it returned, the code would go on with a missing
        // brace position or read the end iterator of the quotes.
        if (close == std::string::npos) fail(what + " has a '{' without its '}'");
        const std::string word = text.substr(i + 1, close - i - 1);
        auto it = quotes.find(word);
        if (it == quotes.end()) {
            std::string known;
            // Lists the allowed words in the map's alphabetical order, for example "{amount},
            // {cost}".
            for (const auto& [k, v] : quotes) known += (known.empty() ? "{" : ", {") + k + "}";
            std::string message = what;
            message += " quotes {" + word + "}, which this card does not have (it has ";
            fail(message.append(known).append(")"));
        }
        out += it->second;
        // Stops on the closing brace, and the loop's own step then moves past it. The inserted
        // value is not scanned again.
        i = close;
    }
    return out;
}

// The returned function keeps a reference to the entry, so it must not outlive it; the callers
// here use it up within a single FillIn call.
std::function<void(const std::string&)> Failing(const Entry& e) {
    return [&e](const std::string& why) { e.Fail(why); };
}

// Marks the effects whose strength is counted from Marbles per cost. ReadCard refuses a cost of 0
// for them, on the normal move and on each level of the special move.
bool UsesAmountOverCost(CardEffect effect) {
    return effect == CardEffect::DamagePlayer || effect == CardEffect::ReversePosition ||
           effect == CardEffect::ThrowCard;
}

// Takes the position in the list as the character type; a type outside the list is shown as its
// plain number, so an error message can still be built.
std::string CharacterLabel(const std::vector<CharacterData>& characters, int type) {
    if (type >= 0 && std::size_t(type) < characters.size())
        return "'" + characters[std::size_t(type)].characterName + "'";
    return std::to_string(type);
}

// Applies to swaps and forced duels alone and lets other effects through. A swap card that leaves
// out cardTargetType falls back to Self in ReadCard and is refused here, so such a card has to
// name its target.
void CheckTargets(const Entry& e, const CardTypeData& c, TargetType kind, const char* key) {
    const bool needsRival =
        c.effect == CardEffect::SwapPosition || c.effect == CardEffect::ForceBattle;
    if (needsRival && !TargetsOnlyRivals(kind)) {
        e.Fail(std::string("'") + key + "' " + TargetName(kind) + " can list the user or nobody; " +
               (c.effect == CardEffect::SwapPosition ? "a swap" : "a forced duel") +
               " needs rivals only (Target, AllExceptSelf or ClosestPlayer)");
    }
}

// Has three ways out: a point card returns early, a card without a special move returns after its
// normal move is checked, and the rest go on to the special move. Costs and amounts must be stored
// in the card before its descriptions are filled, because Quotes reads them from there.
CardTypeData ReadCard(const Entry& e, const StateTemplates& states,
                      const std::vector<CharacterData>& characters) {
    CardTypeData c;
    c.cardType = e.IntIn("cardType", 0, AVAILABLE_CARD_TYPE - 1);
    c.effect = ReadEffect(e);
    c.cardNormalMoveName = e.NonEmptyString("cardNormalMoveName");
    const std::string rawDesc = e.StringOr("cardDesc", "");

    // A point card pays when drawn, so fields about using, targeting or exclusivity are refused
    // rather than ignored.
    if (c.effect == CardEffect::Point) {
        c.point = e.IntIn("point", 1, MAX_POINT);
        for (const char* key : {"cardTargetType", "cardSpecialTargetType", "exclusiveCharacter",
                                "cardSpecialMoveName", "cardSpecialDesc", "cardSpecialReqPoint"}) {
            if (e.Has(key))
                e.Fail(std::string("a point card pays when drawn and is never used; '") + key +
                       "' does not belong on it");
        }
        c.cardDesc = FillIn(Failing(e), "cardDesc", rawDesc, Quotes(c, states, -1));
        return c;
    }
    if (e.Has("point")) e.Fail("'point' belongs on point cards only");

    c.cardTargetType = ReadTarget(e, "cardTargetType", TargetType::Self);
    c.cardReqPoint = e.IntIn("cardReqPoint", 0, kMaxAmount);
    c.cardSpecialTargetType = ReadTarget(e, "cardSpecialTargetType", TargetType::None);
    // The fallback -1 means that the card is not exclusive; 0 can't serve for that, being a valid
    // character type.
    c.exclusiveCharacter = e.IntInOr("exclusiveCharacter", 0, AVAILABLE_CHARACTER - 1, -1);
    // For this and the next two amounts, a missing field keeps the default the card type already
    // has.
    c.maxHealHP = e.IntInOr("maxHealHP", 0, kMaxAmount, c.maxHealHP);
    c.maxSpecialHealHP = e.IntInOr("maxSpecialHealHP", 0, kMaxAmount, c.maxSpecialHealHP);
    c.maxStolePoint = e.IntInOr("maxStolePoint", 0, kMaxAmount, c.maxStolePoint);
    // The field is optional, but once present it must give a value for each level; a partial list
    // is refused.
    if (e.Has("maxSpecialStolePoint")) {
        const Json& list = LevelArray(e, "maxSpecialStolePoint");
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
            const std::string what = "maxSpecialStolePoint[" + std::to_string(l) + "]";
            c.maxSpecialStolePoint[std::size_t(l)] =
                e.InRange(e.AsInt(list[std::size_t(l)], what), what, 0, kMaxAmount);
        }
    }
    CheckTargets(e, c, c.cardTargetType, "cardTargetType");
    if (UsesAmountOverCost(c.effect) && c.cardReqPoint < 1)
        e.Fail(
            "cardReqPoint 0: this effect counts the user's Marbles per cost, so it would do "
            "nothing");
    c.cardDesc = FillIn(Failing(e), "cardDesc", rawDesc, Quotes(c, states, -1));

    // The normal move is complete at this point. Leftover special fields are refused, since they
    // would otherwise sit in the file without effect.
    if (!c.HasSpecial()) {
        if (c.exclusiveCharacter >= 0)
            e.Fail("is exclusive to " + CharacterLabel(characters, c.exclusiveCharacter) +
                   " but has no special move; give it a cardSpecialTargetType");
        for (const char* key : {"cardSpecialMoveName", "cardSpecialDesc", "cardSpecialReqPoint"}) {
            if (e.Has(key))
                e.Fail(std::string("has no special move (cardSpecialTargetType None) but sets '") +
                       key + "'");
        }
        return c;
    }
    CheckTargets(e, c, c.cardSpecialTargetType, "cardSpecialTargetType");
    c.cardSpecialMoveName = e.NonEmptyString("cardSpecialMoveName");
    const Json& costs = LevelArray(e, "cardSpecialReqPoint");
    const Json& descs = LevelArray(e, "cardSpecialDesc");
    // The costs get a loop of their own, ahead of the descriptions, because {cost} in a level's
    // description is taken from cardSpecialReqPoint at that level.
    for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
        const std::string what = "cardSpecialReqPoint[" + std::to_string(l) + "]";
        const int cost = e.InRange(e.AsInt(costs[std::size_t(l)], what), what, 0, kMaxAmount);
        if (UsesAmountOverCost(c.effect) && cost < 1)
            e.Fail(what + " is 0: this effect counts the user's Marbles per cost");
        c.cardSpecialReqPoint[std::size_t(l)] = cost;
    }
    for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
        const std::string what = "cardSpecialDesc[" + std::to_string(l) + "]";
        const Json& d = descs[std::size_t(l)];
        if (!d.is_string() || d.get<std::string>().empty())
            e.Fail(what + " must be a description (a non-empty string)");
        // Each level is filled with its own numbers: costs of 5 and 4 on the first two levels turn
        // the same "{cost}" into "5" and "4".
        c.cardSpecialDesc[std::size_t(l)] =
            FillIn(Failing(e), what, d.get<std::string>(), Quotes(c, states, l));
    }
    return c;
}

std::vector<CardTypeData> ReadTypes(const Entry& root, const StateTemplates& states,
                                    const std::vector<CharacterData>& characters) {
    const Json& list = root.Array("cards");
    if (list.size() != std::size_t(AVAILABLE_CARD_TYPE))
        root.Fail("'cards' has " + std::to_string(list.size()) +
                  " entries; it needs one per card " + "type 0-" +
                  std::to_string(AVAILABLE_CARD_TYPE - 1));
    std::vector<CardTypeData> types;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry e = root.Sub(list[i], "card at position " + std::to_string(i));
        const int type = e.IntIn("cardType", 0, AVAILABLE_CARD_TYPE - 1);
        // Entry i must hold card type i. Later code relies on this when it uses a card type
        // directly as an index into the list.
        if (type != int(i))
            e.Fail("has cardType " + std::to_string(type) + "; entry " + std::to_string(i) +
                   " must be card type " + std::to_string(i));
        // Wrapped again under its number, as position and card type are now known to agree.
        types.push_back(
            ReadCard(root.Sub(list[i], "card " + std::to_string(i)), states, characters));
    }
    // The computer's card table and the gallery count on these shapes.
    for (const CardTypeData& c : types) {
        const bool isPoint = c.effect == CardEffect::Point;
        const bool pointType = c.cardType <= 2;
        // Works in both directions: type 1 with Heal fails because a point card is expected there,
        // and type 5 with Point fails because none is allowed.
        if (isPoint != pointType)
            root.FailAt("card " + std::to_string(c.cardType),
                        pointType ? "card types 0-2 are the point cards (effect Point)"
                                  : "only card types 0-2 may be point cards");
    }
    return types;
}

// Expands the deck into one element per physical card: an entry with type 4 and 3 copies adds 4,
// 4, 4. Entries may repeat a type, and their copies add up.
std::vector<int> ReadDeck(const Entry& root) {
    const Json& list = root.Array("deck");
    std::vector<int> deck;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry e = root.Sub(list[i], "deck entry " + std::to_string(i));
        const int type = e.IntIn("cardType", 0, AVAILABLE_CARD_TYPE - 1);
        const int copies = e.IntInOr("copies", 1, MAX_DECK_CARDS, 1);
        // Checked before the cards are added, so the deck never grows past the limit, not even for
        // the entry that is refused.
        if (int(deck.size()) + copies > MAX_DECK_CARDS)
            e.Fail("the deck grows past " + std::to_string(MAX_DECK_CARDS) + " cards");
        deck.insert(deck.end(), std::size_t(copies), type);
    }
    const int handsTogether = MAX_PLAYER * MAX_CARD_SLOT;
    // A deck exactly as large as all hands together is refused too, because full hands would then
    // hold every card.
    if (int(deck.size()) <= handsTogether)
        root.Fail("the deck has " + std::to_string(deck.size()) + " cards; it needs more than " +
                  std::to_string(handsTogether) +
                  " (the four full hands) so a card is always left to draw");
    return deck;
}

CardContent ReadCardFile(const Entry& root, const StateTemplates& states,
                         const std::vector<CharacterData>& characters) {
    CardContent cards;
    cards.types = ReadTypes(root, states, characters);
    cards.deck = ReadDeck(root);
    const int lastDepth = MAX_DECK_CARDS;
    cards.minSpecialCardOrder = root.IntInOr("minSpecialCardOrder", 0, lastDepth, 3);
    cards.maxSpecialCardOrder = root.IntInOr("maxSpecialCardOrder", 0, lastDepth, 7);
    // The defaults take part in this check: a file that sets the minimum to 9 and leaves out the
    // maximum compares 9 with 7 and fails.
    if (cards.minSpecialCardOrder > cards.maxSpecialCardOrder)
        root.Fail("minSpecialCardOrder " + std::to_string(cards.minSpecialCardOrder) +
                  " is above maxSpecialCardOrder " + std::to_string(cards.maxSpecialCardOrder));

    const Json& specials = root.Array("playerSpecialCard");
    if (specials.size() != std::size_t(AVAILABLE_CHARACTER))
        root.Fail("'playerSpecialCard' has " + std::to_string(specials.size()) +
                  " entries; it needs one card type per character type (" +
                  std::to_string(AVAILABLE_CHARACTER) + ")");
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        const std::string what = "playerSpecialCard[" + std::to_string(t) + "]";
        const int type = root.InRange(root.AsInt(specials[std::size_t(t)], what), what, 0,
                                      AVAILABLE_CARD_TYPE - 1);
        const std::string who = what + " (" + CharacterLabel(characters, t) + ")";
        bool inDeck = false;
        // The card has to be among the deck's entries; being a known card type is not enough.
        for (int d : cards.deck) inDeck = inDeck || d == type;
        if (!inDeck)
            root.FailAt(who, "card type " + std::to_string(type) +
                                 " is not one of the deck's cards, so it could never be planted");
        // The index holds because the type was range-checked above and ReadTypes accepts nothing
        // but a full list in type order.
        const CardTypeData& card = cards.types[std::size_t(type)];
        if (!card.HasSpecial())
            root.FailAt(who, "card type " + std::to_string(type) + " has no special move");
        // A card that is exclusive to nobody (-1) may serve several characters; one exclusive to
        // character 2 is accepted at position 2 alone.
        if (card.exclusiveCharacter >= 0 && card.exclusiveCharacter != t)
            root.FailAt(who, "card type " + std::to_string(type) + " is exclusive to " +
                                 CharacterLabel(characters, card.exclusiveCharacter));
        cards.playerSpecialCard[std::size_t(t)] = type;
    }
    return cards;
}

}  // namespace

// The pointer refers to a key in the static effect table, so it stays valid and the caller must
// not free it.
const char* CardEffectName(CardEffect effect) {
    for (const auto& [name, value] : EffectNames()) {
        if (value == effect) return name.c_str();
    }
    return "?";
}

// Leaves out Self, All and TargetWithSelf, which can include the user, and None, which lists
// nobody. A new target kind counts as not rivals-only until it is added here.
bool TargetsOnlyRivals(TargetType kind) {
    return kind == TargetType::Target || kind == TargetType::AllExceptSelf ||
           kind == TargetType::ClosestPlayer;
}

CardContent ParseCards(const std::string& jsonText, const std::string& fileName,
                       const StateTemplates& states, const std::vector<CharacterData>& characters) {
    const Json doc = ParseJsonText(jsonText, fileName);
    // Turns JSON library errors and failed allocations raised while reading the cards into
    // ContentError with the file name, so callers have one error type to handle. ParseJsonText
    // runs ahead of this block, so its errors pass through as they are.
    try {
        return ReadCardFile(Entry(doc, fileName, ""), states, characters);
    } catch (const Json::exception& e) {
        throw ContentError(fileName + ": " + PlainJsonMessage(e.what()));
    } catch (const std::bad_alloc&) {
        throw ContentError(fileName + ": too large to read");
    }
}

// Collects the finished texts first and writes them to the catalog at the end. Writing at once
// would replace the {words} under a shared key, and a second card with other amounts would no
// longer be noticed. It also means that a refused card leaves the catalog unchanged.
void FillCardTexts(const CardContent& cards, const StateTemplates& states, TextCatalog& texts,
                   const std::string& fileName) {
    // The text each key was filled to, per language, and the card that filled it first.
    std::map<std::string, std::pair<std::array<std::string, LANGUAGE_COUNT>, int>> filled;
    for (const CardTypeData& c : cards.types) {
        const std::string card = fileName + ": card " + std::to_string(c.cardType) + ": ";
        auto fill = [&](const char* field, const std::string& key, int level, bool quoting) {
            if (!texts.Has(key)) {
                std::string message = card;
                throw ContentError(message.append(field)
                                       .append(" '")
                                       .append(key)
                                       .append("' is not in ")
                                       .append(TEXT_FILES[0]));
            }
            std::array<std::string, LANGUAGE_COUNT> words;
            for (int l = 0; l < LANGUAGE_COUNT; ++l) {
                const Language language = Language(l);
                const std::string& text = texts.Get(language, key);
                // Move names are taken as they stand, without filling in {words}, but they still
                // take part in the shared-key check below.
                if (!quoting) {
                    words[std::size_t(l)] = text;
                    continue;
                }
                // Picks the singular or plural catalog entry in the language being filled, so the
                // turn count reads properly within the sentence.
                const TurnWords turns = [&texts, language](int n) {
                    return texts.Format(language, n == 1 ? "card.turn_1" : "card.turns_n",
                                        {{"n", std::to_string(n)}});
                };
                const std::string what =
                    std::string(field) + " '" + key + "' (" + LanguageCode(language) + ")";
                words[std::size_t(l)] =
                    FillIn([&card](const std::string& why) { throw ContentError(card + why); },
                           what, text, Quotes(c, states, level, turns));
            }
            // The first card to use a key keeps the entry. Others may share it if their texts come
            // out the same in all languages: with "{cost}" under one key, costs 2 and 2 pass,
            // while 2 and 3 are refused.
            auto [it, first] = filled.try_emplace(key, words, c.cardType);
            if (!first && it->second.first != words) {
                std::string message = card;
                message.append(field).append(" '").append(key);
                message += "' quotes other amounts than on card " +
                           std::to_string(it->second.second) + "; give each card its own key";
                throw ContentError(message);
            }
        };
        // Level -1 stands for the normal move; the loop further down passes the real levels for
        // the special descriptions.
        fill("cardNormalMoveName", c.cardNormalMoveName, -1, false);
        fill("cardDesc", c.cardDesc, -1, true);
        if (!c.HasSpecial()) continue;
        fill("cardSpecialMoveName", c.cardSpecialMoveName, -1, false);
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l)
            fill("cardSpecialDesc", c.cardSpecialDesc[std::size_t(l)], l, true);
    }
    // Reached only when no card was refused, so the catalog is written in one go.
    for (const auto& [key, entry] : filled) {
        for (int l = 0; l < LANGUAGE_COUNT; ++l)
            texts.Set(Language(l), key, entry.first[std::size_t(l)]);
    }
}

// Finds each character's special card through its type and copies that card's description for each
// level onto the character. FillCardTexts does not change the card fields, so the copied value is
// the same whether it ran before or not.
void LinkCharacterSpecials(const CardContent& cards, std::vector<CharacterData>& characters,
                           const std::string& fileName) {
    for (CharacterData& c : characters) {
        // A character type outside the table is skipped and keeps what it has, as there is no
        // special card to look up; the same goes for a card type outside the list below.
        if (c.characterType < 0 || c.characterType >= AVAILABLE_CHARACTER) continue;
        const int type = cards.playerSpecialCard[std::size_t(c.characterType)];
        if (type < 0 || std::size_t(type) >= cards.types.size()) continue;
        const CardTypeData& card = cards.types[std::size_t(type)];
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
            CharacterLevel& level = c.characterLevels[std::size_t(l)];
            // A description equal to the card's is accepted, so linking the same characters a
            // second time does no harm.
            if (!level.specialDesc.empty() &&
                level.specialDesc != card.cardSpecialDesc[std::size_t(l)]) {
                throw ContentError(fileName + ": character '" + c.characterName + "' level " +
                                   std::to_string(l) +
                                   ": has its own specialDesc; leave it out of characters.json, "
                                   "it is the special description of card " +
                                   std::to_string(type));
            }
            level.specialDesc = card.cardSpecialDesc[std::size_t(l)];
        }
    }
}

}  // namespace mt::content
