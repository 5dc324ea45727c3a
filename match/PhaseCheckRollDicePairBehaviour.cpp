/*
 * Turns the result of the last roll into the next phase, using isPaired, which is set from
 * outside, and a count kept across activations. Each of the three outcomes schedules its phase
 * change instead of making it at once, so texts and reactions get time to show.
 */
#include "match/PhaseCheckRollDicePairBehaviour.h"

#include "board/CharacterManagerBehaviour.h"
#include "board/StateBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/GameplayScreen.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

void PhaseCheckRollDicePairBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _uiGameplayScreen = &requireComponent<GameplayScreen>();
}

void PhaseCheckRollDicePairBehaviour::onActivate() {
    if (!isPaired) {
        pairedCount = 0;
        invoke(kTakeCardPhase, 1.0);
        return;
    }
    // The count survives the extra roll in between. With a limit of 2, the first pair gives 1 and
    // rolls again, and the second gives 2 and falls through to the overluck.
    ++pairedCount;
    if (pairedCount < OVERLUCK_DICE_PAIRED) {
        MatchLog::Write("pair");
        invoke(kRollDicePhase, 1.0);
        return;
    }
    pairedCount = 0;
    MatchLog::Write("overluck");
    _uiGameplayScreen->ShowText(overluckStr);
    CharacterBehaviour& piece =
        _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    // The piece receives its own instance of the template; without a template the turn still ends,
    // but no state is added.
    if (_overluckState) {
        platform::Object& copy = scene().instantiate(_overluckState, nullptr);
        if (auto* state = copy.getComponent<StateBehaviour>()) piece.AddState(*state);
    }
    piece.SetAnimation(AnimationType::Overluck);
    invoke(kNextPlayerPhase, _uiGameplayScreen ? _uiGameplayScreen->GetShowTextDelay() : 1.0f);
}

void PhaseCheckRollDicePairBehaviour::RollDicePhase() {
    _gameplayManager->ChangePhase(GameplayPhase::RollDice);
}

void PhaseCheckRollDicePairBehaviour::TakeCardPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::TakeCard);
}

void PhaseCheckRollDicePairBehaviour::NextPlayerPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::NextPlayer);
}

}  // namespace mt
