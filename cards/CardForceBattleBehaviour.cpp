/*
 * Sets up a duel on the battle phase and then sends the turn there. Apply writes the two fighters,
 * and HandleNextPhase later reads _challenged back to choose between the battle and the ordinary
 * ending.
 */
#include "cards/CardForceBattleBehaviour.h"

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "cards/CardTrace.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "platform/Scene.h"

namespace mt {

void CardForceBattleBehaviour::onCreate() {
    CardEffectBehaviour::onCreate();
    _checkBattle_Battle = &requireComponent<PhaseCheckBattleBattleBehaviour>();
}

void CardForceBattleBehaviour::Apply() {
    CharacterBehaviour& user = User();
    _checkBattle_Battle->SetIsBossBattle(false);
    _checkBattle_Battle->_challenger = &user;
    // A fresh opponent for every use: never one left over from an earlier duel.
    _checkBattle_Battle->_challenged = nullptr;
    // Each match overwrites the one before, so targets A, user, B leave B as the opponent. If only
    // null entries or the user are listed, _challenged stays null and no battle follows.
    for (CharacterBehaviour* target : Targets()) {
        if (target && target != &user) _checkBattle_Battle->_challenged = target;
    }
    if (_checkBattle_Battle->_challenged)
        Report(SeatLabel(user) + " challenges " + SeatLabel(*_checkBattle_Battle->_challenged) +
               " to a duel");
}

void CardForceBattleBehaviour::HandleNextPhase() {
    ChargeCost();
    initialized = false;
    if (!_useCardAction) return;
    if (_checkBattle_Battle->_challenged) {
        _useCardAction->DiactivateCardToBattlePhase();
    } else {
        _useCardAction->DiactivateCard();
    }
}

}  // namespace mt
