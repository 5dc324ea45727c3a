/*
 * Derives the look of a card face from its type data, so a change in the data changes the pictures
 * without a second table to keep in step. The effect gives the symbol, the normal move's target
 * gives the aim, and a comparison with the other types gives the pips. The result has one entry
 * per type, in input order.
 */
#include "scenes/CardFaceLooks.h"

#include <algorithm>

namespace mt::scenes {

namespace {

art::CardSymbol SymbolOf(content::CardEffect effect) {
    using art::CardSymbol;
    using content::CardEffect;
    switch (effect) {
        case CardEffect::Point:
            return CardSymbol::Points;
        case CardEffect::DamagePlayer:
            return CardSymbol::Damage;
        case CardEffect::Heal:
            return CardSymbol::Heal;
        case CardEffect::StealPoint:
            return CardSymbol::Steal;
        case CardEffect::SkipTurn:
            return CardSymbol::Skip;
        case CardEffect::MultiplierSpeed:
            return CardSymbol::Multiplier;
        case CardEffect::SwapPosition:
            return CardSymbol::Swap;
        case CardEffect::ReversePosition:
            return CardSymbol::Reverse;
        case CardEffect::ForceBattle:
            return CardSymbol::Battle;
        case CardEffect::RandomizeCard:
            return CardSymbol::Randomize;
        case CardEffect::ThrowCard:
            return CardSymbol::Throw;
    }
    // Reached only by a value that no case names.
    return CardSymbol::Points;
}

art::CardAim AimOf(TargetType kind) {
    switch (kind) {
        case TargetType::Self:
            return art::CardAim::Self;
        case TargetType::Target:
            return art::CardAim::One;
        case TargetType::AllExceptSelf:
            return art::CardAim::Others;
        case TargetType::All:
            return art::CardAim::All;
        case TargetType::ClosestPlayer:
            return art::CardAim::Closest;
        case TargetType::None:
        case TargetType::TargetWithSelf:
            break;
    }
    // A target type with no mark of its own ends here, TargetWithSelf included.
    return art::CardAim::None;
}

}  // namespace

std::vector<art::CardFaceLook> CardFaceLooks(const content::CardContent& cards) {
    std::vector<art::CardFaceLook> looks;
    for (const content::CardTypeData& t : cards.types) {
        art::CardFaceLook look;
        look.symbol = SymbolOf(t.effect);
        // A point card shows no aim, whatever target type its data holds.
        look.aim =
            t.effect == content::CardEffect::Point ? art::CardAim::None : AimOf(t.cardTargetType);
        look.hasSpecial = t.HasSpecial();
        look.exclusive = t.exclusiveCharacter >= 0;
        // Look-alike cards (one effect) tell their strength apart by pips: the point cards by
        // what they pay, the others by whether they carry a special move.
        int stronger = 0;
        // Counts the look-alikes this card beats, so equal cards get equal pips. Point cards
        // paying 1, 2 and 2 count 0, 1 and 1. A special card counts its plain look-alikes; a plain
        // card counts none.
        for (const content::CardTypeData& other : cards.types) {
            if (other.effect != t.effect || other.cardType == t.cardType) continue;
            if (t.effect == content::CardEffect::Point ? other.point < t.point
                                                       : !other.HasSpecial() && t.HasSpecial())
                ++stronger;
        }
        // One pip is the least and three the most: a card that beats four others still shows
        // three.
        look.pips = std::clamp(1 + stronger, 1, 3);
        looks.push_back(look);
    }
    return looks;
}

}  // namespace mt::scenes
