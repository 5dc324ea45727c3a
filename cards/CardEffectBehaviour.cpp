/*
 * Runs one use of a card from start to end. onUpdate waits for the card to become active,
 * OnInitialized applies the effect and schedules HandleNextPhase, and that step charges the user
 * and hands control back through the action phase. The initialized flag keeps a use from starting
 * again while the card is still active. Subclasses supply Apply or replace the start and end
 * steps, and those that move pieces call WalkToTiles once a frame until AllArrived holds.
 */
#include "cards/CardEffectBehaviour.h"

#include <algorithm>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardTrace.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "core/MatchLog.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void CardEffectBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCardAction = &requireComponent<PhaseUseCardActionBehaviour>();
    _card = &requireOwnComponent<CardBehaviour>();
}

void CardEffectBehaviour::onUpdate() {
    if (_card->cardActive && !initialized) OnInitialized();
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
    return _card->cardUseSpecial;
}

int CardEffectBehaviour::Cost() const {
    return _card ? _card->GetUseCost(User(), IsSpecial()) : 0;
}

int CardEffectBehaviour::AmountPerCost() const {
    const int cost = Cost();
    // Reads the Marbles as they stand, so it has to run before ChargeCost: 17 Marbles at a cost of
    // 5 give 3, but 2 once the cost is paid.
    return cost > 0 ? User().currentPoint / cost : 0;
}

void CardEffectBehaviour::ChargeCost() {
    CharacterBehaviour& user = User();
    const int before = user.currentPoint;
    // A user with 3 Marbles and a cost of 5 ends at 0, and the log reports 3 paid, not 5.
    user.currentPoint = std::max(0, user.currentPoint - Cost());
    if (before != user.currentPoint) {
        Report(SeatLabel(user) + " pays " + std::to_string(before - user.currentPoint) +
               " Marbles (" + std::to_string(before) + " -> " + std::to_string(user.currentPoint) +
               ")");
    }
}

void CardEffectBehaviour::Finish() {
    // DiactivateCard must follow: with the flag cleared and the card still active, the next
    // onUpdate would start the effect again.
    initialized = false;
    _useCardAction->DiactivateCard();
}

void CardEffectBehaviour::Report(const std::string& words) const {
    MatchLog::Write("effect: " + words);
}

void CardEffectBehaviour::WalkToTiles(
    const std::vector<CharacterBehaviour*>& pieces, std::vector<bool>& arrived,
    const std::function<const MapTileBehaviour&(std::size_t)>& tileOf) const {
    const float speed = _characterManager->GetMoveSpeed();
    const float radius = _characterManager->GetCheckRadius();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (arrived[i]) continue;
        CharacterBehaviour& t = *pieces[i];
        const MapTileBehaviour& tile = tileOf(i);
        const platform::Vec3 spot = tile.GetCharacterSlot(t.playerId).position();
        t.MoveToPosition(spot.x, spot.y, speed);
        if (t.CheckArrivedInPosition(spot.x, spot.y, radius)) {
            arrived[i] = true;
            // Written only on arrival, so during the walk position still names the tile the piece
            // left.
            t.position = tile.tileId;
            t.SetAnimation(AnimationType::Idle);
        }
    }
}

bool CardEffectBehaviour::AllArrived(const std::vector<bool>& arrived) {
    // An empty list counts as arrived, so a walk without pieces can still end.
    return std::all_of(arrived.begin(), arrived.end(), [](bool b) { return b; });
}

}  // namespace mt
