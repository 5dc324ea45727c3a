// The battle panel: its opening by who is human, the ready buttons, the answer buttons and the
// reactions to a question.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/battle/BattleFixture.h"

namespace mt::test {
namespace {

// Plays duels on the battle panel inside a full match scene and checks what the panel shows,
// sounds and rumbles. Starting the duel enters its phase, which switches the panel on; the panel's
// start animation poses the first question when it ends. The tests then act for a person, by
// clicking buttons or by writing the duel's two choices directly, step some frames and read the
// panel's children by path. A choice is written once the duel waits in ChooseAnswer, and reactions
// are read a few frames later, since duel and panel take turns frame by frame. Where the computer
// must stay silent, both ends of its delay are set to 50 seconds.
constexpr int kBoss = -1;

// One opening and what it must show. The flag shared covers the two common choice buttons,
// perPlayer the four buttons of the separate sides and both ready buttons, and startsByItself
// tells whether the duel begins without a ready press. With two computers neither flag is set, as
// nobody is there to press.
struct OpeningCase {
    const char* name;
    std::array<bool, 4> bots;
    int challenger;
    int challenged;  // kBoss for the boss
    bool shared;
    bool perPlayer;
    int vibrations;
    bool startsByItself;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

// Each OpeningCase runs as a test of its own with a fresh scene, so one failing opening does not
// hide the others.
class PanelOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(PanelOpening, ShowsTheButtonsOfTheHumanSides) {
    const OpeningCase& c = GetParam();
    PanelDuelScene s({0, c.bots});
    // The boss is no seat, so kBoss must be caught before piece() is asked for it; the same
    // comparison tells start() that this is a boss duel.
    CharacterBehaviour& challenged = c.challenged == kBoss ? *s.d.boss : s.d.m.piece(c.challenged);
    s.d.start(s.d.m.piece(c.challenger), challenged, c.challenged == kBoss);

    // No frame has been stepped since start(), so the panel, its buttons, its names and the
    // vibration must all be set up by entering the phase itself.
    ASSERT_TRUE(s.panel->object().activeInHierarchy());
    EXPECT_EQ(s.child("Battle/Choice 1").activeSelf(), c.shared);
    EXPECT_EQ(s.child("Battle/Choice 2").activeSelf(), c.shared);
    for (const char* b :
         {"Player 1 Choice 1", "Player 1 Choice 2", "Player 2 Choice 1", "Player 2 Choice 2"}) {
        EXPECT_EQ(s.child(std::string("Battle/") + b).activeSelf(), c.perPlayer) << b;
    }
    EXPECT_EQ(s.child("Initial/Player 1 Ready Button").activeSelf(), c.perPlayer);
    EXPECT_EQ(s.child("Initial/Player 2 Ready Button").activeSelf(), c.perPlayer);
    // The phone is shared: an opening with two people vibrates it once, not twice, and one with
    // two computers not at all.
    EXPECT_EQ(s.vibrations(), c.vibrations);
    // The opening frames carry the bare character name; the names in the battle frames have the
    // seat in front, as in "P2 - " and the name.
    EXPECT_EQ(s.text("Initial/Frame 1/Content/Player 1 Name"),
              s.d.m.piece(c.challenger).GetCharacterName());
    EXPECT_EQ(s.text("Initial/Frame 2/Content/Player 2 Name"), challenged.GetCharacterName());
    if (c.startsByItself) {
        // The self-start is timed from the opening, three seconds ahead, and must then lead to a
        // question without any press.
        EXPECT_NEAR(s.d.m.due("StartBattle"), s.d.m.now() + 3.0, 1e-9);
        EXPECT_TRUE(s.untilQuestion());
    } else {
        EXPECT_LT(s.d.m.due("StartBattle"), 0.0);
        // Ten seconds at sixty frames a second, well past the three seconds after which the other
        // openings start, so a duel still Idle here really waits for its two people.
        s.d.m.h.step(600);
        EXPECT_EQ(s.d.duel->GetBattlePhase(), BattlePhase::Idle);
    }
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// hold just letters, digits or underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(
    Panel, PanelOpening,
    ::testing::Values(
        OpeningCase{"HumanAgainstComputer", {false, true, true, true}, 0, 1, true, false, 1, true},
        OpeningCase{"ComputerAgainstHuman", {false, true, true, true}, 1, 0, true, false, 1, true},
        OpeningCase{"TwoHumans", {false, false, true, true}, 0, 1, false, true, 1, false},
        OpeningCase{"TwoComputers", {false, true, true, true}, 1, 2, false, false, 0, true},
        OpeningCase{"HumanAgainstBoss", {false, true, true, true}, 0, kBoss, true, false, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Panel, TwoHumansStartTheDuelWithTheSecondReadyPress) {
    PanelDuelScene s({0, {false, false, true, true}});
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    s.d.m.h.step();
    EXPECT_EQ(s.buttonText("Initial/Player 1 Ready Button"), "P0\nready!");
    EXPECT_EQ(s.buttonText("Initial/Player 2 Ready Button"), "P1\nready!");

    // The second side presses first, which shows that the order of the presses does not matter:
    // one press locks its own button and leaves the animator in "opening".
    s.button("Initial/Player 2 Ready Button").click();
    s.d.m.h.step();
    EXPECT_FALSE(s.button("Initial/Player 2 Ready Button").interactable);
    EXPECT_TRUE(s.button("Initial/Player 1 Ready Button").interactable);
    EXPECT_EQ(s.panel->_animator->currentStateName(), "opening");

    s.button("Initial/Player 1 Ready Button").click();
    s.d.m.h.step();
    EXPECT_EQ(s.panel->_animator->currentStateName(), "start");
    EXPECT_TRUE(s.untilQuestion());
}

// Each human side answers with its own buttons; the shared ones answer for the one human side.
TEST(Panel, AnswerButtonsWriteTheirSidesChoice) {
    // A choice is the index of the pressed button, so "Choice 2" gives 1; -1 means that side has
    // not answered.
    struct Case {
        const char* name;
        std::array<bool, 4> bots;
        int challenger, challenged;
        const char* button;
        int challengerChoice, challengedChoice;
    };
    for (const Case& c :
         {Case{"SharedForTheChallenger", {false, true, true, true}, 0, 1, "Choice 2", 1, -1},
          Case{"SharedForTheChallenged", {false, true, true, true}, 1, 0, "Choice 1", -1, 0},
          Case{"ChallengersOwn", {false, false, true, true}, 0, 1, "Player 1 Choice 2", 1, -1},
          Case{"ChallengedsOwn", {false, false, true, true}, 0, 1, "Player 2 Choice 1", -1, 0}}) {
        PanelDuelScene s({0, c.bots});
        s.ai->battleSpeedMax = s.ai->battleSpeedMin = 50.0f;  // the computer stays out of the way
        // With the other two kinds of question off, the sum is sure to be an addition, which the "
        // + " checked below relies on.
        s.d.generator->canSubstractionType = s.d.generator->canMultiplicationType = false;
        s.d.start(s.d.m.piece(c.challenger), s.d.m.piece(c.challenged));
        // Two people's duel does not start by itself, so both sides are made ready here; the same
        // calls serve the cases with a computer.
        s.panel->ReadyBattleButton(true);
        s.panel->ReadyBattleButton(false);
        ASSERT_TRUE(s.untilQuestion()) << c.name;
        s.d.m.h.step();  // the panel shows the question from the duel's next frame on
        EXPECT_TRUE(s.button(std::string("Battle/") + c.button).interactable) << c.name;
        const auto& choices = s.d.duel->GetChoiceNum();
        // Both sets of buttons carry the same two numbers in the same order, and the texts are
        // filled in even on the set that is hidden in this case.
        EXPECT_EQ(s.buttonText("Battle/Choice 1"), std::to_string(choices[0])) << c.name;
        EXPECT_EQ(s.buttonText("Battle/Player 2 Choice 2"), std::to_string(choices[1])) << c.name;
        EXPECT_EQ(s.text("Battle/Soal"), " + ") << c.name;

        s.button(std::string("Battle/") + c.button).click();
        // Read straight after the click, before a frame lets the duel act on the choice.
        EXPECT_EQ(s.d.duel->challengerChoice, c.challengerChoice) << c.name;
        EXPECT_EQ(s.d.duel->challengedChoice, c.challengedChoice) << c.name;
    }
}

TEST(Panel, TheKnockOutQuestionShowsWhoWinsAndWhoLoses) {
    PanelDuelScene s({}, 5);
    s.d.generator->canSubstractionType = s.d.generator->canMultiplicationType = false;
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    // One lost question costs one stamina, so the challenged side goes from 1 to 0 and the first
    // question ends the duel.
    s.d.m.piece(1).currentHP = 1;
    ASSERT_TRUE(s.untilQuestion());
    const int right = s.d.duel->GetTrueChoice();
    s.d.duel->challengerChoice = right;
    // Three frames, as in DuelScene::answer: two until the duel reaches CheckExit and one more.
    // That is about 0.05 seconds, far below the computer's shortest usual delay of 0.65, so its
    // callout still reads "...".
    s.d.m.h.step(3);

    EXPECT_EQ(s.text("Battle/Frame/Content/Callout 1/Text"),
              std::to_string(s.d.duel->GetChoiceNum()[right]));
    EXPECT_EQ(s.text("Battle/Frame/Content/Callout 2/Text"), "...");
    EXPECT_EQ(s.state("Battle/Frame/Content/Player 1 UI"), "win");
    EXPECT_EQ(s.state("Battle/Frame/Content/Player 2 UI"), "lose");
    EXPECT_EQ(s.text("Battle/Frame/Content/Player 2 HP"), "0");
    EXPECT_FALSE(s.button("Battle/Choice 1").interactable);
    EXPECT_EQ(s.panel->_audioSource->plays(), 1);
    EXPECT_EQ(s.vibrations(), 1) << "only the opening; the computer side is not vibrated for";
}

TEST(Panel, AWrongAnswerHitsTheHumanWhoGaveIt) {
    PanelDuelScene s({}, 5);
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    // Setting this after start() is early enough, because the delay is drawn when a question
    // comes, not when the duel opens.
    s.ai->battleSpeedMax = s.ai->battleSpeedMin = 50.0f;
    ASSERT_TRUE(s.untilQuestion());
    s.d.duel->challengerChoice = 1 - s.d.duel->GetTrueChoice();
    s.d.m.h.step(3);
    EXPECT_EQ(s.state("Battle/Frame/Content/Player 1 UI"), "hit");
    EXPECT_EQ(s.state("Battle/Frame/Content/Player 2 UI"), "attack");
    EXPECT_EQ(s.text("Battle/Frame/Content/Player 1 HP"), "4");
    // One vibration for the opening and one for the person's lost question.
    EXPECT_EQ(s.vibrations(), 2);
}

// The pads feel the duel: each human side's pad a nudge at the opening, the side that loses a
// question a nudge, a blow when that loses the duel; a computer's losses rumble no pad. With two
// people each side's own pad (left the first, right the second), else every pad.
TEST(Panel, TheLosersPadFeelsEachLostQuestionAndALostDuelHarder) {
    using platform::Rumble;
    using platform::RumbleCall;
    constexpr int kEvery = RumbleCall::kEveryPad;
    struct Case {
        const char* what;
        std::array<bool, 4> bots;
        bool challengerLoses;
        int loserStamina;
        std::vector<RumbleCall> rumbles;
    } cases[] = {
        {"the person loses a question",
         {false, true, true, true},
         true,
         3,
         {{kEvery, Rumble::Nudge}, {kEvery, Rumble::Nudge}}},
        {"the person loses the duel",
         {false, true, true, true},
         true,
         1,
         {{kEvery, Rumble::Nudge}, {kEvery, Rumble::Blow}}},
        {"the computer loses the duel",
         {false, true, true, true},
         false,
         1,
         {{kEvery, Rumble::Nudge}}},
        {"two people, the right side loses the duel",
         {false, false, true, true},
         false,
         1,
         {{0, Rumble::Nudge}, {1, Rumble::Nudge}, {1, Rumble::Blow}}},
        {"two people, the left side loses a question",
         {false, false, true, true},
         true,
         3,
         {{0, Rumble::Nudge}, {1, Rumble::Nudge}, {0, Rumble::Nudge}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelDuelScene s({0, c.bots}, 5);
        s.ai->battleSpeedMax = s.ai->battleSpeedMin = 50.0f;  // the computer stays out of the way
        (void)s.d.m.h.engine.input().takeRumbles();
        s.d.start(s.d.m.piece(0), s.d.m.piece(1));
        s.d.m.piece(c.challengerLoses ? 0 : 1).currentHP = c.loserStamina;
        s.panel->ReadyBattleButton(true);
        s.panel->ReadyBattleButton(false);
        ASSERT_TRUE(s.untilQuestion());
        const int right = s.d.duel->GetTrueChoice();
        // Against a silent computer the person's own answer decides the question, wrong to lose
        // and right to win. Between two people the winner answers right and the loser stays
        // silent, so the loser's pad must also react to being beaten, not just to a wrong answer.
        if (c.bots[1]) {
            s.d.duel->challengerChoice = c.challengerLoses ? 1 - right : right;
        } else if (c.challengerLoses) {
            s.d.duel->challengedChoice = right;
        } else {
            s.d.duel->challengerChoice = right;
        }
        s.d.m.h.step(3);
        EXPECT_EQ(s.state(c.challengerLoses ? "Battle/Frame/Content/Player 1 UI"
                                            : "Battle/Frame/Content/Player 2 UI"),
                  c.loserStamina == 1 ? "lose" : "hit");
        // The rumbles were emptied before start(), so this list holds the whole duel in order: the
        // opening nudges first, then the loser's. For the right side losing at stamina 1 that is a
        // nudge on pads 0 and 1, then a blow on pad 1.
        EXPECT_EQ(s.d.m.h.engine.input().takeRumbles(), c.rumbles);
    }
}

TEST(Panel, TwoComputersPlayADuelThroughToTheKnockOutCheck) {
    PanelDuelScene s;
    s.d.start(s.d.m.piece(1), s.d.m.piece(2));
    EXPECT_TRUE(s.d.m.h.stepUntil([&] { return s.d.logCount("battle over") == 1; }, 3000));
    // The number of questions depends on the drawn answers, so the log is compared with the duel's
    // own count: one line for each question posed and one for the answer that decided it.
    EXPECT_EQ(s.d.logCount("question"), s.d.duel->GetBattleCount());
    EXPECT_EQ(s.d.logCount("answer seat"), s.d.duel->GetBattleCount());
}

// A duel's first frame is its own: the opening in front, this duel's fighters and stamina, and
// nothing of the question, answers or callouts of the duel before it.
TEST(Panel, ASecondDuelOpensWithNothingLeftFromTheFirst) {
    PanelDuelScene s({}, 5);
    s.ai->battleSpeedMax = s.ai->battleSpeedMin = 50.0f;
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    ASSERT_TRUE(s.untilQuestion());
    s.d.duel->challengerChoice = s.d.duel->GetTrueChoice();
    s.d.m.h.step(3);
    // Makes sure the first duel has left something behind; otherwise the checks for "..." further
    // down would pass without a reset.
    ASSERT_NE(s.text("Battle/Frame/Content/Callout 1/Text"), "...");
    // The fixture's graph has no transition out of "battle", so the second duel can show "opening"
    // only if the animator is put back explicitly.
    ASSERT_EQ(s.panel->_animator->currentStateName(), "battle");

    // Set before start(), since the stamina text is read without a frame in between.
    s.d.m.piece(2).currentHP = 2;
    s.d.start(s.d.m.piece(0), s.d.m.piece(2));
    // No frame has been stepped: this is what the next drawing shows.
    EXPECT_EQ(s.panel->_animator->currentStateName(), "opening");
    EXPECT_EQ(s.text("Battle/Frame/Content/Callout 1/Text"), "...");
    EXPECT_EQ(s.text("Battle/Frame/Content/Callout 2/Text"), "...");
    EXPECT_EQ(s.text("Battle/Soal"), "");
    EXPECT_EQ(s.text("Battle/Question"), "");
    EXPECT_EQ(s.buttonText("Battle/Choice 1"), "?");
    EXPECT_EQ(s.buttonText("Battle/Choice 2"), "?");
    EXPECT_EQ(s.text("Battle/Frame/Content/Player 2 HP"), "2");
    EXPECT_EQ(s.text("Battle/Frame/Content/Player 2 Name"),
              "P2 - " + s.d.m.piece(2).GetCharacterName());
    auto type = [&](const char* path) {
        return s.child(path).getComponent<platform::Animator>()->getInteger("characterType");
    };
    // Each side has two figures, one in the opening and one in the battle frame, and both must
    // switch to the new fighter.
    EXPECT_EQ(type("Battle/Frame/Content/Player 2 UI"), s.d.m.piece(2).GetCharacterType());
    EXPECT_EQ(type("Initial/Frame 2/Content/Player 2 UI"), s.d.m.piece(2).GetCharacterType());
}

// The question reads as a sentence; while the next one is being posed the last one is gone.
TEST(Panel, TheQuestionReadsAsALineAndClearsWhileTheNextIsPosed) {
    PanelDuelScene s({}, 5);
    s.ai->battleSpeedMax = s.ai->battleSpeedMin = 50.0f;
    s.d.generator->canSubstractionType = s.d.generator->canMultiplicationType = false;
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    ASSERT_TRUE(s.untilQuestion());
    s.d.m.h.step();
    const auto& num = s.d.duel->GetNum();
    EXPECT_EQ(s.text("Battle/Question"),
              std::to_string(num[0]) + " + " + std::to_string(num[1]) + " = ?");
    s.d.duel->challengerChoice = s.d.duel->GetTrueChoice();
    // Stops in the short gap between two questions; the step after it poses the next one, while
    // the panel, which shows a question one frame later, must still be blank.
    ASSERT_TRUE(s.d.m.h.stepUntil(
        [&] { return s.d.duel->GetBattlePhase() == BattlePhase::SetupQuestion; }, 200));
    s.d.m.h.step();  // the frame in which the duel poses the next question
    EXPECT_EQ(s.d.duel->GetBattlePhase(), BattlePhase::ChooseAnswer);
    EXPECT_EQ(s.text("Battle/Question"), "");
    EXPECT_EQ(s.buttonText("Battle/Choice 1"), "?");
    EXPECT_EQ(s.text("Battle/Frame/Content/Callout 1/Text"), "...");
}

// The boss is named by itself; a seat by its seat and its character.
TEST(Panel, FightersAreNamedBySeatAndCharacter) {
    PanelDuelScene s;
    s.d.start(s.d.m.piece(0), *s.d.boss, true);
    EXPECT_EQ(s.panel->GetFighterName(true), "P0 - " + s.d.m.piece(0).GetCharacterName());
    EXPECT_EQ(s.panel->GetFighterName(false), s.d.boss->GetCharacterName());
}

// The computer's answer to a person shows as a clock that runs down to the answer.
TEST(Panel, TheComputersAnswerToAPersonRunsAsAVisibleClock) {
    PanelDuelScene s;
    // Equal ends leave the draw no room, so the computer answers after exactly one second and the
    // clock's fill can be predicted.
    s.ai->battleSpeedMax = s.ai->battleSpeedMin = 1.0f;
    s.d.start(s.d.m.piece(0), s.d.m.piece(1));
    ASSERT_TRUE(s.untilQuestion());
    s.d.m.h.step();
    ASSERT_TRUE(s.child("Battle/Answer Clock").activeSelf());
    const float first = s.child("Battle/Answer Clock/Back/Fill").localScale.x;
    EXPECT_GT(first, 0.9f);
    EXPECT_NE(s.text("Battle/Answer Clock/Label").find(s.d.m.piece(1).GetCharacterName()),
              std::string::npos);
    // Half of the second passes: the fill falls from about 0.98 to about 0.5, clear of both bounds
    // below.
    s.d.m.h.step(30);
    const float later = s.child("Battle/Answer Clock/Back/Fill").localScale.x;
    EXPECT_LT(later, first - 0.3f);
    EXPECT_GT(later, 0.0f);
    ASSERT_TRUE(s.d.m.h.stepUntil(
        [&] { return s.d.duel->GetBattlePhase() != BattlePhase::ChooseAnswer; }, 60));
    s.d.m.h.step();
    EXPECT_FALSE(s.child("Battle/Answer Clock").activeSelf());
}

}  // namespace
}  // namespace mt::test
