// The computer's answers: which sides it plays, its accuracy, its delays and its cancelled answer.

#include <gtest/gtest.h>

#include <memory>

#include "battle/PanelBattleAIController.h"
#include "core/MatchSetup.h"
#include "core/RunState.h"
#include "core/SeatRandom.h"
#include "progression/ProfileData.h"
#include "tests/battle/BattleFixture.h"

namespace mt::test {
namespace {

// A duel with the computer driver on a panel object that is switched on when the duel starts.
struct AIScene {
    // The pointer to the controller is taken before the panel is moved into the scene, and the
    // panel goes in switched off, so the controller stays idle until a duel has its fighters.
    explicit AIScene(Seats seats = {}) : d(seats) {
        auto panel = std::make_unique<platform::Object>("Battle Panel");
        ai = &panel->addComponent<PanelBattleAIController>();
        panel->setActive(false);
        d.m.h.engine.scene()->instantiate(std::move(panel));
    }
    // The duel gets its fighters before the panel is switched on. In the other order the
    // controller would wake up beside a duel with nobody in it.
    void begin(int challenger, int challenged) {
        d.start(d.m.piece(challenger), d.m.piece(challenged));
        ai->object().setActive(true);
    }
    void beginBoss(int challenger) {
        d.start(d.m.piece(challenger), *d.boss, true);
        ai->object().setActive(true);
    }
    DuelScene d;
    PanelBattleAIController* ai = nullptr;
};

// Each case sets an accuracy and the number drawn against it. With accuracy 90 a draw of 90 still
// answers right and 91 answers wrong; with accuracy 0 only the draw of 0 is right.
TEST(BattleAI, AnswersRightWhenTheDrawIsAtMostTheAccuracy) {
    struct Case {
        int acc;
        int x;
        bool right;
    };
    for (const Case& c : {Case{90, 90, true}, Case{90, 91, false}, Case{0, 0, true},
                          Case{0, 1, false}, Case{99, 99, true}}) {
        AIScene s;
        s.begin(1, 2);
        ASSERT_TRUE(s.d.untilQuestion());
        // The two answer slots are 0 and 1, so 1 - t is the wrong one whichever slot holds the
        // answer.
        const int t = s.d.duel->GetTrueChoice();
        s.ai->challengerAcc = c.acc;
        s.ai->challengedAcc = c.acc;
        // Scripted only once the question stands, so that posing it cannot use up these numbers.
        // There is one draw for each of the two answers, which are called directly instead of
        // waiting for their delays.
        s.d.m.h.random().scriptInts({c.x, c.x});
        s.ai->ChallengerAnswer();
        s.ai->ChallengedAnswer();
        EXPECT_EQ(s.d.duel->challengerChoice, c.right ? t : 1 - t) << c.acc << " " << c.x;
        EXPECT_EQ(s.d.duel->challengedChoice, c.right ? t : 1 - t) << c.acc << " " << c.x;
    }
}

// The delay is drawn between the fast and the slow end; a draw far outside shows which ends.
TEST(BattleAI, DrawsItsDelayAndAccuracyPerSide) {
    struct Case {
        const char* name;
        bool boss;
        int challenger;
        float draw;
        bool challengerPlayed;
        int acc;
        float time;
    };
    for (const Case& c : {Case{"HumanChallengerSlow", false, 0, 9.0f, false, 90, 1.55f},
                          Case{"HumanChallengerFast", false, 0, 0.0f, false, 90, 0.65f},
                          Case{"BossSlow", true, 0, 9.0f, false, 100, 1.35f},
                          Case{"BossFast", true, 0, 0.0f, false, 100, 0.7f},
                          Case{"ComputerAgainstComputer", false, 1, 9.0f, true, 90, 1.55f}}) {
        AIScene s;
        c.boss ? s.beginBoss(c.challenger) : s.begin(c.challenger, 2);
        s.d.m.h.random().scriptFloats({c.draw, c.draw});
        ASSERT_TRUE(s.d.untilQuestion()) << c.name;
        EXPECT_EQ(s.ai->challengerUseAI, c.challengerPlayed) << c.name;
        EXPECT_TRUE(s.ai->challengedUseAI) << c.name;
        EXPECT_EQ(s.ai->isInvoking(PanelBattleAIController::kChallengerAnswer), c.challengerPlayed)
            << c.name;
        EXPECT_TRUE(s.ai->isInvoking(PanelBattleAIController::kChallengedAnswer)) << c.name;
        EXPECT_EQ(s.ai->challengedAcc, c.acc) << c.name;
        EXPECT_FLOAT_EQ(s.ai->challengedTime, c.time) << c.name;
        EXPECT_EQ(s.ai->CheckBattleBothUsingAI(), c.challengerPlayed) << c.name;
    }
}

// An Easy seat answers within the same spread stretched longer, and right less often; a Normal
// seat in the same duel and the boss keep theirs.
TEST(BattleAI, AnEasySeatAnswersLaterAndLessSurely) {
    struct Case {
        const char* name;
        float draw;
        float easyTime;
    };
    const float stretch = PanelBattleAIController().easyDelayScale;
    EXPECT_GT(stretch, 1.0f);
    for (const Case& c :
         {Case{"Slow", 9.0f, 1.55f * stretch}, Case{"Fast", 0.0f, 0.65f * stretch}}) {
        AIScene s(Seats{-1, {true, true, true, true}});
        setup().aiLevel[2] = AILevel::Easy;
        s.begin(1, 2);
        s.d.m.h.random().scriptFloats({c.draw, c.draw});
        ASSERT_TRUE(s.d.untilQuestion()) << c.name;
        EXPECT_EQ(s.ai->challengedAcc, s.ai->easyAcc) << c.name;
        EXPECT_LT(s.ai->easyAcc, s.ai->battleAcc);
        EXPECT_FLOAT_EQ(s.ai->challengedTime, c.easyTime) << c.name;
        EXPECT_EQ(s.ai->challengerAcc, s.ai->battleAcc) << c.name;
        EXPECT_FLOAT_EQ(s.ai->challengerTime, c.draw > 1.0f ? 1.55f : 0.65f) << c.name;
    }
    AIScene boss(Seats{-1, {true, true, true, true}});
    setup().aiLevel[1] = AILevel::Easy;
    boss.beginBoss(1);
    ASSERT_TRUE(boss.d.untilQuestion());
    EXPECT_EQ(boss.ai->challengerAcc, boss.ai->easyAcc);
    EXPECT_EQ(boss.ai->challengedAcc, boss.ai->battleAccBoss);
}

// With the seats' own streams on (a look-ahead's play-out), each seat's delay and answer come from
// its own answer stream and leave the engine's source alone; the boss still draws from the engine.
TEST(BattleAI, WithTheSeatsOwnStreamsOnEachSeatDrawsFromItsOwn) {
    AIScene s;
    RunState::Current().part<SeatRandom>().Start(11);
    SeatRandom same;
    same.Start(11);
    s.begin(1, 2);
    ASSERT_TRUE(s.d.untilQuestion());
    EXPECT_FLOAT_EQ(s.ai->challengerTime,
                    same.answers[1].Range(s.ai->battleSpeedMax, s.ai->battleSpeedMin));
    EXPECT_FLOAT_EQ(s.ai->challengedTime,
                    same.answers[2].Range(s.ai->battleSpeedMax, s.ai->battleSpeedMin));
    const int t = s.d.duel->GetTrueChoice();
    const std::uint64_t before = s.d.m.h.random().draws();
    s.ai->ChallengerAnswer();
    s.ai->ChallengedAnswer();
    EXPECT_EQ(s.d.m.h.random().draws(), before);
    EXPECT_EQ(s.d.duel->challengerChoice,
              same.answers[1].Range(0, 100) <= s.ai->challengerAcc ? t : 1 - t);
    EXPECT_EQ(s.d.duel->challengedChoice,
              same.answers[2].Range(0, 100) <= s.ai->challengedAcc ? t : 1 - t);

    AIScene boss;
    boss.beginBoss(1);
    boss.d.m.h.random().scriptFloats({9.0f, 9.0f});
    ASSERT_TRUE(boss.d.untilQuestion());
    EXPECT_FLOAT_EQ(boss.ai->challengedTime, boss.ai->battleSpeedMinBoss) << "the engine's draw";
}

TEST(BattleAI, AHumanAnsweringFirstCancelsTheComputersAnswer) {
    AIScene s;
    s.begin(0, 1);
    ASSERT_TRUE(s.d.untilQuestion());
    ASSERT_TRUE(s.ai->isInvoking(PanelBattleAIController::kChallengedAnswer));
    s.d.duel->challengerChoice = s.d.duel->GetTrueChoice();
    s.d.m.h.step(2);
    EXPECT_FALSE(s.ai->isInvoking(PanelBattleAIController::kChallengedAnswer));

    ASSERT_TRUE(s.d.untilQuestion());
    EXPECT_EQ(s.d.duel->challengedChoice, -1) << "no stale answer in the next question";
    int answers = 0;
    for (const auto& call : s.d.m.h.pending()) answers += call.name == "ChallengedAnswer";
    EXPECT_EQ(answers, 1) << "one fresh answer pending";
}

// Asks for the next question from inside the frame, after the computer's turn and before the
// duel's, as an animation event of the panel does in the game's scene.
class LateAsker : public platform::Component {
public:
    PhaseCheckBattleBattleBehaviour* duel = nullptr;
    bool ask = false;
    void onUpdate() override {
        if (ask) duel->ResetBattle();
        // Cleared every frame, so one request poses one question.
        ask = false;
    }
    // This order lies between the computer controller's and the duel's. Outside that gap the
    // question would no longer arrive after the controller has had its turn.
    int executionOrder() const override { return -10; }
};

TEST(BattleAI, SeesAQuestionAskedForLateInTheFrame) {
    AIScene s;
    auto& asker = s.d.m.h.engine.scene()->root().createChild("Asker").addComponent<LateAsker>();
    asker.duel = s.d.duel;
    s.begin(1, 2);
    asker.ask = true;
    s.d.m.h.step();
    EXPECT_FALSE(s.ai->isInvoking(PanelBattleAIController::kChallengerAnswer));
    s.d.m.h.step();
    EXPECT_EQ(s.d.duel->GetBattlePhase(), BattlePhase::ChooseAnswer);
    EXPECT_TRUE(s.ai->isInvoking(PanelBattleAIController::kChallengerAnswer));
    EXPECT_TRUE(s.ai->isInvoking(PanelBattleAIController::kChallengedAnswer));
}

TEST(BattleAI, TwoComputersFinishADuelByThemselves) {
    AIScene s;
    s.begin(1, 2);
    ASSERT_TRUE(s.d.untilQuestion());
    // Nobody writes a choice here, so the duel reaches its knock-out check only if the scheduled
    // answers keep coming. The step limit turns a stuck duel into a failure instead of an endless
    // loop.
    EXPECT_TRUE(s.d.m.h.stepUntil([&] { return s.d.logCount("phase CheckKO") > 0; }, 2000));
    EXPECT_GE(s.d.duel->GetBattleCount(), 1);
}

// The relaxed difficulty gives a person twice the time; duels without a person keep the rules'.
TEST(BattleAI, RelaxedStretchesTheAnswerDelayOnlyAgainstAPerson) {
    struct Case {
        const char* name;
        int difficulty;
        bool boss;
        int challenger;
        double scale;
    };
    for (const Case& c :
         {Case{"NormalAgainstAPerson", ProfileData::DUEL_NORMAL, false, 0, 1.0},
          Case{"RelaxedAgainstAPerson", ProfileData::DUEL_RELAXED, false, 0, 2.0},
          Case{"RelaxedBossAgainstAPerson", ProfileData::DUEL_RELAXED, true, 0, 2.0},
          Case{"RelaxedComputers", ProfileData::DUEL_RELAXED, false, 1, 1.0}}) {
        AIScene s;
        setup().duelDifficulty = c.difficulty;
        c.boss ? s.beginBoss(c.challenger) : s.begin(c.challenger, 2);
        s.d.m.h.random().scriptFloats({1.0f, 1.0f});
        ASSERT_TRUE(s.d.untilQuestion()) << c.name;
        EXPECT_FLOAT_EQ(s.ai->challengedTime, 1.0f) << c.name;
        EXPECT_NEAR(s.d.m.due("ChallengedAnswer") - s.d.m.now(), 1.0 * c.scale, 0.02) << c.name;
        setup().duelDifficulty = ProfileData::DUEL_NORMAL;
    }
}

// A duel that waits for its person (the tutorial's): the computer never answers first, in either
// seat and against the boss, and the person's answer alone decides each question; a duel of two
// computers is not changed by it.
TEST(BattleAI, ADuelThatWaitsForItsPersonNeverAnswersFirst) {
    struct Case {
        const char* name;
        int challenger;
        int challenged;  // -1: the boss
        bool waits;      // the computer's answer is held back
    };
    for (const Case& c :
         {Case{"person challenges", 0, 1, true}, Case{"person challenged", 1, 0, true},
          Case{"person against the boss", 0, -1, true}, Case{"two computers", 1, 2, false}}) {
        SCOPED_TRACE(c.name);
        AIScene s;
        s.ai->waitsForPerson = true;
        c.challenged < 0 ? s.beginBoss(c.challenger) : s.begin(c.challenger, c.challenged);
        ASSERT_TRUE(s.d.untilQuestion());
        const bool pending = s.ai->isInvoking(PanelBattleAIController::kChallengerAnswer) ||
                             s.ai->isInvoking(PanelBattleAIController::kChallengedAnswer);
        EXPECT_EQ(pending, !c.waits);
        if (!c.waits) continue;
        EXPECT_LT(s.ai->GetAnswerClock(), 0.0f) << "no computer clock runs";
        s.d.m.h.step(600);  // ten seconds of reading
        EXPECT_EQ(s.d.duel->GetBattlePhase(), BattlePhase::ChooseAnswer) << "still waiting";
        EXPECT_EQ(s.d.duel->challengerChoice + s.d.duel->challengedChoice, -2);
        int& mine = c.challenger == 0 ? s.d.duel->challengerChoice : s.d.duel->challengedChoice;
        mine = s.d.duel->GetTrueChoice();
        EXPECT_TRUE(s.d.m.h.stepUntil(
            [&] { return s.d.duel->GetBattlePhase() != BattlePhase::ChooseAnswer; }, 5))
            << "the person's answer decided it";
    }
}

}  // namespace
}  // namespace mt::test
