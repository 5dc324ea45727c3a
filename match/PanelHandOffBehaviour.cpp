/*
 * Holds a turn back while the device passes between people. BeginTurn compares the new seat with
 * the last person's seat and may open the card; ReadyButton closes it and tells the check-states
 * phase to go on.
 */
#include "match/PanelHandOffBehaviour.h"

#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "core/MatchLog.h"
#include "core/MatchSetup.h"
#include "match/PhaseCheckStatesBehaviour.h"
#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

namespace {

bool IsPerson(int seat) {
    return seat >= 0 && seat < MAX_PLAYER && !setup().playerIsBot[std::size_t(seat)];
}

int People() {
    int n = 0;
    for (bool bot : setup().playerIsBot) n += bot ? 0 : 1;
    return n;
}

}  // namespace

void PanelHandOffBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _checkStates = &requireComponent<PhaseCheckStatesBehaviour>();
    _portrait = &requireChild<platform::Animator>("Panel/Portrait");
}

bool PanelHandOffBehaviour::Wanted(int seat, int lastPerson) {
    // A last person of -1 means nobody has played yet, so the first person's turn opens no card.
    return setup().handOffCard && IsPerson(seat) && People() >= 2 && lastPerson >= 0 &&
           lastPerson != seat;
}

bool PanelHandOffBehaviour::BeginTurn(int seat) {
    if (!IsPerson(seat)) return false;
    const bool open = Wanted(seat, lastPersonSeat_);
    // Stored after the comparison, which needs the old value. With people in seats 0 and 2 and a
    // computer in 1, the computer's turn returns earlier, so seat 2 is compared with 0.
    lastPersonSeat_ = seat;
    if (!open) return false;
    seat_ = seat;
    _portrait->setInteger("characterType", _characterManager->GetCharacter(seat).characterType);
    object().setActive(true);
    MatchLog::Write("hand-off to seat " + std::to_string(seat));
    return true;
}

void PanelHandOffBehaviour::ReadyButton() {
    // A second press finds -1 and can't resume the turn twice.
    if (seat_ < 0) return;
    MatchLog::Write("ready seat " + std::to_string(seat_));
    seat_ = -1;
    object().setActive(false);
    _checkStates->HandOffReady();
}

}  // namespace mt
