// Every shipped scene loads whole; each piece a component cannot work without, left out of its
// builder's tree, stops the scene with a message naming who needs it and what is missing.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "scenes/GameScenes.h"
#include "tests/frontend/FrontendFixture.h"

namespace mt {
namespace {

class RequiredLinksTest : public test::FrontendFixture {
protected:
    // A match scene needs its seats handed over, as the front-end does before loading one.
    void Prepare(const std::string& scene) {
        const auto& maps = test::ShippedContent().maps;
        for (std::size_t m = 0; m < maps.size(); ++m) {
            if (scene == scenes::GameplaySceneName(maps[m]))
                scenes::SetupHeadlessMatch(test::ShippedContent(), int(m));
        }
    }
    // Builds `scene` as shipped, takes the object at `path` out before anything is created, and
    // loads it: the message it stopped with, or "" when it loaded.
    std::string LoadWithout(const std::string& scene, const std::string& path) {
        Prepare(scene);
        const platform::SceneBuilder builder = *h.engine.sceneBuilder(scene);
        // Held until the scene is gone: the builder's own bindings may still point into it.
        std::unique_ptr<platform::Object> held;
        std::string message;
        try {
            h.engine.loadSceneNow(scene, [&](platform::Scene& s) {
                builder(s);
                platform::Object* gone = s.find(path);
                if (!gone) ADD_FAILURE() << "no object '" << path << "' in " << scene;
                if (gone) held = gone->parent()->detachChild(*gone);
            });
        } catch (const platform::SceneDataError& e) {
            message = e.what();
        }
        EXPECT_EQ(h.engine.scene(), nullptr) << scene << ": a stopped scene is unloaded";
        h.engine.loadSceneNow("(none)", [](platform::Scene&) {});
        return message;
    }
    // One component of a built tree: where it sits and what it is.
    struct Piece {
        std::string path;
        std::size_t index;  // among its object's components
        std::string a;      // "an Animator", as stop messages name it
    };
    std::vector<Piece> PiecesOf(const std::string& scene) {
        Prepare(scene);
        const platform::SceneBuilder builder = *h.engine.sceneBuilder(scene);
        std::vector<Piece> out;
        h.engine.loadSceneNow(scene, [&](platform::Scene& s) {
            builder(s);
            auto walk = [&](auto& self, const platform::Object& o) -> void {
                for (std::size_t i = 0; i < o.components().size(); ++i) {
                    const platform::Component& c = *o.components()[i];
                    out.push_back({o.path(), i, platform::Component::AClass(typeid(c))});
                }
                for (std::size_t i = 0; i < o.childCount(); ++i) self(self, o.child(i));
            };
            for (std::size_t i = 0; i < s.root().childCount(); ++i) walk(walk, s.root().child(i));
        });
        h.engine.loadSceneNow("(none)", [](platform::Scene&) {});
        return out;
    }
    // As LoadWithout, taking out one component instead of an object.
    std::string LoadWithoutComponent(const std::string& scene, const Piece& piece) {
        Prepare(scene);
        const platform::SceneBuilder builder = *h.engine.sceneBuilder(scene);
        std::unique_ptr<platform::Component> held;
        std::string message;
        try {
            h.engine.loadSceneNow(scene, [&](platform::Scene& s) {
                builder(s);
                platform::Object* o = s.find(piece.path);
                if (!o || piece.index >= o->components().size()) {
                    ADD_FAILURE() << "no component " << piece.index << " on '" << piece.path
                                  << "' in " << scene;
                    return;
                }
                held = o->detachComponent(*o->components()[piece.index]);
            });
        } catch (const platform::SceneDataError& e) {
            message = e.what();
            EXPECT_EQ(h.engine.scene(), nullptr) << scene << ": a stopped scene is unloaded";
        }
        h.engine.loadSceneNow("(none)", [](platform::Scene&) {});
        return message;
    }
};

TEST_F(RequiredLinksTest, EveryShippedSceneLoadsWhole) {
    const std::vector<std::string> names = h.engine.sceneNames();
    EXPECT_GT(names.size(), 20u);
    for (const std::string& scene : names) {
        Prepare(scene);
        EXPECT_NO_THROW(h.engine.loadSceneNow(scene)) << scene;
    }
}

struct Needed {
    const char* removed;  // the object taken out of the built tree
    const char* needer;   // the object and class that cannot do without it
    const char* missing;  // what the message says is missing
};

// The links of the match's objects, as the map's match and the tutorial both build them.
const Needed kMatch[] = {
    {"Main Camera", "'Gameplay Screen/Win Panel' (PanelWinBehaviour)",
     "a GameplayCamera in the scene"},
    {"Audio Manager", "'Gameplay Screen/Pause Panel' (PanelPauseBehaviour)",
     "an AudioManagerBehaviour in the scene"},
    {"Map", "'Main Camera' (CameraManagerBehaviour)", "a MapBehaviour in the scene"},
    {"Character Manager", "'Main Camera' (CameraManagerBehaviour)",
     "a CharacterManagerBehaviour in the scene"},
    {"Game Speed", "'Gameplay Screen/Use Card Panel' (PanelUseCardBehaviour)",
     "a GameplaySpeedController in the scene"},
    {"Card Deck", "'Gameplay Screen/Card Table' (CardTableBehaviour)",
     "a CardDeckBehaviour in the scene"},
    {"Gameplay Screen", "'Gameplay Manager/CheckStates' (PhaseBehaviour)",
     "a GameplayScreen in the scene"},
    {"Gameplay Screen/Hand-off Card", "'Gameplay Manager/CheckStates' (PhaseCheckStatesBehaviour)",
     "a PanelHandOffBehaviour in the scene"},
    {"Gameplay Screen/Hand-off Card/Panel/Portrait",
     "'Gameplay Screen/Hand-off Card' (PanelHandOffBehaviour)", "'Panel/Portrait'"},
    {"Gameplay Screen/Player HUD", "'Gameplay Screen/Win Panel' (PanelWinBehaviour)",
     "a PanelPlayerHUDBehaviour in the scene"},
    {"Gameplay Screen/Player HUD/Highlight", "'Gameplay Screen/Player HUD'", "'Highlight'"},
    {"Gameplay Screen/Player HUD/Player 1", "'Gameplay Screen/Player HUD'", "'Player 1'"},
    {"Gameplay Screen/Player HUD/Player 4", "'Gameplay Screen/Player HUD'", "'Player 4'"},
    {"Gameplay Screen/Player HUD/Player 2/Name", "'Gameplay Screen/Player HUD/Player 2'", "'Name'"},
    {"Gameplay Screen/Player HUD/Player 3/Health", "'Gameplay Screen/Player HUD/Player 3'",
     "'Health'"},
    {"Gameplay Screen/Player HUD/Player 1/Point", "'Gameplay Screen/Player HUD/Player 1'",
     "'Point'"},
    {"Gameplay Screen/Player HUD/Player 4/CardsCount", "'Gameplay Screen/Player HUD/Player 4'",
     "'CardsCount'"},
    {"Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar",
     "'Gameplay Screen/Roll Dice Panel/Roll Dice Meter'", "bar"},
    {"Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar/Random Meter",
     "'Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar'", "'Random Meter'"},
    {"Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar/Pair Meter",
     "'Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar'", "'Pair Meter'"},
    {"Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar/Perfect Meter",
     "'Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar'", "'Perfect Meter'"},
    {"Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar/Arrow",
     "'Gameplay Screen/Roll Dice Panel/Roll Dice Meter/Bar'", "'Arrow'"},
    {"Gameplay Manager/UseCard", "'Gameplay Screen/Use Card Panel' (PanelUseCardBehaviour)",
     "a PhaseUseCardBehaviour in the scene"},
    {"Gameplay Manager/UseCard_SelectTarget",
     "'Gameplay Screen/Select Target Panel' (PanelSelectTargetBehaviour)",
     "a PhaseUseCardSelectTargetBehaviour in the scene"},
    {"Gameplay Manager/UseCard_Action", "'Main Camera' (CameraManagerBehaviour)",
     "a PhaseUseCardActionBehaviour in the scene"},
    {"Gameplay Manager/RollDice", "'Gameplay Screen/Roll Dice Panel' (PanelRollDiceBehaviour)",
     "a PhaseRollDiceBehaviour in the scene"},
    {"Gameplay Manager/RollDice_Move", "'Gameplay Manager/RollDice' (PhaseRollDiceBehaviour)",
     "a PhaseRollDiceMoveBehaviour in the scene"},
    {"Gameplay Manager/CheckBattle",
     "'Gameplay Manager/RollDice_Move' (PhaseRollDiceMoveBehaviour)",
     "a BattleTrigger in the scene"},
    {"Gameplay Manager/CheckBattle_Battle", "'Main Camera' (CameraManagerBehaviour)",
     "a PhaseCheckBattleBattleBehaviour in the scene"},
    {"Gameplay Manager/CheckTeleport",
     "'Gameplay Manager/RollDice_Move' (PhaseRollDiceMoveBehaviour)",
     "a PhaseCheckTeleportBehaviour in the scene"},
    {"Gameplay Manager/CheckTeleport_Move", "'Main Camera' (CameraManagerBehaviour)",
     "a PhaseCheckTeleportMoveBehaviour in the scene"},
    {"Gameplay Manager/CheckKO", "'Main Camera' (CameraManagerBehaviour)",
     "a PhaseCheckKOBehaviour in the scene"},
    {"Gameplay Manager/CheckRollDicePair",
     "'Gameplay Screen/Roll Dice Panel' (PanelRollDiceAIController)",
     "a PhaseCheckRollDicePairBehaviour in the scene"},
    {"Gameplay Manager/DiscardCard",
     "'Gameplay Screen/Choose Card Panel' (PanelChooseCardBehaviour)",
     "a PhaseDiscardCardBehaviour in the scene"},
    {"Gameplay Manager/NextPlayer", "'Gameplay Manager/Win' (PhaseWinBehaviour)",
     "a PhaseNextPlayerBehaviour in the scene"},
    {"Gameplay Manager/Win", "'Gameplay Screen/Win Panel' (PanelWinBehaviour)",
     "a PhaseWinBehaviour in the scene"},
};

// The selection screens' links.
const Needed kSelection[] = {
    {"Characters", "'Choose Character Manager' (ChooseCharacterController)",
     "a SwipeToChangeObjectBehaviour in the scene"},
    {"Choose Character Manager",
     "'Canvas/Choose Character Screen' (UIChooseCharacterScreenBehaviour)",
     "a ChooseCharacterManagerBehaviour in the scene"},
    {"Maps", "'Canvas/Choose Map Screen' (UIChooseMapScreenBehaviour)",
     "a SwipeToChangeObjectBehaviour in the scene"},
};

void ExpectStops(const std::string& scene, const Needed& n, const std::string& message) {
    EXPECT_NE(message.find(n.needer), std::string::npos)
        << scene << " without " << n.removed << ": " << message;
    EXPECT_NE(message.find(n.missing), std::string::npos)
        << scene << " without " << n.removed << ": " << message;
}

TEST_F(RequiredLinksTest, AMatchWithoutAPieceItNeedsStopsNamingBoth) {
    for (const std::string scene : {"gameplay - hutan tropis", "tutorial"}) {
        for (const Needed& n : kMatch) {
            const std::string message = LoadWithout(scene, n.removed);
            ExpectStops(scene, n, message);
        }
    }
    // The message begins with the scene, for the one line the program prints.
    EXPECT_EQ(LoadWithout("tutorial", "Map").rfind("scene 'tutorial': ", 0), 0u);
}

TEST_F(RequiredLinksTest, ASelectionScreenWithoutAPieceItNeedsStopsNamingBoth) {
    ExpectStops("choosecharacter", kSelection[0], LoadWithout("choosecharacter", "Characters"));
    ExpectStops("choosecharacter", kSelection[1],
                LoadWithout("choosecharacter", "Choose Character Manager"));
    ExpectStops("choosemap", kSelection[2], LoadWithout("choosemap", "Maps"));
}

// The classes other components know only by a base class.
std::string BaseOf(const std::string& a) {
    static const std::pair<const char*, const char*> kBases[] = {
        {"an UIGameplayScreenBehaviour", "a GameplayScreen"},
        {"a PhaseCheckBattleBehaviour", "a BattleTrigger"},
        {"a CameraManagerBehaviour", "a GameplayCamera"},
    };
    for (const auto& [derived, base] : kBases) {
        if (a == derived) return base;
    }
    return a;
}

// Every component of every shipped scene (one map's match standing for all nine), taken out in
// turn: the scene either does without it or stops naming what is missing, never crashes (the
// sanitizers watch) and never stops with another kind of error.
TEST_F(RequiredLinksTest, ASceneWithoutAnyOneComponentLoadsOrStopsNamingIt) {
    const auto start = std::chrono::steady_clock::now();
    int pieces = 0, stops = 0;
    // Rows of a list, and the pieces every scene builds alike (the notification box, a match's
    // screen in the tutorial), are built by the same code: one of each shape is enough.
    std::set<std::string> shapes;
    for (const std::string& scene : h.engine.sceneNames()) {
        if (scene.rfind("gameplay", 0) == 0 && scene != "gameplay - hutan tropis") continue;
        for (const Piece& piece : PiecesOf(scene)) {
            std::string shape = piece.a + "@";
            for (char ch : piece.path) {
                if (!std::isdigit(static_cast<unsigned char>(ch))) shape += ch;
            }
            if (!shapes.insert(shape).second) continue;
            ++pieces;
            const std::string message = LoadWithoutComponent(scene, piece);
            if (message.empty()) continue;
            ++stops;
            // A link to a base class names the base: then it names the object that lacks it, or
            // the base is one of these.
            const bool named = message.find(piece.a) != std::string::npos ||
                               message.find("'" + piece.path + "' (") != std::string::npos ||
                               message.find(BaseOf(piece.a)) != std::string::npos;
            EXPECT_TRUE(named) << scene << " without " << piece.a << " of '" << piece.path
                               << "': " << message;
        }
    }
    std::printf("%d pieces, %d stops, %.1f s\n", pieces, stops,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace
}  // namespace mt
