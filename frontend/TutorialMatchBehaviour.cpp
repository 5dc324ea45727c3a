#include "frontend/TutorialMatchBehaviour.h"

#include <algorithm>
#include <optional>

#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/PanelUseCardTutorialBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "cards/PhaseUseCardBehaviour.h"
#include "core/MatchLog.h"
#include "core/RunState.h"
#include "core/TextFill.h"
#include "frontend/SceneNames.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "presentation/PanelRollDiceTutorialBehaviour.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {

// Where the tutorial leads, and the set-up of the match that waits while it is played.
struct TutorialReturn {
    std::string afterTutorialScene = std::string(SceneNames::MENU);
    std::optional<MatchSetup> waiting;
};

TutorialReturn& Return() {
    return RunState::Current().part<TutorialReturn>();
}

std::optional<MatchSetup>& Waiting() {
    return Return().waiting;
}

}  // namespace

std::string& TutorialMatchBehaviour::afterTutorialScene() {
    return Return().afterTutorialScene;
}

void TutorialMatchBehaviour::ReturnAfterwardsTo(const std::string& sceneName) {
    afterTutorialScene() = sceneName;
    Waiting() = setup();
}

void TutorialMatchBehaviour::ResetReturn() {
    afterTutorialScene() = std::string(SceneNames::MENU);
    Waiting().reset();
}

void TutorialMatchBehaviour::onCreate() {
    platform::Scene& s = scene();
    _gameplayManager = s.findComponent<GameplayManagerBehaviour>();
    _characterManager = s.findComponent<CharacterManagerBehaviour>();
    _useCard = s.findComponent<PhaseUseCardBehaviour>();
    _useCardAction = s.findComponent<PhaseUseCardActionBehaviour>();
    _checkBattle_battle = s.findComponent<PhaseCheckBattleBattleBehaviour>();
    _useCardTutorial = s.findComponent<PanelUseCardTutorialBehaviour>();
    _rollDiceTutorial = s.findComponent<PanelRollDiceTutorialBehaviour>();
    _panelRollDice = s.findComponent<PanelRollDiceBehaviour>();
    _checkRollDicePair = s.findComponent<PhaseCheckRollDicePairBehaviour>();
    _finishPanel = object().findChild("Tutorial Finish");
    if (platform::Object* body = object().find("Tutorial Finish/Panel/Body"))
        _finishBody = body->getComponent<platform::UiText>();
    _cardDetail = s.find("Gameplay Screen/Use Card Panel/CardDetail");
    if (platform::Object* hint = object().findChild("Tutorial Hint")) {
        _hintRect = hint->getComponent<platform::UiRect>();
        if (_hintRect) hintTop_ = _hintRect->anchoredPosition.y;
        auto texts = hint->getComponentsInChildren<platform::UiText>();
        if (!texts.empty()) _hintText = texts.front();
    }
}

bool TutorialMatchBehaviour::PersonsTurn() const {
    return _characterManager && _characterManager->GetCurrentPlayer() == setup().playerIdTurn &&
           PanelBehaviour::userCanInput();
}

bool TutorialMatchBehaviour::PersonInDuel() const {
    if (!_checkBattle_battle) return false;
    const int me = setup().playerIdTurn;
    const auto* a = _checkBattle_battle->_challenger;
    const auto* b = _checkBattle_battle->_challenged;
    return (a && a->playerId == me) ||
           (!_checkBattle_battle->GetIsBossBattle() && b && b->playerId == me);
}

void TutorialMatchBehaviour::CountDuelQuestion() {
    const PhaseCheckBattleBattleBehaviour& duel = *_checkBattle_battle;
    if (duel.GetBattleCount() == countedQuestion_) return;  // once per question
    countedQuestion_ = duel.GetBattleCount();
    const bool personIsChallenger =
        duel._challenger && duel._challenger->playerId == setup().playerIdTurn;
    const int t = duel.GetTrueChoice();
    bool personWins = false;
    if (duel.challengerChoice >= 0) {
        personWins = (duel.challengerChoice == t) == personIsChallenger;
    } else if (duel.challengedChoice >= 0) {
        personWins = (duel.challengedChoice == t) != personIsChallenger;
    } else {
        return;
    }
    (personWins ? duelQuestionsWon : duelQuestionsLost) += 1;
}

void TutorialMatchBehaviour::HandOwnCard() {
    CharacterBehaviour& me = _characterManager->GetCharacter(setup().playerIdTurn);
    platform::Object* hand = me.GetCards();
    if (!hand || hand->childCount() >= std::size_t(MAX_CARD_SLOT)) return;
    auto inAHand = [this](const platform::Object* holder) {
        for (int seat = 0; seat < MAX_PLAYER; ++seat) {
            if (_characterManager->GetCharacter(seat).GetCards() == holder) return true;
        }
        return false;
    };
    CardBehaviour* found = nullptr;
    for (CardBehaviour* card : scene().findComponents<CardBehaviour>()) {
        if (!card->GetHasSpecial() || !card->IsExclusiveCharacter(me)) continue;
        platform::Object* holder = card->object().parent();
        if (holder == hand) return;  // it is there
        // One still in the deck before one a rival holds.
        if (!found || (inAHand(found->object().parent()) && !inAHand(holder))) found = card;
    }
    if (!found) return;
    found->object().setParent(*hand);
    MatchLog::Write("tutorial hands seat " + std::to_string(setup().playerIdTurn) +
                    " its own card " + std::to_string(found->GetCardType()));
}

bool TutorialMatchBehaviour::PersonWonADuel() const {
    return duelQuestionsWon > duelQuestionsLost;
}

// Picks the prompt in a fixed order: the first ordinary card use, then the special move, otherwise
// the dice. A hand that allows both shows the ordinary prompt until CardLesson is learned and the
// special one after that.
void TutorialMatchBehaviour::ChooseCardStep() {
    if (!_useCardTutorial || !_characterManager || !_useCard || !PersonsTurn()) return;
    CharacterBehaviour& me = _characterManager->GetCharacter(_characterManager->GetCurrentPlayer());
    bool canUse = false;
    bool canSpecial = false;
    if (_useCard->GetCanUseCard()) {
        if (platform::Object* hand = me.GetCards()) {
            // Goes through the whole hand, because one card may meet the normal requirement and
            // another the special one.
            for (std::size_t i = 0; i < hand->childCount(); ++i) {
                const auto* card = hand->child(i).getComponent<CardBehaviour>();
                if (!card) continue;
                canUse |= card->CheckNormalRequirement(me);
                canSpecial |= card->CheckSpecialRequirement(me);
            }
        }
    }
    // Rolling is the fallback when cards cannot be used, no card fits the open lesson, or both
    // card lessons are learned.
    UseCardTutorialState step = UseCardTutorialState::TapToRollDice;
    if (!IsLearned(CardLesson) && canUse) {
        step = UseCardTutorialState::TapToUseCard;
    } else if (IsLearned(CardLesson) && !IsLearned(SpecialLesson) && canSpecial) {
        step = UseCardTutorialState::TapToUseSpecialMove;
    }
    _useCardTutorial->SetUseCardTutorialState(step);
}

void TutorialMatchBehaviour::onUpdate() {
    if (!_gameplayManager || finished) return;
    const GameplayPhase phase = _gameplayManager->GetCurrentPhase();
    const bool person = PersonsTurn();

    if (person && phase == GameplayPhase::UseCard_Action && _useCardAction &&
        _useCardAction->GetCardUsed()) {
        learned[CardLesson] = true;
        if (_useCardAction->GetIsUseSpecial()) learned[SpecialLesson] = true;
    }
    if (_checkBattle_battle && phase == GameplayPhase::CheckBattle_Battle &&
        _checkBattle_battle->GetBattlePhase() == BattlePhase::CheckExit && PersonInDuel()) {
        learned[DuelLesson] = true;
        CountDuelQuestion();
    }
    if (phase != GameplayPhase::CheckBattle_Battle) countedQuestion_ = -1;
    // The special move's lesson needs the person's own card: the deck deals it to whoever draws
    // it, so a person without it is handed it as their turn begins, before the card panel.
    if (person && phase == GameplayPhase::CheckStates && IsLearned(CardLesson) &&
        !IsLearned(SpecialLesson) && _characterManager)
        HandOwnCard();
    if (_rollDiceTutorial && !IsLearned(DiceLesson) &&
        _rollDiceTutorial->rollDiceTutorialState == RollDiceTutorialState::Done) {
        learned[DiceLesson] = true;
        // Every kind counts from here on, as in any match.
        if (_panelRollDice) _panelRollDice->SetNotForceOutputType(RollDiceOutputType::None);
    }

    bool all = true;
    for (bool l : learned) all &= l;
    // The end comes where the person would act next, so no move is left half seen: the card
    // panel, or the dice when an empty hand goes straight to them.
    const bool beforeRoll = _panelRollDice && !_panelRollDice->hasInput &&
                            _panelRollDice->GetRollDiceOutputType() == RollDiceOutputType::None;
    const bool personActs = person && (phase == GameplayPhase::UseCard ||
                                       (phase == GameplayPhase::RollDice && beforeRoll));
    if ((all && personActs) || phase == GameplayPhase::Win) Finish();
}

void TutorialMatchBehaviour::onLateUpdate() {
    if (!_gameplayManager) return;
    const GameplayPhase phase = _gameplayManager->GetCurrentPhase();
    // After a pair the green zone is gone until the next turn: the roll once more is any roll
    // off the red, and the hint says so rather than asking for the green.
    if (PersonsTurn() && phase == GameplayPhase::RollDice && _rollDiceTutorial &&
        _checkRollDicePair && _checkRollDicePair->GetPairedCount() > 0 &&
        _rollDiceTutorial->_tutorialRollDicePerfect &&
        _rollDiceTutorial->_tutorialRollDicePerfect->activeSelf()) {
        _rollDiceTutorial->_tutorialRollDicePerfect->setActive(false);
        if (_rollDiceTutorial->_tutorialRollDiceRandom)
            _rollDiceTutorial->_tutorialRollDiceRandom->setActive(true);
    }

    // In a person's duel the line sits under the answers, clear of the fighters' callouts; in a
    // duel between two rivals, above the rush plate at the bottom. Otherwise under the seat
    // cards, or under the match's news while a piece of news is up there.
    if (_hintRect) {
        float y = hintTop_;
        if (phase == GameplayPhase::CheckBattle_Battle) {
            y = PersonInDuel() ? kHintUnderAnswers : kHintAboveRushPlate;
        } else if (object().parent() && object().parent()->findChild("Notification")) {
            y = kHintUnderNews;
        }
        if (_hintRect->anchoredPosition.y != y) _hintRect->anchoredPosition.y = y;
    }
    if (_hintText) {
        std::string hint = HintText();
        if (hint != shownHint_) {
            shownHint_ = hint;
            _hintText->text = hint;
        }
    }
}

std::string TutorialMatchBehaviour::HintText() const {
    if (finished) return Word("tutorial.complete");
    if (!_gameplayManager) return "";
    const GameplayPhase phase = _gameplayManager->GetCurrentPhase();
    if (!PersonsTurn()) {
        if (phase == GameplayPhase::CheckBattle_Battle) {
            // Only a duel the person fights has a marked answer to tap.
            if (PersonInDuel()) return Word("tutorial.duel_marked");
            return Word("tutorial.rivals_duel");
        }
        return Word("tutorial.others_turns");
    }
    switch (phase) {
        case GameplayPhase::UseCard: {
            const UseCardTutorialState step = _useCardTutorial
                                                  ? _useCardTutorial->GetUseCardTutorialState()
                                                  : UseCardTutorialState::TapToRollDice;
            const bool detail = _cardDetail && _cardDetail->activeInHierarchy();
            if (step == UseCardTutorialState::TapToUseCard)
                return detail ? Word("tutorial.tap_move") : Word("tutorial.have_card");
            if (step == UseCardTutorialState::TapToUseSpecialMove)
                return detail ? Word("tutorial.tap_special") : Word("tutorial.own_special");
            return Word("tutorial.tap_roll");
        }
        case GameplayPhase::UseCard_SelectTarget:
            return Word("tutorial.tap_target");
        case GameplayPhase::RollDice: {
            const RollDiceTutorialState step = _rollDiceTutorial
                                                   ? _rollDiceTutorial->rollDiceTutorialState
                                                   : RollDiceTutorialState::Done;
            if (_panelRollDice) {
                const RollDiceOutputType rolled = _panelRollDice->GetRollDiceOutputType();
                if (rolled == RollDiceOutputType::Unlucky) return Word("tutorial.on_red");
                // A yellow roll while the lesson asks for green is a miss of the lesson.
                if (rolled == RollDiceOutputType::Random && _rollDiceTutorial &&
                    _rollDiceTutorial->hasWrong)
                    return Word("tutorial.on_yellow");
                if (rolled != RollDiceOutputType::None) return Word("tutorial.well_rolled");
            }
            if (_checkRollDicePair && _checkRollDicePair->GetPairedCount() > 0 &&
                step != RollDiceTutorialState::Done)
                return Word("tutorial.pair_again");
            // The callout over the meter says where to let go; this line only says how far
            // the lesson has come, so no instruction shows twice.
            if (step == RollDiceTutorialState::PerfectRollDice) {
                const int left = std::max(1, _rollDiceTutorial->doneCount);
                return FillIn(Word("tutorial.perfect_to_go"), {{"n", std::to_string(left)}});
            }
            if (step == RollDiceTutorialState::Done) return Word("tutorial.green_pair");
            return Word("tutorial.first_roll");
        }
        case GameplayPhase::CheckBattle_Battle:
            if (_checkBattle_battle && _checkBattle_battle->GetBattlePhase() == BattlePhase::Idle)
                return Word("tutorial.duel_sum");
            return Word("tutorial.duel_marked");
        case GameplayPhase::DiscardCard:
            return Word("tutorial.hand_full");
        case GameplayPhase::CheckStates:
        case GameplayPhase::NextPlayer:
            return Word("tutorial.your_turn");
        case GameplayPhase::UseCard_Action:
            return Word("tutorial.card_at_work");
        case GameplayPhase::TakeCard:
            return Word("tutorial.draw_next");
        default:
            return Word("tutorial.watch_piece");
    }
}

std::string TutorialMatchBehaviour::Word(const std::string& key) const {
    auto it = words.find(key);
    return it == words.end() ? key : it->second;
}

void TutorialMatchBehaviour::Finish() {
    finished = true;
    // The closing words say what the person did: a duel won, or only answered.
    if (_finishBody)
        _finishBody->text =
            Word(PersonWonADuel() ? "tutorial.finish_won" : "tutorial.finish_answered");
    if (_useCardTutorial) _useCardTutorial->SetUseCardTutorialState(UseCardTutorialState::Done);
    if (_finishPanel) _finishPanel->setActive(true);
}

void TutorialMatchBehaviour::FinishTutorialButton() {
    if (!finished) return;
    const std::string next = afterTutorialScene();
    if (Waiting()) setup() = *Waiting();
    // The duels (and the other match options) of the waiting match go as chosen at the
    // tutorial's end.
    profile().CopyMatchOptions();
    ResetReturn();
    engine().loadScene(next);
}

}  // namespace mt
