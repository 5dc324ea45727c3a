#pragma once
// Answers duel questions for every side no human plays: computer seats and the map's boss.

#include "platform/Component.h"

namespace mt {

class PhaseCheckBattleBattleBehaviour;
class PanelBattleBehaviour;

// On the battle panel's object; each question it draws a delay, then answers with a fixed accuracy.
class PanelBattleAIController : public platform::Component {
public:
    PhaseCheckBattleBattleBehaviour* _checkBattleBattle = nullptr;
    bool challengerUseAI = false;
    bool challengedUseAI = false;
    // Whole percentages; x from 0 to 99 answers right when x <= accuracy.
    int battleAcc = 90;
    int battleAccBoss = 100;
    // The Min fields hold the slow end (the longest delay), the Max fields the fast end.
    float battleSpeedMin = 1.55f;
    float battleSpeedMax = 0.65f;
    float battleSpeedMinBoss = 1.35f;
    float battleSpeedMaxBoss = 0.7f;
    int challengerAcc = 0;
    float challengerTime = 0.0f;
    int challengedAcc = 0;
    float challengedTime = 0.0f;
    // The "Relaxed" duel difficulty (the profile's choice) stretches every answer delay by this
    // much in a duel against a person; the rules' delays are the normal difficulty.
    float relaxedDelayScale = 2.0f;
    // An Easy seat answers this much later, and right this often (percent) instead of battleAcc.
    float easyDelayScale = 1.3f;
    int easyAcc = 75;
    // The stretch of this duel, decided when the panel opens: 1, or relaxedDelayScale.
    float answerDelayScale = 1.0f;
    // A duel against a person waits for them: the computer never answers first, so the person
    // answers each question (the tutorial's duels, where someone new is learning the sums).
    bool waitsForPerson = false;

    // Finds the duel and the panel beside it.
    void onCreate() override;
    // Decides, once per duel, which sides the computer plays.
    void onActivate() override;
    // Every frame: the challenger's side, then the challenged side.
    void onUpdate() override;
    // Before the duel's own step, so the one-frame question set-up is seen.
    int executionOrder() const override { return -40; }

    // Schedules or cancels the challenger's answer by the duel's state.
    void HandleChallengerAI();
    // The same for the challenged side, with the boss's values in a boss duel.
    void HandleChallengedAI();
    // The delayed answer of the challenger's side.
    void ChallengerAnswer();
    MT_OPERATION(PanelBattleAIController, ChallengerAnswer);
    // The delayed answer of the challenged side.
    void ChallengedAnswer();
    MT_OPERATION(PanelBattleAIController, ChallengedAnswer);
    // True when no human answers in this duel; only then may it be rushed.
    bool CheckBattleBothUsingAI() const { return challengerUseAI && challengedUseAI; }

    // The clock of the computer's pending answer to a person: the share of its delay still to
    // run (1 just asked, 0 answering), or a negative value when no such answer is pending.
    float GetAnswerClock() const;
    // The game seconds until that answer comes (0 when none is pending).
    float GetAnswerSecondsLeft() const;
    // True when the pending answer is the challenger's side's (else the challenged side's).
    bool GetAnswerClockIsChallenger() const { return clockIsChallenger; }

private:
    // Schedules one side's answer after its delay, stretched for this duel, and keeps its clock.
    void Schedule(const platform::Operation<PanelBattleAIController>& operation, float delay,
                  bool isChallenger);
    // The side the clock follows and when its answer was asked for, in game seconds.
    bool clockIsChallenger = false;
    double clockStart = 0.0;
    double clockLength = 0.0;
};

}  // namespace mt
