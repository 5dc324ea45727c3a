#include "cards/CardEffectBehaviour.h"

#include <algorithm>

#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardTrace.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "core/MatchLog.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardEffectBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
    _useCardAction = scene().findComponent<PhaseUseCardActionBehaviour>();
    _card = object().getComponent<CardBehaviour>();
}

void CardEffectBehaviour::onUpdate() {
    if (_card && _card->cardActive && !initialized) OnInitialized();
}

void CardEffectBehaviour::OnInitialized() {
    initialized = true;
    Apply();
    invoke(kHandleNextPhase, 1.0);
}

void CardEffectBehaviour::HandleNextPhase() {
    ChargeCost();
    Finish();
}

CharacterBehaviour& CardEffectBehaviour::User() const {
    return _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
}

const std::vector<CharacterBehaviour*>& CardEffectBehaviour::Targets() const {
    static const std::vector<CharacterBehaviour*> none;
    return _useCardAction ? _useCardAction->GetListTarget() : none;
}

bool CardEffectBehaviour::IsSpecial() const {
    return _card && _card->cardUseSpecial;
}

int CardEffectBehaviour::Cost() const {
    return _card ? _card->GetUseCost(User(), IsSpecial()) : 0;
}

int CardEffectBehaviour::AmountPerCost() const {
    const int cost = Cost();
    return cost > 0 ? User().currentPoint / cost : 0;
}

void CardEffectBehaviour::ChargeCost() {
    CharacterBehaviour& user = User();
    const int before = user.currentPoint;
    user.currentPoint = std::max(0, user.currentPoint - Cost());
    if (before != user.currentPoint) {
        Report(SeatLabel(user) + " pays " + std::to_string(before - user.currentPoint) +
               " Marbles (" + std::to_string(before) + " -> " + std::to_string(user.currentPoint) +
               ")");
    }
}

void CardEffectBehaviour::Finish() {
    initialized = false;
    if (_useCardAction) _useCardAction->DiactivateCard();
}

void CardEffectBehaviour::Report(const std::string& words) const {
    MatchLog::Write("effect: " + words);
}

}  // namespace mt
