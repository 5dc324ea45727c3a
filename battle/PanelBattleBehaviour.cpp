/*
 * Drives the duel screen from opening to last answer and passes the players' presses on to the
 * duel. Creation resolves the named children once; each activation then works out who is human,
 * picks the matching buttons and clears what the last duel left. The first question comes through
 * StartBattle, by timer or by two ready presses, and ends in ResetBattle on the duel. From there
 * onUpdate reads the duel's phase each frame and repaints, while the button handlers write just a
 * choice index back. The duel object is the shared state: scoring and stamina changes are not done
 * here, so its pieces must be set before the panel opens.
 */
#include "battle/PanelBattleBehaviour.h"

#include <cstdio>
#include <string>
#include <vector>

#include "battle/PanelBattleAIController.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Phone.h"
#include "platform/Scene.h"
#include "platform/UiAccess.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

namespace mt {

namespace {

// A descendant by name, nearest first; null when there is none.
platform::Object* FindBelow(platform::Object* from, const std::string& name) {
    // A null start gives a null result, so lookups can be chained: a missing frame makes
    // everything searched below it null too.
    if (!from) return nullptr;
    // Goes through the tree one level at a time: all children are compared before any grandchild.
    // With equal names the shallowest wins, and within a level the one met first. The start object
    // itself is not compared.
    std::vector<platform::Object*> level{from};
    while (!level.empty()) {
        std::vector<platform::Object*> next;
        for (platform::Object* o : level) {
            for (std::size_t i = 0; i < o->childCount(); ++i) {
                platform::Object& c = o->child(i);
                if (c.name() == name) return &c;
                next.push_back(&c);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

// The first child of the named child: the frames' contents sit one level down.
platform::Object* FrameOf(platform::Object* from, const std::string& name) {
    // Gives null both when the named object is missing and when it has no children, so callers
    // have one case to check.
    platform::Object* holder = FindBelow(from, name);
    return holder && holder->childCount() > 0 ? &holder->child(0) : nullptr;
}

// The search stops at the nearest object of that name. If that object lacks the component, no
// deeper namesake is tried.
template <class T>
T* Below(platform::Object* from, const std::string& name) {
    platform::Object* o = FindBelow(from, name);
    return o ? o->getComponent<T>() : nullptr;
}

using platform::SetText;

// The reaction code fires triggers without checking its portraits first; a portrait absent from
// the scene is skipped here.
void Trigger(platform::Animator* animator, const std::string& trigger) {
    if (animator) animator->setTrigger(trigger);
}

// Anything without a valid seat counts as not human: a null piece, or a seat outside 0 to
// MAX_PLAYER - 1. The range test has to come before the lookup, because the seat is used directly
// as an array index.
bool SeatIsHuman(const CharacterBehaviour* piece) {
    if (!piece) return false;
    const int seat = piece->playerId;
    return seat >= 0 && seat < MAX_PLAYER && !setup().playerIsBot[std::size_t(seat)];
}

}  // namespace

// Two kinds of links are made here. The components fetched with a require call are used later
// without a null check; the children found by name may be null, and the code below checks for that
// where it uses them directly.
void PanelBattleBehaviour::onCreate() {
    _characterManager = &requireComponent<CharacterManagerBehaviour>();
    _checkBattle_battle = &requireComponent<PhaseCheckBattleBattleBehaviour>();
    _animator = &requireOwnComponent<platform::Animator>();
    _audioSource = &requireOwnComponent<platform::AudioSource>();

    _initialFrame = object().findChild("Initial");
    platform::Object* frame1 = FrameOf(_initialFrame, "Frame 1");
    platform::Object* frame2 = FrameOf(_initialFrame, "Frame 2");
    // The same child names occur under both the opening and the duel frame ("Player 1 UI", "Player
    // 1 Name"), so each search starts inside its own frame. Started from the panel, it could
    // return the other frame's object.
    _initialFrame_player1UI = Below<platform::Animator>(frame1, "Player 1 UI");
    _initialFrame_player1Name = Below<platform::UiText>(frame1, "Player 1 Name");
    // Searched from the whole opening frame, not from the contents of "Frame 1", so the button may
    // sit beside that frame.
    _initialFrame_player1ReadyButton =
        Below<platform::UiButton>(_initialFrame, "Player 1 Ready Button");
    _initialFrame_player2UI = Below<platform::Animator>(frame2, "Player 2 UI");
    _initialFrame_player2Name = Below<platform::UiText>(frame2, "Player 2 Name");
    _initialFrame_player2ReadyButton =
        Below<platform::UiButton>(_initialFrame, "Player 2 Ready Button");

    _battleFrame = object().findChild("Battle");
    platform::Object* frame = FrameOf(_battleFrame, "Frame");
    _battleFrame_player1UI = Below<platform::Animator>(frame, "Player 1 UI");
    _battleFrame_player2UI = Below<platform::Animator>(frame, "Player 2 UI");
    // The callout's text sits on the first child of the "Callout" object, which is what FrameOf
    // returns.
    if (platform::Object* o = FrameOf(frame, "Callout 1"))
        _battleFrame_player1_calloutText = o->getComponent<platform::UiText>();
    if (platform::Object* o = FrameOf(frame, "Callout 2"))
        _battleFrame_player2_calloutText = o->getComponent<platform::UiText>();
    // One object serves twice: its own text shows the operator, and its first children are the
    // dice for the operands.
    platform::Object* question = FindBelow(_battleFrame, "Soal");
    _battleFrame_questionText = question ? question->getComponent<platform::UiText>() : nullptr;
    // Dice are taken by child order, so child 0 shows operand 0 and child 1 operand 1; reordering
    // them in the scene swaps the operands. Testing the question first keeps a missing one from
    // being dereferenced, and a scene with fewer children leaves the remaining entries null.
    for (std::size_t i = 0; question && i < _questionDice.size() && i < question->childCount();
         ++i) {
        _questionDice[i] = question->child(i).getComponent<platform::Animator>();
    }
    _battleFrame_choiceButton1 = Below<platform::UiButton>(_battleFrame, "Choice 1");
    _battleFrame_player1ChoiceButton1 =
        Below<platform::UiButton>(_battleFrame, "Player 1 Choice 1");
    _battleFrame_player2ChoiceButton1 =
        Below<platform::UiButton>(_battleFrame, "Player 2 Choice 1");
    _battleFrame_choiceButton2 = Below<platform::UiButton>(_battleFrame, "Choice 2");
    _battleFrame_player1ChoiceButton2 =
        Below<platform::UiButton>(_battleFrame, "Player 1 Choice 2");
    _battleFrame_player2ChoiceButton2 =
        Below<platform::UiButton>(_battleFrame, "Player 2 Choice 2");
    _battleFrame_player1_HPText = Below<platform::UiText>(frame, "Player 1 HP");
    _battleFrame_player2_HPText = Below<platform::UiText>(frame, "Player 2 HP");
    _battleFrame_player1Name = Below<platform::UiText>(frame, "Player 1 Name");
    _battleFrame_player2Name = Below<platform::UiText>(frame, "Player 2 Name");
    _battleFrame_questionLine = Below<platform::UiText>(_battleFrame, "Question");
    _answerClock = FindBelow(_battleFrame, "Answer Clock");
    _answerClockFill = FindBelow(_answerClock, "Fill");
    _answerClockLabel = Below<platform::UiText>(_answerClock, "Label");
    _battleAI = &requireOwnComponent<PanelBattleAIController>();

    // Buttons the scene left unbound answer as their names say.
    auto bind = [](platform::UiButton* button, std::function<void()> op) {
        if (button && !button->onClick) button->onClick = std::move(op);
    };
    bind(_initialFrame_player1ReadyButton, [this] { ReadyBattleButton(true); });
    bind(_initialFrame_player2ReadyButton, [this] { ReadyBattleButton(false); });
    // The handlers pass a position in the duel's list of choices, counted from 0: "Choice 1" sends
    // 0 and "Choice 2" sends 1. This must agree with the labels written in onUpdate, or a press
    // would answer with the other number.
    bind(_battleFrame_choiceButton1, [this] { SetPlayerChoiceButton(0); });
    bind(_battleFrame_choiceButton2, [this] { SetPlayerChoiceButton(1); });
    bind(_battleFrame_player1ChoiceButton1, [this] { SetPlayerUserChallengerChoiceButton(0); });
    bind(_battleFrame_player1ChoiceButton2, [this] { SetPlayerUserChallengerChoiceButton(1); });
    bind(_battleFrame_player2ChoiceButton1, [this] { SetPlayerUserChallengedChoiceButton(0); });
    bind(_battleFrame_player2ChoiceButton2, [this] { SetPlayerUserChallengedChoiceButton(1); });
}

bool PanelBattleBehaviour::ChallengerIsHuman() const {
    return SeatIsHuman(_checkBattle_battle->_challenger);
}

// The boss test comes first, so a boss is not taken for a human whatever seat its piece carries.
bool PanelBattleBehaviour::ChallengedIsHuman() const {
    return !_checkBattle_battle->GetIsBossBattle() && SeatIsHuman(_checkBattle_battle->_challenged);
}

void PanelBattleBehaviour::RumbleSide(bool challenger, platform::Rumble kind) {
    if (engine().headless()) return;
    if (!(challenger ? ChallengerIsHuman() : ChallengedIsHuman())) return;
    if (GenerateIsMultiplayerBattle()) {
        // The left side answers with the first pad, the right side with the second.
        engine().input().rumble(challenger ? 0 : 1, kind);
        return;
    }
    // With one human in the duel the pad follows the piece, not the side of the screen, so a lone
    // challenged player does not get the second pad's rumble by position.
    CharacterBehaviour* piece =
        challenger ? _checkBattle_battle->_challenger : _checkBattle_battle->_challenged;
    if (piece) piece->RumblePad(kind);
}

bool PanelBattleBehaviour::GenerateIsMultiplayerBattle() const {
    return ChallengerIsHuman() && ChallengedIsHuman();
}

// Humans are read from the duel's pieces and the match setup, so both must be in place before the
// panel is activated.
void PanelBattleBehaviour::onActivate() {
    const bool challengerHuman = ChallengerIsHuman();
    const bool challengedHuman = ChallengedIsHuman();
    const bool multiplayer = challengerHuman && challengedHuman;

    // Outside a two-human duel both sides count as ready from the start. ReadyBattleButton then
    // finds nothing left to complete, and the timer below is what starts the duel.
    isChallengerReady = !multiplayer;
    isChallengedReady = !multiplayer;
    // Remembered for the whole duel: each new question sets the answer buttons to this value, so a
    // duel between computers keeps them locked.
    isInteractable = challengerHuman || challengedHuman;
    if (isInteractable) {
        engine().phone().vibrate();
        RumbleSide(true, platform::Rumble::Nudge);
        RumbleSide(false, platform::Rumble::Nudge);
    }

    for (platform::Animator* die : _questionDice) {
        if (die) die->speed = 8.0f;
    }
    // True for exactly one human. One human gets the shared pair of buttons, two humans get a pair
    // each, and a duel without humans shows none of the six.
    const bool oneHuman = challengerHuman != challengedHuman;
    ShowButton(_battleFrame_choiceButton1, oneHuman);
    ShowButton(_battleFrame_choiceButton2, oneHuman);
    ShowButton(_battleFrame_player1ChoiceButton1, multiplayer);
    ShowButton(_battleFrame_player1ChoiceButton2, multiplayer);
    ShowButton(_battleFrame_player2ChoiceButton1, multiplayer);
    ShowButton(_battleFrame_player2ChoiceButton2, multiplayer);

    SetupPlayerUI(multiplayer);
    PresentNewDuel();
    // With two humans nothing is scheduled; the second ready press calls StartBattle instead.
    if (!multiplayer) invoke(kStartBattle, 3.0);
}

void PanelBattleBehaviour::PresentNewDuel() {
    // The panel's animation starts again from its opening frame: the last duel left it on the
    // duel frame, which would otherwise be drawn before the opening.
    if (!_animator->graph().states.empty()) {
        // A start trigger still pending from before would carry the animation past the opening as
        // soon as it restarts, so it is dropped before the first state is played.
        _animator->resetTrigger("startBattle");
        _animator->play(_animator->graph().states.front().name);
    }
    ClearQuestion();
    const PhaseCheckBattleBattleBehaviour& duel = *_checkBattle_battle;
    if (duel._challenger && duel._challenged) {
        SetText(_battleFrame_player1_HPText, std::to_string(duel._challenger->currentHP));
        SetText(_battleFrame_player2_HPText, std::to_string(duel._challenged->currentHP));
        if (_battleFrame_player1UI) {
            _battleFrame_player1UI->setInteger("characterType",
                                               duel._challenger->GetCharacterType());
        }
        if (_battleFrame_player2UI) {
            _battleFrame_player2UI->setInteger("characterType",
                                               duel._challenged->GetCharacterType());
        }
    }
    Trigger(_battleFrame_player1UI, "idle");
    Trigger(_battleFrame_player2UI, "idle");
    SetText(_battleFrame_player1Name, GetFighterName(true));
    SetText(_battleFrame_player2Name, GetFighterName(false));
}

// Used both when a duel opens and while each new question is set up, so it resets just what
// belongs to a question and leaves names, stamina and portraits alone.
void PanelBattleBehaviour::ClearQuestion() {
    SetText(_battleFrame_player1_calloutText, "...");
    SetText(_battleFrame_player2_calloutText, "...");
    SetText(_battleFrame_questionText, "");
    SetText(_battleFrame_questionLine, "");
    for (platform::Animator* die : _questionDice) {
        if (!die) continue;
        // Output 0 is the blank face, the same value GenerateQuestionText gives a die without an
        // operand.
        die->setInteger("output", 0);
        die->play("dice_idle");
    }
    for (platform::UiButton* b : AllChoiceButtons()) SetText(ButtonText(b), "?");
    // Hidden for the moment only: when this runs inside onUpdate, HandleAnswerClock follows in the
    // same frame and shows the clock again if an answer is pending.
    if (_answerClock) _answerClock->setActive(false);
}

std::string PanelBattleBehaviour::GetFighterName(bool isChallenger) const {
    const CharacterBehaviour* piece =
        isChallenger ? _checkBattle_battle->_challenger : _checkBattle_battle->_challenged;
    if (!piece) return "";
    const bool boss = !isChallenger && _checkBattle_battle->GetIsBossBattle();
    const int seat = piece->playerId;
    // The character's name stands alone for the boss and for a seat outside the player range; this
    // also guards the lookup that follows. An empty seat name is handled the same way below, so no
    // name begins with a bare " - ".
    if (boss || seat < 0 || seat >= MAX_PLAYER) return piece->GetCharacterName();
    const std::string& seatName = setup().playerName[std::size_t(seat)];
    if (seatName.empty()) return piece->GetCharacterName();
    return seatName + " - " + piece->GetCharacterName();
}

std::string PanelBattleBehaviour::GetQuestionLine() const {
    const BattlePhase phase = _checkBattle_battle->GetBattlePhase();
    // Idle with a count of 0 means that no question has been posed yet, so there is nothing to
    // write out.
    if (phase == BattlePhase::Idle && _checkBattle_battle->GetBattleCount() == 0) return "";
    if (phase == BattlePhase::SetupQuestion) return "";
    // Stays in use only if the battle type matches none of the cases below.
    const char* sign = " ? ";
    switch (_checkBattle_battle->GetBattleType()) {
        case BattleType::Addition:
            sign = " + ";
            break;
        case BattleType::Substraction:
            sign = " - ";
            break;
        case BattleType::Multiplication:
            sign = " x ";
            break;
    }
    std::string line;
    // The sign goes before every operand but the first, so any number of operands works: 2, 3 and
    // 4 in a multiplication give "2 x 3 x 4 = ?".
    const auto& num = _checkBattle_battle->GetNum();
    for (std::size_t i = 0; i < num.size(); ++i) {
        if (i > 0) line += sign;
        line += std::to_string(num[i]);
    }
    return line + " = ?";
}

void PanelBattleBehaviour::HandleAnswerClock() {
    if (!_answerClock) return;
    const float share = _battleAI->GetAnswerClock();
    // A share of exactly 0 still counts as shown, since that is the moment of answering; a
    // negative share means that no answer is pending.
    const bool shown = share >= 0.0f;
    // The object is switched only when its state really changes, not on every frame.
    if (_answerClock->activeSelf() != shown) _answerClock->setActive(shown);
    if (!shown) return;
    // The bar keeps its left end and shrinks towards it.
    if (_answerClockFill) _answerClockFill->localScale.x = share;
    if (_answerClockLabel) {
        const bool challenger = _battleAI->GetAnswerClockIsChallenger();
        const CharacterBehaviour* piece =
            challenger ? _checkBattle_battle->_challenger : _checkBattle_battle->_challenged;
        // With a quarter of the delay left and 0.5 seconds to go, the bar's scale is 0.25 and the
        // label ends in "answers in 0.5 s". snprintf cuts the text to the buffer's size, so a long
        // number cannot write past it.
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f s", double(_battleAI->GetAnswerSecondsLeft()));
        SetText(_answerClockLabel,
                (piece ? piece->GetCharacterName() : std::string()) + " answers in " + seconds);
    }
}

void PanelBattleBehaviour::SetupPlayerUI(bool isMultiplayerBattle) {
    const CharacterBehaviour* challenger = _checkBattle_battle->_challenger;
    const CharacterBehaviour* challenged = _checkBattle_battle->_challenged;
    // Each side is filled in on its own, so a missing piece leaves the other portrait and name
    // correct.
    if (challenger) {
        if (_initialFrame_player1UI)
            _initialFrame_player1UI->setInteger("characterType", challenger->GetCharacterType());
        Trigger(_initialFrame_player1UI, "attack");
        SetText(_initialFrame_player1Name, challenger->GetCharacterName());
    }
    if (challenged) {
        if (_initialFrame_player2UI)
            _initialFrame_player2UI->setInteger("characterType", challenged->GetCharacterType());
        Trigger(_initialFrame_player2UI, "attack");
        SetText(_initialFrame_player2Name, challenged->GetCharacterName());
    }
    ShowButton(_initialFrame_player1ReadyButton, isMultiplayerBattle);
    ShowButton(_initialFrame_player2ReadyButton, isMultiplayerBattle);
}

void PanelBattleBehaviour::onUpdate() {
    PhaseCheckBattleBattleBehaviour* duel = _checkBattle_battle;
    // Everything below, including the Hit methods reached through HandleCheckExit, relies on both
    // pieces being present. Without them the frame is skipped, the answer clock included.
    if (!duel->_challenger || !duel->_challenged) return;
    _animator->setInteger("battleCount", duel->GetBattleCount());
    SetText(_battleFrame_player1_HPText, std::to_string(duel->_challenger->currentHP));
    SetText(_battleFrame_player2_HPText, std::to_string(duel->_challenged->currentHP));

    switch (duel->GetBattlePhase()) {
        case BattlePhase::Idle:
            // showReady indexes the seat names without a range check. That holds because two
            // humans means both seats have passed the test in SeatIsHuman.
            if (GenerateIsMultiplayerBattle()) {
                auto showReady = [](platform::UiButton* button, bool ready,
                                    const CharacterBehaviour& piece) {
                    if (!button) return;
                    // A pressed ready button locks, while the other side's stays open until its
                    // own player is ready.
                    button->interactable = !ready;
                    SetText(ButtonText(button),
                            setup().playerName[std::size_t(piece.playerId)] + "\nready!");
                };
                showReady(_initialFrame_player1ReadyButton, isChallengerReady, *duel->_challenger);
                showReady(_initialFrame_player2ReadyButton, isChallengedReady, *duel->_challenged);
            }
            break;
        case BattlePhase::SetupQuestion:
            // Undoes the lock that HandleCheckExit puts on the buttons after an answer. Without
            // this step the second question could not be answered by hand.
            for (platform::UiButton* button : AllChoiceButtons()) {
                if (button) button->interactable = isInteractable;
            }
            // The next question is posed in this frame; until the panel shows it, nothing of
            // the last one stays on screen.
            ClearQuestion();
            break;
        // Repeated on each frame of this phase. It only writes the duel's current values again, so
        // the repetition changes nothing on screen.
        case BattlePhase::ChooseAnswer: {
            SetText(_battleFrame_player1_calloutText, "...");
            SetText(_battleFrame_player2_calloutText, "...");
            Trigger(_battleFrame_player1UI, "idle");
            Trigger(_battleFrame_player2UI, "idle");
            // This call also sets the dice, besides returning the operator for the text between
            // them.
            SetText(_battleFrame_questionText, GenerateQuestionText());
            SetText(_battleFrame_questionLine, GetQuestionLine());
            const auto& choices = duel->GetChoiceNum();
            for (platform::UiButton* b :
                 {_battleFrame_choiceButton1, _battleFrame_player1ChoiceButton1,
                  _battleFrame_player2ChoiceButton1}) {
                // Entry 0 labels the first button of all three pairs and entry 1 the second,
                // matching the index each button sends. Hidden pairs are labelled too, so no
                // layout needs its own code.
                SetText(ButtonText(b), std::to_string(choices[0]));
            }
            for (platform::UiButton* b :
                 {_battleFrame_choiceButton2, _battleFrame_player1ChoiceButton2,
                  _battleFrame_player2ChoiceButton2}) {
                SetText(ButtonText(b), std::to_string(choices[1]));
            }
            break;
        }
        case BattlePhase::ProcessAnswer:
            break;
        case BattlePhase::CheckExit:
            HandleCheckExit();
            break;
    }
    // Runs after the switch so that it has the last word on the clock, which ClearQuestion may
    // just have hidden.
    HandleAnswerClock();
}

// Shows the outcome of an answer that the duel has already judged. The buttons are locked first
// and stay so until the next SetupQuestion.
void PanelBattleBehaviour::HandleCheckExit() {
    for (platform::UiButton* button : AllChoiceButtons()) {
        if (button) button->interactable = false;
    }
    const PhaseCheckBattleBattleBehaviour& duel = *_checkBattle_battle;
    const auto& choices = duel.GetChoiceNum();
    // An index outside the list becomes "..." instead of reading past the end.
    auto chosen = [&](int choice) {
        return choice >= 0 && choice < int(choices.size())
                   ? std::to_string(choices[std::size_t(choice)])
                   : "...";
    };
    // -1 means that a side has not answered. The challenger is looked at first, so if both sides
    // have a choice, the challenger's is the one shown. If neither has one, there is no sound and
    // no reaction.
    if (duel.challengerChoice != -1) {
        SetText(_battleFrame_player1_calloutText, chosen(duel.challengerChoice));
        SetText(_battleFrame_player2_calloutText, "...");
        const bool right = duel.challengerChoice == duel.GetTrueChoice();
        _audioSource->playClip(right ? _trueChoiceSFX : _falseChoiceSFX);
        // A right answer hits the opponent, a wrong one the side that gave it. With choices 9 and
        // 10 and true choice 1, a challenger who picked 0 shows "9", plays the false sound and
        // takes the hit.
        right ? HitChallenged() : HitChallenger();
    } else if (duel.challengedChoice != -1) {
        SetText(_battleFrame_player1_calloutText, "...");
        SetText(_battleFrame_player2_calloutText, chosen(duel.challengedChoice));
        // The mirror of the branch above: here a right answer hits the challenger and a wrong one
        // the challenged side.
        const bool right = duel.challengedChoice == duel.GetTrueChoice();
        _audioSource->playClip(right ? _trueChoiceSFX : _falseChoiceSFX);
        right ? HitChallenger() : HitChallenged();
    }
}

void PanelBattleBehaviour::HitChallenger() {
    if (ChallengerIsHuman()) engine().phone().vibrate();
    // Stamina is only read here, so the loss for this question must already have been taken off. A
    // value of 0 turns the reaction from hit and attack into lose and win.
    const bool down = _checkBattle_battle->_challenger->currentHP == 0;
    // A lost duel is felt harder than a lost question.
    RumbleSide(true, down ? platform::Rumble::Blow : platform::Rumble::Nudge);
    Trigger(_battleFrame_player1UI, down ? "lose" : "hit");
    Trigger(_battleFrame_player2UI, down ? "win" : "attack");
}

void PanelBattleBehaviour::HitChallenged() {
    if (ChallengedIsHuman()) engine().phone().vibrate();
    const bool down = _checkBattle_battle->_challenged->currentHP == 0;
    RumbleSide(false, down ? platform::Rumble::Blow : platform::Rumble::Nudge);
    Trigger(_battleFrame_player1UI, down ? "win" : "attack");
    Trigger(_battleFrame_player2UI, down ? "lose" : "hit");
}

std::string PanelBattleBehaviour::GenerateQuestionText() {
    const auto& num = _checkBattle_battle->GetNum();
    // Operands go to the dice by position: 4 and 6 set the outputs 4 and 6. Operands beyond the
    // second have no die and appear only in the written line from GetQuestionLine.
    for (std::size_t i = 0; i < _questionDice.size(); ++i) {
        // A question with fewer operands than faces leaves the spare face blank.
        if (_questionDice[i]) _questionDice[i]->setInteger("output", i < num.size() ? num[i] : 0);
    }
    switch (_checkBattle_battle->GetBattleType()) {
        case BattleType::Addition:
            return " + ";
        case BattleType::Substraction:
            return " - ";
        case BattleType::Multiplication:
            return " x ";
    }
    return "";
}

void PanelBattleBehaviour::StartBattle() {
    if (_checkBattle_battle->_challenger && _checkBattle_battle->_challenged) {
        if (_battleFrame_player1UI) {
            _battleFrame_player1UI->setInteger(
                "characterType", _checkBattle_battle->_challenger->GetCharacterType());
        }
        if (_battleFrame_player2UI) {
            _battleFrame_player2UI->setInteger(
                "characterType", _checkBattle_battle->_challenged->GetCharacterType());
        }
    }
    // Without a start animation nothing would ever pose the first question; pose it now.
    if (_animator->graph().states.empty()) {
        ResetBattle();
        return;
    }
    _animator->setTrigger("startBattle");
}

void PanelBattleBehaviour::ReadyBattleButton(bool isChallenger) {
    // Taken before the flag is set, so only the press that completes the pair starts the duel. One
    // player pressing twice does not start it alone, and a press after both are ready does not
    // start it again.
    const bool wasReady = isChallengerReady && isChallengedReady;
    (isChallenger ? isChallengerReady : isChallengedReady) = true;
    if (!wasReady && isChallengerReady && isChallengedReady) StartBattle();
}

void PanelBattleBehaviour::SetPlayerChoiceButton(int choice) {
    // The shared buttons do not know whose they are, so the human side is looked up at each press.
    // With no human on either side the press is dropped.
    if (ChallengerIsHuman()) {
        _checkBattle_battle->challengerChoice = choice;
    } else if (ChallengedIsHuman()) {
        _checkBattle_battle->challengedChoice = choice;
    }
}

void PanelBattleBehaviour::SetPlayerUserChallengerChoiceButton(int choice) {
    // Only the index is stored; whether it is right is judged from the duel's own true choice.
    _checkBattle_battle->challengerChoice = choice;
}

void PanelBattleBehaviour::SetPlayerUserChallengedChoiceButton(int choice) {
    _checkBattle_battle->challengedChoice = choice;
}

void PanelBattleBehaviour::ResetBattle() {
    _checkBattle_battle->ResetBattle();
}

// Entries may be null when the scene lacks a button, so loops over this list must check each one
// before using it.
std::array<platform::UiButton*, 6> PanelBattleBehaviour::AllChoiceButtons() const {
    return {_battleFrame_choiceButton1,        _battleFrame_choiceButton2,
            _battleFrame_player1ChoiceButton1, _battleFrame_player1ChoiceButton2,
            _battleFrame_player2ChoiceButton1, _battleFrame_player2ChoiceButton2};
}

void PanelBattleBehaviour::ShowButton(platform::UiButton* button, bool shown) {
    // Switches the whole object, so the label below the button appears and disappears with it.
    if (button) button->object().setActive(shown);
}

platform::UiText* PanelBattleBehaviour::ButtonText(platform::UiButton* button) {
    // Only the first child is looked at, so the label has to stay the button's first child in the
    // scene. A missing button or one without children gives null.
    if (!button || button->object().childCount() == 0) return nullptr;
    return button->object().child(0).getComponent<platform::UiText>();
}

}  // namespace mt
