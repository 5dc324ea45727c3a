// The turn table: which phase follows which, after which delayed call and how long it waits.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "cards/CardBehaviour.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// Pins down the order of the phases in two tables and a few single tests. A delayed phase must
// schedule a named call, stay put until it is due and then move on; an immediate one must run
// through its whole chain inside a single call, which is read back from the log. Both tables park
// the match in the Win phase before the case prepares its scene, so they start from the same
// place. The two delays here differ from each other and from the fixed one second, so a phase that
// waits for the wrong one is noticed.
constexpr float kNotificationDelay = 1.5f;
constexpr float kShowTextDelay = 2.5f;

// Puts a ladder, a checkpoint and a trap on tiles 2, 3 and 4, so a case chooses its event just by
// placing seat 0.
std::vector<TrackTile> Track() {
    auto t = MatchScene::DefaultTrack();
    t[2] = {TileType::Ladder, 6};
    t[3] = {TileType::Checkpoint};
    t[4] = {TileType::Trap, -1, 1};
    return t;
}

// A phase entered in a prepared scene schedules one call; once it fires the turn is in `after`.
struct DelayedCase {
    const char* name;
    // Called without a null check, so a row that needs no preparation passes an empty lambda.
    std::function<void(MatchScene&)> setup;
    GameplayPhase enter;
    const char* call;
    double delay;
    // The phase in which the match comes to rest after the call, not always the first one entered.
    // Phases with nothing to show are passed through in the same frame.
    GameplayPhase after;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const DelayedCase& c, std::ostream* os) {
    *os << c.name;
}

class DelayedTransition : public ::testing::TestWithParam<DelayedCase> {};

TEST_P(DelayedTransition, SchedulesItsCallAndMovesOnWhenItFires) {
    const DelayedCase& c = GetParam();
    MatchScene m(Track());
    m.screen->notificationDelay = kNotificationDelay;
    m.screen->showTextDelay = kShowTextDelay;
    m.enter(GameplayPhase::Win);
    // Set before the setup runs, so a row can still choose another seat, as the one for the end of
    // a cycle does.
    m.characters->currentPlayer = 0;
    c.setup(m);
    const double start = m.now();

    m.enter(c.enter);

    EXPECT_EQ(m.current(), c.enter);
    EXPECT_NEAR(m.due(c.call), start + c.delay, 1e-9);
    // Stops on the last whole frame before the call. For 1.0 s this gives int(0.999 * 60) = 59
    // frames, for 1.5 s 89 and for 2.5 s 149.
    const int frames = int((c.delay - 0.001) * 60.0);
    m.h.step(frames);
    EXPECT_EQ(m.current(), c.enter) << "moved on before its delay";
    // Two more frames cross the due time, 61 in all for a one-second delay, and are too few for
    // the next phase's own delay to run out.
    m.h.step(2);
    EXPECT_EQ(m.current(), c.after);
}

// Some rows end further on than their call's name suggests. The card draw ends in CheckStates
// because drawing passes straight on to the next player, and the skip row starts and ends in
// CheckStates because the next seat has its own check.
INSTANTIATE_TEST_SUITE_P(
    Turn, DelayedTransition,
    ::testing::Values(
        DelayedCase{"CheckStatesToUseCard", [](MatchScene&) {}, GameplayPhase::CheckStates,
                    "UseCardPhase", 1.0, GameplayPhase::UseCard},
        DelayedCase{"SkipStateEndsTheTurn", [](MatchScene& m) { m.attach(0, SkipState(2, false)); },
                    GameplayPhase::CheckStates, "SkipPlayer", 1.0, GameplayPhase::CheckStates},
        DelayedCase{"CheckpointHealsAndWaits", [](MatchScene& m) { m.place(0, 3); },
                    GameplayPhase::CheckCheckpoint, "CheckRollDicePairPhase", 1.0,
                    GameplayPhase::CheckRollDicePair},
        DelayedCase{
            "NoPairDrawsACard",
            [](MatchScene& m) { m.phase<PhaseCheckRollDicePairBehaviour>().isPaired = false; },
            GameplayPhase::CheckRollDicePair, "TakeCardPhase", 1.0, GameplayPhase::CheckStates},
        DelayedCase{
            "FirstPairRollsAgain",
            [](MatchScene& m) { m.phase<PhaseCheckRollDicePairBehaviour>().isPaired = true; },
            GameplayPhase::CheckRollDicePair, "RollDicePhase", 1.0, GameplayPhase::RollDice},
        DelayedCase{"SecondPairIsOverluck",
                    [](MatchScene& m) {
                        m.phase<PhaseCheckRollDicePairBehaviour>().isPaired = true;
                        // One pair is already counted, so this one is the second and ends the turn
                        // after the text delay; the row above starts without that count and rolls
                        // again.
                        m.phase<PhaseCheckRollDicePairBehaviour>().pairedCount = 1;
                    },
                    GameplayPhase::CheckRollDicePair, "NextPlayerPhase", kShowTextDelay,
                    GameplayPhase::CheckStates},
        DelayedCase{"CycleEndWaitsForTheText",
                    [](MatchScene& m) { m.characters->currentPlayer = 3; },
                    GameplayPhase::NextPlayer, "CheckStatePhase", kShowTextDelay,
                    GameplayPhase::CheckStates},
        DelayedCase{"TrapWaitsForTheNotification",
                    [](MatchScene& m) {
                        m.place(0, 4);
                        // The trap row also marks seat 0 as having moved; the ladder row goes
                        // without this.
                        m.phase<PhaseCheckTeleportBehaviour>().SetHasMoved(0, true);
                    },
                    GameplayPhase::CheckTeleport, "CheckKOPhase", kNotificationDelay,
                    GameplayPhase::CheckRollDicePair},
        DelayedCase{"LadderWaitsForTheNotification", [](MatchScene& m) { m.place(0, 2); },
                    GameplayPhase::CheckTeleport, "CheckTeleportMovePhase", kNotificationDelay,
                    GameplayPhase::CheckTeleport_Move}),
    [](const auto& info) { return std::string(info.param.name); });

// Phases that have nothing to show move on within the call; the log shows the whole chain.
struct ImmediateCase {
    const char* name;
    std::function<void(MatchScene&)> act;
    // Every phase the log must show, in order and with nothing extra, starting with the one the
    // case enters.
    std::vector<std::string> chain;
    int seatAfter;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const ImmediateCase& c, std::ostream* os) {
    *os << c.name;
}

class ImmediateTransition : public ::testing::TestWithParam<ImmediateCase> {};

// No frame is stepped in this test, so a phase that waited for a delayed call would break off the
// chain.
TEST_P(ImmediateTransition, ChainsWithinTheCall) {
    const ImmediateCase& c = GetParam();
    MatchScene m;
    m.enter(GameplayPhase::Win);
    m.characters->currentPlayer = 1;
    // A deliberate mismatch with the rows that pass CheckKO: they expect CheckCheckpoint or
    // CheckStates after it, so an earlier phase in the chain must have replaced this value.
    m.phase<PhaseCheckKOBehaviour>().SetNextPhase(GameplayPhase::CheckRollDicePair);
    // Removes the line for the Win phase entered above, which would otherwise open every chain.
    m.log.lines.clear();

    c.act(m);

    std::vector<std::string> phases;
    for (const auto& l : m.log.lines) {
        // Keeps only phase lines and cuts off the six characters of "phase ", leaving the bare
        // name to compare.
        if (l.rfind("phase ", 0) == 0) phases.push_back(l.substr(6));
    }
    EXPECT_EQ(phases, c.chain);
    EXPECT_EQ(m.characters->GetCurrentPlayer(), c.seatAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Turn, ImmediateTransition,
    ::testing::Values(ImmediateCase{"AfterTheWalk",
                                    [](MatchScene& m) {
                                        // The mover (seat 1) alone on its tile: no duel to fight.
                                        for (int seat : {0, 2, 3}) m.place(seat, 2);
                                        // Seat 1 stays on its starting tile while the others stand
                                        // on tile 2, so the battle check finds no opponent and
                                        // passes on at once.
                                        m.enter(GameplayPhase::CheckBattle);
                                    },
                                    {"CheckBattle", "CheckTeleport", "CheckKO", "CheckCheckpoint",
                                     "CheckRollDicePair"},
                                    1},
                      ImmediateCase{"AfterACardEffect",
                                    [](MatchScene& m) {
                                        // A card in use on the current seat: the action waits
                                        // for its effect.
                                        auto& action = m.phase<PhaseUseCardActionBehaviour>();
                                        // The scene owns the new card and the action only points
                                        // to it, so the card lives on after this lambda.
                                        action._cardUsed =
                                            &m.h.engine.scene()
                                                 ->instantiate(
                                                     std::make_unique<platform::Object>("Card"))
                                                 .addComponent<CardBehaviour>();
                                        action.SetListTarget({&m.piece(1)});
                                        // Card and target must be in place before this call, since
                                        // the phase works with them as soon as it is entered.
                                        m.enter(GameplayPhase::UseCard_Action);
                                        // Ends the card's effect. The action phase waits for this,
                                        // and the rest of the chain runs inside the call.
                                        action.DiactivateCard();
                                    },
                                    {"UseCard_Action", "CheckTeleport", "CheckKO", "CheckStates"},
                                    1},
                      ImmediateCase{"DrawingSwitchedOff",
                                    [](MatchScene& m) { m.enter(GameplayPhase::TakeCard); },
                                    {"TakeCard", "NextPlayer", "CheckStates"},
                                    2},
                      ImmediateCase{"WalkOfNoStepsGoesStraightOn",
                                    [](MatchScene& m) {
                                        for (int seat : {0, 2, 3}) m.place(seat, 2);
                                        // With no steps to walk there is nothing to wait for, so
                                        // the walk phase hands over to the battle check in the
                                        // same call.
                                        m.phase<PhaseRollDiceMoveBehaviour>().SetMoveInput(0);
                                        m.enter(GameplayPhase::RollDice_Move);
                                    },
                                    {"RollDice_Move", "CheckBattle", "CheckTeleport", "CheckKO",
                                     "CheckCheckpoint", "CheckRollDicePair"},
                                    1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TurnFlow, ComputerSeatWithAnEmptyHandRollsAfterOneSecond) {
    MatchScene m;
    m.characters->currentPlayer = 1;
    m.enter(GameplayPhase::UseCard);
    EXPECT_NEAR(m.due("HandleUseCard"), m.now() + 1.0, 1e-9);
    // One second is about 60 frames. The lower bound shows that the computer did wait, and the
    // limit of 70 that it did not stall.
    EXPECT_GT(m.stepUntilPhase(GameplayPhase::RollDice, 70), 55);
}

TEST(TurnFlow, HumanSeatIsNotDecidedForByTheComputer) {
    MatchScene m;
    m.enter(GameplayPhase::UseCard);
    // A negative time means that no such call is pending. Seat 0 is the human seat, so the phase
    // must wait for the player.
    EXPECT_LT(m.due("HandleUseCard"), 0.0);
}

TEST(TurnFlow, RollHandsTheDiceToTheWalkThroughTheHandOff) {
    MatchScene m;
    m.enter(GameplayPhase::RollDice);
    // The dice are set after the phase is entered and before the hand-off below reads them.
    m.roll(3, 4);
    m.phase<PhaseRollDiceBehaviour>().RollDiceMovePhase();
    EXPECT_EQ(m.current(), GameplayPhase::RollDice_Move);
    // The sum times the multiplier: (3 + 4) * 1 = 7 steps, passed on as the input of the walk.
    EXPECT_EQ(m.phase<PhaseRollDiceMoveBehaviour>().moveInput, 7);
    EXPECT_TRUE(m.log.contains("roll 3+4 x1 = 7 (Random)"));
}

}  // namespace
}  // namespace mt::test
