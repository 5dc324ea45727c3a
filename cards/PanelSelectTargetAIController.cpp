#include "cards/PanelSelectTargetAIController.h"

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace mt {

void PanelSelectTargetAIController::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCardSelectTarget = &requireComponent<PhaseUseCardSelectTargetBehaviour>();
    _map = &requireComponent<MapBehaviour>();
}

void PanelSelectTargetAIController::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    useAI = setup().playerIsBot[std::size_t(seat)];
    if (useAI) invoke(kHandleSelectTarget, 1.0);
}

int PanelSelectTargetAIController::ChooseTarget() const {
    const int self = _characterManager->GetCurrentPlayer();
    if (isFirstPosTarget) {
        for (int tile = _map->GetMapTileCount() - 1; tile >= 0; --tile) {
            for (const CharacterBehaviour* c :
                 _characterManager->GetListCharactersInTile(_map->GetMapTile(tile), nullptr)) {
                if (c->playerId != self) return c->playerId;
            }
        }
    }
    int seat = self;
    while (seat == self) seat = engine().random().Range(0, MAX_PLAYER);
    return seat;
}

void PanelSelectTargetAIController::HandleSelectTarget() {
    _useCardSelectTarget->UseCardActionPhase(ChooseTarget());
}

}  // namespace mt
