#include "match/PanelBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Scene.h"

namespace mt {

bool PanelBehaviour::userCanInput = true;

void PanelBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
}

void PanelBehaviour::onUpdate() {
    HandleEnableInput();
}

void PanelBehaviour::HandleEnableInput() {
    const int seat = _characterManager->GetCurrentPlayer();
    if (seat < 0 || seat >= MAX_PLAYER) return;
    userCanInput = !GameplayManagerBehaviour::playerIsBot[std::size_t(seat)];
}

}  // namespace mt
