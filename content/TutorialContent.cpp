// Reads tutorial.json and checks its deck order against the deck.

#include <algorithm>
#include <string>

#include "content/ContentLoader.h"
#include "content/ContentReading.h"

namespace mt::content {

using namespace reading;

namespace {

// Checks what the file can show on its own. Whether the deck holds enough cards for deckOrder
// needs the card data and is left to ValidateTutorial.
TutorialData ReadTutorial(const Entry& root) {
    Entry e = root.Sub(root.Field("tutorial"), "tutorial");
    TutorialData t;
    t.mapIndex = e.Int("mapIndex");
    if (t.mapIndex < 0 || t.mapIndex >= AVAILABLE_CAMPAIGN_MAP) {
        e.Fail("mapIndex " + std::to_string(t.mapIndex) + " is outside the maps (0-" +
               std::to_string(AVAILABLE_CAMPAIGN_MAP - 1) + ")");
    }
    const Json& seats = e.Array("seatCharacters");
    // Checked before the loop because the loop writes into seatCharacters by index, and that
    // container's size does not follow the list.
    if (seats.size() != t.seatCharacters.size())
        e.Fail("seatCharacters needs one character per seat (4), found " +
               std::to_string(seats.size()));
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const int c = e.AsInt(seats[i], "seatCharacters");
        if (c < 0 || c >= AVAILABLE_CHARACTER)
            e.Fail("seat " + std::to_string(i) + ": character " + std::to_string(c) +
                   " is not a character type (0-" + std::to_string(AVAILABLE_CHARACTER - 1) + ")");
        // Only the seats before i are filled in yet, so only they are compared. For 2, 0, 2, 1 the
        // clash shows at i = 2 with k = 0, naming seats 0 and 2.
        for (std::size_t k = 0; k < i; ++k) {
            if (t.seatCharacters[k] == c)
                e.Fail("seats " + std::to_string(k) + " and " + std::to_string(i) +
                       " both play character " + std::to_string(c));
        }
        t.seatCharacters[i] = c;
    }
    const Json& order = e.Array("deckOrder");
    // An empty list passes and leaves deckOrder empty. A type may appear more than once.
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

}  // namespace

TutorialData ParseTutorial(const std::string& jsonText, const std::string& fileName) {
    return ParseFile<TutorialData>(jsonText, fileName, ReadTutorial);
}

// Needs both the tutorial and the cards in `content`. It compares how many cards of a type are
// asked for with how many the deck has, not their order.
void ValidateTutorial(const GameContent& content, const std::string& tutorialFileName) {
    // A type listed several times is counted again each time, with the same result.
    for (int type : content.tutorial.deckOrder) {
        const auto wanted =
            std::count(content.tutorial.deckOrder.begin(), content.tutorial.deckOrder.end(), type);
        const auto held = std::count(content.cards.deck.begin(), content.cards.deck.end(), type);
        // Asking for three cards of type 7 when the deck holds two throws; asking for exactly two
        // passes.
        if (wanted > held) {
            throw ContentError(tutorialFileName + ": tutorial: deckOrder asks for " +
                               std::to_string(wanted) + " cards of type " + std::to_string(type) +
                               " but the deck (cards.json) holds " + std::to_string(held));
        }
    }
}

}  // namespace mt::content
