/*
 * Answers duel questions for the sides the computer plays. On activation it notes which sides
 * those are; each update then reads the duel's phase, and while a question is set up it draws an
 * accuracy and a delay and schedules the answer. The delayed call writes a choice into the duel
 * component, and reaching ProcessAnswer cancels a call still pending. Both sides share one answer
 * clock, which is reported only while a choice is awaited and an answer is pending.
 */
#include "battle/PanelBattleAIController.h"

#include "battle/PanelBattleBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "core/MatchSetup.h"
#include "core/SeatRandom.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

// A seat the computer plays; anything but a seat (the boss) is never a human's.
bool SeatIsBot(const CharacterBehaviour* piece) {
    // A missing piece counts as the computer's, so that side still gets an answer.
    if (!piece) return true;
    const int seat = piece->playerId;
    if (seat < 0 || seat >= MAX_PLAYER) return true;
    return setup().playerIsBot[std::size_t(seat)];
}

// True for a seat the computer plays at the Easy strength.
bool SeatIsEasy(const CharacterBehaviour* piece) {
    // A missing piece or a number outside the seats is not Easy; the range test also guards the
    // array index below.
    if (!piece || piece->playerId < 0 || piece->playerId >= MAX_PLAYER) return false;
    return setup().aiLevel[std::size_t(piece->playerId)] == AILevel::Easy;
}

// The source of a duellist's answers (the boss, no seat, draws from the engine's).
platform::Random& AnswerRandom(platform::Engine& engine, const CharacterBehaviour* piece) {
    return SeatRandom::ForAnswer(engine, piece ? piece->playerId : -1);
}

}  // namespace

void PanelBattleAIController::onCreate() {
    _checkBattleBattle = &requireComponent<PhaseCheckBattleBattleBehaviour>();
}

// Reads the duellists once, so they must be set on the duel component before activation; a later
// change goes unnoticed until the next one.
void PanelBattleAIController::onActivate() {
    challengerUseAI = SeatIsBot(_checkBattleBattle->_challenger);
    challengedUseAI =
        _checkBattleBattle->GetIsBossBattle() || SeatIsBot(_checkBattleBattle->_challenged);
    // True when exactly one side is a person. Duels between two people or two computers keep a
    // scale of 1.
    const bool againstPerson = challengerUseAI != challengedUseAI;
    answerDelayScale = againstPerson && setup().duelDifficulty == ProfileData::DUEL_RELAXED
                           ? relaxedDelayScale
                           : 1.0f;
    // A length of zero means no clock, so nothing left from an earlier duel is shown.
    clockLength = 0.0;
}

void PanelBattleAIController::Schedule(
    const platform::Operation<PanelBattleAIController>& operation, float delay, bool isChallenger) {
    // One answer per question, whatever happens to the set-up.
    cancelInvoke(operation);
    // The delay is drawn all the same, so the numbers that follow are those of any duel.
    if (waitsForPerson && challengerUseAI != challengedUseAI) return;
    // Scales multiply: a 2 second draw made 3 by an Easy scale of 1.5 becomes 6 under a relaxed
    // scale of 2.
    const double stretched = double(delay) * double(answerDelayScale);
    invoke(operation, stretched);
    // One set of clock fields serves both sides, so the latest call wins.
    clockIsChallenger = isChallenger;
    clockStart = engine().time().time;
    clockLength = stretched;
}

// Gives the share of the wait still left, or -1 when there is no clock to show. One second into a
// 4 second wait it is 0.75.
float PanelBattleAIController::GetAnswerClock() const {
    if (clockLength <= 0.0 || CheckBattleBothUsingAI() ||
        _checkBattleBattle->GetBattlePhase() != BattlePhase::ChooseAnswer)
        return -1.0f;
    const auto& operation = clockIsChallenger ? kChallengerAnswer : kChallengedAnswer;
    // The clock fields outlast the answer they were set for, so only a call still pending makes
    // them valid.
    if (!isInvoking(operation)) return -1.0f;
    const double left = 1.0 - (engine().time().time - clockStart) / clockLength;
    return float(left < 0.0 ? 0.0 : left > 1.0 ? 1.0 : left);
}

float PanelBattleAIController::GetAnswerSecondsLeft() const {
    const float share = GetAnswerClock();
    // Turns the share back into seconds: 0.75 of 4 gives 3. Zero means either due now or no clock.
    return share < 0.0f ? 0.0f : share * float(clockLength);
}

void PanelBattleAIController::onUpdate() {
    HandleChallengerAI();
    HandleChallengedAI();
}

void PanelBattleAIController::HandleChallengerAI() {
    if (!challengerUseAI) return;
    switch (_checkBattleBattle->GetBattlePhase()) {
        case BattlePhase::ProcessAnswer:
            // Stops a late answer from changing the choice once answers are being processed.
            cancelInvoke(kChallengerAnswer);
            break;
        case BattlePhase::SetupQuestion: {
            const bool easy = SeatIsEasy(_checkBattleBattle->_challenger);
            challengerAcc = easy ? easyAcc : battleAcc;
            challengerTime = AnswerRandom(engine(), _checkBattleBattle->_challenger)
                                 .Range(battleSpeedMax, battleSpeedMin);
            if (easy) challengerTime *= easyDelayScale;
            // If this phase lasts several updates, each one draws again and replaces the pending
            // answer.
            Schedule(kChallengerAnswer, challengerTime, true);
            break;
        }
        default:
            break;
    }
}

void PanelBattleAIController::HandleChallengedAI() {
    if (!challengedUseAI) return;
    switch (_checkBattleBattle->GetBattlePhase()) {
        case BattlePhase::ProcessAnswer:
            cancelInvoke(kChallengedAnswer);
            break;
        case BattlePhase::SetupQuestion: {
            const bool boss = _checkBattleBattle->GetIsBossBattle();
            const bool easy = !boss && SeatIsEasy(_checkBattleBattle->_challenged);
            // The boss check comes first, so a boss keeps its own accuracy and is never slowed as
            // Easy.
            challengedAcc = boss ? battleAccBoss : easy ? easyAcc : battleAcc;
            platform::Random& random =
                AnswerRandom(engine(), boss ? nullptr : _checkBattleBattle->_challenged);
            challengedTime = boss ? random.Range(battleSpeedMaxBoss, battleSpeedMinBoss)
                                  : random.Range(battleSpeedMax, battleSpeedMin);
            if (easy) challengedTime *= easyDelayScale;
            Schedule(kChallengedAnswer, challengedTime, false);
            break;
        }
        default:
            break;
    }
}

void PanelBattleAIController::ChallengerAnswer() {
    const int t = _checkBattleBattle->GetTrueChoice();
    const int x = AnswerRandom(engine(), _checkBattleBattle->_challenger).Range(0, 100);
    // With an accuracy of 70, draws of 0 to 70 pick the right slot and higher ones the other. 1 -
    // t relies on there being just two choices, 0 and 1.
    _checkBattleBattle->challengerChoice = x <= challengerAcc ? t : 1 - t;
}

void PanelBattleAIController::ChallengedAnswer() {
    const int t = _checkBattleBattle->GetTrueChoice();
    // A null piece for the boss selects the engine's random source instead of a seat's.
    const int x = AnswerRandom(engine(), _checkBattleBattle->GetIsBossBattle()
                                             ? nullptr
                                             : _checkBattleBattle->_challenged)
                      .Range(0, 100);
    _checkBattleBattle->challengedChoice = x <= challengedAcc ? t : 1 - t;
}

}  // namespace mt
