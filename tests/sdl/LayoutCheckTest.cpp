// The layout check: its rules on small hand-made frames, what the renderer tells it, and every
// screen the autopilot reaches in free play, a campaign stage and the tutorial, drawn offscreen
// at 1280 x 800 and 800 x 600.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/Autopilot.h"
#include "art/Art.h"
#include "battle/PhaseCheckBattleBattleBehaviour.h"
#include "board/CharacterBehaviour.h"
#include "board/CharacterManagerBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTileBehaviour.h"
#include "content/TextCatalog.h"
#include "core/MatchSetup.h"
#include "core/NetMessage.h"
#include "core/OnlineLobby.h"
#include "frontend/UIMenuScreenBehaviour.h"
#include "match/GameplayManagerBehaviour.h"
#include "match/PanelBehaviour.h"
#include "match/PhaseRollDiceMoveBehaviour.h"
#include "platform/Canvas.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/LayoutCheck.h"
#include "platform/PictureRegistry.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scenes/CardFaceLooks.h"
#include "scenes/GameScenes.h"
#include "scenes/LayoutAllowances.h"
#include "tests/Harness.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/frontend/TestLobby.h"
#include "tests/sdl/LayoutWalk.h"
#include "tests/sdl/SdlTestSupport.h"

namespace {

using mt::platform::LaidOut;
using mt::platform::LayoutProblem;
using Kind = LayoutProblem::Kind;
using mt::platform::Rect;

LaidOut Text(const std::string& path, Rect r, float fit = 1.0f, float smallest = 20.0f) {
    LaidOut t;
    t.path = path;
    t.rect = r;
    t.box = r;
    t.fit = fit;
    t.smallest = smallest;
    t.text = path;
    return t;
}
LaidOut Label(const std::string& path, Rect r) {
    LaidOut t = Text(path, r);
    t.kind = LaidOut::Kind::Label;
    return t;
}
LaidOut Image(const std::string& path, Rect r, float alpha = 1.0f) {
    LaidOut i;
    i.kind = LaidOut::Kind::Image;
    i.path = path;
    i.rect = r;
    i.alpha = alpha;
    return i;
}

// Each problem as "kind text other", in the order found.
std::vector<std::string> Found(const mt::platform::LayoutCheck& check,
                               const std::vector<LaidOut>& frame) {
    std::vector<std::string> out;
    for (const LayoutProblem& p : check.inspect(frame))
        out.push_back(std::string(mt::platform::LayoutProblemName(p.kind)) + " " + p.text.path +
                      (p.other.path.empty() ? "" : " " + p.other.path));
    return out;
}

TEST(LayoutCheck, FindsEachKindOfProblemInAFrame) {
    struct Case {
        const char* what;
        std::vector<LaidOut> frame;
        std::vector<std::string> found;
    };
    const Rect a{100, 100, 200, 30};
    const std::vector<Case> cases = {
        {"apart", {Text("A", a), Text("B", {100, 140, 200, 30})}, {}},
        {"touching within the slack", {Text("A", a), Text("B", {100, 128, 200, 30})}, {}},
        {"one over another", {Text("A", a), Text("B", {250, 110, 200, 30})}, {"overlap B A"}},
        {"a label under a text",
         {Label("Tag", a), Text("Title", {150, 120, 100, 40})},
         {"overlap Title Tag"}},
        {"a panel between hides the lower text",
         {Text("A", a), Image("Panel", {0, 0, 600, 300}), Text("B", {250, 110, 200, 30})},
         {}},
        {"a see-through panel between does not",
         {Text("A", a), Image("Glass", {0, 0, 600, 300}, 0.5f), Text("B", {250, 110, 200, 30})},
         {"overlap B A"}},
        {"partly under a picture drawn after it",
         {Text("A", a), Image("Badge", {280, 95, 40, 40})},
         {"covered A Badge"}},
        {"under its own button, drawn before it", {Image("Button", a), Text("A", a)}, {}},
        {"wholly under a panel", {Text("A", a), Image("Panel", {50, 50, 400, 200})}, {}},
        {"behind a dimmed screen",
         {Text("A", a), Image("Dim", {0, 0, 1280, 720}, 0.6f), Text("B", a)},
         {}},
        {"lines apart though their boxes meet",
         {[&] {
              LaidOut t = Text("Labels", {100, 100, 200, 100});
              t.lines = {{100, 100, 200, 30}, {100, 170, 200, 30}};
              return t;
          }(),
          Image("Rule", {100, 150, 300, 4})},
         {}},
        {"cut at the edge", {Text("A", {1200, 100, 100, 30})}, {"off the screen A"}},
        {"wholly out of view", {Label("Tag", {1300, 100, 100, 30})}, {}},
        {"does not fit its box", {Text("A", a, 0.0f)}, {"does not fit A"}},
        {"made smaller but readable", {Text("A", a, 0.8f)}, {}},
        {"letters too small", {Text("A", a, 1.0f, 11.0f)}, {"too small A"}},
    };
    mt::platform::LayoutCheck check;
    for (const Case& c : cases) EXPECT_EQ(Found(check, c.frame), c.found) << c.what;
    check.minFit = 1.0f;
    EXPECT_EQ(Found(check, {Text("A", a, 0.8f)}), std::vector<std::string>{"made smaller A"});
}

TEST(LayoutCheck, AnAllowanceLeavesOutOnlyTheOverlapItNames) {
    const std::vector<LaidOut> frame = {
        Image("Card/Face", {100, 100, 200, 300}), Text("Card/Name", {120, 120, 160, 30}),
        Image("Card/Badge", {260, 110, 40, 40}), Text("Hint", {200, 125, 200, 20})};
    mt::platform::LayoutCheck check;
    EXPECT_EQ(Found(check, frame),
              (std::vector<std::string>{"covered Card/Name Card/Badge", "overlap Hint Card/Name"}));
    check.allowed = {{Kind::Covered, "*/Name", "*/Badge", "a badge sits on the card's corner"}};
    EXPECT_EQ(Found(check, frame), std::vector<std::string>{"overlap Hint Card/Name"});
    // An overlap is allowed whichever of the two is drawn last; another kind is not.
    check.allowed.push_back({Kind::Overlap, "Card/Name", "Hint", "written so"});
    EXPECT_TRUE(Found(check, frame).empty());
    check.allowed = {{Kind::Overlap, "Card/Name", "Card/Badge", "not this pair"}};
    EXPECT_EQ(Found(check, frame).size(), 2u);
}

TEST(LayoutCheck, PathPatternsMatchWholePathsWithStarsForAnyRun) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    for (const Case& c :
         {Case{"A/B", "A/B", true}, Case{"A/B", "A/BC", false},
          Case{"*/Badge", "Screen/Card 3/Badge", true},
          Case{"*/Badge", "Screen/Card 3/Badge/Text", false},
          Case{"Screen/*/Text", "Screen/Card 3/Badge/Text", true},
          Case{"*Card*", "Screen/Cards", true}, Case{"*", "", true}, Case{"A*", "B", false}})
        EXPECT_EQ(mt::platform::PathMatches(c.pattern, c.path), c.matches)
            << c.pattern << " " << c.path;
}

// The renderer's log: interface pictures and texts in the order drawn, each text where its
// letters are, at every output size in the design screen's pixels, and larger when asked.
TEST(LayoutCheck, TheRendererLogsWhereItDrewEachTextAndPicture) {
    mt::test::Harness h;
    h.load([](mt::platform::Scene& s) {
        auto& canvas = s.root().createChild("Canvas");
        canvas.addComponent<mt::platform::Canvas>();
        auto& panel = canvas.createChild("Panel");
        panel.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {100, 100}, {600, 200});
        panel.addComponent<mt::platform::UiImage>().color = {200, 200, 200, 255};
        auto& title = panel.createChild("Title");
        title.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {20, 20}, {560, 60});
        auto& text = title.addComponent<mt::platform::UiText>();
        text.text = "Two lines\nof text";
        text.fontSize = 24;
        auto& badge = panel.createChild("Badge");
        badge.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {300, 40}, {40, 40});
        badge.addComponent<mt::platform::UiImage>();
    });
    for (const auto& [w, h2, scale] :
         {std::tuple{1280, 720, 1.0f}, std::tuple{800, 600, 1.0f}, std::tuple{1280, 720, 1.5f}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h2) + " text x" +
                     std::to_string(scale));
        mt::platform::sdl::OffscreenRenderer out(mt::test::sdl::NoGamePictures(), w, h2);
        ASSERT_TRUE(out.scene().text().available()) << "no bold sans font on this machine";
        out.scene().setTextScale(scale);
        std::vector<LaidOut> log;
        out.scene().setLayoutLog(&log);
        out.draw(h.engine);
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].path, "Canvas/Panel");
        EXPECT_EQ(log[0].kind, LaidOut::Kind::Image);
        EXPECT_NEAR(log[0].rect.x, 100, 1);
        EXPECT_NEAR(log[0].rect.w, 600, 1);
        const LaidOut& t = log[1];
        EXPECT_EQ(t.path, "Canvas/Panel/Title");
        EXPECT_EQ(t.text, "Two lines\nof text");
        ASSERT_EQ(t.lines.size(), 2u);
        EXPECT_LT(t.lines[0].y + t.lines[0].h, t.lines[1].y + 4);
        // The letters sit inside the box, centred, and are the size asked for.
        EXPECT_GE(t.rect.x, 120 - 1);
        EXPECT_LE(t.rect.x + t.rect.w, 680 + 1);
        EXPECT_NEAR(t.rect.x + t.rect.w / 2, 400, 3);
        EXPECT_NEAR(t.smallest, 24 * scale * std::min(1.0f, t.fit), 1.5f);
        EXPECT_EQ(log[2].path, "Canvas/Panel/Badge");
        // The badge drawn after the title meets its letters.
        mt::platform::LayoutCheck check;
        EXPECT_EQ(Found(check, log), std::vector<std::string>{"covered Canvas/Panel/Title "
                                                              "Canvas/Panel/Badge"});
    }
}

// The player's larger text: a text grows as far as its box allows, and one whose larger size
// its box would make smaller than its set size (its words wrapped anew) keeps its set size.
TEST(LayoutCheck, ALargerTextGrowsAsItsBoxAllowsAndNeverBelowItsSetSize) {
    struct Case {
        const char* name;
        mt::platform::Vec2 box;
        float scale;
        float smallest;  // the letters' size drawn, in design pixels
    } cases[] = {
        {"room to spare: the whole size", {560, 120}, 1.5f, 30},
        {"room to spare at 125 %", {560, 120}, 1.25f, 25},
        {"a line that would wrap and shrink keeps its set size", {320, 34}, 1.5f, 20},
        {"at the set size as before", {320, 34}, 1.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mt::test::Harness h;
        h.load([&c](mt::platform::Scene& s) {
            auto& canvas = s.root().createChild("Canvas");
            canvas.addComponent<mt::platform::Canvas>();
            auto& label = canvas.createChild("Label");
            label.addComponent<mt::platform::UiRect>().place({0, 0}, {0, 0}, {40, 40}, c.box);
            auto& text = label.addComponent<mt::platform::UiText>();
            text.text = "Win a duel against the boss";
            text.fontSize = 20;
        });
        mt::platform::sdl::OffscreenRenderer out(mt::test::sdl::NoGamePictures());
        ASSERT_TRUE(out.scene().text().available()) << "no bold sans font on this machine";
        out.scene().setTextScale(c.scale);
        std::vector<LaidOut> log;
        out.scene().setLayoutLog(&log);
        out.draw(h.engine);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NEAR(log[0].smallest, c.smallest, 1.5f);
        EXPECT_NEAR(log[0].fit, c.smallest / (20 * c.scale), 0.07f) << "against the size asked";
    }
}

const mt::platform::PictureRegistry& PicturesWithCards() {
    static const mt::platform::PictureRegistry pictures = [] {
        mt::platform::PictureRegistry r;
        mt::art::RegisterPictures(r);
        mt::art::RegisterCardFaces(r, mt::scenes::CardFaceLooks(mt::test::ShippedContent().cards));
        return r;
    }();
    return pictures;
}

// The world's labels (names over pieces, floating texts) are drawn clear of the interface's
// panels that keep labels out, of the screen's edge and of each other; one wholly out of view
// stays out of view, and a panel that does not keep labels out is drawn over them as before.
TEST(LayoutCheck, LabelsKeepClearOfPanelsTheEdgeAndEachOther) {
    struct Case {
        const char* what;
        std::vector<mt::platform::Vec2> labels;  // on the screen, where each would be
        bool panelKeepsOut;
        std::vector<std::string> found;  // the check's findings after drawing
    };
    const Rect panel{560, 300, 240, 120};
    const std::vector<Case> cases = {
        {"partly under a panel that keeps labels out", {{565, 310}}, true, {}},
        {"partly under a panel that does not",
         {{565, 310}},
         false,
         {"covered Label 0 Canvas/Panel"}},
        {"cut at the right edge", {{1270, 100}}, true, {}},
        {"cut at the top", {{300, 2}}, true, {}},
        {"three at one spot", {{300, 600}, {300, 600}, {300, 600}}, true, {}},
        {"wholly out of view", {{1500, 100}}, true, {}},
    };
    for (const Case& c : cases) {
        mt::test::Harness h;
        h.load([&](mt::platform::Scene& s) {
            mt::test::sdl::AddCamera(s);
            for (std::size_t i = 0; i < c.labels.size(); ++i) {
                auto& o = s.root().createChild("Label " + std::to_string(i));
                // 72 pixels a world unit, the origin in the middle of the screen, y up.
                o.localPosition = {(c.labels[i].x - 640) / 72.0f, (360 - c.labels[i].y) / 72.0f, 0};
                auto& text = o.addComponent<mt::platform::UiText>();
                text.text = "Player " + std::to_string(i + 1);
                text.fontSize = 40;
            }
            auto& canvas = s.root().createChild("Canvas");
            canvas.addComponent<mt::platform::Canvas>();
            auto& p = canvas.createChild("Panel");
            auto& rect = p.addComponent<mt::platform::UiRect>();
            rect.place({0, 0}, {0, 0}, {panel.x, panel.y}, {panel.w, panel.h});
            rect.keepsLabelsOut = c.panelKeepsOut;
            p.addComponent<mt::platform::UiImage>();
        });
        mt::platform::sdl::OffscreenRenderer out(mt::test::sdl::NoGamePictures());
        ASSERT_TRUE(out.scene().text().available()) << "no bold sans font on this machine";
        std::vector<LaidOut> log;
        out.scene().setLayoutLog(&log);
        out.draw(h.engine);
        mt::platform::LayoutCheck check;
        EXPECT_EQ(Found(check, log), c.found) << c.what;
        std::size_t labels = 0;
        for (const LaidOut& o : log) labels += o.kind == LaidOut::Kind::Label;
        EXPECT_EQ(labels, c.labels.size()) << c.what;
        // What was out of view is still there, out of view, and nothing else is.
        for (const LaidOut& o : log) {
            if (o.kind != LaidOut::Kind::Label) continue;
            const bool inView = o.rect.x >= 0 && o.rect.y >= 0 && o.rect.x + o.rect.w <= 1280 &&
                                o.rect.y + o.rect.h <= 720;
            EXPECT_EQ(inView, c.labels[0].x < 1280) << c.what;
        }
    }
}

class LayoutWalkTest : public mt::test::FrontendFixture {
protected:
    // The pause panel is opened once over each of these moments of a match, checked, and
    // closed again: the autopilot never pauses.
    struct PauseProbe {
        const char* when;
        std::function<bool(mt::platform::Scene&)> now;
        bool done = false;
    };
    static bool Shown(mt::platform::Scene& s, const char* path) {
        mt::platform::Object* o = s.find(path);
        return o && o->activeInHierarchy();
    }
    // A person's turn with the hand of cards up.
    static bool PersonsCardTurn(mt::platform::Scene& s) {
        return Shown(s, "Gameplay Screen/Use Card Panel") && mt::PanelBehaviour::userCanInput();
    }
    std::vector<PauseProbe> probes = {
        {"a-duel-opening",
         [](mt::platform::Scene& s) { return Shown(s, "Gameplay Screen/Battle Panel"); }},
        {"a-duel-question",
         [](mt::platform::Scene& s) { return Shown(s, "Gameplay Screen/Battle Panel/Battle"); }},
        {"a-card-turn", PersonsCardTurn},
        {"a-computer-turn",
         [](mt::platform::Scene& s) {
             return Shown(s, "Gameplay Screen/Rush Panel") && !mt::PanelBehaviour::userCanInput() &&
                    !Shown(s, "Gameplay Screen/Battle Panel");
         }},
    };
    // Opens the pause panel when a probe's moment has come; true while a probe runs (the
    // autopilot waits meanwhile).
    bool Probe() {
        mt::platform::Scene* s = h.engine.scene();
        if (probing_ > 0) {
            if (--probing_ == kPauseSettle) {
                walk->checkNow();
                walk->savePictures(std::string(options.name) + "-pause-over-" + probeName_);
                h.back();
            }
            return true;
        }
        if (!s || !Shown(*s, "Gameplay Screen") || Shown(*s, "Gameplay Screen/Pause Panel"))
            return false;
        for (PauseProbe& p : probes) {
            if (p.done || !p.now(*s)) continue;
            p.done = true;
            probeName_ = p.when;
            h.back();
            probing_ = 2 * kPauseSettle;
            return true;
        }
        return false;
    }
    static constexpr int kPauseSettle = 40;
    int probing_ = 0;
    std::string probeName_;

    // Moments of which a picture is kept (with MT_LAYOUT_SHOTS set), the first screen checked
    // in each, to be looked at.
    struct Moment {
        const char* name;
        std::function<bool(mt::platform::Scene&)> now;
        bool kept = false;
    };
    std::vector<Moment> moments = {
        {"menu",
         [](mt::platform::Scene& s) {
             return s.name() == "menuscreen" && !Shown(s, "Canvas/Menu/Setting Screen") &&
                    !Shown(s, "Canvas/Menu/Achievement Screen") &&
                    !Shown(s, "Canvas/Menu/Multiplayer Screen");
         }},
        {"message",
         [](mt::platform::Scene& s) { return Shown(s, "Notification/Error Notification"); }},
        {"settings", [](mt::platform::Scene& s) { return Shown(s, "Canvas/Menu/Setting Screen"); }},
        {"achievements",
         [](mt::platform::Scene& s) { return Shown(s, "Canvas/Menu/Achievement Screen"); }},
        {"selection", [](mt::platform::Scene& s) { return s.name() == "choosecharacter"; }},
        {"match", PersonsCardTurn},
        {"card-detail",
         [](mt::platform::Scene& s) {
             return Shown(s, "Gameplay Screen/Use Card Panel/CardDetail");
         }},
        {"special-move",
         [](mt::platform::Scene& s) {
             return Shown(s, "Gameplay Screen/Use Card Panel/CardDetail/Use Special Button");
         }},
        {"duel-opening",
         [](mt::platform::Scene& s) { return Shown(s, "Gameplay Screen/Battle Panel/Initial"); }},
        {"duel",
         [](mt::platform::Scene& s) { return Shown(s, "Gameplay Screen/Battle Panel/Battle"); }},
        {"win", [](mt::platform::Scene& s) { return Shown(s, "Gameplay Screen/Win Panel"); }},
        {"result", [](mt::platform::Scene& s) { return s.name() == "resultscreen"; }},
        {"storyline", [](mt::platform::Scene& s) { return s.name().rfind("storyline", 0) == 0; }},
    };
    void KeepPictures(int checkedBefore) {
        mt::platform::Scene* s = h.engine.scene();
        if (!s || walk->screensChecked() == checkedBefore ||
            Shown(*s, "Gameplay Screen/Pause Panel"))
            return;
        for (Moment& m : moments) {
            if (m.kept || !m.now(*s)) continue;
            m.kept = true;
            walk->savePictures(std::string(options.name) + "-" + m.name);
        }
    }

    // A new walk, named after the test and, when one test walks several, `part`.
    void Walk(const std::string& part = "") {
        options.name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (!part.empty()) options.name += "-" + part;
        walk = std::make_unique<mt::test::sdl::LayoutWalk>(h.engine, PicturesWithCards(),
                                                           mt::scenes::GameLayoutCheck(), options);
        for (Moment& m : moments) m.kept = false;
    }
    // Plays from `scene` with the autopilot until it quits, `frames` have passed or `done`
    // says so (asked after every frame); every settled screen is checked, and the pause panel
    // over a few moments of the match.
    void Play(mt::app::Autopilot& pilot, const std::string& scene, int frames,
              const std::string& part = "",
              const std::function<bool(mt::platform::Scene&)>& done = {}) {
        Walk(part);
        pilot.announce = false;
        h.engine.loadSceneNow(scene);
        for (int f = 0; f < frames && !h.engine.phone().quitRequested(); ++f) {
            if (!Probe()) pilot.Drive(h.engine);
            h.engine.step(mt::test::Harness::kFrame);
            const int checked = walk->screensChecked();
            walk->watch();
            KeepPictures(checked);
            if (done && h.engine.scene() && done(*h.engine.scene())) break;
        }
    }
    void ExpectNoProblems(int moreThan = 20) {
        EXPECT_GT(walk->screensChecked(), moreThan) << options.name;
        EXPECT_TRUE(walk->findings().empty())
            << options.name << ": " << walk->findings().size() << " problems on "
            << walk->screensChecked() << " screens:\n"
            << walk->report();
        const mt::platform::LaidOut& small = walk->smallestText();
        std::printf("%s: %d screens checked; the smallest letters: %.1f px, '%s' \"%s\"\n",
                    options.name.c_str(), walk->screensChecked(), double(small.smallest),
                    small.path.c_str(), small.text.c_str());
    }
    mt::test::sdl::LayoutWalk::Options options;
    std::unique_ptr<mt::test::sdl::LayoutWalk> walk;
};

TEST_F(LayoutWalkTest, FreePlayFromTheSplashToTheMenuAgain) {
    mt::app::Autopilot pilot;
    pilot.rushHumanSeat = true;
    Play(pilot, "splashscreen", 40000);
    // Back at the menu with a match played, the achievements show some progress on their bars.
    Open("menuscreen");
    h.engine.scene()->findComponent<mt::UIMenuScreenBehaviour>()->ShowAchievement();
    Seconds(1.0);
    walk->checkNow();
    walk->savePictures(options.name + "-achievements-after-a-match");
    ExpectNoProblems();
    for (const PauseProbe& p : probes) EXPECT_TRUE(p.done) << "no pause over " << p.when;
}

TEST_F(LayoutWalkTest, OneCampaignStage) {
    mt::app::Autopilot pilot;
    pilot.rushHumanSeat = true;
    pilot.campaign = true;
    pilot.stages = 1;
    Play(pilot, "splashscreen", 40000);
    ExpectNoProblems();
}

// The player's larger text sizes: every settled screen of free play and of a campaign stage
// holds 125 % and 150 % text with nothing over anything or cut.
class LargerTextWalk : public LayoutWalkTest,
                       public ::testing::WithParamInterface<std::tuple<float, bool>> {};

TEST_P(LargerTextWalk, EverySettledScreenHoldsTheText) {
    const auto [scale, campaign] = GetParam();
    options.textScale = scale;
    mt::app::Autopilot pilot;
    pilot.rushHumanSeat = true;
    pilot.campaign = campaign;
    pilot.stages = campaign ? 1 : 0;
    Play(pilot, "splashscreen", 40000);
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(TextSizes, LargerTextWalk,
                         ::testing::Combine(::testing::Values(1.25f, 1.5f), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) < 1.3f ? "Text125"
                                                                               : "Text150") +
                                    (std::get<1>(info.param) ? "CampaignStage" : "FreePlay");
                         });

TEST_F(LayoutWalkTest, TheTutorial) {
    mt::app::Autopilot pilot;
    Play(pilot, "tutorial", 60000);
    ExpectNoProblems();
}

// Duels the autopilot's matches meet only by chance: a computer challenging a person while a
// finger rushes the computer's turn, and two people of one device. The challenged piece waits
// on the tile where the first turn's walk ends. The rush hint stays off the whole duel a person
// fights, from its first frame.
TEST_F(LayoutWalkTest, DuelsAPersonFights) {
    struct Case {
        const char* name;
        std::vector<int> people;
        int mover, challenged;
    };
    for (const Case& c :
         {Case{"a-computer-challenges-a-person", {0}, 1, 0}, Case{"two-people", {0, 1}, 0, 1}}) {
        mt::scenes::SetupPlayerMatch(mt::test::ShippedContent(), 0);
        for (int seat = 0; seat < mt::MAX_PLAYER; ++seat) {
            const bool person = std::find(c.people.begin(), c.people.end(), seat) != c.people.end();
            mt::setup().playerIsBot[std::size_t(seat)] = !person;
            mt::setup().playerName[std::size_t(seat)] =
                (person ? "Player " : "CPU ") + std::to_string(seat + 1);
        }
        mt::setup().playerIdTurn = c.mover;
        bool placed = false, dueled = false, hintBefore = false;
        std::pair<int, int> duelAt{-1, -1};
        int hintOverTheDuel = 0;
        mt::app::Autopilot pilot;
        Play(pilot, mt::scenes::GameplaySceneName(mt::test::ShippedContent().maps[0]), 6000, c.name,
             [&](mt::platform::Scene& s) {
                 auto* seats = s.findComponent<mt::CharacterManagerBehaviour>();
                 auto* manager = s.findComponent<mt::GameplayManagerBehaviour>();
                 auto* walkPhase = s.findComponent<mt::PhaseRollDiceMoveBehaviour>();
                 if (!placed && manager->GetCurrentPhase() == mt::GameplayPhase::RollDice_Move &&
                     seats->GetCurrentPlayer() == c.mover) {
                     placed = true;
                     auto* map = s.findComponent<mt::MapBehaviour>();
                     const int tile =
                         std::min(map->GetMapTileCount() - 1,
                                  seats->GetCharacter(c.mover).position + walkPhase->moveInput);
                     mt::CharacterBehaviour& waiting = seats->GetCharacter(c.challenged);
                     waiting.position = tile;
                     const mt::platform::Vec3 at =
                         map->GetMapTile(tile).GetCharacterSlot(c.challenged).position();
                     waiting.object().setPosition({at.x, at.y, 0.0f});
                 }
                 const bool duel = Shown(s, "Gameplay Screen/Battle Panel");
                 const bool hint = Shown(s, "Gameplay Screen/Rush Panel");
                 hintBefore = hintBefore || (hint && !dueled);
                 if (duel && !dueled) {
                     auto* d = s.findComponent<mt::PhaseCheckBattleBattleBehaviour>();
                     duelAt = {d->_challenger->playerId, d->_challenged->playerId};
                 }
                 dueled = dueled || duel;
                 hintOverTheDuel += duel && hint;
                 return dueled && !duel;
             });
        EXPECT_TRUE(placed && dueled) << c.name;
        // The duel came in the first turn, between these two.
        EXPECT_EQ(duelAt, std::make_pair(c.mover, c.challenged)) << c.name;
        EXPECT_EQ(hintOverTheDuel, 0) << c.name << ": frames with the rush hint over the duel";
        // A computer's walk shows the hint (the finger rushes it); a person's does not.
        EXPECT_EQ(hintBefore, mt::setup().playerIsBot[std::size_t(c.mover)]) << c.name;
        ExpectNoProblems(4);
    }
}

// The screens the autopilot never opens, in both languages: the achievements with progress on
// their bars, the credits as they roll, every card in the gallery, and each page and state of
// the online screens, shown by a lobby of the test's own.
TEST_F(LayoutWalkTest, TheScreensTheAutopilotLeavesOut) {
    mt::test::TestLobby lobby;
    mt::OnlineLobby::Bind(&lobby);
    for (mt::content::Language language :
         {mt::content::Language::English, mt::content::Language::Indonesian}) {
        mt::profile().language_of_run = int(language);
        Walk(language == mt::content::Language::English ? "en" : "id");
        const auto look = [&](const std::string& picture = "") {
            Seconds(0.5);
            walk->checkNow();
            if (!picture.empty()) walk->savePictures(options.name + "-" + picture);
        };

        // Some achievements unlocked, two on their way (at most once: progress only grows).
        mt::platform::GameServices& services = h.engine.gameServices();
        if (services.progress("lets_play_together") == 0) {
            services.unlockAchievement("lets_go_to_the_school");
            services.unlockAchievement("why_the_dice_is_cube");
            services.incrementAchievement("lets_play_together", 60);
            services.incrementAchievement("lets_play_together_2", 30);
        }
        Open("menuscreen");
        h.engine.scene()->findComponent<mt::UIMenuScreenBehaviour>()->ShowAchievement();
        look("achievements-with-progress");

        // The credits, every second and a half of their roll until they give way to the menu;
        // the picture kept shows their longest line as it comes in beside the Skip button.
        std::string longestLine;
        std::size_t longestLength = 0;
        const auto& credits = mt::test::ShippedContent().frontend.credits;
        for (std::size_t i = 0; i < credits.size(); ++i) {
            for (std::size_t k = 0; k < credits[i].lines.size(); ++k) {
                if (credits[i].lines[k].size() <= longestLength) continue;
                longestLength = credits[i].lines[k].size();
                longestLine = "Canvas/Credits/Roll/Line " + std::to_string(i + 1) + "." +
                              std::to_string(k + 1);
            }
        }
        Open("credits");
        bool kept = false;
        for (int moment = 0; moment < 40 && SceneName() == "credits"; ++moment) {
            walk->checkNow();
            if (!kept && Find(longestLine).activeSelf()) {
                kept = true;
                walk->savePictures(options.name + "-credits-longest-line-by-skip");
            }
            Seconds(1.5);
        }
        EXPECT_TRUE(kept) << longestLine << " never came in";
        EXPECT_EQ(SceneName(), "menuscreen") << "the credits never ended";

        // Every card of the gallery in its detail view.
        Open("cardgallery");
        const std::size_t cards = mt::test::ShippedContent().cards.types.size();
        std::size_t longest = 0;
        for (std::size_t i = 1; i <= cards; ++i) {
            Tap("Canvas/Card Gallery/Cards/Card Button " + std::to_string(i));
            const std::size_t length =
                TextOf("Canvas/Card Gallery/CardDetail/Mask/Scroll/Card Desc").size();
            EXPECT_GT(length, 0u) << "card " << i;
            look(length > longest ? "card-gallery-longest-description" : "");
            longest = std::max(longest, length);
        }

        // The online screens: the choice, hosting as friends join, joining and how it ends.
        using View = mt::OnlineLobby::View;
        using Role = mt::OnlineLobby::Role;
        using State = mt::OnlineLobby::State;
        using F = mt::OnlineLobby::Failure;
        const std::string online = "Canvas/Menu/Online Screen/Panel/";
        const std::string longName(mt::NetMessage::MAX_NAME, 'W');
        Open("menuscreen");
        Tap("Canvas/Menu/Main Menu Screen/Buttons/Free Play Button");
        Seconds(0.5);
        Tap("Canvas/Menu/Multiplayer Screen/Panel/Play Online Button");
        look("online-choice");
        Tap(online + "Choice Panel/Host Button");
        lobby.view.address = "192.168.100.200:65535";
        look();
        for (int joined = 1; joined < mt::MAX_PLAYER; ++joined) {
            lobby.view.seats[std::size_t(joined)] = {longName, false, joined, 0};
            lobby.view.joined = joined;
            look(joined == 3 ? "online-hosting" : "");
        }
        lobby.view = View{};
        lobby.view.failure = F::CannotListen;
        lobby.view.detail = "could not listen on port 7377: address already in use";
        look();
        Tap(online + "Host Panel/Back Button");
        Seconds(0.2);
        Tap(online + "Choice Panel/Join Choice Button");
        look();
        for (char k : std::string("192.168.100.200:65535")) {
            h.engine.input().feedShortcut(k);
            h.step();
        }
        Tap(online + "Join Panel/Form/Code Field");
        for (const char* key : {"Key 4", "Key 7", "Key 1", "Key 1"})
            Tap(online + "Join Panel/Form/" + key);
        look("online-join-form");
        const struct {
            State state;
            F failure;
            const char* detail;
        } joins[] = {
            {State::Connecting, F::None, ""},
            {State::Failed, F::NoAnswer, ""},
            {State::Failed, F::Refused, "that is not this match's join code"},
            {State::Failed, F::HostGone, ""},
            {State::Failed, F::BadAddress, ""},
        };
        for (const auto& j : joins) {
            lobby.view = View{};
            lobby.view.role = Role::Join;
            lobby.view.state = j.state;
            lobby.view.failure = j.failure;
            lobby.view.detail = j.detail;
            lobby.view.address = "192.168.100.200:65535";
            look(j.failure == F::Refused ? "online-join-refused" : "");
        }
        lobby.view.failure = F::None;
        lobby.view.state = State::Seated;
        lobby.view.seat = 3;
        for (int seat = 0; seat < mt::MAX_PLAYER; ++seat)
            lobby.view.seats[std::size_t(seat)] = {longName, false, seat, 0};
        look("online-seated");
        lobby.view = View{};
        ExpectNoProblems(30);
    }
    mt::profile().language_of_run = mt::ProfileData::LANGUAGE_SYSTEM;
    mt::OnlineLobby::Bind(nullptr);
}

}  // namespace
