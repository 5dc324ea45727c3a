#pragma once
// Reads and checks data/cards.json: the 21 card types, the deck and the special card of each
// character type. A card set that would misbehave in a match is refused with the file, the entry
// and the problem.

#include <string>
#include <vector>

#include "content/CardData.h"
#include "content/ContentError.h"
#include "content/ContentTypes.h"

namespace mt::content {

inline constexpr const char* CARDS_FILE = "cards.json";
// The largest deck a match builds; far above any sensible one.
inline constexpr int MAX_DECK_CARDS = 400;

// Parses the card file. `states` gives the skip and multiplier templates the descriptions quote;
// `characters` (by type) names the exclusive characters in messages.
CardContent ParseCards(const std::string& jsonText, const std::string& fileName,
                       const StateTemplates& states, const std::vector<CharacterData>& characters);

// The shipped cards name their words by catalog key: each name and description key is in the
// catalogs, and the descriptions' {amount}, {cost}, {turns} and {times} are filled into the
// catalogs' texts in each language (the turns in that language's words, "card.turn_1" and
// "card.turns_n"). A key two cards share must come out the same on both.
void FillCardTexts(const CardContent& cards, const StateTemplates& states, TextCatalog& texts,
                   const std::string& fileName = CARDS_FILE);

// Gives every character the per-level special description of its special card, so the selection
// screens and the card panels read the same words. Refuses a character that brings its own.
void LinkCharacterSpecials(const CardContent& cards, std::vector<CharacterData>& characters,
                           const std::string& fileName = CARDS_FILE);

// True when a move of this kind can never list the user and never lists nobody: what a swap and
// a forced duel need.
bool TargetsOnlyRivals(TargetType kind);

}  // namespace mt::content
