// Reads states.json: the state templates.

#include <array>
#include <string>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

// Anything other than Skip is named RollDice, so a third kind would need its own case here as well
// as in ReadState.
const char* KindName(StateKind kind) {
    return kind == StateKind::Skip ? "Skip" : "RollDice";
}

// `expected` is the kind that the place in the file calls for; `usedBy` serves the error message
// alone.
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
    // A known kind can still be in the wrong place: a RollDice state under "skip" is refused here.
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
    // The multiplier is read for both kinds. A Skip state may hold a value below 1, but the upper
    // limit applies to it too.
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
    // Reads a key that holds one template, labelled with the key so that errors inside it say
    // which state they concern.
    auto single = [&](const char* key, StateKind kind, const std::string& usedBy) {
        return ReadState(root.Sub(root.Field(key), std::string("state '") + key + "'"), kind,
                         usedBy);
    };
    // Reads a key that holds a list with one template per character level and fills `out` in the
    // same order, so index 0 is the first level's template.
    auto perLevel = [&](const char* key, StateKind kind, const std::string& usedBy,
                        std::array<StateTemplate, MAX_CHARACTER_LEVEL>& out) {
        const Json& list = root.Array(key);
        // The exact size makes the indexing below valid and leaves no level with a default
        // template.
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

    // ReadState returns the values without their Entry, so the state is wrapped again to give the
    // next two errors the same label.
    Entry overluck = root.Sub(root.Field("overluck"), "state 'overluck'");
    // ReadState accepts the flag either way, because it does not know which state it is reading;
    // the rules about the flag are enforced from here on.
    if (!t.overluck.isOverluckState) overluck.Fail("must be marked isOverluckState");
    // The state is counted down once at the end of the very turn that gives it.
    if (t.overluck.turnRemain < 2) {
        overluck.Fail("turnRemain " + std::to_string(t.overluck.turnRemain) +
                      " runs out with the turn that gives it; an overluck costs the next turn, so "
                      "at least 2");
    }
    // Overluck is a Skip state as well, so its kind does not set it apart from the skip card's
    // states; the flag does. If a card's state carried it too, the two could not be told apart by
    // it.
    auto notOverluck = [&](const StateTemplate& s, const std::string& name) {
        if (s.isOverluckState) {
            root.FailAt("state '" + name + "'",
                        "only the overluck state is marked isOverluckState");
        }
    };
    notOverluck(t.skip, "skip");
    // The index goes into the label, so a wrong third template is reported as state
    // 'skipSpecial[2]'.
    for (int l = 0; l < MAX_CHARACTER_LEVEL; ++l) {
        notOverluck(t.skipSpecial[l], "skipSpecial[" + std::to_string(l) + "]");
    }
    return t;
}

}  // namespace

StateTemplates ParseStates(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<StateTemplates>(jsonText, fileName, ReadStates);
}

}  // namespace mt::content
