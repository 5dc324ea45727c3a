// The tutorial match on the shipped content: the scripted start of the deck, and a person who
// does what the hints say, checked at every frame against the lessons' rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/PanelBattleBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "cards/CardBehaviour.h"
#include "cards/CardDeckBehaviour.h"
#include "cards/PanelChooseCardBehaviour.h"
#include "cards/PanelSelectTargetBehaviour.h"
#include "cards/PanelUseCardBehaviour.h"
#include "cards/PanelUseCardTutorialBehaviour.h"
#include "frontend/TutorialMatchBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelBehaviour.h"
#include "platform/Animator.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "presentation/PanelRollDiceTutorialBehaviour.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

using Step = UseCardTutorialState;

class TutorialMatchTest : public test::FrontendFixture {
protected:
    bool Shown(const std::string& path) const {
        platform::Object* o = h.find(path);
        return o && o->activeInHierarchy();
    }
    bool Pressable(const std::string& path) const {
        platform::Object* o = h.find(path);
        auto* b = o ? o->getComponent<platform::UiButton>() : nullptr;
        return b && b->isActiveAndEnabled() && b->interactable;
    }
    bool Interactable(const std::string& path) const {
        platform::Object* o = h.find(path);
        auto* b = o ? o->getComponent<platform::UiButton>() : nullptr;
        return b && b->interactable;
    }
    template <class T>
    T& Get() const {
        T* c = h.engine.scene()->findComponent<T>();
        if (!c) throw std::runtime_error("missing component");
        return *c;
    }
    static constexpr const char* kUseCard = "Gameplay Screen/Use Card Panel/";
};

// The tutorial is a lesson: it is not counted among the free-play matches the achievements
// tally, which a free-play match on its map is.
TEST_F(TutorialMatchTest, TheTutorialIsNotCountedAsAFreePlayMatch) {
    Open("tutorial");
    EXPECT_EQ(profile().achievement_multiplayer_play_count, 0);
    scenes::SetupPlayerMatch(test::ShippedContent(), test::ShippedContent().tutorial.mapIndex);
    setup().isCampaign = false;
    Open(scenes::GameplaySceneName(
        test::ShippedContent().maps[std::size_t(test::ShippedContent().tutorial.mapIndex)]));
    EXPECT_EQ(profile().achievement_multiplayer_play_count, 1);
}

// A finger held on the board hurries the computers' turns as in any match.
TEST_F(TutorialMatchTest, ComputerTurnsAreRushedByAFingerOnTheBoard) {
    Open("tutorial");
    // The person's seat played by the computer too, so the first turn is already one to rush.
    setup().playerIsBot[0] = true;
    h.step(90);
    ASSERT_FALSE(PanelBehaviour::userCanInput());
    h.engine.input().feedPointerDown({640, 330});
    h.step(30);
    EXPECT_GT(h.engine.timeScale(), 1.5f) << "rushed";
    h.engine.input().feedPointerUp({640, 330});
}

// Reads the deck after one frame, before any turn is played. Child 0 is the top card, so the
// scripted order is compared from index 0 upwards.
TEST_F(TutorialMatchTest, TheDeckStartsWithTheScriptedCardsInTheirOrder) {
    const std::vector<int>& order = test::ShippedContent().tutorial.deckOrder;
    ASSERT_FALSE(order.empty());
    h.engine.loadSceneNow("tutorial");
    h.step();
    platform::Object* available = Get<CardDeckBehaviour>().GetAvailableDeck();
    // Stops here if the deck is too short, because the loop asks for a child at every index of the
    // scripted order.
    ASSERT_GE(available->childCount(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(available->child(i).getComponent<CardBehaviour>()->GetCardType(), order[i])
            << "card " << i << " from the top";
    }
    // The rest of the deck lies under them: nothing is left in the grave as if it were used.
    EXPECT_EQ(available->childCount(), test::ShippedContent().cards.deck.size());
    EXPECT_EQ(Get<CardDeckBehaviour>().GetGraveDeck()->childCount(), 0u);
    // -1 stands for no card used so far; placing the scripted cards must not count as using them.
    EXPECT_EQ(Get<CardDeckBehaviour>().ViewLastCardUsedType(), -1);
}

// The special move's lesson needs the person's own card, which the deck deals to whoever draws
// it: once the card lesson is learned, a person without it is handed it as their turn begins,
// from the deck or else from a rival's hand; before that nothing is moved.
TEST_F(TutorialMatchTest, APersonWithoutTheirOwnCardIsHandedItForTheSpecialMove) {
    struct Case {
        const char* name;
        bool cardLessonLearned;
        bool rivalsHoldThem;
        bool handed;
    };
    for (const Case& c : {Case{"the card lesson still to come", false, false, false},
                          Case{"the own cards still in the deck", true, false, true},
                          Case{"the own cards in rivals' hands", true, true, true}}) {
        SCOPED_TRACE(c.name);
        h.engine.loadSceneNow("tutorial");
        h.step();
        auto& teacher = Get<TutorialMatchBehaviour>();
        auto& seats = Get<CharacterManagerBehaviour>();
        CharacterBehaviour& me = seats.GetCharacter(setup().playerIdTurn);
        std::vector<CardBehaviour*> own;
        for (CardBehaviour* card : h.engine.scene()->findComponents<CardBehaviour>()) {
            if (card->GetHasSpecial() && card->IsExclusiveCharacter(me)) own.push_back(card);
        }
        ASSERT_FALSE(own.empty());
        for (std::size_t i = 0; c.rivalsHoldThem && i < own.size(); ++i)
            own[i]->object().setParent(*seats.GetCharacter(1 + int(i % 3)).GetCards());
        auto held = [&] {
            std::size_t n = 0;
            for (CardBehaviour* card : own) n += card->object().parent() == me.GetCards() ? 1 : 0;
            return n;
        };
        teacher.learned[TutorialMatchBehaviour::CardLesson] = c.cardLessonLearned;
        ASSERT_EQ(Get<GameplayManagerBehaviour>().GetCurrentPhase(), GameplayPhase::CheckStates);
        ASSERT_EQ(seats.GetCurrentPlayer(), setup().playerIdTurn);
        ASSERT_EQ(held(), 0u);
        h.step(5);
        // One of them, once: the person's hand holds it and nothing else came.
        EXPECT_EQ(held(), c.handed ? 1u : 0u);
        EXPECT_EQ(me.GetCards()->childCount(), held());
    }
}

// The card detail opens over the spot the callouts point from: each callout's plate steps aside
// while it is open, the roll's as well as the card's, and comes back when it closes.
TEST_F(TutorialMatchTest, TheCalloutsStepAsideWhileTheCardDetailIsOpen) {
    h.engine.loadSceneNow("tutorial");
    const std::string roll = std::string(kUseCard) + "Tutorial Tap to Roll Dice";
    ASSERT_TRUE(h.stepUntil([&] { return Shown(roll + "/Plate"); }, 60 * 60));
    // As a tap on a card in hand opens it.
    auto& panel = *Find(kUseCard).getComponent<platform::Animator>();
    panel.setBool("showDetail", true);
    h.step(3);
    ASSERT_TRUE(Shown(std::string(kUseCard) + "CardDetail"));
    EXPECT_FALSE(Shown(roll + "/Plate"));
    panel.setBool("showDetail", false);
    h.step(3);
    EXPECT_TRUE(Shown(roll + "/Plate"));
}

// A person who follows every hint plays the tutorial to its end: each step shows its one hint
// and locks the buttons it does not use; computer turns show none; the dice lesson widens the
// green once a yellow roll is made; the marked answer is always the right one.
TEST_F(TutorialMatchTest, FollowingTheHintsPlaysEveryLessonToTheEnd) {
    h.engine.loadSceneNow("tutorial");
    auto& tutor = Get<PanelUseCardTutorialBehaviour>();
    auto& cards = Get<PanelUseCardBehaviour>();
    auto& dice = Get<PanelRollDiceBehaviour>();
    auto& diceLesson = Get<PanelRollDiceTutorialBehaviour>();
    auto& duel = Get<PhaseCheckBattleBattleBehaviour>();
    auto& teacher = Get<TutorialMatchBehaviour>();
    auto& seats = Get<CharacterManagerBehaviour>();
    const std::string hints[3] = {"Tutorial Tap to Roll Dice", "Tutorial Tap to Use Card",
                                  "Tutorial Tap to Use Special Move"};
    std::vector<Step> stepsSeen;
    bool widened = false;
    bool marked = false;
    bool holding = false;
    int wait = 0;
    for (int frame = 0; frame < 60 * 900 && !teacher.finished; ++frame) {
        h.step();
        const bool person = PanelBehaviour::userCanInput() && seats.GetCurrentPlayer() == 0;
        if (Shown(kUseCard)) {
            const Step step = tutor.GetUseCardTutorialState();
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(Shown(kUseCard + hints[k]), person && int(step) == k)
                    << hints[k] << " at frame " << frame;
            if (person) {
                ASSERT_EQ(Pressable(std::string(kUseCard) + "Pause Button"), step == Step::Done);
                ASSERT_EQ(Pressable(std::string(kUseCard) + "Game Speed Button"),
                          step == Step::Done);
                ASSERT_EQ(Pressable(std::string(kUseCard) + "Roll Dice Button"),
                          step == Step::TapToRollDice || step == Step::Done);
            }
        }
        if (Shown("Gameplay Screen/Roll Dice Panel") && !person) {
            ASSERT_FALSE(Shown("Gameplay Screen/Roll Dice Panel/Tutorial Roll Dice Random"));
            ASSERT_FALSE(Shown("Gameplay Screen/Roll Dice Panel/Tutorial Roll Dice Perfect"));
        }
        if (diceLesson.rollDiceTutorialState != RollDiceTutorialState::RandomRollDice && !widened) {
            widened = true;
            EXPECT_EQ(dice.perfectChance, diceLesson.newPerfectChance);
            EXPECT_EQ(dice.randomChance, diceLesson.newRandomChance);
        }
        for (int c = 0; c < 2; ++c) {
            if (!Shown("Gameplay Screen/Battle Panel/Battle/Choice " + std::to_string(c + 1) +
                       "/Tutorial Answer"))
                continue;
            marked = true;
            ASSERT_EQ(duel.GetBattlePhase(), BattlePhase::ChooseAnswer);
            ASSERT_EQ(duel.GetTrueChoice(), c);
            Get<PanelBattleBehaviour>().SetPlayerChoiceButton(c);
        }
        if (!person || --wait > 0) continue;
        wait = 10;
        // Play as the hints say.
        if (Shown("Gameplay Screen/Roll Dice Panel") && !dice.isEnded) {
            const bool perfect =
                Shown("Gameplay Screen/Roll Dice Panel/Tutorial Roll Dice Perfect");
            const RollDiceOutputType wanted =
                perfect ? RollDiceOutputType::Perfect : RollDiceOutputType::Random;
            platform::Rect r = dice._rollDiceMeter->screenRect();
            const platform::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
            if (!holding && !dice.hasInput) {
                h.press(at);
                holding = true;
            } else if (holding && dice.GetMeterOutputType() == wanted) {
                h.release(at);
                holding = false;
            }
            wait = 0;
            continue;
        }
        if (Shown("Gameplay Screen/Select Target Panel")) {
            Get<PanelSelectTargetBehaviour>().SetTargetButton(1);
        } else if (Shown("Gameplay Screen/Choose Card Panel")) {
            Get<PanelChooseCardBehaviour>().DiscardNewCardButton();
        } else if (Shown(kUseCard) && !cards.choiceMade) {
            const Step step = tutor.GetUseCardTutorialState();
            if (stepsSeen.empty() || stepsSeen.back() != step) stepsSeen.push_back(step);
            if (step == Step::TapToRollDice || step == Step::Done) {
                cards.RollDiceButton();
                continue;
            }
            const bool special = step == Step::TapToUseSpecialMove;
            CharacterBehaviour& me = seats.GetCharacter(0);
            for (int slot = 0; slot < int(me.GetCards()->childCount()); ++slot) {
                auto* card = me.GetCards()->child(std::size_t(slot)).getComponent<CardBehaviour>();
                if (special ? !card->CheckSpecialRequirement(me)
                            : !card->CheckNormalRequirement(me))
                    continue;
                cards.CheckCardDetailButton(slot);
                tutor.CheckCardDetailButton();
                if (special) {
                    // The detail view opens with the panel's next step; its buttons are set now.
                    EXPECT_FALSE(
                        Interactable(std::string(kUseCard) + "CardDetail/Use Card Button"));
                    EXPECT_TRUE(
                        Interactable(std::string(kUseCard) + "CardDetail/Use Special Button"));
                    cards.UseSpecialButton();
                } else {
                    cards.UseCardButton();
                }
                break;
            }
        }
    }
    ASSERT_TRUE(teacher.finished) << "the tutorial did not end: lessons " << teacher.learned[0]
                                  << teacher.learned[1] << teacher.learned[2] << teacher.learned[3]
                                  << ", card steps seen " << stepsSeen.size() << ", dice step "
                                  << int(diceLesson.rollDiceTutorialState);
    EXPECT_TRUE(Shown("Gameplay Screen/Tutorial/Tutorial Finish"));
    for (int lesson = 0; lesson < TutorialMatchBehaviour::LESSON_COUNT; ++lesson)
        EXPECT_TRUE(teacher.IsLearned(TutorialMatchBehaviour::Lesson(lesson))) << lesson;
    EXPECT_TRUE(widened);
    EXPECT_TRUE(marked) << "a duel with the person never marked an answer";
    const std::vector<Step> expected = {Step::TapToRollDice, Step::TapToUseCard,
                                        Step::TapToRollDice, Step::TapToUseSpecialMove,
                                        Step::TapToRollDice};
    EXPECT_EQ(stepsSeen, expected);
    EXPECT_EQ(tutor.GetUseCardTutorialState(), Step::Done);
    tutor.SetUseCardTutorialState(Step::TapToRollDice);
    EXPECT_EQ(tutor.GetUseCardTutorialState(), Step::Done) << "Done is final";

    // From the menu the tutorial leads back to the menu.
    teacher.FinishTutorialButton();
    h.step(2);
    EXPECT_EQ(SceneName(), "menuscreen");
}

// Offered at the end of the first map's storyline, the tutorial keeps the campaign's set-up
// aside and, once played, leads on to that map's match with it. A new profile answers the duel
// question on the closing panel, and that match's duels go as answered.
TEST_F(TutorialMatchTest, OfferedBeforeTheFirstMapItLeadsOnToThatMatch) {
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "duels already chosen" : "a new profile");
        profile().settings_duel_asked = asked;
        profile().settings_duel_difficulty = ProfileData::DUEL_NORMAL;
        scenes::SetupPlayerMatch(test::ShippedContent(), 0);
        setup().isCampaign = true;
        setup().playerName = {"Ana", "CPU 1", "CPU 2", "CPU 3"};
        setup().playerIsBot = {false, true, true, true};
        setup().initialCharacterLevel = {2, 1, 1, 1};
        LoadingScreenBehaviour::changeScene() = test::ShippedContent().maps[0].mapName;
        Open("storyline - " + LoadingScreenBehaviour::changeScene());
        Tap("Storyline/Skip Button");
        Seconds(1.0);
        ASSERT_TRUE(Shown("Storyline/Tutorial Confirmation"));
        TapAndWaitForScene("Storyline/Tutorial Confirmation/Panel/Tutorial Button");
        ASSERT_EQ(SceneName(), "tutorial");
        EXPECT_FALSE(setup().isCampaign) << "the tutorial is no campaign match";
        EXPECT_EQ(setup().playerName,
                  (std::array<std::string, MAX_PLAYER>{"Player 1", "CPU 2", "CPU 3", "CPU 4"}))
            << "named as in free play";
        const std::string panel = "Gameplay Screen/Tutorial/Tutorial Finish/Panel/";
        if (asked) {
            EXPECT_EQ(TextOf(panel + "Finish Button/Text"), "On to the match");
        } else {
            EXPECT_EQ(h.find(panel + "Finish Button"), nullptr) << "the answers lead on instead";
        }

        auto& teacher = Get<TutorialMatchBehaviour>();
        teacher.learned.fill(true);  // as if every lesson were played: it ends at the person's turn
        ASSERT_TRUE(h.stepUntil([&] { return teacher.finished; }, 60 * 30));
        TapAndWaitForScene(panel + (asked ? "Finish Button" : "Relaxed Button"));
        EXPECT_EQ(SceneName(), "gameplay - " + LoadingScreenBehaviour::changeScene());
        EXPECT_TRUE(setup().isCampaign);
        EXPECT_EQ(setup().playerName[0], "Ana");
        EXPECT_EQ(setup().initialCharacterLevel, (std::array<int, MAX_PLAYER>{2, 1, 1, 1}));
        EXPECT_EQ(TutorialMatchBehaviour::afterTutorialScene(), "menuscreen") << "used once";
        EXPECT_TRUE(profile().settings_duel_asked);
        const int duels = asked ? ProfileData::DUEL_NORMAL : ProfileData::DUEL_RELAXED;
        EXPECT_EQ(profile().settings_duel_difficulty, duels);
        EXPECT_EQ(setup().duelDifficulty, duels);
    }
}

}  // namespace
}  // namespace mt

namespace mt {
namespace {

// What the loader refuses in the tutorial file, each with the file and the entry named.
TEST(TutorialContent, RefusesTutorialsThatCannotBePlayed) {
    // Each case breaks one rule in an otherwise complete tutorial, so the expected fragment can
    // come only from that rule.
    struct Case {
        const char* name;
        const char* json;
        const char* mentions;
    } cases[] = {
        {"map outside the campaign",
         R"({"tutorial":{"mapIndex":9,"seatCharacters":[0,1,2,3],"deckOrder":[],"perfectRolls":2}})",
         "mapIndex 9"},
        {"three seats",
         R"({"tutorial":{"mapIndex":0,"seatCharacters":[0,1,2],"deckOrder":[],"perfectRolls":2}})",
         "one character per seat"},
        {"a character twice",
         R"({"tutorial":{"mapIndex":0,"seatCharacters":[0,1,1,3],"deckOrder":[],"perfectRolls":2}})",
         "both play character 1"},
        {"unknown character",
         R"({"tutorial":{"mapIndex":0,"seatCharacters":[0,1,2,6],"deckOrder":[],"perfectRolls":2}})",
         "character 6"},
        {"unknown card",
         R"({"tutorial":{"mapIndex":0,"seatCharacters":[0,1,2,3],"deckOrder":[21],"perfectRolls":2}})",
         "card type 21"},
        {"no perfect rolls",
         R"({"tutorial":{"mapIndex":0,"seatCharacters":[0,1,2,3],"deckOrder":[],"perfectRolls":0}})",
         "perfectRolls 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            content::ParseTutorial(c.json, "tutorial.json");
            ADD_FAILURE() << "accepted";
        } catch (const content::ContentError& e) {
            const std::string what = e.what();
            // The message has to begin with the file and the entry; the fragment checked next may
            // stand anywhere in it.
            EXPECT_EQ(what.rfind("tutorial.json: tutorial: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
    // More cards of a type than the deck holds cannot be put on its top.
    content::GameContent game = test::ShippedContent();
    // Five cards of type 4, not four of type 5. The type itself is known, so ParseTutorial's kind
    // of check would not catch it; the count has to be compared with the deck, which needs the
    // whole content.
    game.tutorial.deckOrder.assign(5, 4);
    EXPECT_THROW(content::ValidateTutorial(game), content::ContentError);
}

}  // namespace
}  // namespace mt
