#pragma once
// The tutorial match's teacher: picks the card lesson's step at each of the person's turns from
// what the hand allows, follows the dice, card, special-move and duel lessons to their end,
// keeps one line on screen that says what to do next, and closes the tutorial once every lesson
// is played (or the match is won first).

#include <array>
#include <map>
#include <string>

#include "core/GameplayPhase.h"
#include "core/MatchSetup.h"
#include "core/Types.h"
#include "platform/Component.h"

namespace mt::platform {
class Object;
class UiRect;
class UiText;
}  // namespace mt::platform

namespace mt {

class CharacterManagerBehaviour;
class GameplayManagerBehaviour;
class PanelRollDiceBehaviour;
class PanelRollDiceTutorialBehaviour;
class PanelUseCardTutorialBehaviour;
class PhaseCheckBattleBattleBehaviour;
class PhaseCheckRollDicePairBehaviour;
class PhaseUseCardActionBehaviour;
class PhaseUseCardBehaviour;

class TutorialMatchBehaviour : public platform::Component {
public:
    // The lessons, in the order the closing panel lists them.
    enum Lesson { DiceLesson = 0, CardLesson = 1, SpecialLesson = 2, DuelLesson = 3 };
    static constexpr int LESSON_COUNT = 4;

    GameplayManagerBehaviour* _gameplayManager = nullptr;
    CharacterManagerBehaviour* _characterManager = nullptr;
    PhaseUseCardBehaviour* _useCard = nullptr;
    PhaseUseCardActionBehaviour* _useCardAction = nullptr;
    PhaseCheckBattleBattleBehaviour* _checkBattle_battle = nullptr;
    PanelUseCardTutorialBehaviour* _useCardTutorial = nullptr;
    PanelRollDiceTutorialBehaviour* _rollDiceTutorial = nullptr;
    PanelRollDiceBehaviour* _panelRollDice = nullptr;
    PhaseCheckRollDicePairBehaviour* _checkRollDicePair = nullptr;
    // The line that says what to do next, and the closing panel (child "Tutorial Finish").
    platform::UiText* _hintText = nullptr;
    platform::Object* _finishPanel = nullptr;
    // The use-card panel's detail view, whose words differ.
    platform::Object* _cardDetail = nullptr;

    // The closing panel's words (its "Panel"/"Body"), which say how the duel went.
    platform::UiText* _finishBody = nullptr;

    std::array<bool, LESSON_COUNT> learned{};
    bool finished = false;
    // The questions of the person's duels won and lost.
    int duelQuestionsWon = 0;
    int duelQuestionsLost = 0;

    // Where the tutorial leads once it is over: the menu, or the match the player was about to
    // play when the tutorial was offered (with that match's set-up kept aside meanwhile). Kept
    // in the run.
    static std::string& afterTutorialScene();
    // Keeps the set-up of the match waiting for the tutorial, and leads there afterwards.
    static void ReturnAfterwardsTo(const std::string& sceneName);
    // Back to leading to the menu, with nothing kept aside.
    static void ResetReturn();

    // Finds the match's parts.
    void onCreate() override;
    // Every frame: the lessons' progress and the end.
    void onUpdate() override;
    // After the frame's phase changes: the line says what to do in the phase now shown.
    void onLateUpdate() override;

    // The use-card panel has opened: the card step for the person's hand, from what it allows.
    void ChooseCardStep();
    // The closing panel's button: on to where the tutorial leads.
    void FinishTutorialButton();
    // What the person is told to do now.
    std::string HintText() const;
    // The teacher's words by catalog key ("tutorial.your_turn"), in the player's language; the
    // scene fills them. A key without its words shows as itself.
    std::map<std::string, std::string, std::less<>> words;
    std::string Word(const std::string& key) const;
    bool IsLearned(Lesson lesson) const { return learned[std::size_t(lesson)]; }
    // The person fights in the duel being played (a boss is never the person's).
    bool PersonInDuel() const;
    // The person won more questions of their duels than they lost.
    bool PersonWonADuel() const;

private:
    // True while the current seat is the person's.
    bool PersonsTurn() const;
    void Finish();
    // At a question's end in the person's duel: counts it won or lost, once.
    void CountDuelQuestion();
    // Puts the person's own special card in their hand (from the deck, else from a rival's
    // hand) when they hold none and have room.
    void HandOwnCard();

    std::string shownHint_;
    platform::UiRect* _hintRect = nullptr;
    float hintTop_ = 0.0f;
    // Where the hint line's top goes instead, in the design screen's pixels.
    static constexpr float kHintUnderAnswers = 666.0f;
    static constexpr float kHintAboveRushPlate = 572.0f;
    static constexpr float kHintUnderNews = 258.0f;
    // The duel question last counted (its number), or -1 outside a duel.
    int countedQuestion_ = -1;
};

}  // namespace mt
