// The gameplay screen: one phase panel at a time, pop-ups that last their delays, the rush hint,
// and the input flag that hides the controls from computer seats.

#include <gtest/gtest.h>

#include <map>

#include "battle/PanelBattleAIController.h"
#include "battle/PanelBattleBehaviour.h"
#include "cards/PanelChooseCardBehaviour.h"
#include "cards/PanelSelectTargetBehaviour.h"
#include "cards/PanelUseCardBehaviour.h"
#include "core/MatchLog.h"
#include "match/GameplaySpeedController.h"
#include "match/PanelPlayerHUDBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "progression/AudioManagerBehaviour.h"
#include "tests/match/HUDFixture.h"
#include "tests/match/MatchPeers.h"
#include "tests/presentation/PresentationFixtures.h"

namespace mt::test {
namespace {

// Builds a gameplay screen inside a simulated match, drives it through its own calls or through
// the match phases, and reads the results back from the scene objects. Tests that need every panel
// use AllPanelsFixture, and the rest take a plain MatchFixture. Pop-up tests must call
// GivePopupTemplates first, because the screen builds its copies from those factories and the
// checks find them by the names given there. Simulated time moves only when a test steps the
// engine, so a check made straight after a call sees the state before the next frame.
constexpr double kDt = 0.05;

// A card as the pop-up reads it.
struct FakeCard {
    int type = 0;
    // Not owned. The cases point it at a character held by the fixture's seats, so a card must not
    // outlive its fixture. Null means the card belongs to no one in particular.
    const CharacterBehaviour* exclusive = nullptr;
    int GetCardType() const { return type; }
    const CharacterBehaviour* GetExclusiveCharacter() const { return exclusive; }
    // A card without an owner counts as everyone's. Otherwise character types are compared, not
    // objects, so two seats of the same type would both count as the owner.
    bool IsExclusiveCharacter(const CharacterBehaviour& c) const {
        return !exclusive || exclusive->GetCharacterType() == c.GetCharacterType();
    }
};

// The player figure rests in Idle and reaches Win only through the "win" trigger, so the state
// name alone tells whether the trigger was fired.
platform::AnimatorGraph WinGraph() {
    platform::AnimatorGraph graph;
    graph.states = {{"Idle", 1.0f, true, {}}, {"Win", 1.0f, true, {}}};
    graph.transitions = {{"", "Win", {{"win", platform::AnimatorCondition::Op::Trigger}}}};
    return graph;
}

// Each template is a factory that returns a fresh, caller-owned object, so one pop-up's changes
// cannot leak into the next. The object names and their nesting are part of the contract: the
// tests look up paths such as "Body/Title Text" and "Rush Panel/BackPlate/Label".
void GivePopupTemplates(UIGameplayScreenBehaviour& screen) {
    screen._showCardTemplate = [] {
        auto o = std::make_unique<platform::Object>("Card Popup");
        o->addComponent<platform::Animator>();
        o->createChild("Card UI").addComponent<platform::Animator>();
        o->createChild("Title Text").addComponent<platform::UiText>();
        o->createChild("Player UI").addComponent<platform::Animator>().setGraph(WinGraph());
        return o;
    };
    screen._notificationTemplate = [] {
        auto o = std::make_unique<platform::Object>("Notification Popup");
        platform::Object& body = o->createChild("Body");
        body.createChild("Title Text").addComponent<platform::UiText>();
        body.createChild("Desc Text").addComponent<platform::UiText>();
        return o;
    };
    screen._effectTextTemplate = NamedTextTemplate("Text Popup");
    screen._rushPanelTemplate = [] {
        auto o = std::make_unique<platform::Object>("Rush Panel");
        o->createChild("BackPlate").createChild("Label").addComponent<platform::UiText>();
        return o;
    };
}

// A match whose screen holds every phase panel and the HUD, with the phases the panels answer
// to (switched off), the card deck and the sound they play through.
struct AllPanelsFixture {
    // Declared before f on purpose. Members are initialised in declaration order, and the callback
    // given to f writes to panels and hud; with f first, it would use a map not yet built, and hud
    // would be set back to null afterwards.
    std::map<GameplayPanel, platform::Object*> panels;
    platform::Object* hud = nullptr;
    MatchFixture f;

    // Creates one panel switched off, records it under its kind and returns the object so that the
    // caller can add further components, as the battle panel does with its AI controller. The map
    // holds plain pointers; the scene keeps ownership.
    template <class T>
    platform::Object& Add(platform::Object& canvas, GameplayPanel kind, const char* name) {
        platform::Object& o = canvas.createChild(name);
        // Every panel of the game has its animation and its sound source.
        o.addComponent<platform::Animator>();
        o.addComponent<platform::AudioSource>();
        o.addComponent<T>();
        o.setActive(false);
        panels[kind] = &o;
        return o;
    }

    AllPanelsFixture()
        : f({false, true, true, true}, false, {},
            [this](platform::Scene& scene, platform::Object& canvas) {
                // The use-card panel's speed button needs the match clock.
                platform::Object& root = *scene.find("Gameplay");
                root.addComponent<GameplaySpeedController>();
                AddPhases(root, {GameplayPhase::UseCard, GameplayPhase::UseCard_SelectTarget,
                                 GameplayPhase::UseCard_Action, GameplayPhase::DiscardCard,
                                 GameplayPhase::NextPlayer, GameplayPhase::Win});
                AddCardDeck(scene.root());
                platform::Object& audio = scene.root().createChild("Audio Manager");
                audio.addComponent<platform::AudioSource>();
                audio.addComponent<AudioManagerBehaviour>();
                Add<PanelSelectTargetBehaviour>(canvas, GameplayPanel::SelectTargetPanel,
                                                "Select Target Panel");
                Add<PanelUseCardBehaviour>(canvas, GameplayPanel::UseCardPanel, "Use Card Panel");
                Add<PanelBattleBehaviour>(canvas, GameplayPanel::BattlePanel, "Battle Panel")
                    .addComponent<PanelBattleAIController>();
                Add<PanelChooseCardBehaviour>(canvas, GameplayPanel::ChooseCardPanel,
                                              "Choose Card Panel");
                Add<PanelWinBehaviour>(canvas, GameplayPanel::WinPanel, "Win Panel");
                // Kept out of the panels map because the HUD has to stay on whichever panel is
                // asked for, whereas each map entry is expected to be off unless its kind matches.
                hud = &canvas.addChild(HUDObject());
            }) {
        // The roll panel is built by MatchFixture itself, so it can only be registered once f is
        // complete.
        panels[GameplayPanel::RollDicePanel] = &f.panelObject();
    }
};

// First asks the screen for panels directly, then lets the roll phase do the asking, so both the
// switching and its link to the phases are covered.
TEST(GameplayScreen, ShowsExactlyTheAskedPanel) {
    AllPanelsFixture a;
    UIGameplayScreenBehaviour& screen = *a.f.screen;
    // The last two values have no entry in the map, so for them every panel must end up off. The
    // value 42 lies outside the named kinds used here, yet it must still be stored as the current
    // panel.
    const GameplayPanel asked[] = {
        GameplayPanel::SelectTargetPanel, GameplayPanel::UseCardPanel,
        GameplayPanel::RollDicePanel,     GameplayPanel::BattlePanel,
        GameplayPanel::ChooseCardPanel,   GameplayPanel::WinPanel,
        GameplayPanel::NoPanel,           static_cast<GameplayPanel>(42)};
    for (GameplayPanel panel : asked) {
        // Start from every panel on, so a panel left over from any earlier phase would show.
        for (auto& [kind, o] : a.panels) o->setActive(true);
        screen.ChangePanel(panel);
        EXPECT_EQ(screen._currentPanel, panel);
        for (auto& [kind, o] : a.panels)
            EXPECT_EQ(o->activeSelf(), kind == panel) << o->name() << " for " << int(panel);
        EXPECT_TRUE(a.hud->activeSelf()) << int(panel);
    }
    // The phase machine asks for the roll panel when the roll phase starts, and for the roll's
    // camera mode, once.
    const std::vector<CameraType> before = a.f.cameraModes->asked;
    // The loop ended on 42 with all panels off, so a roll panel that is on now was switched on by
    // the phase.
    a.f.EnterRollDice();
    EXPECT_TRUE(a.f.panelObject().activeSelf());
    EXPECT_FALSE(a.panels[GameplayPanel::WinPanel]->activeSelf());
    // Comparing the whole list, not just its last entry, makes a repeated or additional camera
    // request fail too.
    std::vector<CameraType> expected = before;
    expected.push_back(CameraType::CurrentPlayer);
    EXPECT_EQ(a.f.cameraModes->asked, expected);
}

// The show function receives the fixture so that a case can take characters from that match's own
// seats. The life is in seconds, and the name is that of the object expected directly under the
// screen.
struct PopupCase {
    const char* what;
    std::function<void(MatchFixture&)> show;
    const char* name;
    double life;
};

// The three exclusive-card cases change one condition at a time: only a special move made by the
// card's own character earns 5 seconds, and dropping either condition brings it back to 1.
TEST(GameplayScreen, PopupsLastTheirDelays) {
    const PopupCase cases[] = {
        {"drawn card",
         [](MatchFixture& f) {
             f.screen->ShowCard(FakeCard{3, nullptr}, f.seats->GetCharacter(0), false, false,
                                "Seat 0\nTakes a card");
         },
         "Card Popup", 1.0},
        {"special move of its own character",
         [](MatchFixture& f) {
             f.screen->ShowCard(FakeCard{7, &f.seats->GetCharacter(0)}, f.seats->GetCharacter(0),
                                true, true, "Own");
         },
         "Card Popup", 5.0},
        {"the same card's special move by another character",
         [](MatchFixture& f) {
             // Differs from the case before only in the acting seat and the title. It relies on
             // seats 0 and 1 having different character types, since ownership is decided by type.
             f.screen->ShowCard(FakeCard{7, &f.seats->GetCharacter(0)}, f.seats->GetCharacter(1),
                                true, true, "Other");
         },
         "Card Popup", 1.0},
        {"the normal move of an exclusive card by its own character",
         [](MatchFixture& f) {
             f.screen->ShowCard(FakeCard{7, &f.seats->GetCharacter(0)}, f.seats->GetCharacter(0),
                                true, false, "Own");
         },
         "Card Popup", 1.0},
        {"notification",
         [](MatchFixture& f) { f.screen->ShowNotification("Trap!", "Seat 1 falls"); },
         "Notification Popup", 1.0},
        {"text", [](MatchFixture& f) { f.screen->ShowText("Overluck!"); }, "Text Popup", 1.0},
    };
    for (const PopupCase& c : cases) {
        // A new match for each case, because several cases share the name "Card Popup" and a
        // leftover copy would be mistaken for the new one.
        MatchFixture f;
        GivePopupTemplates(*f.screen);
        c.show(f);
        platform::Object& canvas = f.screen->object();
        // Proves the pop-up appeared at all; without this, its absence at the end would also pass
        // for one that was never shown.
        ASSERT_NE(canvas.findChild(c.name), nullptr) << c.what;
        // Stops about 0.1 s before the end: for a life of 1.0 that is 0.9 / 0.05 = 18 steps.
        f.h.step(int((c.life - 0.1) / kDt), kDt);
        EXPECT_NE(canvas.findChild(c.name), nullptr) << c.what;
        // Four more steps add 0.2 s and pass the end, 1.1 s for a life of 1.0. Should the division
        // above truncate to one step fewer, 21 steps still make 1.05 s.
        f.h.step(4, kDt);
        EXPECT_EQ(canvas.findChild(c.name), nullptr) << c.what;
    }
}

TEST(GameplayScreen, CardPopupShowsTheCardAndPlaysTheOwnSpecialMove) {
    for (bool own : {true, false}) {
        MatchFixture f;
        GivePopupTemplates(*f.screen);
        // Set up before the call so that the line written by ShowCard is captured.
        MatchLogCapture log;
        const CharacterBehaviour& owner = f.seats->GetCharacter(2);
        // The card always belongs to seat 2; only the acting seat changes, so any difference
        // between the two rounds comes from ownership.
        f.screen->ShowCard(FakeCard{9, &owner}, f.seats->GetCharacter(own ? 2 : 0), false, true,
                           "Bolt");
        platform::Object& copy = *f.screen->object().findChild("Card Popup");
        auto* root = copy.getComponent<platform::Animator>();
        auto* cardUI = copy.findChild("Card UI")->getComponent<platform::Animator>();
        auto* playerUI = copy.findChild("Player UI")->getComponent<platform::Animator>();
        EXPECT_TRUE(root->getBool("isUseSpecial"));
        EXPECT_EQ(root->getBool("isExclusive"), own);
        EXPECT_EQ(cardUI->getInteger("cardType"), 9);
        EXPECT_FALSE(cardUI->getBool("isVisible"));
        EXPECT_EQ(copy.findChild("Title Text")->getComponent<platform::UiText>()->text, "Bolt");
        // The parameters above can be read at once, but the animator needs a frame to take the
        // transition to Win.
        f.h.step(1, kDt);
        EXPECT_EQ(playerUI->currentStateName(), own ? "Win" : "Idle");
        EXPECT_EQ(playerUI->getInteger("characterType"), own ? owner.GetCharacterType() : 0);
        EXPECT_TRUE(log.contains("card 9 Bolt"));
    }
}

TEST(GameplayScreen, NotificationAndTextShowTheirWordsAndLogThem) {
    MatchFixture f;
    GivePopupTemplates(*f.screen);
    MatchLogCapture log;
    f.screen->ShowNotification("Knocked out!", "Seat 2 walks back");
    f.screen->ShowText("Turn-3");
    platform::Object& note = *f.screen->object().findChild("Notification Popup");
    EXPECT_EQ(note.find("Body/Title Text")->getComponent<platform::UiText>()->text, "Knocked out!");
    EXPECT_EQ(note.find("Body/Desc Text")->getComponent<platform::UiText>()->text,
              "Seat 2 walks back");
    EXPECT_EQ(f.screen->object().findChild("Text Popup")->getComponent<platform::UiText>()->text,
              "Turn-3");
    EXPECT_TRUE(log.contains("notify Knocked out!: Seat 2 walks back"));
    EXPECT_TRUE(log.contains("text Turn-3"));
}

// Calls ShowRushPanel repeatedly, as a frame loop would: the first call creates the hint, later
// ones refresh its text from the engine's time scale, and false removes it.
TEST(GameplayScreen, RushHintAppearsReadsTheSpeedAndGoes) {
    MatchFixture f;
    GivePopupTemplates(*f.screen);
    platform::Object& canvas = f.screen->object();
    auto label = [&] {
        return canvas.find("Rush Panel/BackPlate/Label")->getComponent<platform::UiText>()->text;
    };
    f.screen->ShowRushPanel(true);
    ASSERT_NE(canvas.findChild("Rush Panel"), nullptr);
    EXPECT_EQ(label(), "");  // its text is set from the next frame
    f.screen->ShowRushPanel(true);
    EXPECT_EQ(label(), "Hold to Rush");
    // Scale 6 reads as rushing while 2 further down does not, so merely running faster than normal
    // is not enough to change the text.
    f.h.engine.setTimeScale(6.0f);
    f.screen->ShowRushPanel(true);
    EXPECT_EQ(label(), "Rushing ...");
    f.h.engine.setTimeScale(2.0f);
    f.screen->ShowRushPanel(true);
    EXPECT_EQ(label(), "Hold to Rush");
    f.screen->ShowRushPanel(false);
    // The removal is checked after a frame, and the screen's own pointer must be null by then, or
    // the next request would reuse a hint that is gone.
    f.h.step();
    EXPECT_EQ(canvas.findChild("Rush Panel"), nullptr);
    EXPECT_EQ(f.screen->rushPanel, nullptr);
    f.screen->ShowRushPanel(true);
    f.screen->ShowRushPanel(true);
    int hints = 0;
    // Counts by name, since findChild would return one match and hide a duplicate.
    for (std::size_t i = 0; i < canvas.childCount(); ++i)
        hints += canvas.child(i).name() == "Rush Panel";
    EXPECT_EQ(hints, 1);  // one hint at most
}

TEST(GameplayScreen, ComputerSeatsSeeNoMeterAndCannotPress) {
    for (int seat : {0, 1}) {
        const bool human = seat == 0;
        MatchFixture f;
        f.seats->currentPlayer = seat;
        // Gives the match a frame to bring the input flag in line with the seat just set, before
        // the roll phase begins.
        f.Step();
        EXPECT_EQ(PanelBehaviour::userCanInput(), human) << seat;
        f.EnterRollDice();
        // The press is held through three frames, so a human seat has time to show the meter and
        // register input. The same press on seat 1 must leave both untouched.
        f.h.press({640, 400});
        f.Step(3);
        EXPECT_EQ(f.panelObject().findChild("Roll Dice Meter")->activeSelf(), human) << seat;
        EXPECT_EQ(f.panel->hasInput, human) << seat;
        f.h.release({640, 400});
        f.Step();
        // Empty for both seats: the human's prompt has gone after the press, and the computer seat
        // has none.
        EXPECT_EQ(f.panelObject().findChild("Dice Text")->getComponent<platform::UiText>()->text,
                  "")
            << seat;
    }
    // Before the press a human sees the prompt.
    MatchFixture f;
    f.EnterRollDice();
    f.Step(2);
    EXPECT_EQ(f.panelObject().findChild("Dice Text")->getComponent<platform::UiText>()->text,
              "Hold to roll");
}

// After a pair the meter has no perfect zone, so the prompt may not send the player for it.
TEST(GameplayScreen, ThePromptFollowsTheRollBeingMade) {
    for (int pairs : {0, 1, 2}) {
        MatchFixture f;
        f.panel->pairDiceText = "Roll again";
        // The pair count and the text are set before the phase starts, so the prompt is chosen
        // with them in place. A count of 0 gives the usual prompt, while 1 and 2 both give the
        // pair text.
        f.pair->pairedCount = pairs;
        f.EnterRollDice();
        f.Step(2);
        EXPECT_EQ(f.panelObject().findChild("Dice Text")->getComponent<platform::UiText>()->text,
                  pairs == 0 ? "Hold to roll" : "Roll again")
            << pairs;
    }
}

}  // namespace
}  // namespace mt::test
