#pragma once
// The card at work: one use per turn; when its effect ends the tiles are looked at again.

#include <string>
#include <vector>

#include "core/GameplayPhase.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class GameplayScreen;
class AudioManagerBehaviour;
class PhaseUseCardBehaviour;
class PhaseCheckKOBehaviour;
class CharacterBehaviour;

// The UseCard_Action phase: holds the use's targets and hands the turn on when the effect is done.
class PhaseUseCardActionBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    AudioManagerBehaviour* _audioManager = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    std::vector<CharacterBehaviour*> listTarget;
    bool isUseSpecial = false;
    std::string useCardStr = "Menggunakan Kartu!!!";

    PhaseUseCardActionBehaviour();
    // Finds the root, the seats, the screen, the card phase and the knock-out check.
    void onCreate() override;
    // No second card this turn; after the effect the knock-outs lead back to the state check.
    void onActivate() override;
    // The use is over: its targets are forgotten.
    void onDeactivate() override;

    // The effect is done: the tiles are looked at again.
    void DiactivateCard();
    // The effect was a forced duel.
    void DiactivateCardToBattlePhase();
    // The common end of a use: straight on, without waiting for seats.
    void NextPhase(GameplayPhase phase);
    const std::vector<CharacterBehaviour*>& GetListTarget() const { return listTarget; }
    void SetListTarget(std::vector<CharacterBehaviour*> targets) {
        listTarget = std::move(targets);
    }
};

}  // namespace mt
