#pragma once
// The computer's choice beside the choose-card panel when a drawn card finds the hand full.

#include <vector>

#include "platform/Component.h"

namespace mt {

class CharacterManagerBehaviour;
class PhaseDiscardCardBehaviour;

// On a computer seat's turn, a second after the panel opens: a random held card makes room for
// the new one, but never the seat's own exclusive card; with nothing else held the new card goes.
class PanelChooseCardAIController : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseDiscardCardBehaviour* _discardCard = nullptr;
    bool useAI = false;
    bool isSelectiveOnDiscard = true;

    // Finds the seats and the discard phase.
    void onCreate() override;
    // A computer seat chooses one game second later.
    void onActivate() override;

    // Replaces a held card or throws the new one away.
    void HandleChooseCard();
    MT_OPERATION(PanelChooseCardAIController, HandleChooseCard);
    // The slots it may give up now.
    std::vector<int> Candidates() const;
};

}  // namespace mt
