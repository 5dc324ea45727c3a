#pragma once
// The computer's card decision beside the use-card panel.

#include "platform/Component.h"

namespace mt {

class MapBehaviour;
class CharacterManagerBehaviour;
class PhaseUseCardBehaviour;

// On a computer seat's turn, decides a second after the panel opens: a card, or the roll.
class PanelUseCardAIController : public platform::Component {
public:
    MapBehaviour* _map = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    bool isManagementOnUseCard = true;
    int useCardChance = 75;
    int useSpecialChance = 95;
    bool useAI = false;

    PanelUseCardAIController();
    // Finds the board, the seats and the use-card phase.
    void onCreate() override;
    // A computer seat decides one game second later.
    void onActivate() override;

    // The decision: without a usable card the seat rolls.
    void HandleUseCard();
};

}  // namespace mt
