/*
 * Rolls the dice for a computer seat: activation starts a one-second wait, then a random draw
 * picks the kind of roll and a second one goes with it to the roll phase.
 */
#include "presentation/PanelRollDiceAIController.h"

#include "board/CharacterManagerBehaviour.h"
#include "core/SeatRandom.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace mt {

void PanelRollDiceAIController::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _rollDice = &requireComponent<PhaseRollDiceBehaviour>();
    _checkRollDicePair = &requireComponent<PhaseCheckRollDicePairBehaviour>();
}

void PanelRollDiceAIController::onActivate() {
    // Cleared first, so a seat out of range leaves no answer from an earlier turn.
    useAI = false;
    const int seat = _characterManager->GetCurrentPlayer();
    if (seat < 0 || seat >= MAX_PLAYER) return;
    useAI = setup().playerIsBot[std::size_t(seat)];
    if (useAI) invoke(kAIRollDice, 1.0);
}

void PanelRollDiceAIController::AIRollDice() {
    const int seat = _characterManager ? _characterManager->GetCurrentPlayer() : -1;
    const bool easy =
        seat >= 0 && seat < MAX_PLAYER && setup().aiLevel[std::size_t(seat)] == AILevel::Easy;
    const int unlucky = easy ? easyUnluckyChance : unluckyChance;
    const int perfect = easy ? easyPerfectChance : perfectChance;
    platform::Random& random = SeatRandom::ForRoll(engine(), seat);
    const int x = random.Range(0, 100);
    RollDiceOutputType kind = RollDiceOutputType::Perfect;
    const bool pairedThisTurn = _checkRollDicePair->GetPairedCount() + 1 > 1;
    // With chances of 10 and 30, 0 to 10 is Unlucky, 11 to 40 Perfect and anything above Random.
    // With cautionsOverluck set, a paired count of 1 or more turns the Perfect band into Random
    // too.
    if (x <= unlucky) {
        kind = RollDiceOutputType::Unlucky;
    } else if (x > unlucky + perfect || (cautionsOverluck && pairedThisTurn)) {
        kind = RollDiceOutputType::Random;
    }
    const float f = random.Range(0.0f, 1.0f);
    _rollDice->RandomizeDice(kind, f);
    _rollDice->SyncRollDiceInput(_rollDice->GetRollDiceInput(), kind);
}

}  // namespace mt
