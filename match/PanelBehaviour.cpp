/*
 * Refreshes one class-wide flag each frame from the current seat, so its readers share the same
 * answer.
 */
#include "match/PanelBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Scene.h"

namespace mt {

bool PanelBehaviour::userCanInput = true;

void PanelBehaviour::onCreate() {
    _characterManager = scene().findComponent<CharacterManagerBehaviour>();
}

void PanelBehaviour::onUpdate() {
    HandleEnableInput();
}

void PanelBehaviour::HandleEnableInput() {
    if (!_characterManager) return;
    const int seat = _characterManager->GetCurrentPlayer();
    // Guards the array index; without a valid seat the flag keeps its last value.
    if (seat < 0 || seat >= MAX_PLAYER) return;
    userCanInput = !GameplayManagerBehaviour::playerIsBot[std::size_t(seat)];
}

}  // namespace mt
