#pragma once
// A match scene for duels: the whole phase machine with the question generator beside the duel,
// a boss on the map and helpers that answer questions as the two sides would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleGeneratorBehaviour.h"
#include "battle/PanelBattleAIController.h"
#include "battle/PanelBattleBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/LocalPhone.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "tests/match/MatchFixture.h"

namespace mt::test {

// How one side answers a question.
enum class Answer { None, Right, Wrong };

class DuelScene {
public:
    explicit DuelScene(Seats seats = {}, int hp = 5, int bossHp = 3)
        : m(MatchScene::DefaultTrack(), seats, hp) {
        duel = &m.phase<PhaseCheckBattleBattleBehaviour>();
        duel->battleTotalNumber = 2;
        generator = duel->_battleGenerator;
        platform::Object& bossObject = m.h.engine.scene()->instantiate(PlainPiece("Boss", bossHp));
        boss = bossObject.getComponent<CharacterBehaviour>();
        boss->currentHP = bossHp;
        m.map->_bossCharacter = boss;
    }

    // The Finish tile of the default track.
    static constexpr int kFinish = 9;

    // Puts seats on tiles and hands the turn to `mover` right after its walk.
    void afterWalk(int mover, const std::vector<std::pair<int, int>>& seatTiles) {
        for (auto [seat, tile] : seatTiles) m.place(seat, tile);
        m.characters->currentPlayer = mover;
        m.enter(GameplayPhase::CheckBattle);
    }

    // Starts a duel between two pieces without the trigger, as the force-battle card does.
    void start(CharacterBehaviour& challenger, CharacterBehaviour& challenged,
               bool isBoss = false) {
        duel->_challenger = &challenger;
        duel->_challenged = &challenged;
        duel->SetIsBossBattle(isBoss);
        m.enter(GameplayPhase::CheckBattle_Battle);
    }

    // Steps until the duel waits for an answer, posing the first question where the panel would;
    // false when no question comes.
    bool untilQuestion(int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (m.current() == GameplayPhase::CheckBattle_Battle) {
                if (duel->GetBattlePhase() == BattlePhase::ChooseAnswer) return true;
                const bool pending =
                    duel->isInvoking(PhaseCheckBattleBattleBehaviour::kResetBattle) ||
                    duel->isInvoking(PhaseCheckBattleBattleBehaviour::kCheckKOPhase) ||
                    duel->isInvoking(PhaseCheckBattleBattleBehaviour::kWinPhase);
                if (duel->GetBattlePhase() == BattlePhase::Idle && duel->GetBattleCount() == 0 &&
                    !pending) {
                    duel->ResetBattle();
                }
            }
            m.h.step();
        }
        return false;
    }

    int choiceFor(Answer a) const {
        if (a == Answer::None) return -1;
        const int t = duel->GetTrueChoice();
        return a == Answer::Right ? t : 1 - t;
    }

    // Answers the waiting question for both sides at once and lets the duel decide it.
    void answer(Answer challenger, Answer challenged = Answer::None) {
        ASSERT_TRUE(untilQuestion()) << "no question was posed";
        duel->challengerChoice = choiceFor(challenger);
        duel->challengedChoice = choiceFor(challenged);
        m.h.step(2);
        ASSERT_EQ(duel->GetBattlePhase(), BattlePhase::CheckExit);
        m.h.step();
    }

    int logCount(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : m.log.lines) n += l.find(fragment) != std::string::npos;
        return n;
    }

    MatchScene m;
    PhaseCheckBattleBattleBehaviour* duel = nullptr;
    BattleGeneratorBehaviour* generator = nullptr;
    CharacterBehaviour* boss = nullptr;
};

// A graph in which each named trigger leads to the state of the same name.
inline platform::AnimatorGraph ReactionGraph(std::initializer_list<const char*> triggers) {
    platform::AnimatorGraph g;
    g.states.push_back({"none", 1.0f, true, {}});
    for (const char* t : triggers) {
        g.states.push_back({t, 1.0f, true, {}});
        g.transitions.push_back(
            {"", t, {{t, platform::AnimatorCondition::Op::Trigger, 0.0f}}, false});
    }
    return g;
}

// The battle panel's object as the game's scene gives it: named children, buttons with a text
// child, and a start animation that poses the first question when it ends.
inline std::unique_ptr<platform::Object> BattlePanelObject() {
    auto panel = std::make_unique<platform::Object>("Battle Panel");
    auto& animator = panel->addComponent<platform::Animator>();
    platform::AnimatorGraph g;
    g.states = {{"opening", 1.0f, true, {}},
                {"start", 0.5f, false, PanelBattleBehaviour::kResetBattle},
                {"battle", 1.0f, true, {}}};
    g.transitions = {{"opening",
                      "start",
                      {{"startBattle", platform::AnimatorCondition::Op::Trigger, 0.0f}},
                      false},
                     {"start", "battle", {}, true}};
    animator.setGraph(g);
    panel->addComponent<platform::AudioSource>();
    panel->addComponent<PanelBattleBehaviour>();
    panel->addComponent<PanelBattleAIController>();

    auto fighter = [](platform::Object& parent, const std::string& name) {
        parent.createChild(name).addComponent<platform::Animator>().setGraph(
            ReactionGraph({"attack", "hit", "idle", "win", "lose"}));
    };
    auto text = [](platform::Object& parent, const std::string& name) -> platform::Object& {
        platform::Object& o = parent.createChild(name);
        o.addComponent<platform::UiText>();
        return o;
    };
    auto button = [&](platform::Object& parent, const std::string& name) {
        platform::Object& o = parent.createChild(name);
        o.addComponent<platform::UiButton>();
        text(o, "Text");
    };

    platform::Object& initial = panel->createChild("Initial");
    for (int p = 1; p <= 2; ++p) {
        const std::string n = std::to_string(p);
        platform::Object& frame = initial.createChild("Frame " + n).createChild("Content");
        fighter(frame, "Player " + n + " UI");
        text(frame, "Player " + n + " Name");
        button(initial, "Player " + n + " Ready Button");
    }
    platform::Object& battle = panel->createChild("Battle");
    platform::Object& frame = battle.createChild("Frame").createChild("Content");
    for (int p = 1; p <= 2; ++p) {
        const std::string n = std::to_string(p);
        fighter(frame, "Player " + n + " UI");
        text(frame.createChild("Callout " + n), "Text");
        text(frame, "Player " + n + " HP");
        text(frame, "Player " + n + " Name");
    }
    text(battle, "Question");
    platform::Object& clock = battle.createChild("Answer Clock");
    text(clock, "Label");
    clock.createChild("Back").createChild("Fill");
    platform::Object& question = text(battle, "Soal");
    for (int d = 1; d <= 2; ++d)
        question.createChild("Die " + std::to_string(d)).addComponent<platform::Animator>();
    for (const char* b : {"Choice 1", "Choice 2", "Player 1 Choice 1", "Player 1 Choice 2",
                          "Player 2 Choice 1", "Player 2 Choice 2"}) {
        button(battle, b);
    }
    panel->setActive(false);
    return panel;
}

// A duel shown on the battle panel, which the duel's phase switches on as the game's scene does.
class PanelDuelScene {
public:
    explicit PanelDuelScene(Seats seats = {}, int hp = 5, int bossHp = 3) : d(seats, hp, bossHp) {
        platform::Object& panelObject = d.m.h.engine.scene()->instantiate(
            BattlePanelObject(), d.m.h.engine.scene()->find("Screen"));
        panel = panelObject.getComponent<PanelBattleBehaviour>();
        ai = panelObject.getComponent<PanelBattleAIController>();
        d.m.screen->_battle = panel;
        d.duel->object().getComponent<PhaseBehaviour>()->_usePanel = GameplayPanel::BattlePanel;
    }
    platform::Object& child(const std::string& path) const { return *panel->object().find(path); }
    platform::UiButton& button(const std::string& path) const {
        return *child(path).getComponent<platform::UiButton>();
    }
    std::string buttonText(const std::string& path) const {
        return child(path).child(0).getComponent<platform::UiText>()->text;
    }
    std::string text(const std::string& path) const {
        return child(path).getComponent<platform::UiText>()->text;
    }
    std::string state(const std::string& path) const {
        return child(path).getComponent<platform::Animator>()->currentStateName();
    }
    int vibrations() {
        return dynamic_cast<platform::LocalPhone&>(d.m.h.engine.phone()).vibrations();
    }
    // Steps until the duel waits for an answer; the panel poses the first question itself.
    bool untilQuestion(int limit = 1200) {
        return d.m.h.stepUntil(
            [this] { return d.duel->GetBattlePhase() == BattlePhase::ChooseAnswer; }, limit);
    }

    DuelScene d;
    PanelBattleBehaviour* panel = nullptr;
    PanelBattleAIController* ai = nullptr;
};

}  // namespace mt::test
