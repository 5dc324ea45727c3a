#pragma once
// The duel's panel: the opening frame with both pieces, then the question, the answer buttons,
// the callouts, the stamina and the reactions to every answer.

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Input.h"

namespace mt::platform {
class Animator;
class AudioSource;
class Object;
class UiButton;
class UiText;
}  // namespace mt::platform

namespace mt {

class CharacterManagerBehaviour;
class PanelBattleAIController;
class PhaseCheckBattleBattleBehaviour;

// Player 1 is always the challenger and Player 2 the challenged side.
class PanelBattleBehaviour : public platform::Component {
public:
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseCheckBattleBattleBehaviour* _checkBattle_battle = nullptr;
    platform::Animator* _animator = nullptr;
    platform::AudioSource* _audioSource = nullptr;
    platform::Object* _initialFrame = nullptr;
    platform::Animator* _initialFrame_player1UI = nullptr;
    platform::UiText* _initialFrame_player1Name = nullptr;
    platform::UiButton* _initialFrame_player1ReadyButton = nullptr;
    platform::Animator* _initialFrame_player2UI = nullptr;
    platform::UiText* _initialFrame_player2Name = nullptr;
    platform::UiButton* _initialFrame_player2ReadyButton = nullptr;
    platform::Object* _battleFrame = nullptr;
    platform::Animator* _battleFrame_player1UI = nullptr;
    platform::Animator* _battleFrame_player2UI = nullptr;
    platform::UiText* _battleFrame_player1_calloutText = nullptr;
    platform::UiText* _battleFrame_player2_calloutText = nullptr;
    platform::UiText* _battleFrame_questionText = nullptr;
    platform::UiButton* _battleFrame_choiceButton1 = nullptr;
    platform::UiButton* _battleFrame_player1ChoiceButton1 = nullptr;
    platform::UiButton* _battleFrame_player2ChoiceButton1 = nullptr;
    platform::UiButton* _battleFrame_choiceButton2 = nullptr;
    platform::UiButton* _battleFrame_player1ChoiceButton2 = nullptr;
    platform::UiButton* _battleFrame_player2ChoiceButton2 = nullptr;
    platform::UiText* _battleFrame_player1_HPText = nullptr;
    platform::UiText* _battleFrame_player2_HPText = nullptr;
    std::string _trueChoiceSFX = "good";
    std::string _falseChoiceSFX = "bad";
    bool isInteractable = true;
    bool isChallengerReady = false;
    bool isChallengedReady = false;
    // Beyond the duel's own children, for a person who must read the duel at a glance: each
    // fighter's seat and character under the portrait ("Player 1 Name"/"Player 2 Name" under
    // "Battle"/"Frame"), the whole question as a line ("Question" under "Battle": "4 + 6 = ?"),
    // and the clock of the computer's answer ("Answer Clock" under "Battle", with a "Fill" bar
    // that shrinks to nothing as the answer comes and a "Label").
    platform::UiText* _battleFrame_player1Name = nullptr;
    platform::UiText* _battleFrame_player2Name = nullptr;
    platform::UiText* _battleFrame_questionLine = nullptr;
    platform::Object* _answerClock = nullptr;
    platform::Object* _answerClockFill = nullptr;
    platform::UiText* _answerClockLabel = nullptr;
    // The computer's answers beside the panel; its clock shows while a computer thinks.
    PanelBattleAIController* _battleAI = nullptr;

    // Finds the duel, the seats and every named child of both frames.
    void onCreate() override;
    // Sets up the opening of a duel: who is human, which buttons, the portraits, the start.
    void onActivate() override;
    // Every frame: follows the duel's state on the display.
    void onUpdate() override;
    // Before the duel's own step, so the one-frame question set-up is seen.
    int executionOrder() const override { return -50; }

    // The opening portraits and names; the ready buttons only when two humans fight.
    void SetupPlayerUI(bool isMultiplayerBattle);
    // Both sides are humans on this device (never in a boss duel).
    bool GenerateIsMultiplayerBattle() const;
    // Puts the operands on the two dice faces and returns the operator between them.
    std::string GenerateQuestionText();
    // The waiting question as a person reads it: "4 + 6 = ?"; empty while none is posed.
    std::string GetQuestionLine() const;
    // How a fighter is named on the duel frame: the seat's name and the character's ("CPU 1 -
    // Komo"); the boss by its own name.
    std::string GetFighterName(bool isChallenger) const;
    // Plays the start animation, whose end poses the first question.
    void StartBattle();
    MT_OPERATION(PanelBattleBehaviour, StartBattle);
    // A side's player is ready; the second press starts the duel at once.
    void ReadyBattleButton(bool isChallenger);
    // The shared buttons answer for the one human side.
    void SetPlayerChoiceButton(int choice);
    // The challenger's own buttons.
    void SetPlayerUserChallengerChoiceButton(int choice);
    // The challenged side's own buttons.
    void SetPlayerUserChallengedChoiceButton(int choice);
    // The start animation is over: the duel poses its first question.
    void ResetBattle();
    MT_OPERATION(PanelBattleBehaviour, ResetBattle);

private:
    // Everything a duel shows, set for this duel before its first frame is drawn: the opening
    // frame in front, the duel frame's fighters, stamina and names, no question, answers or
    // callouts left from the duel before.
    void PresentNewDuel();
    // Clears the question, the answers and the callouts while the next question is being posed.
    void ClearQuestion();
    // The clock of the computer's answer against a person; hidden when none is coming.
    void HandleAnswerClock();
    // The two dice-face controllers under the question text.
    std::array<platform::Animator*, 2> _questionDice{};
    // The six answer buttons, for switching them all at once.
    std::array<platform::UiButton*, 6> AllChoiceButtons() const;
    // Shows or hides a button's object.
    static void ShowButton(platform::UiButton* button, bool shown);
    // The text of a button (the text of its first child).
    static platform::UiText* ButtonText(platform::UiButton* button);
    // The reactions when the challenger loses the question.
    void HitChallenger();
    // The reactions when the challenged side loses the question.
    void HitChallenged();
    // Once per question, after it is decided: callouts, sound and reactions.
    void HandleCheckExit();
    // The pad of a human side rumbles: in a duel of two people each side's own pad (the one
    // that answers for it), else that person's.
    void RumbleSide(bool challenger, platform::Rumble kind);
    // The challenger's seat is played on this device.
    bool ChallengerIsHuman() const;
    // The challenged seat is played on this device; the boss never is.
    bool ChallengedIsHuman() const;
};

}  // namespace mt
