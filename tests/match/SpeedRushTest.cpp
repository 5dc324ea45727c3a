// Game speed and rushing: the chosen speed, and which moments of a match may be hurried.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "battle/PanelBattleAIController.h"
#include "cards/CardBehaviour.h"
#include "match/GameplaySpeedController.h"
#include "presentation/GameplayAISpeedController.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {
namespace {

// A match whose root carries both speed controls, and a battle computer driver beside them.
struct SpeedScene {
    // The chosen speed is written on both sides of building the match, so it stands while the
    // scene is built and again when the speed control is added.
    explicit SpeedScene(int initialSpeed = 2) {
        setup().initialGameSpeed = initialSpeed;
        m = std::make_unique<MatchScene>();
        setup().initialGameSpeed = initialSpeed;
        platform::Object& root = m->manager->object();
        speed = &root.addComponent<GameplaySpeedController>();
        rush = &root.addComponent<GameplayAISpeedController>();
        auto panel = std::make_unique<platform::Object>("Battle Panel");
        battleAI = &panel->addComponent<PanelBattleAIController>();
        // Switched off before it joins the scene, so the battle panel never runs there. The
        // driver's flags can still be read and set through `battleAI`.
        panel->setActive(false);
        m->h.engine.scene()->instantiate(std::move(panel));
        // Wired by hand, as the rush control learns from this driver whether a duel has a person
        // in it.
        rush->_battleAIController = battleAI;
    }
    // The match stands in `phase` on `seat`'s turn; nothing else moves.
    void at(GameplayPhase phase, int seat) {
        // Drops the pending timed calls of every component, so no phase change planned earlier can
        // move the match away. The phase is then written directly instead of entered, so none of
        // its starting work runs.
        for (platform::Component* c : m->h.engine.scene()->components()) c->cancelInvoke();
        m->manager->_currentPhase = phase;
        m->characters->currentPlayer = seat;
    }
    // Presses or lets go at one fixed point, then steps a frame so that the controls see the
    // change before the test reads the clock.
    void hold(bool held) {
        held ? m->h.press({640, 400}) : m->h.release({640, 400});
        m->h.step();
    }
    float scale() const { return m->h.engine.timeScale(); }

    // Built inside the constructor, not as a plain member, because the set-up must be written
    // first. It holds the scene in which the three components below live, so they are not owned
    // here.
    std::unique_ptr<MatchScene> m;
    GameplaySpeedController* speed = nullptr;
    GameplayAISpeedController* rush = nullptr;
    PanelBattleAIController* battleAI = nullptr;
};

// Two presses lead from 2 over 3 to 4, the next wraps to 1, and one more gives 2. The clock has to
// follow each change at once, without a frame between.
TEST(Speed, FollowsTheSetUpAndCyclesWithTheButton) {
    SpeedScene s(2);
    EXPECT_EQ(GameplaySpeedController::GetGameSpeed(), 2);
    EXPECT_EQ(s.scale(), 2.0f);
    s.speed->ChangeGameSpeed();
    s.speed->ChangeGameSpeed();
    EXPECT_EQ(GameplaySpeedController::GetGameSpeed(), 4);
    s.speed->ChangeGameSpeed();
    EXPECT_EQ(GameplaySpeedController::GetGameSpeed(), 1);
    EXPECT_EQ(s.scale(), 1.0f);
    s.speed->ChangeGameSpeed();
    EXPECT_EQ(s.scale(), 2.0f);
}

// Nothing is called on the speed control here: loading another scene alone has to bring the clock
// from 3 back to 1.
TEST(Speed, TheClockIsNormalAgainAfterTheMatch) {
    SpeedScene s(3);
    EXPECT_EQ(s.scale(), 3.0f);
    s.m->h.load([](platform::Scene&) {}, "after");
    EXPECT_EQ(s.scale(), 1.0f);
}

// The clock is decided in one place: a pause holds it whatever the rush control wants, and a
// rush or a moment at normal speed wins over the speed the player chose.
TEST(Speed, PauseWinsOverRushAndRushOverTheChosenSpeed) {
    using R = GameplaySpeedController::RushRequest;
    struct Case {
        bool paused;
        R request;
        float expected;
    } cases[] = {
        {true, R::Rush, 0.0f},  {true, R::Normal, 0.0f},  {true, R::ChosenSpeed, 0.0f},
        {false, R::Rush, 6.0f}, {false, R::Normal, 1.0f}, {false, R::ChosenSpeed, 3.0f},
    };
    for (const Case& c : cases) {
        SpeedScene s(3);
        // The request comes before the pause, so the paused rows show that a pause overrides a
        // request already in force.
        s.speed->SetRushRequest(c.request);
        if (c.paused) s.speed->PauseGameSpeed();
        EXPECT_EQ(s.scale(), c.expected) << c.paused << " " << int(c.request);
        // The rush control asks again every frame; a pause still holds.
        s.m->h.step();
        // Only paused rows are checked after the frame, since the rush control has by then
        // replaced the request made above and the other rows' speed may differ.
        if (c.paused) {
            EXPECT_EQ(s.scale(), 0.0f) << "a frame later";
        }
        // Between them the two calls undo the pause and the request, so each row must end at the
        // chosen 3.
        s.speed->ResumeGameSpeed();
        s.speed->RestoreGameSpeed();
        EXPECT_EQ(s.scale(), 3.0f) << "back to the chosen speed";
    }
}

struct RushCase {
    const char* name;
    GameplayPhase phase;
    int seat;
    // Runs after the phase and seat are set; null when the case needs nothing more.
    std::function<void(SpeedScene&)> setup;
    // The clock while the pointer is pressed, and below it the clock after it is let go.
    float held;
    float released;
    bool canRush;
};

// Cases print by name in test listings, not as raw bytes.
void PrintTo(const RushCase& c, std::ostream* os) {
    *os << c.name;
}

class Rush : public ::testing::TestWithParam<RushCase> {};

// The chosen speed is 3 so that the three outcomes stay apart: 1 for a moment to be watched, 3 for
// the player's choice and 6 for a rush.
TEST_P(Rush, HoldingHurriesOnlyWhatNoHumanMustSee) {
    const RushCase& c = GetParam();
    SpeedScene s(3);
    s.at(c.phase, c.seat);
    // Calling an empty std::function throws, so cases without a set-up are skipped here.
    if (c.setup) c.setup(s);
    s.hold(true);
    EXPECT_EQ(s.scale(), c.held);
    EXPECT_EQ(s.rush->canRush, c.canRush);
    // Rushing must be reported exactly in the cases whose held speed is 6.
    EXPECT_EQ(s.speed->GetIsRushing(), c.held == 6.0f);
    s.hold(false);
    EXPECT_EQ(s.scale(), c.released);
}

// Marks both sides of the duel as computers, so that the duel itself gives no reason to slow down.
void BothComputers(SpeedScene& s) {
    s.battleAI->challengerUseAI = s.battleAI->challengedUseAI = true;
}
// The boss has just fallen to a computer, in a match a person plays or in one of computers.
void BossFallsToAComputer(SpeedScene& s) {
    // With two computers the duel could be rushed, so the fallen boss is the only thing that can
    // hold it at 1.
    BothComputers(s);
    s.m->phase<PhaseCheckBattleBattleBehaviour>().bossBeaten = true;
}
void BossFallsWithNobodyWatching(SpeedScene& s) {
    BossFallsToAComputer(s);
    // With no person on any seat the same fall may be rushed. This is written after the match is
    // built, so it counts only because the set-up is read again later.
    setup().playerIsBot = {true, true, true, true};
}
void HumanSideInDuel(SpeedScene& s) {
    s.battleAI->challengerUseAI = true;
    s.battleAI->challengedUseAI = false;
}
// The cases are listed before any scene exists, so this returns a function that looks the pieces
// up when the test runs. It keeps its own copy of the seats, as the caller's list is gone by then.
std::function<void(SpeedScene&)> Targets(std::vector<int> seats) {
    return [seats](SpeedScene& s) {
        std::vector<CharacterBehaviour*> targets;
        for (int seat : seats) targets.push_back(&s.m->piece(seat));
        s.m->phase<PhaseUseCardActionBehaviour>().SetListTarget(targets);
    };
}

// Seat 1 (a Tarsi, type 2) uses a card exclusive to `owner` on two computer seats.
std::function<void(SpeedScene&)> ExclusiveCard(int owner, bool special) {
    return [owner, special](SpeedScene& s) {
        // Static because the card keeps a pointer into this table after the function returns. Each
        // run writes the same values, so sharing it between cases does no harm.
        static content::CharacterData records[AVAILABLE_CHARACTER];
        for (int t = 0; t < AVAILABLE_CHARACTER; ++t) records[t].characterType = t;
        s.m->piece(1).characterType = 2;
        auto& card = s.m->h.engine.scene()
                         ->instantiate(std::make_unique<platform::Object>("Card"))
                         .addComponent<CardBehaviour>();
        // Seat 1 has type 2, so owner 2 makes the card its own and owner 0 makes it another
        // character's.
        card._exclusiveCharacter = &records[owner];
        card._cardSpecialTargetType = TargetType::AllExceptSelf;
        auto& action = s.m->phase<PhaseUseCardActionBehaviour>();
        action._cardUsed = &card;
        action.isUseSpecial = special;
        // Both targets are computers, so the targets alone would allow a rush and only the card
        // can forbid it.
        Targets({2, 3})(s);
    };
}

// With the set-up's rush by tap a press starts the rush and the next ends it; the rush waits
// through a moment a human must see and goes on after it.
TEST(Speed, ATapStartsAndEndsTheRushWhenTheSetUpSaysSo) {
    // Written before the scene is built, so the controls start with it.
    setup().rushByTap = true;
    SpeedScene s(3);
    s.at(GameplayPhase::RollDice_Move, 1);
    s.m->h.step();
    EXPECT_EQ(s.scale(), 3.0f) << "nothing pressed yet";
    s.hold(true);
    s.hold(false);
    EXPECT_EQ(s.scale(), 6.0f) << "let go, still rushing";
    // Thirty frames at sixty a second.
    s.m->h.step(30);
    EXPECT_EQ(s.scale(), 6.0f) << "half a second later";
    s.at(GameplayPhase::UseCard_Action, 1);
    // Seat 0 is a person, so this card must be watched although a computer plays it.
    Targets({2, 0})(s);
    s.m->h.step();
    EXPECT_EQ(s.scale(), 1.0f) << "a card on a person is watched";
    // A whole tap while rushing is barred. Had it counted, the rush would be off when the
    // computer's walk begins below.
    s.hold(true);
    s.hold(false);
    s.at(GameplayPhase::RollDice_Move, 2);
    s.m->h.step();
    EXPECT_EQ(s.scale(), 6.0f) << "a press while nothing may be rushed changes nothing";
    // The rush ends in the frame of the press; letting go must not switch it again.
    s.hold(true);
    EXPECT_EQ(s.scale(), 3.0f) << "the next tap ends it";
    s.hold(false);
    EXPECT_EQ(s.scale(), 3.0f);
}

// The set-up's meter at normal speed slows the person's roll to 1 and nothing else.
TEST(Speed, APersonsRollRunsAtNormalSpeedWhenTheSetUpSaysSo) {
    struct Case {
        bool meterAtNormal;
        GameplayPhase phase;
        int seat;
        float expected;
    } cases[] = {
        {false, GameplayPhase::RollDice, 0, 3.0f},     {true, GameplayPhase::RollDice, 0, 1.0f},
        {true, GameplayPhase::RollDice_Move, 0, 3.0f}, {true, GameplayPhase::UseCard, 0, 3.0f},
        {true, GameplayPhase::RollDice, 1, 3.0f},
    };
    // Each row but one changes a single thing from the slowed case: the option, the phase or the
    // seat. Nothing is pressed, so the others keep the chosen 3.
    for (const Case& c : cases) {
        setup().meterAtNormalSpeed = c.meterAtNormal;
        SpeedScene s(3);
        s.at(c.phase, c.seat);
        s.m->h.step();
        EXPECT_EQ(s.scale(), c.expected)
            << c.meterAtNormal << " phase " << int(c.phase) << " seat " << c.seat;
    }
}

// Cases that may be rushed run at 6 while held and fall back to 3; the others ignore the press and
// keep one speed. The neighbours differ in one condition each, such as a card aimed at seats 2 and
// 3 against one aimed at 2 and 0.
INSTANTIATE_TEST_SUITE_P(
    Speed, Rush,
    ::testing::Values(RushCase{"HumanWalkRunsAtTheChosenSpeed", GameplayPhase::RollDice_Move, 0,
                               nullptr, 3.0f, 3.0f, false},
                      RushCase{"HumanDuelRunsAtNormalSpeed", GameplayPhase::CheckBattle_Battle, 0,
                               BothComputers, 1.0f, 1.0f, false},
                      RushCase{"HumanCardRunsAtNormalSpeed", GameplayPhase::UseCard_Action, 0,
                               nullptr, 1.0f, 1.0f, false},
                      RushCase{"ComputerWalkIsRushed", GameplayPhase::RollDice_Move, 1, nullptr,
                               6.0f, 3.0f, true},
                      RushCase{"ComputerDuelIsRushed", GameplayPhase::CheckBattle_Battle, 1,
                               BothComputers, 6.0f, 3.0f, true},
                      RushCase{"TheBossFallingIsNot", GameplayPhase::CheckBattle_Battle, 1,
                               BossFallsToAComputer, 1.0f, 1.0f, false},
                      RushCase{"TheBossFallingAmongComputersAloneKeepsItsPace",
                               GameplayPhase::CheckBattle_Battle, 1, BossFallsWithNobodyWatching,
                               6.0f, 3.0f, true},
                      RushCase{"DuelWithAHumanIsNot", GameplayPhase::CheckBattle_Battle, 1,
                               HumanSideInDuel, 1.0f, 1.0f, false},
                      RushCase{"CardOnComputersIsRushed", GameplayPhase::UseCard_Action, 1,
                               Targets({2, 3}), 6.0f, 3.0f, true},
                      RushCase{"CardOnAHumanIsNot", GameplayPhase::UseCard_Action, 1,
                               Targets({2, 0}), 1.0f, 1.0f, false},
                      RushCase{"OwnExclusiveSpecialIsNot", GameplayPhase::UseCard_Action, 1,
                               ExclusiveCard(2, true), 1.0f, 1.0f, false},
                      RushCase{"OwnExclusiveNormalMoveIsRushed", GameplayPhase::UseCard_Action, 1,
                               ExclusiveCard(2, false), 6.0f, 3.0f, true},
                      RushCase{"AnotherCharactersSpecialIsRushed", GameplayPhase::UseCard_Action, 1,
                               ExclusiveCard(0, true), 6.0f, 3.0f, true},
                      RushCase{"TheWinIsNot", GameplayPhase::Win, 1, nullptr, 1.0f, 1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mt::test
