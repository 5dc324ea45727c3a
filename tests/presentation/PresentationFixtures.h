#pragma once
// A small match scene for the presentation tests: a match root with the roll and pair phases,
// four seats, a camera that notes the modes asked of it, and the gameplay screen with a
// roll-dice panel and its named children.

#include <memory>
#include <string>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "content/ContentTypes.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelBehaviour.h"
#include "match/PhaseBehaviour.h"
#include "match/PhaseCheckRollDicePairBehaviour.h"
#include "match/PhaseNetworkBehaviour.h"
#include "match/PhaseRollDiceBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Object.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "presentation/PanelRollDiceAIController.h"
#include "presentation/PanelRollDiceBehaviour.h"
#include "presentation/PanelRollDiceTutorialBehaviour.h"
#include "presentation/UIGameplayScreenBehaviour.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"
#include "tests/match/MatchPeers.h"

namespace mt::test {

// A text-effect or pop-up template: one object with a text, named so tests can tell them apart.
inline platform::Template NamedTextTemplate(std::string name) {
    return [name] {
        auto o = std::make_unique<platform::Object>(name);
        o->addComponent<platform::UiRect>();
        o->addComponent<platform::UiText>();
        return o;
    };
}

// A die whose controller enters "dice_N" as soon as its "output" is N.
inline void AddDie(platform::Object& panel, int index) {
    platform::Object& die = panel.createChild("Dice " + std::to_string(index));
    auto& animator = die.addComponent<platform::Animator>();
    platform::AnimatorGraph graph;
    graph.states.push_back({"dice_roll", 1.0f, true, {}});
    for (int v = 1; v <= 6; ++v) {
        std::string face = "dice_" + std::to_string(v);
        graph.states.push_back({face, 1.0f, false, {}});
        graph.transitions.push_back(
            {"", face, {{"output", platform::AnimatorCondition::Op::Equals, float(v)}}});
    }
    graph.transitions.push_back(
        {"", "dice_roll", {{"output", platform::AnimatorCondition::Op::Equals, 0.0f}}});
    animator.setGraph(graph);
}

// A hint whose controller plays "Shake" on the trigger "hasWrong".
inline void AddHint(platform::Object& panel, const std::string& name) {
    platform::Object& hint = panel.createChild(name);
    platform::AnimatorGraph graph;
    graph.states = {{"Idle", 1.0f, true, {}}, {"Shake", 1.0f, true, {}}};
    graph.transitions = {{"", "Shake", {{"hasWrong", platform::AnimatorCondition::Op::Trigger}}}};
    hint.addComponent<platform::Animator>().setGraph(graph);
}

// One row per kind; the face pair depends on the half of the zone the fraction falls in.
inline std::vector<content::DiceOutputType> SmallDiceTable() {
    using content::DiceOutputType;
    return {
        DiceOutputType{RollDiceOutputType::Random, {{0.5f, {1, 2}}, {1.01f, {3, 5}}}},
        DiceOutputType{RollDiceOutputType::Unlucky, {{0.5f, {1, 3}}, {1.01f, {2, 1}}}},
        DiceOutputType{RollDiceOutputType::Perfect, {{0.5f, {4, 4}}, {1.01f, {6, 6}}}},
    };
}

struct MatchFixture {
    static constexpr float kBarWidth = 500.0f;

    Harness h;
    GameplayManagerBehaviour* manager = nullptr;
    PhaseRollDiceBehaviour* roll = nullptr;
    PhaseCheckRollDicePairBehaviour* pair = nullptr;
    CharacterManagerBehaviour* seats = nullptr;
    UIGameplayScreenBehaviour* screen = nullptr;
    PanelRollDiceBehaviour* panel = nullptr;
    PanelRollDiceAIController* ai = nullptr;
    PanelRollDiceTutorialBehaviour* tutorial = nullptr;
    CameraModes* cameraModes = nullptr;

    // `bots` marks the computer seats; seat 0 is the device owner's. `configure` may change the
    // panel's settings before the scene loads; `extra` adds objects to the scene.
    explicit MatchFixture(
        std::array<bool, 4> bots = {false, true, true, true}, bool withTutorial = false,
        const std::function<void(PanelRollDiceBehaviour&)>& configure = {},
        const std::function<void(platform::Scene&, platform::Object& canvas)>& extra = {}) {
        setup().playerIdTurn = 0;
        setup().playerIsBot = bots;
        for (int s = 0; s < 4; ++s) {
            setup().initialCharacter[std::size_t(s)] = [s] {
                auto piece = BarePiece("Piece " + std::to_string(s));
                piece->getComponent<CharacterBehaviour>()->characterType = s + 1;
                piece->createChild("Cards");
                piece->createChild("States");
                return piece;
            };
        }
        h.load([&](platform::Scene& scene) {
            scene.root().createChild("Map").addComponent<MapBehaviour>();
            cameraModes = &AddCameraModes(scene.root());
            platform::Object& root = scene.root().createChild("Gameplay");
            manager = &root.addComponent<GameplayManagerBehaviour>();
            root.createChild("CheckStates").addComponent<PhaseBehaviour>()._phase =
                GameplayPhase::CheckStates;
            platform::Object& rollPhase = root.createChild("RollDice");
            roll = &rollPhase.addComponent<PhaseRollDiceBehaviour>();
            roll->diceOutputTypes = SmallDiceTable();
            auto& rollCommon = rollPhase.addComponent<PhaseBehaviour>();
            rollCommon._usePanel = GameplayPanel::RollDicePanel;
            rollCommon._phase = GameplayPhase::RollDice;
            rollCommon._cameraType = CameraType::CurrentPlayer;
            rollPhase.addComponent<PhaseNetworkBehaviour>();
            platform::Object& pairPhase = root.createChild("CheckRollDicePair");
            pair = &pairPhase.addComponent<PhaseCheckRollDicePairBehaviour>();
            pairPhase.addComponent<PhaseBehaviour>()._phase = GameplayPhase::CheckRollDicePair;
            // The walk the roll hands its steps to, and the phases the walk works with, as the
            // game builds them but outside the match root: the turn here ends at the pair check
            // and nobody walks.
            platform::Object& after = scene.root().createChild("After The Roll");
            after.setActive(false);
            AddPhases(after, {GameplayPhase::RollDice_Move, GameplayPhase::CheckBattle,
                              GameplayPhase::CheckBattle_Battle, GameplayPhase::CheckTeleport,
                              GameplayPhase::CheckTeleport_Move, GameplayPhase::CheckKO});

            seats =
                &scene.root().createChild("Characters").addComponent<CharacterManagerBehaviour>();

            platform::Object& canvas = scene.root().createChild("Canvas");
            canvas.addComponent<platform::Canvas>();
            canvas.addComponent<platform::UiRect>().stretch();
            screen = &canvas.addComponent<UIGameplayScreenBehaviour>();
            canvas.addComponent<PanelBehaviour>();
            BuildRollDicePanel(canvas, withTutorial, configure);
            if (extra) extra(scene, canvas);
        });
    }

    // The class-wide set-up and input flag go back to their defaults for the tests after this one.
    ~MatchFixture() {}
    MatchFixture(const MatchFixture&) = delete;
    MatchFixture& operator=(const MatchFixture&) = delete;

    void BuildRollDicePanel(platform::Object& canvas, bool withTutorial,
                            const std::function<void(PanelRollDiceBehaviour&)>& configure) {
        platform::Object& p = canvas.createChild("Roll Dice Panel");
        p.addComponent<platform::UiRect>().stretch();
        p.addComponent<platform::Animator>();
        p.addComponent<platform::AudioSource>();
        panel = &p.addComponent<PanelRollDiceBehaviour>();
        panel->defaultDiceText = "Hold to roll";
        panel->_perfectTextEffect = NamedTextTemplate("Perfect Effect");
        panel->_pairTextEffect = NamedTextTemplate("Pair Effect");
        panel->_unluckyTextEffect = NamedTextTemplate("Unlucky Effect");
        if (configure) configure(*panel);
        ai = &p.addComponent<PanelRollDiceAIController>();
        if (withTutorial) {
            tutorial = &p.addComponent<PanelRollDiceTutorialBehaviour>();
            AddHint(p, "Tutorial Roll Dice Random");
            AddHint(p, "Tutorial Roll Dice Perfect");
        }
        platform::Object& player = p.createChild("Player UI");
        player.addComponent<platform::Animator>();
        player.addComponent<platform::UiRect>().place({0.1f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                      {100, 100});
        player.createChild("Anchor").addComponent<platform::UiRect>().place(
            {0.5f, 0.0f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        AddDie(p, 1);
        AddDie(p, 2);
        p.createChild("Dice Text").addComponent<platform::UiText>();
        platform::Object& meter = p.createChild("Roll Dice Meter");
        meter.addComponent<platform::UiRect>().place({0.5f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {600, 60});
        platform::Object& bar = meter.createChild("Bar");
        bar.addComponent<platform::UiRect>().place({0.0f, 0.5f}, {0.0f, 0.5f}, {50, 0},
                                                   {kBarWidth, 40});
        for (const char* name : {"Random Meter", "Pair Meter", "Perfect Meter", "Arrow"}) {
            bar.createChild(name).addComponent<platform::UiRect>().place({0, 0.5f}, {0, 0.5f},
                                                                         {0, 7}, {10, 40});
        }
        p.setActive(false);
    }

    platform::Object& panelObject() const { return panel->object(); }
    platform::UiRect& meterPart(const char* name) const {
        return *panelObject()
                    .find(std::string("Roll Dice Meter/Bar/") + name)
                    ->getComponent<platform::UiRect>();
    }
    // Enters the roll phase for the current seat, as the turn does.
    void EnterRollDice() { manager->ChangePhase(GameplayPhase::RollDice); }
    // One frame of exactly one fixed step.
    void Step(int frames = 1) { h.step(frames, platform::Time::fixedDeltaTime); }
    // Presses, holds through `moves` arrow steps, and releases.
    void HoldAndRelease(int moves) {
        h.press({640, 400});
        // The press begins in the first fixed step the panel runs; the arrow does not move yet.
        h.stepUntil([this] { return panel->hasInput; }, 5, platform::Time::fixedDeltaTime);
        Step(moves);
        h.release({640, 400});
        Step();
    }
};

}  // namespace mt::test
