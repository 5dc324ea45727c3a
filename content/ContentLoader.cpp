#include "content/ContentLoader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/CardContent.h"
#include "content/JsonText.h"

namespace mt::content {
namespace {

using Json = nlohmann::json;

std::string Plain(const char* what) {
    return PlainJsonMessage(what);
}

std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A value together with where it sits in its file, so that every complaint says so.
class Entry {
public:
    Entry(const Json& value, std::string file, std::string name)
        : value_(value), file_(std::move(file)), name_(std::move(name)) {
        if (!value_.is_object()) Fail("must be a JSON object");
    }

    // The same file, another entry inside it.
    Entry Sub(const Json& value, std::string name) const {
        return Entry(value, file_, std::move(name));
    }

    [[noreturn]] void Fail(const std::string& problem) const { FailAt(name_, problem); }

    // For a problem that belongs to an entry of the same file other than the one being read.
    [[noreturn]] void FailAt(const std::string& name, const std::string& problem) const {
        throw ContentError(name.empty() ? file_ + ": " + problem
                                        : file_ + ": " + name + ": " + problem);
    }

    bool Has(const char* key) const { return value_.contains(key); }

    const Json& Field(const char* key) const {
        auto it = value_.find(key);
        if (it == value_.end()) Fail(std::string("missing field '") + key + "'");
        return *it;
    }

    int Int(const char* key) const { return AsInt(Field(key), key); }
    int IntOr(const char* key, int fallback) const { return Has(key) ? Int(key) : fallback; }

    float Float(const char* key) const { return AsFloat(Field(key), key); }
    float FloatOr(const char* key, float fallback) const {
        return Has(key) ? Float(key) : fallback;
    }

    std::string String(const char* key) const {
        const Json& v = Field(key);
        if (!v.is_string()) Fail(std::string("field '") + key + "' must be a string");
        return v.get<std::string>();
    }
    std::string StringOr(const char* key, const std::string& fallback) const {
        return Has(key) ? String(key) : fallback;
    }
    std::string NonEmptyString(const char* key) const {
        std::string s = String(key);
        if (s.empty()) Fail(std::string("field '") + key + "' is empty");
        return s;
    }

    bool Bool(const char* key) const {
        const Json& v = Field(key);
        if (!v.is_boolean()) Fail(std::string("field '") + key + "' must be true or false");
        return v.get<bool>();
    }
    bool BoolOr(const char* key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }

    const Json& Array(const char* key) const {
        const Json& v = Field(key);
        if (!v.is_array()) Fail(std::string("field '") + key + "' must be a list");
        return v;
    }

    WorldPoint Point(const char* key) const { return AsPoint(Field(key), key); }

    WorldPoint AsPoint(const Json& v, const std::string& what) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Fail("'" + what + "' must be a point [x, y]");
        }
        return {AsFloat(v[0], what), AsFloat(v[1], what)};
    }

    ColourHint Colour(const char* key) const {
        std::string text = String(key);
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        bool ok = text.size() == 7 && text[0] == '#';
        for (std::size_t i = 1; ok && i < 7; ++i) ok = hex(text[i]) >= 0;
        if (!ok)
            Fail(std::string("field '") + key + "' must be a colour \"#rrggbb\", not \"" + text +
                 "\"");
        auto byte = [&](std::size_t at) {
            return static_cast<std::uint8_t>(hex(text[at]) * 16 + hex(text[at + 1]));
        };
        return {byte(1), byte(3), byte(5)};
    }

    int AsInt(const Json& v, const std::string& what) const {
        if (!v.is_number_integer()) Fail("field '" + what + "' must be a whole number");
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                Fail("field '" + what + "' is too large");
            }
            return static_cast<int>(u);
        }
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            Fail("field '" + what + "' is out of range");
        }
        return static_cast<int>(i);
    }

    float AsFloat(const Json& v, const std::string& what) const {
        if (!v.is_number()) Fail("field '" + what + "' must be a number");
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail("field '" + what + "' is not a usable number");
        }
        return static_cast<float>(d);
    }

private:
    const Json& value_;
    std::string file_;
    std::string name_;
};

// Parses a whole file and hands its top-level object to `body`; anything the JSON library throws
// on the way becomes a ContentError naming the file.
template <typename Result>
Result ParseFile(const std::string& text, const std::string& file,
                 const std::function<Result(const Entry&)>& body) {
    const Json doc = ParseJsonText(text, file);
    try {
        Entry root(doc, file, "");
        return body(root);
    } catch (const Json::exception& e) {
        throw ContentError(file + ": " + Plain(e.what()));
    } catch (const std::bad_alloc&) {
        throw ContentError(file + ": too large to read");
    }
}

// Refuses a value above the most the game is built for, in words a designer can act on.
void AtMost(const Entry& e, const std::string& field, long long value, long long most,
            const std::string& why) {
    if (value > most) {
        e.Fail(field + " " + std::to_string(value) + " is above " + std::to_string(most) + ", " +
               why);
    }
}

void InWorld(const Entry& e, const std::string& what, WorldPoint p, float most) {
    if (std::fabs(p.x) > most || std::fabs(p.y) > most) {
        e.Fail(what + " [" + Number(p.x) + ", " + Number(p.y) + "] is more than " + Number(most) +
               " units from the centre");
    }
}

CreatureLook ParseLook(const Entry& owner, const std::string& ownerName) {
    CreatureLook look;
    if (!owner.Has("look")) return look;
    Entry e = owner.Sub(owner.Field("look"), ownerName + " look");
    look.animal = e.NonEmptyString("animal");
    look.bodyColour = e.Colour("bodyColour");
    look.accentColour = e.Colour("accentColour");
    return look;
}

// ---- characters ----------------------------------------------------------------------------

CharacterLevel ParseLevel(const Entry& e) {
    CharacterLevel level;
    level.levelItemName = e.StringOr("levelItemName", "");
    level.mapIdRequirement = e.Int("mapIdRequirement");
    level.coinRequirement = e.Int("coinRequirement");
    level.maxHP = e.Int("maxHP");
    level.specialDesc = e.StringOr("specialDesc", "");
    if (level.mapIdRequirement < 0 || level.mapIdRequirement > AVAILABLE_CAMPAIGN_MAP) {
        e.Fail("mapIdRequirement " + std::to_string(level.mapIdRequirement) +
               " is outside the campaign progress (0-" + std::to_string(AVAILABLE_CAMPAIGN_MAP) +
               ")");
    }
    if (level.coinRequirement < 0) e.Fail("coinRequirement is negative");
    AtMost(e, "coinRequirement", level.coinRequirement, MAX_COINS, "the most an upgrade can cost");
    if (level.maxHP < 1) {
        e.Fail("maxHP " + std::to_string(level.maxHP) + "; a piece needs at least 1 stamina");
    }
    AtMost(e, "maxHP", level.maxHP, MAX_STAMINA, "the most stamina a piece can have");
    return level;
}

std::vector<CharacterData> ReadCharacters(const Entry& root) {
    const Json& list = root.Array("characters");
    std::vector<CharacterData> byType(AVAILABLE_CHARACTER);
    std::vector<bool> seen(AVAILABLE_CHARACTER, false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry first = root.Sub(list[i], "character at position " + std::to_string(i));
        CharacterData c;
        c.characterName = first.NonEmptyString("characterName");
        const std::string name = "character '" + c.characterName + "'";
        Entry e = root.Sub(list[i], name);
        c.characterType = e.Int("characterType");
        if (c.characterType < 0 || c.characterType >= AVAILABLE_CHARACTER) {
            e.Fail("characterType " + std::to_string(c.characterType) + " is outside 0-" +
                   std::to_string(AVAILABLE_CHARACTER - 1));
        }
        if (seen[c.characterType]) {
            e.Fail("characterType " + std::to_string(c.characterType) + " is already taken by '" +
                   byType[c.characterType].characterName + "'");
        }
        c.storyDesc = e.StringOr("storyDesc", "");
        c.initialPoint = e.Int("initialPoint");
        if (c.initialPoint < 0 || c.initialPoint > 99) {
            e.Fail("initialPoint " + std::to_string(c.initialPoint) + " is outside 0-99 Marbles");
        }
        const Json& levels = e.Array("characterLevels");
        if (levels.size() != MAX_CHARACTER_LEVEL) {
            e.Fail("has " + std::to_string(levels.size()) +
                   " levels; every character has exactly " + std::to_string(MAX_CHARACTER_LEVEL));
        }
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
            c.characterLevels[l] =
                ParseLevel(e.Sub(levels[l], name + " level " + std::to_string(l)));
        }
        c.look = ParseLook(e, name);
        seen[c.characterType] = true;
        byType[c.characterType] = std::move(c);
    }
    for (int t = 0; t < AVAILABLE_CHARACTER; ++t) {
        if (!seen[t]) {
            root.Fail("no character of type " + std::to_string(t) + "; types 0-" +
                      std::to_string(AVAILABLE_CHARACTER - 1) + " must each appear once");
        }
    }
    const std::pair<int, const char*> unlockNames[] = {{4, UNLOCKED_CHARACTER_4_NAME},
                                                       {5, UNLOCKED_CHARACTER_5_NAME}};
    for (auto [type, expected] : unlockNames) {
        if (byType[type].characterName != expected) {
            root.FailAt("character '" + byType[type].characterName + "'",
                        "type " + std::to_string(type) + " must be named '" + expected +
                            "', the name its unlock is announced by");
        }
    }
    return byType;
}

// ---- bosses ---------------------------------------------------------------------------------

std::vector<StorylineData> ReadStorylines(const Entry& root) {
    const Json& list = root.Array("storylines");
    std::vector<StorylineData> storylines;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry e = root.Sub(list[i], "storyline " + std::to_string(i));
        StorylineData s;
        s.mapIndex = e.Int("mapIndex");
        if (s.mapIndex < 0 || s.mapIndex >= AVAILABLE_CAMPAIGN_MAP) {
            e.Fail("mapIndex " + std::to_string(s.mapIndex) + " is outside the maps (0-" +
                   std::to_string(AVAILABLE_CAMPAIGN_MAP - 1) + ")");
        }
        for (const StorylineData& earlier : storylines) {
            if (earlier.mapIndex == s.mapIndex)
                e.Fail("map " + std::to_string(s.mapIndex) + " has a storyline already");
        }
        const Json& lines = e.Array("lines");
        if (lines.empty()) e.Fail("has no lines; a storyline needs at least one");
        if (lines.size() > std::size_t(MAX_STORYLINE_LINES)) {
            e.Fail("has " + std::to_string(lines.size()) + " lines; at most " +
                   std::to_string(MAX_STORYLINE_LINES));
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            Entry l =
                e.Sub(lines[k], "storyline " + std::to_string(i) + " line " + std::to_string(k));
            StorylineLine line;
            const bool boss = l.BoolOr("boss", false);
            if (boss == l.Has("character"))
                l.Fail("needs exactly one speaker: \"character\": 0-5 or \"boss\": true");
            if (boss) {
                line.speaker = StorylineLine::BOSS;
            } else {
                line.speaker = l.Int("character");
                if (line.speaker < 0 || line.speaker >= AVAILABLE_CHARACTER) {
                    l.Fail("character " + std::to_string(line.speaker) +
                           " is not a character type (0-" +
                           std::to_string(AVAILABLE_CHARACTER - 1) + ")");
                }
            }
            line.text = l.NonEmptyString("text");
            if (line.text.size() > std::size_t(MAX_STORYLINE_LINE_LENGTH)) {
                l.Fail("text is " + std::to_string(line.text.size()) +
                       " characters long; at most " + std::to_string(MAX_STORYLINE_LINE_LENGTH) +
                       " fit the box");
            }
            s.lines.push_back(std::move(line));
        }
        storylines.push_back(std::move(s));
    }
    std::sort(
        storylines.begin(), storylines.end(),
        [](const StorylineData& a, const StorylineData& b) { return a.mapIndex < b.mapIndex; });
    return storylines;
}

TutorialData ReadTutorial(const Entry& root) {
    Entry e = root.Sub(root.Field("tutorial"), "tutorial");
    TutorialData t;
    t.mapIndex = e.Int("mapIndex");
    if (t.mapIndex < 0 || t.mapIndex >= AVAILABLE_CAMPAIGN_MAP) {
        e.Fail("mapIndex " + std::to_string(t.mapIndex) + " is outside the maps (0-" +
               std::to_string(AVAILABLE_CAMPAIGN_MAP - 1) + ")");
    }
    const Json& seats = e.Array("seatCharacters");
    if (seats.size() != t.seatCharacters.size())
        e.Fail("seatCharacters needs one character per seat (4), found " +
               std::to_string(seats.size()));
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const int c = e.AsInt(seats[i], "seatCharacters");
        if (c < 0 || c >= AVAILABLE_CHARACTER)
            e.Fail("seat " + std::to_string(i) + ": character " + std::to_string(c) +
                   " is not a character type (0-" + std::to_string(AVAILABLE_CHARACTER - 1) + ")");
        for (std::size_t k = 0; k < i; ++k) {
            if (t.seatCharacters[k] == c)
                e.Fail("seats " + std::to_string(k) + " and " + std::to_string(i) +
                       " both play character " + std::to_string(c));
        }
        t.seatCharacters[i] = c;
    }
    const Json& order = e.Array("deckOrder");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int type = e.AsInt(order[i], "deckOrder");
        if (type < 0 || type >= AVAILABLE_CARD_TYPE)
            e.Fail("deckOrder " + std::to_string(i) + ": card type " + std::to_string(type) +
                   " is not a card type (0-" + std::to_string(AVAILABLE_CARD_TYPE - 1) + ")");
        t.deckOrder.push_back(type);
    }
    t.perfectRolls = e.Int("perfectRolls");
    if (t.perfectRolls < 1 || t.perfectRolls > 5)
        e.Fail("perfectRolls " + std::to_string(t.perfectRolls) + " is outside 1-5");
    return t;
}

std::vector<BossData> ReadBosses(const Entry& root) {
    const Json& list = root.Array("bosses");
    if (list.empty()) root.Fail("no bosses; every map needs one");
    if (list.size() > std::size_t(MAX_BOSSES)) {
        root.Fail("has " + std::to_string(list.size()) + " bosses; at most " +
                  std::to_string(MAX_BOSSES));
    }
    std::vector<BossData> bosses;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry first = root.Sub(list[i], "boss " + std::to_string(i));
        BossData b;
        b.characterName = first.NonEmptyString("characterName");
        const std::string name = "boss " + std::to_string(i) + " '" + b.characterName + "'";
        Entry e = root.Sub(list[i], name);
        b.storyDesc = e.StringOr("storyDesc", "");
        b.maxHP = e.Int("maxHP");
        if (b.maxHP < 1)
            e.Fail("maxHP " + std::to_string(b.maxHP) + "; a boss needs at least 1 stamina");
        AtMost(e, "maxHP", b.maxHP, MAX_STAMINA, "the most stamina a boss can have");
        b.look = ParseLook(e, name);
        bosses.push_back(std::move(b));
    }
    return bosses;
}

// ---- dice -----------------------------------------------------------------------------------

const std::map<std::string, RollDiceOutputType>& RowKinds() {
    static const std::map<std::string, RollDiceOutputType> kinds = {
        {"Random", RollDiceOutputType::Random},
        {"Unlucky", RollDiceOutputType::Unlucky},
        {"Perfect", RollDiceOutputType::Perfect}};
    return kinds;
}

DiceOutputTypeDatabase ReadDiceEntry(const Entry& e) {
    DiceOutputTypeDatabase d;
    d.chance = e.Float("chance");
    const Json& faces = e.Array("diceOutput");
    if (faces.size() != NUMBER_OF_DICE) {
        e.Fail("diceOutput must list one face per die (" + std::to_string(NUMBER_OF_DICE) +
               "), found " + std::to_string(faces.size()));
    }
    for (int i = 0; i < NUMBER_OF_DICE; ++i) {
        d.diceOutput[i] = e.AsInt(faces[i], "diceOutput");
        if (d.diceOutput[i] < 1 || d.diceOutput[i] > MAX_DICE) {
            e.Fail("face " + std::to_string(d.diceOutput[i]) + " is not on a die (1-" +
                   std::to_string(MAX_DICE) + ")");
        }
    }
    return d;
}

DiceOutputType ReadDiceRow(const Entry& root, const Json& value, std::size_t position) {
    Entry first = root.Sub(value, "row " + std::to_string(position));
    std::string kindName = first.String("outputType");
    auto kind = RowKinds().find(kindName);
    if (kind == RowKinds().end()) {
        first.Fail("unknown outputType '" + kindName + "' (Random, Unlucky or Perfect)");
    }
    const std::string name = "row " + kindName;
    Entry e = root.Sub(value, name);
    DiceOutputType row;
    row.outputType = kind->second;
    const Json& entries = e.Array("diceOutputTypeDatabases");
    if (entries.empty()) e.Fail("has no entries");
    if (entries.size() > std::size_t(MAX_DICE_ENTRIES)) {
        e.Fail("has " + std::to_string(entries.size()) + " entries; at most " +
               std::to_string(MAX_DICE_ENTRIES));
    }
    bool hasDoubleSix = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry de = root.Sub(entries[i], name + " entry " + std::to_string(i));
        DiceOutputTypeDatabase d = ReadDiceEntry(de);
        const bool last = i + 1 == entries.size();
        if (i == 0 && d.chance <= 0.0f) {
            de.Fail("chance " + Number(d.chance) + " accepts no percentage");
        }
        if (i > 0 && d.chance <= row.diceOutputTypeDatabases.back().chance) {
            de.Fail("chance " + Number(d.chance) + " is not above the previous entry's " +
                    Number(row.diceOutputTypeDatabases.back().chance) + "; chances must rise");
        }
        if (!last && d.chance > 1.0f) {
            de.Fail("chance " + Number(d.chance) +
                    " already accepts every roll, so the entries after it are never used");
        }
        // A computer roll can pass a percentage of exactly 1, which only a chance above 1 accepts.
        if (last && d.chance <= 1.0f) {
            de.Fail("the last chance " + Number(d.chance) +
                    " does not accept a percentage of exactly 1; make it above 1");
        }
        if (row.outputType == RollDiceOutputType::Perfect) {
            if (d.diceOutput[0] != d.diceOutput[1]) {
                de.Fail("a perfect roll must be a pair, not " + std::to_string(d.diceOutput[0]) +
                        " and " + std::to_string(d.diceOutput[1]));
            }
            hasDoubleSix = hasDoubleSix || d.diceOutput[0] == MAX_DICE;
        }
        row.diceOutputTypeDatabases.push_back(d);
    }
    if (row.outputType == RollDiceOutputType::Perfect && !hasDoubleSix) {
        e.Fail("has no double six, the best perfect roll");
    }
    return row;
}

DiceTable ReadDice(const Entry& root) {
    const Json& rows = root.Array("diceOutputTypes");
    DiceTable table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        DiceOutputType row = ReadDiceRow(root, rows[i], i);
        for (const DiceOutputType& earlier : table.diceOutputTypes) {
            if (earlier.outputType == row.outputType) {
                root.FailAt(std::string("row ") + RollDiceOutputTypeName(row.outputType),
                            "a second row of this kind; only the first would ever be used");
            }
        }
        table.diceOutputTypes.push_back(std::move(row));
    }
    for (const auto& [kindName, kind] : RowKinds()) {
        bool found = false;
        for (const DiceOutputType& row : table.diceOutputTypes)
            found = found || row.outputType == kind;
        if (!found) {
            root.Fail("no " + kindName + " row; the table needs Random, Unlucky and Perfect");
        }
    }
    return table;
}

// ---- states ---------------------------------------------------------------------------------

const char* KindName(StateKind kind) {
    return kind == StateKind::Skip ? "Skip" : "RollDice";
}

StateTemplate ReadState(const Entry& e, StateKind expected, const std::string& usedBy) {
    StateTemplate s;
    std::string kindName = e.String("kind");
    if (kindName == "Skip") {
        s.kind = StateKind::Skip;
    } else if (kindName == "RollDice") {
        s.kind = StateKind::RollDice;
    } else {
        e.Fail("unknown kind '" + kindName + "' (Skip or RollDice)");
    }
    if (s.kind != expected) {
        e.Fail(std::string("is a ") + KindName(s.kind) + " state but " + usedBy + " needs a " +
               KindName(expected) + " state");
    }
    s.stateName = e.StringOr("stateName", "");
    s.turnRemain = e.Int("turnRemain");
    if (s.turnRemain < 1) {
        e.Fail("turnRemain " + std::to_string(s.turnRemain) + " would expire before it acts");
    }
    AtMost(e, "turnRemain", s.turnRemain, MAX_TURN_REMAIN, "the most turns a state can last");
    s.multiplier = e.IntOr("multiplier", 1);
    if (s.kind == StateKind::RollDice && s.multiplier < 1) {
        e.Fail("multiplier " + std::to_string(s.multiplier) +
               " would stop the piece; use 1 or more");
    }
    AtMost(e, "multiplier", s.multiplier, MAX_MULTIPLIER, "the most a roll can be multiplied");
    s.isOverluckState = e.BoolOr("isOverluckState", false);
    return s;
}

StateTemplates ReadStates(const Entry& root) {
    StateTemplates t;
    auto single = [&](const char* key, StateKind kind, const std::string& usedBy) {
        return ReadState(root.Sub(root.Field(key), std::string("state '") + key + "'"), kind,
                         usedBy);
    };
    auto perLevel = [&](const char* key, StateKind kind, const std::string& usedBy,
                        std::array<StateTemplate, MAX_CHARACTER_LEVEL>& out) {
        const Json& list = root.Array(key);
        if (list.size() != MAX_CHARACTER_LEVEL) {
            root.FailAt(std::string("state '") + key + "'",
                        "has " + std::to_string(list.size()) +
                            " templates; one per character level (" +
                            std::to_string(MAX_CHARACTER_LEVEL) + ") is needed");
        }
        for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
            std::string name = std::string("state '") + key + "[" + std::to_string(l) + "]'";
            out[l] = ReadState(root.Sub(list[l], name), kind, usedBy);
        }
    };
    t.skip = single("skip", StateKind::Skip, "the skip card");
    perLevel("skipSpecial", StateKind::Skip, "the skip card's special move", t.skipSpecial);
    t.rollDice = single("rollDice", StateKind::RollDice, "the multiplier card");
    perLevel("rollDiceSpecial", StateKind::RollDice, "the multiplier card's special move",
             t.rollDiceSpecial);
    t.overluck = single("overluck", StateKind::Skip, "an overluck");

    Entry overluck = root.Sub(root.Field("overluck"), "state 'overluck'");
    if (!t.overluck.isOverluckState) overluck.Fail("must be marked isOverluckState");
    // The state is counted down once at the end of the very turn that gives it.
    if (t.overluck.turnRemain < 2) {
        overluck.Fail("turnRemain " + std::to_string(t.overluck.turnRemain) +
                      " runs out with the turn that gives it; an overluck costs the next turn, so "
                      "at least 2");
    }
    auto notOverluck = [&](const StateTemplate& s, const std::string& name) {
        if (s.isOverluckState) {
            root.FailAt("state '" + name + "'",
                        "only the overluck state is marked isOverluckState");
        }
    };
    notOverluck(t.skip, "skip");
    for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
        notOverluck(t.skipSpecial[l], "skipSpecial[" + std::to_string(l) + "]");
    }
    return t;
}

// ---- maps -----------------------------------------------------------------------------------

const std::map<std::string, TileType>& TileKinds() {
    static const std::map<std::string, TileType> kinds = {
        {"Normal", TileType::Normal},   {"Checkpoint", TileType::Checkpoint},
        {"Ladder", TileType::Ladder},   {"Snake", TileType::Snake},
        {"Regroup", TileType::Regroup}, {"Trap", TileType::Trap},
        {"Finish", TileType::Finish}};
    return kinds;
}

bool Leads(TileType t) {
    return t == TileType::Ladder || t == TileType::Snake;
}

std::array<WorldPoint, SLOTS_PER_TILE> ReadSlots(const Entry& e, const char* key) {
    const Json& list = e.Array(key);
    if (list.size() != SLOTS_PER_TILE) {
        e.Fail(std::string(key) + " has " + std::to_string(list.size()) +
               " places; a tile has one per seat (" + std::to_string(SLOTS_PER_TILE) + ")");
    }
    std::array<WorldPoint, SLOTS_PER_TILE> slots{};
    for (int i = 0; i < SLOTS_PER_TILE; ++i) {
        slots[i] = e.AsPoint(list[i], key);
        InWorld(e, std::string(key) + " " + std::to_string(i), slots[i], MAX_SLOT_OFFSET);
    }
    return slots;
}

MapTileData ReadTile(const Entry& e, int position, int tileCount,
                     const std::array<WorldPoint, SLOTS_PER_TILE>& defaultSlots) {
    MapTileData t;
    t.tileId = e.Int("tileId");
    if (t.tileId != position) {
        e.Fail("tileId " + std::to_string(t.tileId) + " at place " + std::to_string(position) +
               " of the track; tiles are numbered in track order");
    }
    std::string kindName = e.String("tileType");
    auto kind = TileKinds().find(kindName);
    if (kind == TileKinds().end()) e.Fail("unknown tileType '" + kindName + "'");
    t.tileType = kind->second;
    t.position = e.Point("position");
    InWorld(e, "position", t.position, MAX_WORLD_COORDINATE);
    t.tileDesc = e.StringOr("tileDesc", "");
    t.trapDamage = e.IntOr("trapDamage", t.trapDamage);
    t.characterSlotOffsets =
        e.Has("characterSlotOffsets") ? ReadSlots(e, "characterSlotOffsets") : defaultSlots;

    if (Leads(t.tileType)) {
        const char* what = t.tileType == TileType::Ladder ? "ladder" : "snake";
        t.connectedTileId = e.Int("connectedTileId");
        const int to = t.connectedTileId;
        if (to < 0 || to >= tileCount) {
            e.Fail(std::string(what) + " leads to tile " + std::to_string(to) +
                   ", outside the track (0-" + std::to_string(tileCount - 1) + ")");
        }
        if (t.tileType == TileType::Ladder && to <= position) {
            e.Fail("ladder leads back to tile " + std::to_string(to) + "; ladders lead forward");
        }
        if (t.tileType == TileType::Snake && to >= position) {
            e.Fail("snake leads forward to tile " + std::to_string(to) + "; snakes lead back");
        }
    } else if (e.Has("connectedTileId")) {
        e.Fail("a " + kindName +
               " tile has a connectedTileId; only ladders and snakes lead anywhere");
    }
    if (t.tileType == TileType::Trap && t.trapDamage < 1) {
        e.Fail("trapDamage " + std::to_string(t.trapDamage) + "; a trap must cost stamina");
    }
    AtMost(e, "trapDamage", t.trapDamage, MAX_TRAP_DAMAGE, "the most stamina a piece can have");
    if (position == 0 && t.tileType != TileType::Normal && t.tileType != TileType::Checkpoint) {
        e.Fail("the start tile must be Normal or Checkpoint, not " + kindName);
    }
    const bool last = position == tileCount - 1;
    if (last && t.tileType != TileType::Finish) {
        e.Fail("the last tile must be the Finish, not " + kindName);
    }
    if (!last && position > 0 && t.tileType == TileType::Finish) {
        e.Fail("a Finish before the end of the track; only the last tile is the Finish");
    }
    return t;
}

// Glides chain ladders and snakes with no guard, so a circle of them would never end a turn.
// Each tile is walked once: a chain that runs into tiles already cleared stops there.
void CheckNoLoops(const Entry& mapEntry, const std::string& mapName,
                  const std::vector<MapTileData>& tiles) {
    enum class Mark : std::uint8_t { New, OnChain, Clear };
    std::vector<Mark> marks(tiles.size(), Mark::New);
    std::vector<int> chain;
    for (const MapTileData& start : tiles) {
        if (!Leads(start.tileType) || marks[std::size_t(start.tileId)] != Mark::New) continue;
        chain.clear();
        int at = start.tileId;
        while (Leads(tiles[std::size_t(at)].tileType) && marks[std::size_t(at)] == Mark::New) {
            marks[std::size_t(at)] = Mark::OnChain;
            chain.push_back(at);
            at = tiles[std::size_t(at)].connectedTileId;
        }
        if (marks[std::size_t(at)] == Mark::OnChain) {
            // Name the circle itself, from the tile where the chain closes on itself.
            auto first = std::find(chain.begin(), chain.end(), at);
            std::string path;
            const auto length = chain.end() - first;
            for (auto it = first; it != chain.end(); ++it) {
                if (length > 12 && it - first == 6) {
                    path += " -> ...";
                    it = chain.end() - 5;
                }
                path += (path.empty() ? "" : " -> ") + std::to_string(*it);
            }
            path += " -> " + std::to_string(at);
            mapEntry.FailAt(mapName + " tile " + std::to_string(start.tileId),
                            "ladders and snakes lead round in a loop: " + path);
        }
        for (int tile : chain) marks[std::size_t(tile)] = Mark::Clear;
    }
}

MapData ReadMap(const Entry& root, const Json& value, int position) {
    Entry first = root.Sub(value, "map " + std::to_string(position));
    MapData m;
    m.mapName = first.NonEmptyString("mapName");
    const std::string name = "map '" + m.mapName + "'";
    Entry e = root.Sub(value, name);
    m.mapIndex = e.Int("mapIndex");
    if (m.mapIndex != position) {
        e.Fail("mapIndex " + std::to_string(m.mapIndex) + " but it is listed at position " +
               std::to_string(position) + "; the list is the campaign order");
    }
    m.mapHasStoryline = e.Bool("mapHasStoryline");
    m.bossIndex = e.Int("bossIndex");
    if (m.bossIndex < 0) e.Fail("bossIndex " + std::to_string(m.bossIndex) + " is negative");
    m.botLevel = e.Int("botLevel");
    if (m.botLevel < 0 || m.botLevel > MAX_BOT_LEVEL) {
        e.Fail("botLevel " + std::to_string(m.botLevel) + " is not a character level (0-" +
               std::to_string(MAX_BOT_LEVEL) + ")");
    }
    m.rewardCoin = e.Int("rewardCoin");
    if (m.rewardCoin < 0) e.Fail("rewardCoin is negative");
    AtMost(e, "rewardCoin", m.rewardCoin, MAX_COINS, "the most a map can pay");
    if (e.Has("theme")) {
        Entry theme = e.Sub(e.Field("theme"), name + " theme");
        m.theme.ground = theme.Colour("ground");
        m.theme.path = theme.Colour("path");
        m.theme.accent = theme.Colour("accent");
    }
    const auto slots = ReadSlots(e, "characterSlotOffsets");

    const Json& tiles = e.Array("tiles");
    if (tiles.size() < 2)
        e.Fail("a track needs a start and a Finish tile, found " + std::to_string(tiles.size()) +
               " tiles");
    if (tiles.size() > std::size_t(MAX_TILES)) {
        e.Fail("has " + std::to_string(tiles.size()) + " tiles; a track has at most " +
               std::to_string(MAX_TILES));
    }
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < count; ++i) {
        Entry te = root.Sub(tiles[i], name + " tile " + std::to_string(i));
        m.tiles.push_back(ReadTile(te, i, count, slots));
    }
    CheckNoLoops(root, name, m.tiles);

    if (e.Has("decorations")) {
        const Json& decorations = e.Array("decorations");
        if (decorations.size() > std::size_t(MAX_DECORATIONS)) {
            e.Fail("has " + std::to_string(decorations.size()) + " decorations; at most " +
                   std::to_string(MAX_DECORATIONS));
        }
        for (std::size_t i = 0; i < decorations.size(); ++i) {
            Entry de = root.Sub(decorations[i], name + " decoration " + std::to_string(i));
            Decoration d;
            d.kind = de.NonEmptyString("kind");
            d.position = de.Point("position");
            InWorld(de, "position", d.position, MAX_WORLD_COORDINATE);
            d.scale = de.FloatOr("scale", 1.0f);
            if (d.scale <= 0.0f) de.Fail("scale " + Number(d.scale) + " would hide it");
            if (d.scale > MAX_DECORATION_SCALE) {
                de.Fail("scale " + Number(d.scale) + " is above " + Number(MAX_DECORATION_SCALE));
            }
            m.decorations.push_back(std::move(d));
        }
    }
    return m;
}

std::vector<MapData> ReadMaps(const Entry& root) {
    const Json& list = root.Array("maps");
    if (list.empty()) root.Fail("no maps");
    std::vector<MapData> maps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        MapData m = ReadMap(root, list[i], static_cast<int>(i));
        for (const MapData& earlier : maps) {
            if (earlier.mapName == m.mapName) {
                root.FailAt("map " + std::to_string(i) + " '" + m.mapName + "'",
                            "the name is already used by map " + std::to_string(earlier.mapIndex) +
                                "; scenes are named after maps");
            }
        }
        maps.push_back(std::move(m));
    }
    return maps;
}

// ---- whether the pieces can cross a board ----------------------------------------------------

// The checkpoint a knocked-out piece returns to from `tile`: the nearest one behind it, else the
// start.
int CheckpointBehind(const std::vector<MapTileData>& tiles, int tile) {
    for (int i = tile - 1; i > 0; --i) {
        if (tiles[std::size_t(i)].tileType == TileType::Checkpoint) return i;
    }
    return 0;
}

// Where a piece that stops on each tile comes to rest: at the end of its ladders and snakes, or
// back at the checkpoint when it ends on a trap that knocks out any piece at full stamina. Each
// chain is walked once; the loop check has already ruled out circles.
std::vector<int> RestingTiles(const std::vector<MapTileData>& tiles, int knockOutDamage) {
    std::vector<int> rest(tiles.size(), -1);
    std::vector<int> chain;
    for (int start = 0; start < int(tiles.size()); ++start) {
        chain.clear();
        int at = start;
        while (rest[std::size_t(at)] < 0 && Leads(tiles[std::size_t(at)].tileType)) {
            chain.push_back(at);
            at = tiles[std::size_t(at)].connectedTileId;
        }
        if (rest[std::size_t(at)] < 0) {
            const MapTileData& t = tiles[std::size_t(at)];
            const bool knocksOut = t.tileType == TileType::Trap && t.trapDamage >= knockOutDamage;
            rest[std::size_t(at)] = knocksOut ? CheckpointBehind(tiles, at) : at;
        }
        for (int tile : chain) rest[std::size_t(tile)] = rest[std::size_t(at)];
    }
    return rest;
}

// Every tile a piece can rest on after the start must still lead to the Finish with some rolls;
// a board where it does not would play on for ever.
void CheckFinishReachable(const MapData& map, const std::vector<int>& rolls, int knockOutDamage,
                          const std::string& file) {
    const int count = int(map.tiles.size());
    const int finish = count - 1;
    std::vector<std::vector<int>> next(static_cast<std::size_t>(count));
    std::vector<std::vector<int>> back(static_cast<std::size_t>(count));
    const std::vector<int> rest = RestingTiles(map.tiles, knockOutDamage);
    for (int from = 0; from < count; ++from) {
        for (int roll : rolls) {
            const int to = rest[std::size_t(std::min(from + roll, finish))];
            next[std::size_t(from)].push_back(to);
            back[std::size_t(to)].push_back(from);
        }
    }
    auto spread = [count](int from, const std::vector<std::vector<int>>& edges) {
        std::vector<bool> seen(std::size_t(count), false);
        std::vector<int> todo{from};
        seen[std::size_t(from)] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (int to : edges[std::size_t(at)]) {
                if (!seen[std::size_t(to)]) {
                    seen[std::size_t(to)] = true;
                    todo.push_back(to);
                }
            }
        }
        return seen;
    };
    // A piece knocked out in a duel goes back to the checkpoint behind it, so those are places to
    // start from too; being knocked out is no way forward, so it does not count towards the Finish.
    std::vector<int> checkpointBehind(std::size_t(count), 0);
    for (int tile = 1, last = 0; tile < count; ++tile) {
        checkpointBehind[std::size_t(tile)] = last;
        if (map.tiles[std::size_t(tile)].tileType == TileType::Checkpoint) last = tile;
    }
    std::vector<bool> reached(std::size_t(count), false);
    std::vector<int> todo{0};
    reached[0] = true;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        auto visit = [&](int to) {
            if (reached[std::size_t(to)]) return;
            reached[std::size_t(to)] = true;
            todo.push_back(to);
        };
        for (int to : next[std::size_t(at)]) visit(to);
        visit(checkpointBehind[std::size_t(at)]);
    }
    const std::vector<bool> finishes = spread(finish, back);
    for (int tile = 0; tile < count; ++tile) {
        if (!reached[std::size_t(tile)] || finishes[std::size_t(tile)]) continue;
        const std::vector<bool> caught = spread(tile, next);
        std::string among;
        int listed = 0;
        for (int t = 0; t < count; ++t) {
            if (!caught[std::size_t(t)]) continue;
            if (listed++ == 8) {
                among += ", ...";
                break;
            }
            if (!among.empty()) among += ", ";
            among += std::to_string(t);
        }
        // Built once, on the way out of the loop, so the temporaries cost nothing that matters.
        // NOLINTBEGIN(performance-inefficient-string-concatenation)
        throw ContentError(file + ": map '" + map.mapName + "' tile " + std::to_string(tile) +
                           ": a piece here can never reach the Finish; every roll ends among "
                           "tiles " +
                           among +
                           " (ladders, snakes and traps that knock out every piece lead back)");
        // NOLINTEND(performance-inefficient-string-concatenation)
    }
}

}  // namespace

std::string ReadContentFile(const std::string& dataDir, const std::string& fileName) {
    namespace fs = std::filesystem;
    const std::string path = dataDir + "/" + fileName;
    auto fail = [&](const std::string& why) -> std::string {
        throw ContentError(fileName + ": cannot be read from '" + path + "': " + why);
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        return fail(!ec || ec == std::errc::no_such_file_or_directory ? "no such file"
                                                                      : ec.message());
    }
    if (fs::is_directory(status)) return fail("it is a folder, not a file");
    if (!fs::is_regular_file(status)) return fail("it is a device or pipe, not a file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(ec.message());
    auto tooLarge = [&](std::uintmax_t bytes) {
        return fail("it is " + std::to_string(bytes) + " bytes; a content file is at most " +
                    std::to_string(MAX_FILE_BYTES / (std::uintmax_t{1024} * 1024)) + " MB");
    };
    if (size > MAX_FILE_BYTES) return tooLarge(size);
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(std::strerror(errno));
    // The file may still grow while it is read; never take more than the limit.
    std::string text;
    text.reserve(std::size_t(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, std::size_t(in.gcount()));
        if (text.size() > MAX_FILE_BYTES) return tooLarge(text.size());
    }
    if (in.bad()) return fail(std::strerror(errno));
    return text;
}

std::vector<CharacterData> ParseCharacters(const std::string& jsonText,
                                           const std::string& fileName) {
    return ParseFile<std::vector<CharacterData>>(jsonText, fileName, ReadCharacters);
}

std::vector<BossData> ParseBosses(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<std::vector<BossData>>(jsonText, fileName, ReadBosses);
}

DiceTable ParseDiceTable(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<DiceTable>(jsonText, fileName, ReadDice);
}

StateTemplates ParseStates(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<StateTemplates>(jsonText, fileName, ReadStates);
}

std::vector<MapData> ParseMaps(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<std::vector<MapData>>(jsonText, fileName, ReadMaps);
}

std::vector<StorylineData> ParseStorylines(const std::string& jsonText,
                                           const std::string& fileName) {
    return ParseFile<std::vector<StorylineData>>(jsonText, fileName, ReadStorylines);
}

void ValidateStorylines(const GameContent& content, const std::string& storylinesFileName) {
    for (const MapData& m : content.maps) {
        const bool has = content.StorylineOf(m.mapIndex) != nullptr;
        if (m.mapHasStoryline && !has) {
            throw ContentError(storylinesFileName + ": map " + std::to_string(m.mapIndex) + " '" +
                               m.mapName +
                               "' says it has a storyline (mapHasStoryline) but none is written");
        }
        if (!m.mapHasStoryline && has) {
            throw ContentError(storylinesFileName + ": map " + std::to_string(m.mapIndex) + " '" +
                               m.mapName +
                               "' has a storyline but maps.json says it has none "
                               "(mapHasStoryline false)");
        }
    }
}

TutorialData ParseTutorial(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<TutorialData>(jsonText, fileName, ReadTutorial);
}

void ValidateTutorial(const GameContent& content, const std::string& tutorialFileName) {
    for (int type : content.tutorial.deckOrder) {
        const auto wanted =
            std::count(content.tutorial.deckOrder.begin(), content.tutorial.deckOrder.end(), type);
        const auto held = std::count(content.cards.deck.begin(), content.cards.deck.end(), type);
        if (wanted > held) {
            throw ContentError(tutorialFileName + ": tutorial: deckOrder asks for " +
                               std::to_string(wanted) + " cards of type " + std::to_string(type) +
                               " but the deck (cards.json) holds " + std::to_string(held));
        }
    }
}

void ValidateContent(const GameContent& content, const std::string& mapsFileName) {
    if (content.maps.size() != AVAILABLE_CAMPAIGN_MAP) {
        throw ContentError(mapsFileName + ": the campaign needs " +
                           std::to_string(AVAILABLE_CAMPAIGN_MAP) + " maps, found " +
                           std::to_string(content.maps.size()));
    }
    const int bossCount = static_cast<int>(content.bosses.size());
    for (const MapData& m : content.maps) {
        if (m.bossIndex < 0 || m.bossIndex >= bossCount) {
            throw ContentError(mapsFileName + ": map '" + m.mapName + "': bossIndex " +
                               std::to_string(m.bossIndex) + " is outside the bosses (0-" +
                               std::to_string(bossCount - 1) + ")");
        }
    }
    // Every sum the table can roll, without the multiplier cards a piece cannot count on.
    std::vector<int> rolls;
    for (const DiceOutputType& row : content.dice.diceOutputTypes) {
        for (const DiceOutputTypeDatabase& entry : row.diceOutputTypeDatabases) {
            const int sum = entry.diceOutput[0] + entry.diceOutput[1];
            if (std::find(rolls.begin(), rolls.end(), sum) == rolls.end()) rolls.push_back(sum);
        }
    }
    // A trap that costs at least the most stamina any piece can have knocks out every piece.
    int mostStamina = 1;
    for (const CharacterData& c : content.characters) {
        for (const CharacterLevel& level : c.characterLevels) {
            mostStamina = std::max(mostStamina, level.maxHP);
        }
    }
    for (const MapData& m : content.maps) CheckFinishReachable(m, rolls, mostStamina, mapsFileName);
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
    ValidateContent(content, MAPS_FILE);
    content.cards = ParseCards(ReadContentFile(dataDir, CARDS_FILE), CARDS_FILE, content.states,
                               content.characters);
    LinkCharacterSpecials(content.cards, content.characters, CARDS_FILE);
    content.storylines =
        ParseStorylines(ReadContentFile(dataDir, STORYLINES_FILE), STORYLINES_FILE);
    ValidateStorylines(content, STORYLINES_FILE);
    content.tutorial = ParseTutorial(ReadContentFile(dataDir, TUTORIAL_FILE), TUTORIAL_FILE);
    ValidateTutorial(content, TUTORIAL_FILE);
    std::array<std::string, LANGUAGE_COUNT> catalogs;
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        catalogs[std::size_t(l)] = ReadContentFile(dataDir, TEXT_FILES[std::size_t(l)]);
    content.texts = ParseTextCatalogs(catalogs);
    return content;
}

}  // namespace mt::content
