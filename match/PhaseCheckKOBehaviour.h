#pragma once
// Knock-outs: pieces without stamina slide back, one by one, to the last checkpoint behind them.

#include <string>
#include <vector>

#include "core/GameplayPhase.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class MapBehaviour;
class CharacterBehaviour;

// Announces and slides back every knocked-out piece in seat order, then goes where it was told.
class PhaseCheckKOBehaviour : public platform::Component {
public:
    // The step of the piece being handled.
    enum class CheckKOPhase { SelectTarget = 0, Ready = 1, Move = 2 };

    CheckKOPhase checkKOPhase = CheckKOPhase::SelectTarget;
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    MapBehaviour* _map = nullptr;
    GameplayPhase _nextPhase = GameplayPhase::CheckRollDicePair;
    std::vector<CharacterBehaviour*> _listKOCharacter;
    std::string koTitleText = "Yahh";
    std::string koDescText = "lelah dan harus kembali ke pos istirahat terakhir ...";
    int targetCount = 0;
    std::vector<bool> hasArrived;

    // Finds the root, the seats, the screen and the board.
    void onCreate() override;
    // Collects the knocked-out pieces; none: straight on to the next phase.
    void onActivate() override;
    // Announce, wait, slide: one piece after the other.
    void onUpdate() override;

    void SetNextPhase(GameplayPhase phase) { _nextPhase = phase; }
    GameplayPhase GetNextPhase() const { return _nextPhase; }
    // The pieces the camera follows.
    const std::vector<CharacterBehaviour*>& GetListKOCharacter() const { return _listKOCharacter; }
    // Goes on to the phase chosen before the knock-outs.
    void NextPhase();
    MT_OPERATION(PhaseCheckKOBehaviour, NextPhase);
    // The announcement is over: the piece starts sliding back.
    void ChangeCheckKOToMove();
    MT_OPERATION(PhaseCheckKOBehaviour, ChangeCheckKOToMove);
    // A knocked-out mover cuts the rest of its turn's checks short.
    void CheckCurrentPlayerIsKO();

private:
    bool AllArrived() const;
    float NotificationDelay() const;
};

}  // namespace mt
