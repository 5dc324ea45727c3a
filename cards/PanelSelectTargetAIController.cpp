/*
 * Picks a target for a computer seat and hands it to the select-target phase. Activation checks
 * whether the current seat is a bot and, if so, schedules HandleSelectTarget, which passes on what
 * ChooseTarget returns.
 */
#include "cards/PanelSelectTargetAIController.h"

#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "cards/PanelUseCardAIController.h"
#include "cards/PhaseUseCardSelectTargetBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace mt {

void PanelSelectTargetAIController::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _useCardSelectTarget = &requireComponent<PhaseUseCardSelectTargetBehaviour>();
    _map = &requireComponent<MapBehaviour>();
    // Where a plan's target is kept: beside the use-card panel, absent in small test scenes.
    _useCardAI = scene().findComponent<PanelUseCardAIController>();
}

void PanelSelectTargetAIController::onActivate() {
    const int seat = _characterManager->GetCurrentPlayer();
    useAI = setup().playerIsBot[std::size_t(seat)];
    if (useAI) invoke(kHandleSelectTarget, 1.0);
}

int PanelSelectTargetAIController::ChooseTarget() const {
    const int self = _characterManager->GetCurrentPlayer();
    const AILevel level = setup().aiLevel[std::size_t(self)];
    // A planned card comes with its target (set only by a plan, whoever follows it now).
    if (_useCardAI && _useCardAI->plannedTarget >= 0) return _useCardAI->plannedTarget;
    if (isFirstPosTarget && level != AILevel::Easy) {
        // Tiles are searched from the last one down, so the first rival met is the furthest ahead:
        // with rivals on tiles 12 and 7, the one on 12 is named. Among rivals on one tile the
        // list's order decides.
        for (int tile = _map->GetMapTileCount() - 1; tile >= 0; --tile) {
            for (const CharacterBehaviour* c :
                 _characterManager->GetListCharactersInTile(_map->GetMapTile(tile), nullptr)) {
                if (c->playerId != self) return c->playerId;
            }
        }
    }
    // Also reached when no rival stands on a tile. Starting from the seat itself forces at least
    // one draw, and the loop ends only if MAX_PLAYER is above 1.
    int seat = self;
    while (seat == self) seat = engine().random().Range(0, MAX_PLAYER);
    return seat;
}

void PanelSelectTargetAIController::HandleSelectTarget() {
    _useCardSelectTarget->UseCardActionPhase(ChooseTarget());
}

}  // namespace mt
