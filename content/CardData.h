#pragma once
// The card records as data/cards.json describes them once the loader has checked them: one record
// per card type, the deck as a list of types, and each character type's special card.

#include <array>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/Types.h"

namespace mt::content {

// What a card does when it is used; `Point` cards are never held, they pay when drawn.
enum class CardEffect {
    Point = 0,
    DamagePlayer,
    Heal,
    StealPoint,
    SkipTurn,
    MultiplierSpeed,
    SwapPosition,
    ReversePosition,
    ForceBattle,
    RandomizeCard,
    ThrowCard,
};

// The effect's name as cards.json writes it ("Point", "DamagePlayer", ...).
const char* CardEffectName(CardEffect effect);

// One card type. Descriptions are final texts: the loader has put the amounts and costs in.
struct CardTypeData {
    int cardType = 0;
    CardEffect effect = CardEffect::Point;
    // Marbles a point card pays when drawn.
    int point = 0;
    std::string cardNormalMoveName;
    std::string cardSpecialMoveName;
    std::string cardDesc;
    TargetType cardTargetType = TargetType::Self;
    int cardReqPoint = 0;
    std::array<std::string, MAX_CHARACTER_LEVEL> cardSpecialDesc{};
    // None: the card has no special move.
    TargetType cardSpecialTargetType = TargetType::None;
    // The character type that alone may use the special move; -1 for anyone.
    int exclusiveCharacter = -1;
    std::array<int, MAX_CHARACTER_LEVEL> cardSpecialReqPoint{};
    // Heal: stamina given by the normal and the special move.
    int maxHealHP = 1;
    int maxSpecialHealHP = 0;
    // Steal: most Marbles taken from one target, normal move and special move per level.
    int maxStolePoint = 20;
    std::array<int, MAX_CHARACTER_LEVEL> maxSpecialStolePoint{};

    bool HasSpecial() const { return cardSpecialTargetType != TargetType::None; }
};

// The whole card set. `types[i]` has cardType i; `deck` lists one card type per card of a match,
// in the order the cards are made; `playerSpecialCard[t]` is the card type planted for character
// type t (the first card of that type in the deck is the one planted).
struct CardContent {
    std::vector<CardTypeData> types;
    std::vector<int> deck;
    std::array<int, AVAILABLE_CHARACTER> playerSpecialCard{};
    // Depth factors of the special-card planting (positions seat + 4 x factor).
    int minSpecialCardOrder = 3;
    int maxSpecialCardOrder = 7;
};

}  // namespace mt::content
