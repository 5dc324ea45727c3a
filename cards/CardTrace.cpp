/*
 * Builds the short texts that card effects put in their log lines. The functions only read what
 * they are given and the match setup, and SeatLabels joins the results of SeatLabel.
 */
#include "cards/CardTrace.h"

#include "board/CharacterBehaviour.h"
#include "cards/CardBehaviour.h"
#include "core/MatchSetup.h"

namespace mt {

std::string SeatLabel(const CharacterBehaviour& character) {
    // Guards the playerName lookup below, which is indexed by seat.
    if (character.playerId < 0 || character.playerId >= MAX_PLAYER)
        return character.GetCharacterName();
    return setup().playerName[std::size_t(character.playerId)] + " (" +
           character.GetCharacterName() + ")";
}

std::string SeatLabels(const std::vector<CharacterBehaviour*>& characters) {
    std::string out;
    for (const CharacterBehaviour* c : characters) {
        if (!c) continue;
        out += (out.empty() ? "" : ", ") + SeatLabel(*c);
    }
    return out.empty() ? "nobody" : out;
}

std::string CardLabel(const CardBehaviour& card) {
    return "'" + card.GetCardNormalMoveName() + "' (type " + std::to_string(card.GetCardType()) +
           ")";
}

std::string CountOf(int n, const std::string& noun) {
    // Only exactly 1 is singular, so 0 gives "0 tiles".
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

}  // namespace mt
