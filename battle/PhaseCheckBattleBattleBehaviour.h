#pragma once
// The duel phase between two pieces (or a piece and the boss): up to five questions, the first
// answer decides each one and the loser of a question loses one point of stamina.

#include <array>
#include <vector>

#include "core/Types.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Component.h"

namespace mt {

class GameplayManagerBehaviour;
class CharacterManagerBehaviour;
class CharacterBehaviour;
class BattleGeneratorBehaviour;

// One duel of arithmetic questions; the trigger and the force-battle card set who fights.
class PhaseCheckBattleBattleBehaviour : public platform::Component {
public:
    BattlePhase battlePhase = BattlePhase::Idle;
    BattleType battleType = BattleType::Addition;
    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    // On the duel's own object.
    BattleGeneratorBehaviour* _battleGenerator = nullptr;
    CharacterBehaviour* _challenger = nullptr;
    CharacterBehaviour* _challenged = nullptr;
    // Operands per question; the panel shows two, so scenes set 2.
    int battleTotalNumber = 3;
    std::vector<int> num;
    std::array<int, BATTLE_TOTAL_CHOICE> choiceNum{};
    int trueChoice = 0;
    // -1 while that side has not answered.
    int challengerChoice = -1;
    int challengedChoice = -1;
    bool isBossBattle = false;
    int battleCount = 0;
    // Set when the answer that beat the boss is decided, until the next duel.
    bool bossBeaten = false;

    // Finds the root, the seats and the question generator beside it.
    void onCreate() override;
    // A fresh duel: no question yet, none decided; the panel poses the first.
    void onActivate() override;
    // Every frame: one step of the duel's state.
    void onUpdate() override;

    // The next question is to be posed.
    void ResetBattle();
    MT_OPERATION(PhaseCheckBattleBattleBehaviour, ResetBattle);
    // The duel is over: knock-outs next.
    void CheckKOPhase();
    MT_OPERATION(PhaseCheckBattleBattleBehaviour, CheckKOPhase);
    // The boss is beaten: the match is won.
    void WinPhase();
    MT_OPERATION(PhaseCheckBattleBattleBehaviour, WinPhase);

    // Read access for the panel, the computer players and the camera.
    BattlePhase GetBattlePhase() const { return battlePhase; }
    BattleType GetBattleType() const { return battleType; }
    const std::vector<int>& GetNum() const { return num; }
    const std::array<int, BATTLE_TOTAL_CHOICE>& GetChoiceNum() const { return choiceNum; }
    int GetTrueChoice() const { return trueChoice; }
    bool GetIsBossBattle() const { return isBossBattle; }
    int GetBattleCount() const { return battleCount; }
    // The boss has just been beaten: from the answer that beat it to the win.
    bool IsBossBeaten() const { return bossBeaten; }
    // Set by whoever starts the duel, with the two pieces.
    void SetIsBossBattle(bool isBoss) { isBossBattle = isBoss; }

private:
    // Makes the question and opens it for answers.
    void SetupQuestion();
    // The first answer decides: the loser of the question loses one point of stamina.
    void ProcessAnswer();
    // Schedules what comes after the question: the next one, the knock-outs or the win.
    void CheckExit();
    // The frame in which the next question was asked for; it is posed in a later step so the
    // panel and the computer, which run before the duel, see the set-up.
    long long resetFrame = -1;
};

}  // namespace mt
