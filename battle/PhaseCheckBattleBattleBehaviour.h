#pragma once
// The duel phase between two pieces (or a piece and the boss).

#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class CharacterBehaviour;

// One duel of arithmetic questions; the trigger and the force-battle card set who fights.
class PhaseCheckBattleBattleBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    CharacterBehaviour* _challenger = nullptr;
    CharacterBehaviour* _challenged = nullptr;
    bool isBossBattle = false;

    PhaseCheckBattleBattleBehaviour();
    // Finds the root and the seats.
    void onCreate() override;

    // The duel is over: knock-outs next.
    void CheckKOPhase();
    // The boss is beaten: the match is won.
    void WinPhase();
    bool GetIsBossBattle() const { return isBossBattle; }
    void SetIsBossBattle(bool isBoss) { isBossBattle = isBoss; }
};

}  // namespace mt
