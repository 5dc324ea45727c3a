// Every shipped scene loads whole; each piece a component cannot work without, left out of its
// builder's tree, stops the scene with a message naming who needs it and what is missing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
    {"Audio Manager", "'Gameplay Screen/Pause Panel' (PanelPauseBehaviour)",
     "an AudioManagerBehaviour in the scene"},
    {"Map", "'Main Camera' (CameraManagerBehaviour)", "a MapBehaviour in the scene"},
    {"Character Manager", "'Main Camera' (CameraManagerBehaviour)",
     "a CharacterManagerBehaviour in the scene"},
    {"Game Speed", "'Gameplay Screen/Pause Panel' (PanelPauseBehaviour)",
     "a GameplaySpeedController in the scene"},
    {"Card Deck", "'Gameplay Screen/Card Table' (CardTableBehaviour)",
     "a CardDeckBehaviour in the scene"},
    {"Gameplay Screen", "'Gameplay Manager/CheckStates' (PhaseBehaviour)",
     "a GameplayScreen in the scene"},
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
    {"Gameplay Manager/UseCard", "'Gameplay Screen/Use Card Panel' (PanelUseCardAIController)",
     "a PhaseUseCardBehaviour in the scene"},
    {"Gameplay Manager/UseCard_SelectTarget",
     "'Gameplay Screen/Select Target Panel' (PanelSelectTargetAIController)",
     "a PhaseUseCardSelectTargetBehaviour in the scene"},
    {"Gameplay Manager/UseCard_Action", "'Main Camera' (CameraManagerBehaviour)",
     "a PhaseUseCardActionBehaviour in the scene"},
    {"Gameplay Manager/RollDice", "'Gameplay Screen/Roll Dice Panel' (PanelRollDiceAIController)",
     "a PhaseRollDiceBehaviour in the scene"},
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
     "'Gameplay Screen/Choose Card Panel' (PanelChooseCardAIController)",
     "a PhaseDiscardCardBehaviour in the scene"},
    {"Gameplay Manager/NextPlayer", "'Gameplay Manager/Win' (PhaseWinBehaviour)",
     "a PhaseNextPlayerBehaviour in the scene"},
    {"Gameplay Manager/Win", "'Gameplay Manager/NextPlayer' (PhaseNextPlayerBehaviour)",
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

}  // namespace
}  // namespace mt
