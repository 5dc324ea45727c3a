#include "cards/PanelUseCardAIController.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PanelUseCardAIController::onCreate() {
    _map = &requireComponent<MapBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCard = &requireComponent<PhaseUseCardBehaviour>();
}

void PanelUseCardAIController::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    useAI = setup().playerIsBot[std::size_t(seat)];
    if (useAI) invoke(kHandleUseCard, 1.0);
}

int PanelUseCardAIController::CardTypePriority(int cardType) {
    switch (cardType) {
        case 3:
        case 4:
            return 1;
        case 9:
        case 10:
            return 2;
        case 17:
        case 18:
            return 3;
        case 5:
        case 6:
            return 4;
        case 20:
            return 5;
        case 11:
        case 12:
            return 6;
        case 13:
        case 14:
            return 7;
        case 15:
        case 16:
            return 8;
        case 7:
        case 8:
            return 9;
        case 19:
            return 10;
        default:
            return NO_PRIORITY;
    }
}

void PanelUseCardAIController::HandleUseCard() {
    const CharacterBehaviour& user =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    std::vector<CardBehaviour*> hand;
    if (platform::Object* cards = user.GetCards()) {
        for (std::size_t i = 0; i < cards->childCount(); ++i) {
            if (auto* card = cards->child(i).getComponent<CardBehaviour>()) hand.push_back(card);
        }
    }
    if (!_useCard->GetCanUseCard() || hand.empty()) {
        _useCard->RollDicePhase();
        return;
    }
    if (isManagementOnUseCard) {
        ManagementUseCard(user, hand);
    } else {
        RandomUseCard(user, hand);
    }
}

void PanelUseCardAIController::Use(int slot, bool special) {
    // The phase refuses what it cannot start (and then rolls by itself when nobody is there to
    // act on); any other refusal still has to end the decision.
    if (!_useCard->UseCard(slot, special)) _useCard->RollDicePhase();
}

void PanelUseCardAIController::UseWithSpecialChance(const CharacterBehaviour& character, int slot,
                                                    const CardBehaviour& card) {
    const int r = engine().random().Range(0, 100);
    const bool special =
        r <= useSpecialChance && card.GetHasSpecial() && card.CheckSpecialRequirement(character);
    Use(slot, special);
}

void PanelUseCardAIController::ManagementUseCard(const CharacterBehaviour& character,
                                                 const std::vector<CardBehaviour*>& hand) {
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        const CardBehaviour& card = *hand[slot];
        if (!card.IsOwnExclusive(character) || !GenerateCardValuable(character, card)) continue;
        // An exclusive card without a special move is ranked like any other card below.
        if (!card.GetHasSpecial()) break;
        if (character.currentPoint < card.GetCardSpecialReqPoint(character.GetCurrentLevel())) {
            _useCard->RollDicePhase();
        } else {
            Use(int(slot), true);
        }
        return;
    }
    const std::array<int, MAX_CARD_SLOT> priorities = GenerateCardPriorities(hand);
    std::array<int, MAX_CARD_SLOT> sorted = priorities;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < hand.size() && i < sorted.size(); ++i) {
        // The first slot with this priority, once per occurrence of it: of several slots that
        // share a priority only the lowest is ever looked at.
        const auto idx = std::size_t(std::find(priorities.begin(), priorities.end(), sorted[i]) -
                                     priorities.begin());
        if (idx >= hand.size()) continue;
        const CardBehaviour& card = *hand[idx];
        if (GenerateCardValuable(character, card) && card.CheckNormalRequirement(character)) {
            UseWithSpecialChance(character, int(idx), card);
            return;
        }
    }
    _useCard->RollDicePhase();
}

void PanelUseCardAIController::RandomUseCard(const CharacterBehaviour& character,
                                             const std::vector<CardBehaviour*>& hand) {
    std::vector<int> affordable;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (hand[slot]->CheckNormalRequirement(character)) affordable.push_back(int(slot));
    }
    platform::Random& random = engine().random();
    if (!affordable.empty() && random.Range(0, 100) < useCardChance) {
        const int slot = affordable[std::size_t(random.Range(0, int(affordable.size())))];
        UseWithSpecialChance(character, slot, *hand[std::size_t(slot)]);
        return;
    }
    _useCard->RollDicePhase();
}

std::array<int, MAX_CARD_SLOT> PanelUseCardAIController::GenerateCardPriorities(
    const std::vector<CardBehaviour*>& hand) const {
    std::array<int, MAX_CARD_SLOT> out;
    out.fill(NO_PRIORITY);
    for (std::size_t slot = 0; slot < hand.size() && slot < out.size(); ++slot) {
        if (hand[slot]) out[slot] = CardTypePriority(hand[slot]->GetCardType());
    }
    return out;
}

bool PanelUseCardAIController::GenerateCardValuable(const CharacterBehaviour& character,
                                                    const CardBehaviour& card) const {
    switch (card.GetCardType()) {
        case 3:
        case 4: {
            const auto closest = _characterManager->GetClosestCharacters(character);
            return !closest.empty() && closest.front()->position - character.position > 5;
        }
        case 9:
        case 10: {
            if (_map->GetMapTileCount() == 0) return false;
            return _map->GetMapTile(_map->GetMapTileCount() - 1).tileId - character.position > 5;
        }
        case 17:
        case 18:
            return character.currentHP < 4;
        case 20:
            return character.currentHP > 2;
        default:
            return true;
    }
}

}  // namespace mt
