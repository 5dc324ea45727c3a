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
class CardBehaviour;

// The UseCard_Action phase: shows the card, starts its effect after the pop-up, and hands the
// turn on when the effect reports its end.
class PhaseUseCardActionBehaviour : public platform::Component {
public:
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    GameplayScreen* _uiGameplayScreen = nullptr;
    AudioManagerBehaviour* _audioManager = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    PhaseCheckKOBehaviour* _checkKO = nullptr;
    std::vector<CharacterBehaviour*> listTarget;
    CardBehaviour* _cardUsed = nullptr;
    bool isUseSpecial = false;
    std::string useCardStr = "Menggunakan Kartu!!!";

    // Finds the root, the seats, the screen, the audio, the card phase and the knock-out check.
    void onCreate() override;
    // No second card this turn; shows the card and starts its effect after the pop-up. A use
    // without a card or without anyone to act on goes straight on to the roll.
    void onActivate() override;
    // The use is over: its targets are forgotten.
    void onDeactivate() override;

    // After the pop-up: the card's effect starts on its next frame.
    void ActivateCard();
    MT_OPERATION(PhaseUseCardActionBehaviour, ActivateCard);
    // The effect is done: the tiles are looked at again.
    void DiactivateCard();
    MT_OPERATION(PhaseUseCardActionBehaviour, DiactivateCard);
    // The effect was a forced duel.
    void DiactivateCardToBattlePhase();
    MT_OPERATION(PhaseUseCardActionBehaviour, DiactivateCardToBattlePhase);
    // The common end of a use: straight on, without waiting for seats.
    void NextPhase(GameplayPhase phase);
    const std::vector<CharacterBehaviour*>& GetListTarget() const { return listTarget; }
    void SetListTarget(std::vector<CharacterBehaviour*> targets) {
        listTarget = std::move(targets);
    }
    CardBehaviour* GetCardUsed() const { return _cardUsed; }
    bool GetIsUseSpecial() const { return isUseSpecial; }
    // The special move of the card's own exclusive character is being used.
    bool IsOwnExclusiveSpecial() const;
};

}  // namespace mt
