#pragma once
// What every card effect shares: it sleeps until the use-card action marks its card active, acts
// once on the targets of the use, waits a game second, charges the user and hands the turn back.
// The two movement effects replace the wait with their walk.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace mt {

class CardBehaviour;
class CharacterBehaviour;
class CharacterManagerBehaviour;
class MapTileBehaviour;
class PhaseUseCardActionBehaviour;

class CardEffectBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    CardBehaviour* _card = nullptr;
    // The effect has started and not yet ended.
    bool initialized = false;

    // Finds the seats, the action phase and the card record beside it.
    void onCreate() override;
    // Every frame: starts on the first frame that sees the card active.
    void onUpdate() override;

    // The start: acts on the targets, then waits a second for HandleNextPhase.
    virtual void OnInitialized();
    // The end: charges the use, goes idle and tells the action phase.
    virtual void HandleNextPhase();
    MT_OPERATION(CardEffectBehaviour, HandleNextPhase);

protected:
    // The effect itself, on the targets in list order.
    virtual void Apply() = 0;
    // The character of the current seat.
    CharacterBehaviour& User() const;
    // The targets of the use (the action phase's list).
    const std::vector<CharacterBehaviour*>& Targets() const;
    // The use is the special move.
    bool IsSpecial() const;
    // What the use costs the user.
    int Cost() const;
    // The user's Marbles divided by the cost, rounded toward zero; 0 when the cost is 0.
    int AmountPerCost() const;
    // Takes the cost from the user's Marbles (never below 0).
    void ChargeCost();
    // Ends the effect: idle again, the card inactive, the turn goes on at CheckTeleport.
    void Finish();
    // A line of the match log about this use's result.
    void Report(const std::string& words) const;
    // One frame of the walk of the movement effects: every piece not yet arrived steps to its
    // place on tileOf(i); one that arrives takes that tile as its position and stands idle.
    void WalkToTiles(const std::vector<CharacterBehaviour*>& pieces, std::vector<bool>& arrived,
                     const std::function<const MapTileBehaviour&(std::size_t)>& tileOf) const;
    // Every walking piece has arrived.
    static bool AllArrived(const std::vector<bool>& arrived);
};

}  // namespace mt
