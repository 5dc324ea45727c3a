// The shipped match scene, end to end: four computer seats on the first map.

#include <gtest/gtest.h>

#include <regex>

#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "content/ContentLoader.h"
#include "core/MatchLog.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelWinBehaviour.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "progression/ProfileData.h"
#include "scenes/CharacterTemplates.h"
#include "scenes/GameScenes.h"
#include "tests/Harness.h"

namespace {

const mt::content::GameContent& Shipped() {
    // Loaded on the first call and then shared by the tests of this file, which get it as const,
    // so one test cannot alter the data another one sees.
    static const mt::content::GameContent content = mt::content::LoadContent(MT_TEST_DATA_DIR);
    return content;
}

std::vector<std::string> PlayTrace(unsigned long long seed, int frames) {
    mt::MatchLogCapture log;
    mt::test::Harness h;
    h.random().setSeed(seed);
    mt::scenes::RegisterGameScenes(h.engine, Shipped());
    mt::scenes::SetupHeadlessMatch(Shipped(), 0);
    h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[0]));
    std::vector<std::string> lines;
    mt::MatchLog::sink() = [&](const std::string& l) {
        lines.push_back(std::to_string(h.engine.time().frameCount) + " " + l);
    };
    h.step(frames);
    mt::MatchLog::sink() = nullptr;
    return lines;
}

TEST(GameplayScene, SameSeedSameMatchAndOtherSeedOtherMatch) {
    auto a = PlayTrace(7, 4000);
    auto b = PlayTrace(7, 4000);
    auto c = PlayTrace(8, 4000);
    // Two empty traces would be equal as well, so the comparison only means something once a fair
    // number of lines has been logged.
    ASSERT_GT(a.size(), 50u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(GameplayScene, SeatsTakeTurnsInOrderAndTheCycleCountsUp) {
    mt::MatchLogCapture log;
    mt::test::Harness h;
    h.random().setSeed(11);
    mt::scenes::RegisterGameScenes(h.engine, Shipped());
    mt::scenes::SetupHeadlessMatch(Shipped(), 0);
    h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[0]));
    auto* manager = h.engine.scene()->findComponent<mt::GameplayManagerBehaviour>();
    ASSERT_NE(manager, nullptr);
    std::vector<int> seatsAtTurnEnd;
    int lastTurnText = 1;
    bool turnTextsAscend = true;
    auto* cm = h.engine.scene()->findComponent<mt::CharacterManagerBehaviour>();
    mt::MatchLog::sink() = [&](const std::string& l) {
        if (l == "phase NextPlayer") seatsAtTurnEnd.push_back(cm->GetCurrentPlayer());
        static const std::regex turn("text Turn-([0-9]+)");
        std::smatch m;
        if (std::regex_search(l, m, turn)) {
            int n = std::stoi(m[1]);
            turnTextsAscend &= n == lastTurnText + 1;
            lastTurnText = n;
        }
    };
    h.step(12000);
    mt::MatchLog::sink() = nullptr;
    ASSERT_GT(seatsAtTurnEnd.size(), 8u);
    // Every turn ends once, in seat order (CheckStates opens a second time after a card).
    for (std::size_t i = 1; i < seatsAtTurnEnd.size(); ++i) {
        EXPECT_EQ(seatsAtTurnEnd[i], (seatsAtTurnEnd[i - 1] + 1) % 4) << "turn " << i;
    }
    EXPECT_GE(lastTurnText, 3);
    EXPECT_TRUE(turnTextsAscend);
}

}  // namespace

namespace {

// The person's controls in the shipped scene, pressed where they are drawn.
struct PlayerMatch {
    // The scenes must be registered before one can be loaded by name, and the match set up before
    // the load that uses it. The manager belongs to the loaded scene, so the pointer is good only
    // while that scene is the current one.
    PlayerMatch() {
        mt::scenes::RegisterGameScenes(h.engine, Shipped());
        mt::scenes::SetupPlayerMatch(Shipped(), 0);
        h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[0]));
        manager = h.engine.scene()->findComponent<mt::GameplayManagerBehaviour>();
    }
    // The rectangle is read at the call, so take the centre while the control is laid out where it
    // will be pressed. For example x 100 and w 40 give 120. The path must name an object with a
    // UiRect, as both results are used unchecked.
    mt::platform::Vec2 centre(const char* path) {
        auto* rect = h.find(path)->getComponent<mt::platform::UiRect>();
        mt::platform::Rect r = rect->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    mt::test::Harness h;
    mt::GameplayManagerBehaviour* manager = nullptr;
};

TEST(GameplayScene, ThePersonRollsThroughTheUseCardAndDicePanels) {
    PlayerMatch m;
    ASSERT_TRUE(m.h.stepUntil(
        [&] { return m.manager->GetCurrentPhase() == mt::GameplayPhase::UseCard; }, 200));
    m.h.step();
    // A human turn waits for the roll button; nothing happens on its own.
    m.h.step(300);
    EXPECT_EQ(m.manager->GetCurrentPhase(), mt::GameplayPhase::UseCard);
    m.h.tap(m.centre("Gameplay Screen/Use Card Panel/Roll Dice Button"));
    ASSERT_EQ(m.manager->GetCurrentPhase(), mt::GameplayPhase::RollDice);
    // Hold on the meter for a moment, let go: the dice are rolled and the walk follows.
    const auto bar = m.centre("Gameplay Screen/Roll Dice Panel/Roll Dice Meter");
    m.h.step(5);
    m.h.press(bar);
    m.h.step(20);
    m.h.release(bar);
    // The move phase does not open on the release itself, so the test steps on until it does, and
    // fails if 400 frames go by without it.
    EXPECT_TRUE(m.h.stepUntil(
        [&] { return m.manager->GetCurrentPhase() == mt::GameplayPhase::RollDice_Move; }, 400));
}

// The first frame drawn is already right: each seat card shows its own character, by picture
// and by name, and the camera frames every tile of the board below the seat cards.
TEST(GameplayScene, TheFirstFrameShowsEachSeatsCharacterAndTheWholeBoardBelowTheHud) {
    for (int map : {0, 7}) {
        SCOPED_TRACE("map " + std::to_string(map));
        mt::test::Harness h;
        mt::scenes::RegisterGameScenes(h.engine, Shipped());
        mt::scenes::SetupHeadlessMatch(Shipped(), map);
        for (std::size_t seat = 0; seat < 4; ++seat) {
            mt::setup().initialCharacter[seat] =
                mt::scenes::CharacterTemplates::Character(Shipped().characters.at(3 - seat));
        }
        h.engine.loadSceneNow(mt::scenes::GameplaySceneName(Shipped().maps[std::size_t(map)]));
        h.step();
        for (int seat = 0; seat < 4; ++seat) {
            const auto& character = Shipped().characters.at(std::size_t(3 - seat));
            const std::string card =
                "Gameplay Screen/Player HUD/Player " + std::to_string(seat + 1);
            EXPECT_EQ(h.find(card + "/Portrait")->getComponent<mt::platform::UiImage>()->picture,
                      "character." + std::to_string(character.characterType))
                << seat;
            EXPECT_EQ(h.find(card + "/Character Name")->getComponent<mt::platform::UiText>()->text,
                      character.characterName)
                << seat;
        }
        auto* camera = h.engine.scene()->findComponent<mt::platform::Camera>();
        auto* board = h.engine.scene()->findComponent<mt::MapBehaviour>();
        const float hudBottom = h.find("Gameplay Screen/Player HUD/Player 1")
                                    ->getComponent<mt::platform::UiRect>()
                                    ->screenRect()
                                    .y +
                                h.find("Gameplay Screen/Player HUD/Player 1")
                                    ->getComponent<mt::platform::UiRect>()
                                    ->screenRect()
                                    .h;
        for (int t = 0; t < board->GetMapTileCount(); ++t) {
            const mt::platform::Vec3 at = board->GetMapTile(t).object().position();
            const mt::platform::Vec2 px = camera->worldToScreen({at.x, at.y});
            EXPECT_GT(px.y, hudBottom + 20.0f) << "tile " << t;
            EXPECT_LT(px.y, 700.0f) << "tile " << t;
            EXPECT_GT(px.x, 20.0f) << "tile " << t;
            EXPECT_LT(px.x, 1260.0f) << "tile " << t;
        }
    }
}

TEST(GameplayScene, EscapePausesTheMatchAndEscapeAgainResumesIt) {
    PlayerMatch m;
    m.h.step(10);
    // The running speed is remembered and not taken to be 1, because resuming must bring back the
    // speed the match had before the pause.
    const float speed = m.h.engine.timeScale();
    ASSERT_GT(speed, 0.0f);
    m.h.back();
    m.h.step(3);
    EXPECT_TRUE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    EXPECT_EQ(m.h.engine.timeScale(), 0.0f);
    auto pending = m.h.pending();
    m.h.step(120);
    EXPECT_EQ(m.h.pending().size(), pending.size());  // nothing became due while paused
    m.h.back();
    m.h.step(3);
    EXPECT_FALSE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    EXPECT_EQ(m.h.engine.timeScale(), speed);
}

// The pause panel says what its toggles do now, by picture and caption, and quitting asks first.
TEST(GameplayScene, PauseTogglesShowTheirStateAndQuittingAsksFirst) {
    PlayerMatch m;
    m.h.engine.registerScene("menuscreen", [](mt::platform::Scene&) {});
    mt::profile().settings_music = 0.0f;  // both on
    mt::profile().settings_sfx = 0.0f;
    m.h.step(10);
    m.h.back();
    m.h.step(2);
    ASSERT_TRUE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    auto caption = [&](const std::string& b) {
        return m.h.find("Gameplay Screen/Pause Panel/" + b + "/Text")
            ->getComponent<mt::platform::UiText>()
            ->text;
    };
    auto icon = [&](const std::string& b) {
        return m.h.find("Gameplay Screen/Pause Panel/" + b + "/Icon")
            ->getComponent<mt::platform::UiImage>()
            ->picture;
    };
    struct Row {
        const char* button;
        const char* label;
        const char* onIcon;
        float* setting;
    };
    for (const Row& row :
         {Row{"Music Button", "Music", "icon.music", &mt::profile().settings_music},
          Row{"SFX Button", "Sound", "icon.sound", &mt::profile().settings_sfx}}) {
        SCOPED_TRACE(row.button);
        EXPECT_EQ(caption(row.button), std::string(row.label) + ": On");
        EXPECT_EQ(icon(row.button), row.onIcon);
        m.h.tap(m.centre((std::string("Gameplay Screen/Pause Panel/") + row.button).c_str()));
        m.h.step();
        EXPECT_NE(*row.setting, 0.0f);
        EXPECT_EQ(caption(row.button), std::string(row.label) + ": Off");
        EXPECT_EQ(icon(row.button), std::string(row.onIcon) + ".off");
    }
    // Quit asks; Stay keeps the match; Leave goes to the menu.
    const mt::platform::Scene* match = m.h.engine.scene();
    m.h.tap(m.centre("Gameplay Screen/Pause Panel/Quit Button"));
    m.h.step(2);
    EXPECT_EQ(m.h.engine.scene(), match);
    ASSERT_TRUE(m.h.find("Gameplay Screen/Pause Panel/Quit Confirm")->activeInHierarchy());
    m.h.tap(m.centre("Gameplay Screen/Pause Panel/Quit Confirm/Plate/Stay Button"));
    m.h.step(2);
    EXPECT_EQ(m.h.engine.scene(), match);
    EXPECT_FALSE(m.h.find("Gameplay Screen/Pause Panel/Quit Confirm")->activeInHierarchy());
    EXPECT_TRUE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    // Closed by Escape with the question open, the panel opens again on Escape, without it.
    m.h.tap(m.centre("Gameplay Screen/Pause Panel/Quit Button"));
    ASSERT_TRUE(m.h.find("Gameplay Screen/Pause Panel/Quit Confirm")->activeInHierarchy());
    m.h.back();
    m.h.step(2);
    ASSERT_FALSE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    m.h.back();
    m.h.step(2);
    ASSERT_TRUE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    EXPECT_FALSE(m.h.find("Gameplay Screen/Pause Panel/Quit Confirm")->activeInHierarchy());
    m.h.tap(m.centre("Gameplay Screen/Pause Panel/Quit Button"));
    m.h.tap(m.centre("Gameplay Screen/Pause Panel/Quit Confirm/Plate/Leave Button"));
    m.h.step(2);
    EXPECT_EQ(m.h.engine.scene()->name(), "menuscreen");
}

// The keyboard plays a turn as the pointer does: Space presses "Roll!" and, held, sweeps the
// meter; P pauses and P again resumes; a card slot opens with its digit.
TEST(GameplayScene, TheKeyboardRollsAndPauses) {
    PlayerMatch m;
    ASSERT_TRUE(m.h.stepUntil(
        [&] { return m.manager->GetCurrentPhase() == mt::GameplayPhase::UseCard; }, 200));
    m.h.step(30);
    auto& input = m.h.engine.input();
    // The key is only fed to the input here; the steps that follow let the scene act on it.
    input.feedShortcut('p');
    m.h.step(2);
    ASSERT_TRUE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    EXPECT_EQ(m.h.engine.timeScale(), 0.0f);
    input.feedShortcut('p');
    m.h.step(2);
    EXPECT_FALSE(m.h.find("Gameplay Screen/Pause Panel")->activeSelf());
    EXPECT_GT(m.h.engine.timeScale(), 0.0f);
    // Pausing and resuming must leave the turn where it was, or the Space below would meet another
    // phase.
    ASSERT_EQ(m.manager->GetCurrentPhase(), mt::GameplayPhase::UseCard);
    // Space as the window gives it: the shortcut and the pointer held where the mouse rests.
    const mt::platform::Vec2 mouse{640, 300};
    input.feedShortcut(' ');
    input.feedPointerDown(mouse);
    m.h.step();
    // One step is enough for the shortcut to press the roll button. The pointer fed with it stays
    // down, and that hold is what works the meter for the next 20 frames.
    EXPECT_EQ(m.manager->GetCurrentPhase(), mt::GameplayPhase::RollDice);
    m.h.step(20);
    auto* panel = m.h.find("Gameplay Screen/Roll Dice Panel");
    ASSERT_TRUE(panel->activeInHierarchy());
    // Press and release use the same resting point, which is not taken from the meter's rectangle
    // as in the pointer test, so the meter has to answer to a hold made elsewhere.
    input.feedPointerUp(mouse);
    EXPECT_TRUE(m.h.stepUntil(
        [&] { return m.manager->GetCurrentPhase() == mt::GameplayPhase::RollDice_Move; }, 400));
}

// A finger, or Space, held to rush the last duel goes on being held as the win panel opens:
// whatever that hold does (a key that repeats, a tap of the panel's button under it) the panel
// stays, and the presses after it ends move it on as ever.
TEST(GameplayScene, AHoldFromBeforeTheWinPanelNeverMovesItOn) {
    PlayerMatch m;
    auto& input = m.h.engine.input();
    const mt::platform::Vec2 board{640, 330};
    m.h.step(30);
    input.feedPointerDown(board);
    m.h.step(5);
    m.manager->ChangePhase(mt::GameplayPhase::Win);
    auto* panel = m.h.find("Gameplay Screen/Win Panel");
    auto* next = m.h.find("Gameplay Screen/Win Panel/Next Button");
    auto* win = panel->getComponent<mt::PanelWinBehaviour>();
    ASSERT_TRUE(m.h.stepUntil([&] { return next->activeInHierarchy(); }, 300));
    auto* animator = panel->getComponent<mt::platform::Animator>();
    for (int repeat = 0; repeat < 4; ++repeat) {
        input.feedShortcut(' ');
        m.h.step(3);
    }
    win->NextButton();
    m.h.step();
    EXPECT_EQ(animator->getInteger("next"), 0) << "the hold from the duel moved the panel on";
    EXPECT_TRUE(win->GetHeldSinceBefore());
    input.feedPointerUp(board);
    m.h.step();
    EXPECT_FALSE(win->GetHeldSinceBefore());
    input.feedShortcut(' ');
    m.h.step(2);
    EXPECT_EQ(animator->getInteger("next"), 1);
    // A new hold is a new press: it counts.
    input.feedPointerDown(board);
    input.feedShortcut(' ');
    m.h.step(2);
    EXPECT_EQ(animator->getInteger("next"), 2);
}

}  // namespace
