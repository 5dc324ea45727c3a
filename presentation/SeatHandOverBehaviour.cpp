#include "presentation/SeatHandOverBehaviour.h"

#include <string>

#include "battle/PanelBattleAIController.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/PanelChooseCardAIController.h"
#include "cards/PanelSelectTargetAIController.h"
#include "cards/PanelUseCardAIController.h"
#include "core/MatchLog.h"
#include "core/MatchSetup.h"
#include "match/PhaseNetworkBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "presentation/PanelRollDiceAIController.h"

namespace mt {

namespace {

// A computer player of the current seat's panel that is open for a person: it starts now.
template <class Controller>
void TakeOpenPanel(platform::Scene& scene, int seat, int current) {
    if (seat != current) return;
    Controller* ai = scene.findComponent<Controller>();
    if (ai && ai->isActiveAndEnabled() && !ai->useAI) ai->onActivate();
}

}  // namespace

void SeatHandOverBehaviour::onUpdate() {
    for (const platform::CommandArgs& command : engine().input().commands()) {
        if (command[0] != SEAT_COMMAND) continue;
        if (command[1] < 0 || command[1] >= MAX_PLAYER || command[2] < 0 || command[2] > 1)
            continue;
        HandOver(command[1], command[2] == 1);
    }
}

void SeatHandOverBehaviour::HandOver(int seat, bool computer) {
    if (seat < 0 || seat >= MAX_PLAYER) return;
    bool& bot = setup().playerIsBot[std::size_t(seat)];
    if (bot == computer) return;
    bot = computer;
    MatchLog::Write("seat " + std::to_string(seat + 1) +
                    (computer ? " is played by the computer" : " is played by its person again"));
    if (!computer) return;
    platform::Scene& here = scene();
    auto* seats = here.findComponent<CharacterManagerBehaviour>();
    const int current = seats ? seats->GetCurrentPlayer() : -1;
    TakeOpenPanel<PanelUseCardAIController>(here, seat, current);
    TakeOpenPanel<PanelSelectTargetAIController>(here, seat, current);
    TakeOpenPanel<PanelChooseCardAIController>(here, seat, current);
    TakeOpenPanel<PanelRollDiceAIController>(here, seat, current);
    // A duel decides its sides when it opens; the side of this seat is the computer's from the
    // next question (the other side's answer ends the one asked now, so nobody waits).
    auto* duel = here.findComponent<PanelBattleAIController>();
    auto* fight = here.findComponent<PhaseCheckBattleBattleBehaviour>();
    if (duel && fight && duel->isActiveAndEnabled()) {
        const auto side = [seat](const CharacterBehaviour* c) { return c && c->playerId == seat; };
        if (side(fight->_challenger)) duel->challengerUseAI = true;
        if (side(fight->_challenged)) duel->challengedUseAI = true;
    }
    // A hand-off waiting for this seat's ready goes on without it.
    for (PhaseNetworkBehaviour* handOff : here.findComponents<PhaseNetworkBehaviour>()) {
        if (handOff->isActiveAndEnabled()) handOff->SyncPlayerReady(seat);
    }
}

}  // namespace mt
