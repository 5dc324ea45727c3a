// The camera director: which pieces each mode frames, the glide and zoom towards them, and the
// limits of free roam on a person's turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleGeneratorBehaviour.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "cards/PhaseUseCardActionBehaviour.h"
#include "core/GameplayPhase.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PhaseCheckKOBehaviour.h"
#include "match/PhaseCheckTeleportMoveBehaviour.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "presentation/CameraManagerBehaviour.h"
#include "presentation/TouchCamera.h"
#include "presentation/UIGameplayScreenBehaviour.h"
#include "progression/AudioManagerBehaviour.h"
#include "tests/Harness.h"
#include "tests/board/BoardFixtures.h"
#include "tests/match/MatchPeers.h"

namespace mt::test {
namespace {

using platform::Vec2;
using platform::Vec3;

// The camera with its director and touch control, four seated pieces, the four phases the
// director follows (switched off), and a button in the top-left corner of the screen.
struct DirectorFixture {
    static constexpr double kDt = 0.1;  // so one frame's step is 3 x 0.1 = 0.3 units

    // The scene owns what the pointers below refer to. They stay null until the constructor's load
    // callback fills them in, and the fixture never frees them.
    Harness h;
    platform::Camera* camera = nullptr;
    CameraManagerBehaviour* director = nullptr;
    CharacterManagerBehaviour* seats = nullptr;
    PhaseUseCardActionBehaviour* useCard = nullptr;
    PhaseCheckKOBehaviour* ko = nullptr;
    PhaseCheckBattleBattleBehaviour* battle = nullptr;
    PhaseCheckTeleportMoveBehaviour* teleport = nullptr;
    std::array<CharacterBehaviour*, 4> piece{};

    // By default seat 0 is a person and the other three are computers. The seats are written
    // before h.load, so they are already decided while the scene is being built.
    explicit DirectorFixture(std::array<bool, 4> bots = {false, true, true, true}) {
        setup().playerIsBot = bots;
        h.load([&](platform::Scene& scene) {
            platform::Object& cam = scene.root().createChild("Main Camera");
            camera = &cam.addComponent<platform::Camera>();
            // 1280 by 720 pixels at size 7 shows 14 world units from top to bottom, as the size is
            // half the view's height. One pixel is then 14 / 720 units, which the mouse drag test
            // counts on.
            camera->pixelWidth = 1280;
            camera->pixelHeight = 720;
            camera->orthographicSize = 7.0f;
            cam.addComponent<TouchCamera>();
            director = &cam.addComponent<CameraManagerBehaviour>();

            scene.root().createChild("Map").addComponent<MapBehaviour>();
            scene.root().createChild("Screen").addComponent<UIGameplayScreenBehaviour>();
            platform::Object& audio = scene.root().createChild("Audio Manager");
            audio.addComponent<platform::AudioSource>();
            audio.addComponent<AudioManagerBehaviour>();
            platform::Object& characters = scene.root().createChild("Characters");
            seats = &characters.addComponent<CharacterManagerBehaviour>();
            // Seat s, playerId s and slot s of _characters all mean the same piece, so the tests
            // can use one number for the three.
            for (int s = 0; s < 4; ++s) {
                piece[std::size_t(s)] = characters.addChild(BarePiece("Piece " + std::to_string(s)))
                                            .getComponent<CharacterBehaviour>();
                piece[std::size_t(s)]->playerId = s;
                seats->_characters[std::size_t(s)] = piece[std::size_t(s)];
            }
            // The match root, switched off: the phases find it, and no turn starts. The card
            // action answers to the use-card phase, which works with the deck and the target
            // choice.
            platform::Object& gameplay = Phase(scene, "Gameplay");
            gameplay.addComponent<GameplayManagerBehaviour>();
            AddPhases(gameplay, {GameplayPhase::UseCard, GameplayPhase::UseCard_SelectTarget});
            AddCardDeck(scene.root());
            useCard = &Phase(scene, "UseCard_Action").addComponent<PhaseUseCardActionBehaviour>();
            ko = &Phase(scene, "CheckKO").addComponent<PhaseCheckKOBehaviour>();
            platform::Object& duel = Phase(scene, "CheckBattle_Battle");
            battle = &duel.addComponent<PhaseCheckBattleBattleBehaviour>();
            duel.addComponent<BattleGeneratorBehaviour>();
            teleport =
                &Phase(scene, "CheckTeleport_Move").addComponent<PhaseCheckTeleportMoveBehaviour>();

            platform::Object& canvas = scene.root().createChild("Canvas");
            canvas.addComponent<platform::Canvas>();
            canvas.addComponent<platform::UiRect>().stretch();
            platform::Object& button = canvas.createChild("Pause Button");
            // The button covers pixels 0 to 200 both ways, so a press at {100, 100} lands on it
            // and one at {640, 400} lands on the bare board.
            button.addComponent<platform::UiRect>().place({0, 0}, {0, 0}, {0, 0}, {200, 200});
            button.addComponent<platform::UiButton>();
        });
    }

    // The object is switched off before the caller adds a component to it, so that the phase is
    // there to be found and read without being run. Tests fill in its fields by hand instead.
    static platform::Object& Phase(platform::Scene& scene, const std::string& name) {
        platform::Object& o = scene.root().createChild(name);
        o.setActive(false);
        return o;
    }
    void Place(int seat, float x, float y) {
        piece[std::size_t(seat)]->object().setPosition({x, y, 0});
    }
    // Keeps the order of the seats given, so a test can hand over a list in an order of its own.
    // The pointers still belong to the scene.
    std::vector<CharacterBehaviour*> Pieces(const std::vector<int>& seatsOf) const {
        std::vector<CharacterBehaviour*> out;
        for (int s : seatsOf) out.push_back(piece[std::size_t(s)]);
        return out;
    }
    // The director sits on the same object as the camera, so its position is the camera's.
    Vec3 CameraAt() const { return director->object().position(); }
    // Steps with kDt unless the harness is stepped directly. The frame counts in these tests are
    // worked out from that length: n frames allow a glide of at most 0.3 x n units.
    void Step(int frames = 1) { h.step(frames, kDt); }
    // One frame with these fingers on the screen (pixels from the top left).
    void Touch(std::vector<Vec2> fingers) {
        // The list is the whole set of fingers for the frame, so a drag or a pinch is written as
        // several calls with the fingers at new places.
        h.engine.input().feedTouches(std::move(fingers));
        Step();
    }
};

// Seats 0 to 3. Together they span x from -6 to 4 and y from -3 to 2, so framing all four gives
// the centre (-1, -0.5) and size 10, the wider side. Seats 1 and 3 alone give the centre (3, -0.5)
// and size 5, the taller one.
constexpr std::array<Vec2, 4> kSpread = {Vec2{0, 0}, Vec2{4, 2}, Vec2{-6, 1}, Vec2{2, -3}};

TEST(CameraDirectorTest, EachModeFramesItsPiecesOrKeepsItsPlace) {
    struct Case {
        std::string name;
        CameraType mode;
        int currentPlayer;
        std::function<void(DirectorFixture&)> setUp;
        // Seats whose pieces must lie in the box; their order does not matter.
        std::vector<int> framed;  // empty: nothing to frame
    };
    const std::vector<Case> cases = {
        {"all players", CameraType::AllPlayer, 0, {}, {0, 1, 2, 3}},
        {"unknown mode falls back to all players",
         static_cast<CameraType>(42),
         0,
         {},
         {0, 1, 2, 3}},
        {"current player alone", CameraType::CurrentPlayer, 2, {}, {2}},
        {"card targets",
         CameraType::UseCard,
         0,
         [](DirectorFixture& f) {
             f.useCard->listTarget = f.Pieces({1, 3});
         },
         {1, 3}},
        {"card without targets frames its user", CameraType::UseCard, 1, {}, {1}},
        {"knocked-out pieces",
         CameraType::CheckKO,
         0,
         [](DirectorFixture& f) {
             // Given as 3, 2 but expected as 2, 3: the box is made of the smallest and largest
             // coordinates, so the order in the list cannot show.
             f.ko->_listKOCharacter = f.Pieces({3, 2});
         },
         {2, 3}},
        {"no knocked-out piece", CameraType::CheckKO, 0, {}, {}},
        {"the duel's two pieces",
         CameraType::Battle,
         0,
         [](DirectorFixture& f) {
             f.battle->_challenger = f.piece[3];
             f.battle->_challenged = f.piece[1];
         },
         {1, 3}},
        {"no duel under way", CameraType::Battle, 0, {}, {}},
        {"gliding pieces",
         CameraType::CheckTeleportMove,
         3,
         [](DirectorFixture& f) {
             // The current player here is seat 3, who is not among the targets. A box that also
             // took in the current player would reach down to y = -3 and fail.
             f.teleport->listTarget = f.Pieces({0, 2});
         },
         {0, 2}},
        {"free roam has no box", CameraType::FreeRoam, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f;
        for (int s = 0; s < 4; ++s)
            f.Place(s, kSpread[std::size_t(s)].x, kSpread[std::size_t(s)].y);
        f.seats->currentPlayer = c.currentPlayer;
        // Cases with nothing to prepare leave setUp empty, and calling an empty std::function
        // would throw.
        if (c.setUp) c.setUp(f);
        f.director->SetCameraType(c.mode);
        const Vec3 before = f.CameraAt();
        const float sizeBefore = f.camera->orthographicSize;
        // 200 frames allow 60 units, while the longest way here, from the origin to seat 2 at (-6,
        // 1), needs 21 frames. The checks below therefore see the view at rest.
        f.Step(200);

        if (c.framed.empty()) {
            EXPECT_FALSE(f.director->GetCameraBounds().has_value());
            // Compared exactly, not nearly: with nothing to frame the director must not write a
            // new position at all, not even a close one.
            EXPECT_EQ(f.CameraAt(), before);
            EXPECT_FLOAT_EQ(f.camera->orthographicSize, sizeBefore);
            continue;
        }
        // Both corners start from the first framed piece and not from zero, or the origin would be
        // drawn into the box: seats 1 and 3 would give x from 0 to 4 instead of 2 to 4.
        Vec2 lo = kSpread[std::size_t(c.framed[0])], hi = lo;
        for (int s : c.framed) {
            lo = {std::min(lo.x, kSpread[std::size_t(s)].x),
                  std::min(lo.y, kSpread[std::size_t(s)].y)};
            hi = {std::max(hi.x, kSpread[std::size_t(s)].x),
                  std::max(hi.y, kSpread[std::size_t(s)].y)};
        }
        auto box = f.director->GetCameraBounds();
        // Stops the test here when there is no box, since the lines below read through the
        // optional.
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->min, lo);
        EXPECT_EQ(box->max, hi);
        EXPECT_FLOAT_EQ(f.CameraAt().x, (lo.x + hi.x) / 2);
        EXPECT_FLOAT_EQ(f.CameraAt().y, (lo.y + hi.y) / 2);
        // The size is the longer side of the box but never below 4. A lone piece has a box of 0 by
        // 0 and gets 4; seats 2 and 3 have one of 8 by 4 and get 8.
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, std::max({hi.x - lo.x, hi.y - lo.y, 4.0f}));
    }
}

TEST(CameraDirectorTest, GlideAndZoomStepAtMostSpeedTimesFrameTimeAndLandExactly) {
    struct Case {
        std::string name;
        CameraType mode;
        std::array<Vec2, 4> pieces;
        float startSize;
        // The resting centre and size are written out by hand and not computed from the pieces, so
        // the director's framing is checked against independent numbers.
        Vec2 centre;
        float size;
    };
    const float d = float(3.0 * DirectorFixture::kDt);
    const std::vector<Case> cases = {
        {"current player: centres and zooms down to the smallest size",
         CameraType::CurrentPlayer,
         {Vec2{3, 4}, Vec2{-8, 0}, Vec2{8, 0}, Vec2{0, -5}},
         7.0f,
         {3, 4},
         4.0f},
        {"four pieces 30 apart: size 30, past the free-roam limit",
         CameraType::AllPlayer,
         {Vec2{-15, 1}, Vec2{-5, 0}, Vec2{5, -1}, Vec2{15, 0}},
         7.0f,
         {0, 0},
         30.0f},
        {"a glide shorter than one step lands on the target",
         CameraType::CurrentPlayer,
         {Vec2{0.1f, -0.2f}, Vec2{5, 5}, Vec2{5, 5}, Vec2{5, 5}},
         4.1f,
         {0.1f, -0.2f},
         4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f;
        for (int s = 0; s < 4; ++s)
            f.Place(s, c.pieces[std::size_t(s)].x, c.pieces[std::size_t(s)].y);
        f.director->object().setPosition({0, 0, -10});
        f.camera->orthographicSize = c.startSize;
        f.director->SetCameraType(c.mode);

        const float glide = std::hypot(c.centre.x, c.centre.y);
        // The glide and the zoom run side by side, so the longer one sets the frame count. The
        // first case glides 5 units (17 frames) and zooms 3 (10), so 17; the second only zooms, 23
        // units, so 77. The small amount taken off before rounding up keeps a quotient a hair
        // above a whole number from adding a frame.
        const int needed =
            int(std::ceil(std::max(glide, std::fabs(c.size - c.startSize)) / d - 1e-4f));
        Vec3 was = f.CameraAt();
        float sizeWas = f.camera->orthographicSize;
        for (int frame = 0; frame < needed; ++frame) {
            f.Step();
            const Vec3 now = f.CameraAt();
            const float sizeNow = f.camera->orthographicSize;
            // The limit is on the straight-line distance, not on x and y apart, so a diagonal
            // glide is no faster than a level one.
            EXPECT_LE(std::hypot(now.x - was.x, now.y - was.y), d + 1e-4f);
            EXPECT_LE(std::fabs(sizeNow - sizeWas), d + 1e-4f);
            // Never past the target: the remaining way only shrinks and keeps its side.
            EXPECT_LE(std::hypot(c.centre.x - now.x, c.centre.y - now.y),
                      std::hypot(c.centre.x - was.x, c.centre.y - was.y) + 1e-5f);
            // The product is positive while the size is still on the side it started from and zero
            // on landing. Going from 7 to 4, an overshoot to 3.9 would give 0.1 x -3 = -0.3 and
            // fail.
            EXPECT_GE((c.size - sizeNow) * (c.size - c.startSize), 0.0f);
            // The glide moves x and y alone; the depth set before the first frame has to survive
            // it.
            EXPECT_FLOAT_EQ(now.z, -10.0f);
            was = now;
            sizeWas = sizeNow;
        }
        EXPECT_FLOAT_EQ(f.CameraAt().x, c.centre.x);
        EXPECT_FLOAT_EQ(f.CameraAt().y, c.centre.y);
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, c.size);
        // A few more frames show that the view rests on its target and does not swing about it.
        f.Step(3);
        EXPECT_FLOAT_EQ(f.CameraAt().x, c.centre.x);
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, c.size);
    }
}

// Less motion: the view keeps still while the piece it follows stays well inside it and the
// view is not far wider than needed; otherwise it glides as always.
TEST(CameraDirectorTest, WithLessMotionTheViewKeepsStillWhileItsPieceStaysInView) {
    // The piece needs size 4. At size 5 the view reaches about 8.9 units to each side, so a piece
    // at x = 8 is still visible but close to the edge. Size 5 is near enough to 4 to be left
    // alone; size 7 is not.
    struct Case {
        const char* name;
        bool lessMotion;
        Vec2 piece;
        float startSize;
        bool moves;
    } cases[] = {
        {"a hop nearby is followed as always", false, {1.0f, 0.5f}, 5.0f, true},
        {"with less motion the same hop is not", true, {1.0f, 0.5f}, 5.0f, false},
        {"a piece near the view's edge is glided to", true, {8.0f, 0.0f}, 5.0f, true},
        {"a view far wider than needed zooms in", true, {1.0f, 0.5f}, 7.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f;
        f.h.engine.display().reducedMotion = c.lessMotion;
        f.Place(0, c.piece.x, c.piece.y);
        f.director->object().setPosition({0, 0, -10});
        f.camera->orthographicSize = c.startSize;
        f.director->SetCameraType(CameraType::CurrentPlayer);
        f.Step(5);
        // A pan or a zoom counts, however small, because the values are compared exactly.
        const bool moved =
            f.CameraAt() != Vec3{0, 0, -10} || f.camera->orthographicSize != c.startSize;
        EXPECT_EQ(moved, c.moves);
    }
}

TEST(CameraDirectorTest, StandsStillWhileTheGameIsPaused) {
    DirectorFixture f;
    f.Place(0, 6, 3);
    f.director->SetCameraType(CameraType::CurrentPlayer);
    // At time scale 0 a frame lasts no game time, so the step shrinks to nothing although the
    // piece at (6, 3) would call for both a glide and a zoom.
    f.h.engine.setTimeScale(0.0f);
    f.Step(10);
    EXPECT_EQ(f.CameraAt(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 7.0f);
}

TEST(CameraDirectorTest, FreeRoamIgnoresTouchesWhenTouchControlIsNotAllowed) {
    struct Case {
        std::string name;
        std::array<bool, 4> bots;
        bool canFreeRoam;
    };
    // Each case has a single reason for refusing: in the first the switch is on but seat 0 is a
    // computer, in the second all the seats are persons but the switch is off.
    const std::vector<Case> cases = {
        {"a computer's turn", {true, false, false, false}, true},
        {"touch control switched off", {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f(c.bots);
        f.director->SetCanFreeRoam(c.canFreeRoam);
        f.director->object().setPosition({1, 2, -10});
        f.director->SetCameraType(CameraType::FreeRoam);
        // First a one-finger drag, then two fingers spreading from 400 to 800 pixels apart, so
        // that both panning and zooming are tried.
        f.Touch({{600, 300}});
        f.Touch({{300, 500}});
        f.Touch({{300, 500}, {700, 500}});
        f.Touch({{100, 500}, {900, 500}});
        EXPECT_EQ(f.CameraAt(), (Vec3{1, 2, -10}));
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, 7.0f);
    }
}

TEST(CameraDirectorTest, FreeRoamHoldsTheCameraWithinItsLimits) {
    struct Case {
        std::string name;
        std::vector<std::vector<Vec2>> frames;  // the fingers of each frame
        Vec2 at;
        float size;
    };
    // The first frame of a case only puts the fingers down; the later ones move them. At size 5 a
    // pixel is 1/72 unit, so the first drag covers 1100 pixels, about 15.3 units, across and 600,
    // about 8.3, up: both beyond the limits of 10 and 5. The spread takes the fingers from 80 to
    // 1080 pixels apart, and the pinch from 1080 to 20.
    const std::vector<Case> cases = {
        // Fingers moving left and down drag the view right and up.
        {"drag past the top right", {{{1200, 100}}, {{700, 400}}, {{100, 700}}}, {10, 5}, 5.0f},
        {"drag past the bottom left", {{{100, 700}}, {{700, 400}}, {{1200, 10}}}, {-10, -5}, 5.0f},
        {"spread past the smallest size",
         {{{600, 360}, {680, 360}}, {{100, 360}, {1180, 360}}},
         {0, 0},
         4.0f},
        {"pinch past the largest size",
         {{{100, 360}, {1180, 360}}, {{630, 360}, {650, 360}}},
         {0, 0},
         20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f;
        f.camera->orthographicSize = 5.0f;
        f.director->SetCameraType(CameraType::FreeRoam);
        for (const auto& fingers : c.frames) f.Touch(fingers);
        // The fixture leaves the camera at depth 0, yet -10 is expected here: free roam sets the
        // depth as well, unlike the glide, which keeps it.
        EXPECT_EQ(f.CameraAt(), (Vec3{c.at.x, c.at.y, -10}));
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, c.size);
    }
}

TEST(CameraDirectorTest, FreeRoamMouseDragPansUnlessItBeganOnTheInterface) {
    struct Case {
        std::string name;
        Vec2 press;
        bool pans;
    };
    const std::vector<Case> cases = {
        {"press on the board", {640, 400}, true},
        {"press on a button", {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f;
        f.director->SetCameraType(CameraType::FreeRoam);
        // The press gets a frame of its own before the pointer moves, so the drag has a starting
        // point to be measured from.
        f.h.press(c.press);
        f.Step();
        f.h.engine.input().feedPointerMove({c.press.x - 72, c.press.y});
        f.Step();
        // 72 pixels at size 7 on a 720-pixel-high screen are 1.4 world units.
        EXPECT_NEAR(f.CameraAt().x, c.pans ? 1.4f : 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(f.CameraAt().y, 0.0f);
    }
}

// Looking around: in a person's own choosing phase the person moves the view and the director
// leaves it there; the next phase (or a centre call) hands the view back to the framing.
struct LookCase {
    std::string name;
    std::array<bool, 4> bots;
    GameplayPhase phase;
    std::function<void(DirectorFixture&)> look;  // one frame's looking
    // Whether this input may take the view away from the director in this phase and on this seat's
    // turn.
    bool looks;
};

// Writes the phase straight into the manager, so no phase object is switched on and no turn runs.
// The manager is looked up in the loaded scene and used unchecked, so the fixture has to exist
// first.
void SetPhase(DirectorFixture& f, GameplayPhase phase) {
    f.h.engine.scene()->findComponent<GameplayManagerBehaviour>()->_currentPhase = phase;
}

TEST(CameraDirectorTest, APersonLooksAroundInTheirChoosingPhasesAndTheViewComesBack) {
    // The three ways of looking differ in how long they last: wheel steps are fed once, the stick
    // stays pushed until it is set back to zero, and the drag needs a frame between press and
    // move.
    auto wheel = [](DirectorFixture& f) { f.h.engine.input().feedLookSteps(-2.0f); };
    auto stick = [](DirectorFixture& f) { f.h.engine.input().setLookHeld({1, 0}, 0); };
    auto drag = [](DirectorFixture& f) {
        f.h.press({640, 400});
        f.Step();
        f.h.engine.input().feedPointerMove({500, 400});
    };
    const std::array<bool, 4> person = {false, true, true, true};
    const std::array<bool, 4> computer = {true, false, false, false};
    const std::vector<LookCase> cases = {
        {"the wheel while using a card", person, GameplayPhase::UseCard, wheel, true},
        {"the stick while choosing a target", person, GameplayPhase::UseCard_SelectTarget, stick,
         true},
        {"a drag while using a card", person, GameplayPhase::UseCard, drag, true},
        {"the stick during the roll", person, GameplayPhase::RollDice, stick, true},
        {"a drag during the roll is the meter's", person, GameplayPhase::RollDice, drag, false},
        {"a computer's turn", computer, GameplayPhase::UseCard, wheel, false},
        {"a phase nobody chooses in", person, GameplayPhase::RollDice_Move, wheel, false},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        DirectorFixture f(c.bots);
        // With all the pieces at the origin, the camera starts exactly where the framing wants it.
        // Any movement seen later therefore comes from looking and not from the glide.
        for (int s = 0; s < 4; ++s) f.Place(s, 0, 0);
        f.director->object().setPosition({0, 0, -10});
        f.camera->orthographicSize = 4.0f;  // framed: the current piece at the smallest size
        f.director->SetCameraType(CameraType::CurrentPlayer);
        SetPhase(f, c.phase);
        f.Step();
        c.look(f);
        f.Step();
        // Lets go of everything, whichever input the case used. The look has to outlast the input:
        // lookingAround is checked five frames later.
        f.h.engine.input().setLookHeld({0, 0}, 0);
        f.h.release({500, 400});
        f.Step(5);
        const bool moved = f.CameraAt().x != 0.0f || f.camera->orthographicSize != 4.0f;
        EXPECT_EQ(moved, c.looks);
        EXPECT_EQ(f.director->lookingAround, c.looks);
        if (!c.looks) continue;
        // The director keeps its hands off the view while the phase lasts ...
        const Vec3 held = f.CameraAt();
        const float heldSize = f.camera->orthographicSize;
        // Ten frames would be enough for the framing to pull the view back by up to 3 units, so a
        // director that still interfered would show here.
        f.Step(10);
        EXPECT_EQ(f.CameraAt(), held);
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, heldSize);
        // ... and frames again once it moves on.
        f.director->SetCameraType(CameraType::CurrentPlayer);
        f.Step(60);
        EXPECT_FALSE(f.director->lookingAround);
        EXPECT_FLOAT_EQ(f.CameraAt().x, 0.0f);
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, 4.0f);
    }
}

TEST(CameraDirectorTest, ACentreCallEndsTheLookAndALookStaysWithinItsLimits) {
    DirectorFixture f;
    for (int s = 0; s < 4; ++s) f.Place(s, 0, 0);
    f.director->object().setPosition({0, 0, -10});
    f.camera->orthographicSize = 4.0f;
    f.director->SetCameraType(CameraType::CurrentPlayer);
    SetPhase(f, GameplayPhase::UseCard);
    // Pushed far right and zoomed far out: held at the limits (no board: the free-roam ones).
    f.h.engine.input().setLookHeld({1, 1}, -1);
    // The push is set once and holds for all 200 frames, far longer than the view needs to reach
    // its limits.
    f.Step(200);
    // Compared with the director's own fields, so the test follows when the limits are tuned.
    EXPECT_FLOAT_EQ(f.CameraAt().x, f.director->cameraMaxX);
    EXPECT_FLOAT_EQ(f.CameraAt().y, f.director->cameraMaxY);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, f.director->cameraMaxSize);
    // The stick is let go before the centre call, so no push is left that could begin a new look
    // on the same frame.
    f.h.engine.input().setLookHeld({0, 0}, 0);
    f.h.engine.input().feedLookCentre();
    f.Step();
    EXPECT_FALSE(f.director->lookingAround);
    // The zoom is the longer way back: from size 20 to 4 at 0.3 a frame takes 54 frames, so 100
    // are enough for the view to settle.
    f.Step(100);
    EXPECT_FLOAT_EQ(f.CameraAt().x, 0.0f);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 4.0f);
}

}  // namespace
}  // namespace mt::test
