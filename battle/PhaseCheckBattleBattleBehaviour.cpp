/*
 * Runs a duel as a small state machine that takes at most one step per update: set up a question,
 * wait for an answer, judge it, then decide what follows. After that it rests in Idle until a
 * delayed call either asks for the next question or hands the match to another phase. The fighters
 * and the boss flag are set from outside before activation, and the answers arrive from outside
 * through the two choice fields. Judging changes the loser's stamina directly on the piece, and
 * the exit check reads it back from there.
 */
#include "battle/PhaseCheckBattleBattleBehaviour.h"

#include <algorithm>
#include <string>

#include "battle/BattleGeneratorBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace mt {

static_assert(BATTLE_TOTAL_CHOICE == BATTLE_TOTAL_CHOICE);
static_assert(BATTLE_MAX_COUNT == BATTLE_MAX_COUNT);

namespace {

const char* OperatorSign(BattleType type) {
    switch (type) {
        case BattleType::Addition:
            return "+";
        case BattleType::Substraction:
            return "-";
        case BattleType::Multiplication:
            return "x";
    }
    return "?";
}

// "seat 2" for a seat's piece, "boss" for the boss.
std::string SideName(const CharacterBehaviour& piece, bool isBoss) {
    return isBoss ? std::string("boss") : "seat " + std::to_string(piece.playerId);
}

}  // namespace

void PhaseCheckBattleBattleBehaviour::onCreate() {
    _gameplayManager = &requireComponent<GameplayManagerBehaviour>();
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _battleGenerator = &requireOwnComponent<BattleGeneratorBehaviour>();
}

// Fighters and boss flag are left as they are, because the starter of the duel has already set
// them. Old answers are not cleared here either; SetupQuestion does that before it opens a
// question.
void PhaseCheckBattleBattleBehaviour::onActivate() {
    // A question needs at least one operand, whatever the scene asks for.
    num.assign(std::size_t(std::max(1, battleTotalNumber)), 0);
    battlePhase = BattlePhase::Idle;
    battleCount = 0;
    resetFrame = -1;
    bossBeaten = false;
    if (_challenger && _challenged) {
        MatchLog::Write("battle " + SideName(*_challenger, false) + " vs " +
                        SideName(*_challenged, isBossBattle));
    }
}

void PhaseCheckBattleBattleBehaviour::onUpdate() {
    // Without two pieces there is nobody to ask; the starter of the duel always sets them.
    if (!_challenger || !_challenged) return;
    switch (battlePhase) {
        case BattlePhase::Idle:
            break;
        case BattlePhase::SetupQuestion:
            SetupQuestion();
            break;
        case BattlePhase::ChooseAnswer:
            // One answer from either side is enough. It is judged on the next update, so
            // ProcessAnswer can be seen from outside for a step.
            if (challengerChoice != -1 || challengedChoice != -1)
                battlePhase = BattlePhase::ProcessAnswer;
            break;
        case BattlePhase::ProcessAnswer:
            ProcessAnswer();
            break;
        case BattlePhase::CheckExit:
            CheckExit();
            break;
    }
}

void PhaseCheckBattleBattleBehaviour::ResetBattle() {
    battlePhase = BattlePhase::SetupQuestion;
    // With 100 stored here, SetupQuestion returns early throughout frame 100 and poses the
    // question at the first update of a later frame.
    resetFrame = engine().time().frameCount;
}

void PhaseCheckBattleBattleBehaviour::SetupQuestion() {
    // Asked for during this frame's hooks (the panel's start animation): the panel and the
    // computer have already had their turn this frame, so the question waits one step for them.
    if (resetFrame == engine().time().frameCount) return;
    // Must be cleared before the phase opens, or the answer to the previous question would settle
    // this one at the next update.
    challengerChoice = -1;
    challengedChoice = -1;
    trueChoice = engine().random().Range(0, BATTLE_TOTAL_CHOICE);
    battleType = _battleGenerator->GenerateBattleType();
    _battleGenerator->GenerateBattleQuestion(battleType, num, choiceNum, trueChoice);
    if (MatchLog::enabled()) {
        std::string line = "question";
        for (std::size_t i = 0; i < num.size(); ++i) {
            // The sign goes before each operand but the first: an addition of 3 and 4 with choices
            // 7 and 9 is logged as "question 3 + 4 = ? choices 7/9".
            line += (i == 0 ? " " : std::string(" ") + OperatorSign(battleType) + " ") +
                    std::to_string(num[i]);
        }
        line += " = ? choices " + std::to_string(choiceNum[0]) + "/" + std::to_string(choiceNum[1]);
        MatchLog::Write(line);
    }
    battlePhase = BattlePhase::ChooseAnswer;
}

void PhaseCheckBattleBattleBehaviour::ProcessAnswer() {
    bool challengerWins = false;
    // If both sides have answered by now, the challenger's choice alone counts.
    if (challengerChoice != -1) {
        challengerWins = challengerChoice == trueChoice;
        MatchLog::Write("answer " + SideName(*_challenger, false) +
                        (challengerWins ? " right" : " wrong"));
    } else {
        // The challenged side's mistake is the challenger's win: with a true choice of 1 and an
        // answer of 0, the challenged piece loses the point. The log words below are swapped for
        // the same reason, as they describe the one who answered.
        challengerWins = challengedChoice != -1 && challengedChoice != trueChoice;
        MatchLog::Write("answer " + SideName(*_challenged, isBossBattle) +
                        (challengerWins ? " wrong" : " right"));
    }
    CharacterBehaviour& loser = challengerWins ? *_challenged : *_challenger;
    loser.currentHP -= 1;
    battleCount += 1;
    battlePhase = BattlePhase::CheckExit;
}

void PhaseCheckBattleBattleBehaviour::CheckExit() {
    const bool bothStanding = _challenger->currentHP != 0 && _challenged->currentHP != 0;
    if (bothStanding && battleCount != BATTLE_MAX_COUNT) {
        invoke(kResetBattle, 1.0);
    } else {
        MatchLog::Write("battle over");
        // Set before the delay, so the boss counts as beaten while WinPhase is still pending.
        // Running out of questions, or the challenger falling, leads to the knock-out check
        // instead.
        bossBeaten = !bothStanding && isBossBattle && _challenged->currentHP == 0;
        invoke(bossBeaten ? kWinPhase : kCheckKOPhase, 1.0);
    }
    // Without this, the next update would run CheckExit again and schedule a second call while the
    // first is still waiting.
    battlePhase = BattlePhase::Idle;
}

void PhaseCheckBattleBattleBehaviour::CheckKOPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::CheckKO);
}

void PhaseCheckBattleBattleBehaviour::WinPhase() {
    _gameplayManager->ChangePhase(GameplayPhase::Win);
}

}  // namespace mt
