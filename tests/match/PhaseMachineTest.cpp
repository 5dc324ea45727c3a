// The phase machine: match start, nested changes, the range of phases and the ready hand-off.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// The trailing space in the prefix keeps out lines that merely begin with a longer word.
std::vector<std::string> PhaseLines(const MatchLogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines) {
        if (l.rfind("phase ", 0) == 0) out.push_back(l);
    }
    return out;
}

TEST(PhaseMachine, MatchOpensWithSeatZeroOnTheStartTileInCheckStates) {
    MatchScene m;
    for (int s = 0; s < 4; ++s) {
        const platform::Vec3 slot = m.map->GetMapTile(0).GetCharacterSlot(s).position();
        EXPECT_EQ(m.piece(s).position, 0);
        // Slots differ in height by seat, from 0.3 for seat 0 to 1.2 for seat 3, so the y value
        // alone shows that each piece is on its own slot.
        EXPECT_FLOAT_EQ(m.piece(s).object().position().y, slot.y) << "seat " << s;
    }
    EXPECT_EQ(m.characters->GetCurrentPlayer(), 0);
    EXPECT_EQ(m.phasesOn(), std::vector<GameplayPhase>{GameplayPhase::CheckStates});
    EXPECT_EQ(m.camera->GetCameraType(), CameraType::CurrentPlayer);
    // No frame has been stepped since the load, so the delay of one second can be compared exactly
    // with the current time.
    EXPECT_DOUBLE_EQ(m.due("UseCardPhase"), m.now() + 1.0);
}

TEST(PhaseMachine, NestedChangesLeaveOnlyTheLastPhaseOnWithItsPanelAndCamera) {
    MatchScene m;
    m.enter(GameplayPhase::RollDice);
    EXPECT_EQ(m.screen->_currentPanel, GameplayPanel::RollDicePanel);
    // Clearing the log here leaves only the phase lines of the next change for the comparison at
    // the end.
    m.log.lines.clear();

    // No piece is knocked out: CheckKO goes on to its next phase within the call.
    m.enter(GameplayPhase::CheckKO);

    EXPECT_EQ(m.current(), GameplayPhase::CheckRollDicePair);
    // The inner change happens while the outer one is still running, so the outer one must not
    // switch its own phase, panel or camera back on when it resumes.
    EXPECT_EQ(m.phasesOn(), std::vector<GameplayPhase>{GameplayPhase::CheckRollDicePair});
    EXPECT_EQ(m.screen->_currentPanel, GameplayPanel::NoPanel);
    EXPECT_EQ(m.camera->GetCameraType(), scenes::PhaseCamera(GameplayPhase::CheckRollDicePair));
    EXPECT_EQ(PhaseLines(m.log),
              (std::vector<std::string>{"phase CheckKO", "phase CheckRollDicePair"}));
}

TEST(PhaseMachine, ActivatingAValueOutsideThePhasesSwitchesNothingOn) {
    MatchScene m;
    // These are the nearest values on either side of the valid range, which runs from 0 to
    // kGameplayPhaseCount - 1.
    for (int bad : {-1, kGameplayPhaseCount}) {
        // The phases are switched off first, since otherwise the opening CheckStates would still
        // be on and the list would not be empty.
        m.manager->DeactiveAllPhase();
        m.manager->ActivatePhase(GameplayPhase(bad));
        EXPECT_TRUE(m.phasesOn().empty()) << bad;
    }
}

// Frames from the request to the change, for who sits where and whose turn it is.
struct HandOffCase {
    const char* name;
    Seats seats;
    int currentSeat;
    // Zero means that the phase changes within the request itself, before any frame is stepped.
    int frames;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const HandOffCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadyHandOff : public ::testing::TestWithParam<HandOffCase> {};

TEST_P(ReadyHandOff, WaitsOneFrameForEachSeatNeitherComputerNorOwner) {
    const HandOffCase& c = GetParam();
    MatchScene m(MatchScene::DefaultTrack(), c.seats);
    m.characters->currentPlayer = c.currentSeat;
    m.enter(GameplayPhase::UseCard);

    m.phase<PhaseUseCardBehaviour>().RollDicePhase();

    // The helper returns -1 when the phase does not come within 10 frames, which matches none of
    // the expected counts.
    EXPECT_EQ(m.stepUntilPhase(GameplayPhase::RollDice, 10), c.frames);
    EXPECT_EQ(m.phasesOn(), std::vector<GameplayPhase>{GameplayPhase::RollDice});
}

// Only human seats other than the owner cost a frame. With four humans and owner 0, seats 1, 2 and
// 3 give 3 frames; with humans at 0 and 2, seat 2 gives 1. An owner of -1 matches no seat, so the
// human at seat 0 is waited for as well. Whose turn it is makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Seats, ReadyHandOff,
    ::testing::Values(
        HandOffCase{"Campaign", {0, {false, true, true, true}}, 0, 0},
        HandOffCase{"HumansZeroAndTwo", {0, {false, true, false, true}}, 0, 1},
        HandOffCase{"HumansZeroAndTwoDuringComputerTurn", {0, {false, true, false, true}}, 1, 1},
        HandOffCase{"FourHumans", {0, {false, false, false, false}}, 2, 3},
        HandOffCase{"OwnerSeatUnset", {-1, {false, true, true, true}}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadyHandOffDrop, SwitchingThePhaseOffDropsAPendingRequest) {
    // Seat 2 is human and not the owner, so the request needs a frame and is still waiting when
    // Win is entered.
    MatchScene m(MatchScene::DefaultTrack(), Seats{0, {false, true, false, true}});
    m.enter(GameplayPhase::UseCard);
    m.phase<PhaseUseCardBehaviour>().RollDicePhase();
    m.enter(GameplayPhase::Win);
    // Three frames are more than the single frame the request would have needed, so a request that
    // survived would have changed the phase by now.
    m.h.step(3);
    EXPECT_EQ(m.current(), GameplayPhase::Win);
}

}  // namespace
}  // namespace mt::test
