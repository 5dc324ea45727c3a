/*
 * Each frame copies whether the current seat is a person into a flag held in the run, where panels
 * read it without a pointer to this component.
 */
#include "match/PanelBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "core/RunState.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Scene.h"

namespace mt {

namespace {

// The class-wide fields, kept in the run.
struct PanelInput {
    bool userCanInput = true;
};

}  // namespace

bool& PanelBehaviour::userCanInput() {
    return RunState::Current().part<PanelInput>().userCanInput;
}

void PanelBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
}

void PanelBehaviour::onUpdate() {
    HandleEnableInput();
}

void PanelBehaviour::HandleEnableInput() {
    const int seat = _characterManager->GetCurrentPlayer();
    // With no valid seat the flag keeps its last value, and the set-up array isn't read out of
    // bounds.
    if (seat < 0 || seat >= MAX_PLAYER) return;
    userCanInput() = !setup().playerIsBot[std::size_t(seat)];
}

}  // namespace mt
