/*
 * Turns card content records into live objects. Deck builds the root object with its pile children
 * and a switched-off set of records, then asks Card for one full card per deck entry. Card and the
 * records both go through FillRecord, so a row in the deck detail and a playable card carry the
 * same texts and costs. What a card does comes from the one effect behaviour that Card adds beside
 * that record.
 */
#include "scenes/CardTemplates.h"

#include "cards/CardBehaviour.h"
#include "cards/CardDamagePlayerBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/CardForceBattleBehaviour.h"
#include "cards/CardHealBehaviour.h"
#include "cards/CardMultiplierSpeedBehaviour.h"
#include "cards/CardPointBehaviour.h"
#include "cards/CardRandomizeCardBehaviour.h"
#include "cards/CardReversePositionBehaviour.h"
#include "cards/CardSkipTurnBehaviour.h"
#include "cards/CardStealPointBehaviour.h"
#include "cards/CardSwapPositionBehaviour.h"
#include "cards/CardThrowCardBehaviour.h"
#include "scenes/StateTemplates.h"
#include "scenes/Texts.h"

namespace mt::scenes {

using content::CardEffect;

// Names and descriptions pass through Words, so the record holds the finished text and not the
// content's own entry. Everything else is copied as it stands.
void CardTemplates::FillRecord(CardBehaviour& card, const content::GameContent& content,
                               const content::CardTypeData& type) {
    card.cardType = type.cardType;
    card.cardNormalMoveName = Words(content, type.cardNormalMoveName);
    card.cardSpecialMoveName = Words(content, type.cardSpecialMoveName);
    card.cardDesc = Words(content, type.cardDesc);
    card._cardTargetType = type.cardTargetType;
    card.cardReqPoint = type.cardReqPoint;
    // The card's own array sets the count, so the type data needs at least as many special
    // descriptions as the card has slots.
    for (std::size_t l = 0; l < card.cardSpecialDesc.size(); ++l)
        card.cardSpecialDesc[l] = Words(content, type.cardSpecialDesc[l]);
    card._cardSpecialTargetType = type.cardSpecialTargetType;
    card.cardSpecialReqPoint = type.cardSpecialReqPoint;
    // Null means the card belongs to no character. It stays null when the type's number is
    // negative or matches no character in the content.
    card._exclusiveCharacter = nullptr;
    // The pointer goes to the element in the content's list, not to a copy. The search doesn't
    // stop at a match, so with duplicate character types the last one wins.
    for (const content::CharacterData& c : content.characters) {
        if (type.exclusiveCharacter >= 0 && c.characterType == type.exclusiveCharacter)
            card._exclusiveCharacter = &c;
    }
}

std::unique_ptr<platform::Object> CardTemplates::Card(const content::GameContent& content,
                                                      const content::CardTypeData& type) {
    auto o = std::make_unique<platform::Object>("Card " + std::to_string(type.cardType));
    FillRecord(o->addComponent<CardBehaviour>(), content, type);
    const content::StateTemplates& states = content.states;
    // The content's effect value picks exactly one behaviour. A value outside these cases leaves a
    // card with its record alone.
    switch (type.effect) {
        case CardEffect::Point:
            o->addComponent<CardPointBehaviour>().point = type.point;
            break;
        case CardEffect::DamagePlayer:
            o->addComponent<CardDamagePlayerBehaviour>();
            break;
        case CardEffect::Heal: {
            auto& heal = o->addComponent<CardHealBehaviour>();
            heal.maxHealHP = type.maxHealHP;
            heal.maxSpecialHealHP = type.maxSpecialHealHP;
            break;
        }
        case CardEffect::StealPoint: {
            auto& steal = o->addComponent<CardStealPointBehaviour>();
            steal.maxStolePoint = type.maxStolePoint;
            steal.maxSpecialStolePoint = type.maxSpecialStolePoint;
            break;
        }
        case CardEffect::SkipTurn: {
            auto& skip = o->addComponent<CardSkipTurnBehaviour>();
            skip._skipState = StateTemplates::State(states.skip);
            // The special states are matched by index: entry l of the card takes entry l of the
            // content's list, which must be at least as long.
            for (std::size_t l = 0; l < skip._specialSkipState.size(); ++l)
                skip._specialSkipState[l] = StateTemplates::State(states.skipSpecial[l]);
            break;
        }
        case CardEffect::MultiplierSpeed: {
            auto& speed = o->addComponent<CardMultiplierSpeedBehaviour>();
            speed._rollDiceState = StateTemplates::State(states.rollDice);
            for (std::size_t l = 0; l < speed._specialRollDiceState.size(); ++l)
                speed._specialRollDiceState[l] = StateTemplates::State(states.rollDiceSpecial[l]);
            break;
        }
        case CardEffect::SwapPosition:
            o->addComponent<CardSwapPositionBehaviour>();
            break;
        case CardEffect::ReversePosition:
            o->addComponent<CardReversePositionBehaviour>();
            break;
        case CardEffect::ForceBattle:
            o->addComponent<CardForceBattleBehaviour>();
            break;
        case CardEffect::RandomizeCard:
            o->addComponent<CardRandomizeCardBehaviour>();
            break;
        case CardEffect::ThrowCard:
            o->addComponent<CardThrowCardBehaviour>();
            break;
    }
    return o;
}

std::unique_ptr<platform::Object> CardTemplates::Deck(const content::GameContent& content) {
    const content::CardContent& cards = content.cards;
    auto deckObject = std::make_unique<platform::Object>("Card Deck");
    auto& deck = deckObject->addComponent<CardDeckBehaviour>();
    deck.minSpecialCardOrder = cards.minSpecialCardOrder;
    deck.maxSpecialCardOrder = cards.maxSpecialCardOrder;
    deckObject->createChild("Available Deck");
    platform::Object& grave = deckObject->createChild("Grave Deck");
    // Records for the deck-detail rows: never drawn, never used.
    platform::Object& records = deckObject->createChild("Card Records");
    records.setActive(false);
    for (const content::CardTypeData& type : cards.types) {
        // The type number becomes the index into _cardTypes, so only 0 to AVAILABLE_CARD_TYPE - 1
        // get a record. If two types share a number, the later record takes the slot.
        if (type.cardType < 0 || type.cardType >= AVAILABLE_CARD_TYPE) continue;
        platform::Object& r = records.createChild("Card " + std::to_string(type.cardType));
        auto& record = r.addComponent<CardBehaviour>();
        FillRecord(record, content, type);
        deck._cardTypes[std::size_t(type.cardType)] = &record;
    }
    // A deck entry is a position in cards.types, while the records above are filed by cardType, so
    // the two agree only when the list is in cardType order. Repeats are meant: an entry found
    // three times makes three separate cards.
    for (int type : cards.deck) {
        if (type < 0 || std::size_t(type) >= cards.types.size()) continue;
        // The grave pile takes ownership of the new card, and the returned reference is used below
        // to find its behaviour.
        platform::Object& card = grave.addChild(Card(content, cards.types[std::size_t(type)]));
        // The first card of a character type's special card type is the one planted.
        for (std::size_t t = 0; t < cards.playerSpecialCard.size(); ++t) {
            // With 5 twice in the deck and playerSpecialCard[2] equal to 5, the first card fills
            // slot 2 and the second finds it taken. Two character types naming the same card type
            // share one card.
            if (cards.playerSpecialCard[t] == type && !deck._playerSpecialCard[t])
                deck._playerSpecialCard[t] = card.getComponent<CardBehaviour>();
        }
    }
    return deckObject;
}

}  // namespace mt::scenes
