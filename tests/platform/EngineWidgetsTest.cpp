// Animator, interface widgets, camera and random: the parts the game reads back.

#include <gtest/gtest.h>

#include <memory>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/StateToggle.h"
#include "platform/UiButton.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "tests/Harness.h"

using namespace mt::platform;
using mt::test::Harness;

namespace {

class EndListener : public Component {
public:
    void OnWinEnd() { ++ends; }
    MT_OPERATION(EndListener, OnWinEnd);
    int ends = 0;
};

// A scene of one piece with an animator and a component its state ends call.
struct AnimatedPiece {
    AnimatedPiece() {
        h.load([this](Scene& s) {
            auto& o = s.root().createChild("Piece");
            anim = &o.addComponent<Animator>();
            listener = &o.addComponent<EndListener>();
        });
    }
    Harness h;
    Animator* anim = nullptr;
    EndListener* listener = nullptr;
};

TEST(AnimatorTest, StateEndCallsNamedOperationAndTransitionsFollowParameters) {
    AnimatedPiece piece;
    Harness& h = piece.h;
    Animator* anim = piece.anim;
    EndListener* listener = piece.listener;
    AnimatorGraph g;
    g.states = {{"Idle", 1.0f, true, {}},
                {"Run", 0.5f, true, {}},
                {"Win", 1.0f, false, EndListener::kOnWinEnd}};
    g.transitions = {
        {"Idle", "Run", {{"animation", AnimatorCondition::Op::Equals, 1}}, false},
        {"Run", "Idle", {{"animation", AnimatorCondition::Op::Equals, 0}}, false},
        {"", "Win", {{"win", AnimatorCondition::Op::Trigger}}, false},
    };
    anim->setGraph(g);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->setInteger("animation", 1);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Run");
    anim->setTrigger("win");
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Win");
    EXPECT_FLOAT_EQ(anim->currentLength(), 1.0f);
    anim->speed = 2.0f;
    h.step(29);
    EXPECT_EQ(listener->ends, 0);
    EXPECT_NEAR(anim->normalizedTime(), 29.0 / 30.0, 1e-3);
    h.step(2);
    EXPECT_EQ(listener->ends, 1);  // once, not every frame after
    h.step(30);
    EXPECT_EQ(listener->ends, 1);
    EXPECT_EQ(anim->currentStateName(), "Win");  // the trigger was used up
}

// Animators that share one graph keep their own parameters, state and time.
TEST(AnimatorTest, AnimatorsSharingAGraphGoTheirOwnWays) {
    Harness h;
    Animator* a = nullptr;
    Animator* b = nullptr;
    auto graph = std::make_shared<AnimatorGraph>();
    graph->states = {{"Idle", 1.0f, true, {}}, {"Run", 0.5f, false, {}}};
    graph->transitions = {{"", "Run", {{"run", AnimatorCondition::Op::Trigger}}, false},
                          {"Run", "Idle", {}, true}};
    h.load([&](Scene& s) {
        a = &s.root().createChild("A").addComponent<Animator>();
        b = &s.root().createChild("B").addComponent<Animator>();
    });
    a->setGraph(graph);
    b->setGraph(graph);
    graph.reset();  // the animators keep it
    h.step(6);
    a->setTrigger("run");
    h.step();
    EXPECT_EQ(a->currentStateName(), "Run");
    EXPECT_EQ(b->currentStateName(), "Idle");
    EXPECT_NEAR(b->normalizedTime(), 7.0 / 60.0, 1e-3);
    h.step(35);
    EXPECT_EQ(a->currentStateName(), "Idle");  // back after its own half second
    EXPECT_EQ(b->graph().states.size(), 2u);
}

// One plan, taken by an animator without parameters and by one that already has some: each keeps
// its own parameters and state, the numbers handed out before stay with their names, and a
// parameter the graph does not name is kept beside the plan's.
TEST(AnimatorTest, AnimatorsTakingOnePlanKeepTheirOwnParametersAndNumbers) {
    Harness h;
    Animator* fresh = nullptr;
    Animator* early = nullptr;
    AnimatorGraph graph;
    graph.states = {{"Idle", 1.0f, true, {}}, {"Run", 0.5f, true, {}}};
    graph.transitions = {{"Idle", "Run", {{"run", AnimatorCondition::Op::Trigger}}, false},
                         {"Run", "Idle", {{"pace", AnimatorCondition::Op::Less, 1.0f}}, false}};
    const std::shared_ptr<const AnimatorPlan> plan = Animator::Plan(graph);
    h.load([&](Scene& s) {
        fresh = &s.root().createChild("Fresh").addComponent<Animator>();
        early = &s.root().createChild("Early").addComponent<Animator>();
    });
    const int mood = early->parameterIndex("mood");
    early->setFloat("pace", 2.0f);
    fresh->setGraph(plan);
    early->setGraph(plan);
    early->setInteger(mood, 7);
    fresh->setInteger("mood", 3);
    fresh->setFloat("pace", 2.0f);
    EXPECT_EQ(early->getInteger("mood"), 7);
    EXPECT_EQ(fresh->getInteger("mood"), 3);
    EXPECT_EQ(early->getFloat("pace"), 2.0f);

    fresh->setTrigger("run");
    h.step();
    EXPECT_EQ(fresh->currentStateName(), "Run");
    EXPECT_EQ(early->currentStateName(), "Idle");
    early->setTrigger("run");
    h.step();
    EXPECT_EQ(early->currentStateName(), "Run");
    fresh->setFloat("pace", 0.5f);
    h.step();
    EXPECT_EQ(fresh->currentStateName(), "Idle");
    EXPECT_EQ(early->currentStateName(), "Run");  // its own pace is still 2
    EXPECT_EQ(&fresh->graph(), &plan->graph());
}

// However long a step (a long frame at the highest speed a record may ask for), a looping state
// keeps the remainder past its last end at once and fires its end once for that step.
TEST(AnimatorTest, ALoopingStateKeepsTheRemainderOfAnyStep) {
    AnimatedPiece piece;
    Animator* anim = piece.anim;
    EndListener* listener = piece.listener;
    AnimatorGraph g;
    g.states = {{"Idle", 0.25f, true, EndListener::kOnWinEnd}};
    anim->setGraph(g);
    struct Step {
        double seconds;
        double normalized;
    };
    // Lengths of 0.25 s are exact in binary, so every remainder is too.
    const Step steps[] = {{0.125, 0.5},   {0.25, 0.5},   {0.125, 0.0}, {1.0e12 + 0.0625, 0.25},
                          {1.0e300, 0.0}, {0.0625, 0.25}};
    int ends = 0;
    for (const Step& step : steps) {
        const double before = anim->normalizedTime();
        anim->advance(step.seconds);
        const bool passedAnEnd = before * 0.25 + step.seconds >= 0.25;
        ends += passedAnEnd;
        EXPECT_DOUBLE_EQ(anim->normalizedTime(), step.normalized) << step.seconds;
        EXPECT_EQ(listener->ends, ends) << step.seconds;
    }
}

// A panel left showing its detail frame, switched off, then told "no detail" and switched on:
// its first frame shows the plain frame, not the one it was left in.
TEST(StateToggleTest, OpensOnTheStateItsAnimatorIsAskedFor) {
    Harness h;
    Object* panel = nullptr;
    Object* detail = nullptr;
    Animator* anim = nullptr;
    h.load([&](Scene& s) {
        panel = &s.root().createChild("Panel");
        detail = &panel->createChild("Detail");
        anim = &panel->addComponent<Animator>();
        auto& toggle = panel->addComponent<StateToggle>();
        toggle.animator = anim;
        toggle.rules = {{detail, {"detail"}}};
    });
    AnimatorGraph g;
    g.states = {{"hand", 1.0f, true, {}}, {"detail", 1.0f, true, {}}};
    g.transitions = {{"hand", "detail", {{"show", AnimatorCondition::Op::Greater, 0.5f}}, false},
                     {"detail", "hand", {{"show", AnimatorCondition::Op::Less, 0.5f}}, false}};
    anim->setGraph(g);
    anim->setBool("show", true);
    h.step(2);
    ASSERT_TRUE(detail->activeInHierarchy());
    panel->setActive(false);
    anim->setBool("show", false);
    panel->setActive(true);
    EXPECT_EQ(anim->currentStateName(), "hand");
    EXPECT_FALSE(detail->activeInHierarchy());
    // And the other way round.
    panel->setActive(false);
    anim->setBool("show", true);
    panel->setActive(true);
    EXPECT_TRUE(detail->activeInHierarchy());
}

TEST(UiTest, AnchoredRectsAndTopMostButtonWins) {
    Harness h;
    int back = 0, front = 0;
    UiButton* frontButton = nullptr;
    h.load([&](Scene& s) {
        auto& canvas = s.root().createChild("Canvas");
        canvas.addComponent<Canvas>();
        auto& panel = canvas.createChild("Panel");
        // Anchored to the screen's lower right corner and set 20 in from both edges, the panel of
        // 200 by 100 starts at x 1060 and y 600.
        panel.addComponent<UiRect>().place({1, 1}, {1, 1}, {-20, -20}, {200, 100});
        auto& b1 = panel.createChild("Back");
        // Back fills the whole panel, while Front covers only its first 100 by 50, so the two
        // overlap there.
        b1.addComponent<UiRect>().stretch();
        b1.addComponent<UiButton>().onClick = [&] { ++back; };
        auto& b2 = panel.createChild("Front");
        b2.addComponent<UiRect>().place({0, 0}, {0, 0}, {0, 0}, {100, 50});
        frontButton = &b2.addComponent<UiButton>();
        frontButton->onClick = [&] { ++front; };
    });
    Rect r = h.find("Canvas/Panel")->getComponent<UiRect>()->screenRect();
    EXPECT_FLOAT_EQ(r.x, 1280 - 20 - 200);
    EXPECT_FLOAT_EQ(r.y, 720 - 20 - 100);
    h.tap({r.x + 10, r.y + 10});  // both buttons lie here; the later one is on top
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // At 150, 80 the point is outside Front but still inside the panel, so Back gets the tap.
    h.tap({r.x + 150, r.y + 80});
    EXPECT_EQ(back, 1);
    frontButton->interactable = false;
    // The same point as the first tap; the count of Front must not grow while it is not
    // interactable.
    h.tap({r.x + 10, r.y + 10});
    EXPECT_EQ(front, 1);
    // Pressing on a button and releasing elsewhere is no click.
    frontButton->interactable = true;
    // Press and release fall in different frames and different places, and the release point lies
    // outside the panel.
    h.press({r.x + 10, r.y + 10});
    h.step();
    h.release({5, 5});
    h.step();
    EXPECT_EQ(front, 1);
}

TEST(UiTest, RichTextSizeTags) {
    struct Row {
        std::string text;
        std::vector<std::pair<std::string, int>> runs;
    };
    // Text outside any tag has the base size of 30. A closing tag returns to the size around it,
    // so after c at 10 comes d at 20 and then e at 30. A size that is no number, or a closing tag
    // without an opening one, stays in the text as written.
    std::vector<Row> rows = {
        {"Turn-3", {{"Turn-3", 30}}},
        {"<size='60'>+1</size> Marble", {{"+1", 60}, {" Marble", 30}}},
        {"a<size=20>b<size='10'>c</size>d</size>e",
         {{"a", 30}, {"b", 20}, {"c", 10}, {"d", 20}, {"e", 30}}},
        {"<size='x'>bad", {{"<size='x'>bad", 30}}},
        {"stray</size>", {{"stray</size>", 30}}},
    };
    for (const Row& row : rows) {
        auto runs = UiText::parseRichText(row.text, 30);
        // This has to stop the test when it fails, because the loop below indexes both lists by
        // the same number.
        ASSERT_EQ(runs.size(), row.runs.size()) << row.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, row.runs[i].first) << row.text;
            EXPECT_EQ(runs[i].size, row.runs[i].second) << row.text;
        }
    }
}

TEST(CameraTest, ScreenToWorldRoundTrips) {
    Harness h;
    Camera* cam = nullptr;
    h.load([&](Scene& s) {
        auto& o = s.root().createChild("Camera");
        o.localPosition = {3, -2, 0};
        cam = &o.addComponent<Camera>();
    });
    // The size is half the height of the view in world units: 4 units cover 360 pixels, so half
    // the width is 4 * 1280 / 720, about 7.11.
    cam->orthographicSize = 4;
    Vec2 centre = cam->screenToWorld({640, 360});
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, -2);
    // Screen y grows downwards and world y upwards, so the top left pixel lies 4 above the
    // camera's -2, at y 2, and about 7.11 to its left.
    Vec2 topLeft = cam->screenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, 3 - 4 * 1280.0 / 720.0, 1e-4);
    EXPECT_NEAR(topLeft.y, -2 + 4, 1e-4);
    Vec2 back = cam->worldToScreen(topLeft);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    // Equal seeds have to give equal draws. The third generator only has to differ from them
    // somewhere in the thousand rounds.
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(1, 7);
        EXPECT_EQ(x, b.Range(1, 7));
        EXPECT_GE(x, 1);
        // Whole-number ranges leave out their upper bound, so 1 to 7 gives 1 to 6. The float check
        // below admits both bounds.
        EXPECT_LT(x, 7);
        differs |= x != c.Range(1, 7);
        float f = a.Range(0.0f, 1.0f);
        EXPECT_EQ(f, b.Range(0.0f, 1.0f));
        // The result is not used; the draw keeps c at the same point of its sequence as a and b.
        c.Range(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    a.scriptInts({3, 99});
    a.scriptFloats({0.25f});
    EXPECT_EQ(a.Range(0, 10), 3);
    EXPECT_EQ(a.Range(0, 10), 9);  // scripted values are held inside the asked range
    EXPECT_FLOAT_EQ(a.Range(0.0f, 1.0f), 0.25f);
}

}  // namespace

namespace {
TEST(AnimatorTest, ParametersTriggersAndStatesResolvedOnceStillFollowTheirNames) {
    using Op = AnimatorCondition::Op;
    Harness h;
    Animator* anim = nullptr;
    h.load([&](Scene& s) { anim = &s.root().createChild("A").addComponent<Animator>(); });
    anim->setBool("go", true);  // set before the graph names it
    h.step(3);                  // without states there is nothing to keep
    AnimatorGraph g;
    g.states = {{"a", 1.0f, true, {}}, {"b", 1.0f, true, {}}, {"c", 1.0f, true, {}}};
    g.transitions = {
        {"a", "b", {{"go", Op::IsTrue}}, false},
        {"b", "c", {{"go", Op::Trigger}}, false},  // a trigger, not the bool of the same name
        {"", "missing", {{"go", Op::IsTrue}}, false},
        {"nowhere", "a", {}, false},
    };
    anim->setGraph(g);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "b");
    h.step(5);
    EXPECT_EQ(anim->currentStateName(), "b") << "the bool does not fire the trigger";
    anim->setTrigger("go");
    h.step();
    EXPECT_EQ(anim->currentStateName(), "c");
    EXPECT_TRUE(anim->getBool("go"));
    EXPECT_EQ(anim->getInteger("unknown"), 0);
}

// The animator only looks at its transitions again when their answer can have changed; each of
// these changes comes after frames in which nothing did.
TEST(AnimatorTest, TransitionsAreSeenWhenTheirAnswerChangesAfterQuietFrames) {
    using Op = AnimatorCondition::Op;
    Harness h;
    Animator* anim = nullptr;
    h.load([&](Scene& s) { anim = &s.root().createChild("A").addComponent<Animator>(); });
    AnimatorGraph g;
    g.states = {{"idle", 1.0f, true, {}}, {"hit", 0.5f, false, {}}, {"down", 1.0f, true, {}}};
    g.transitions = {
        {"idle", "hit", {{"hp", Op::Less, 1}}, false},
        {"hit", "down", {{"hp", Op::Less, 1}}, true},
        {"down", "idle", {{"hp", Op::Greater, 0}}, false},
    };
    anim->setGraph(g);
    anim->setFloat("hp", 5.0f);
    h.step(10);
    EXPECT_EQ(anim->currentStateName(), "idle");

    const int hp = anim->parameterIndex("hp");
    anim->setInteger(hp, 0);  // by number, as a caller that writes it every frame does
    h.step();
    EXPECT_EQ(anim->currentStateName(), "hit");
    h.step(10);
    EXPECT_EQ(anim->currentStateName(), "hit") << "not played to its end yet";
    h.step(30);
    EXPECT_EQ(anim->currentStateName(), "down") << "the end, reached with nothing else changing";

    anim->setInteger("hp", 0);  // the same value again changes nothing
    h.step(5);
    EXPECT_EQ(anim->currentStateName(), "down");
    anim->setBool(hp, true);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "idle");

    anim->play("hit");  // played by hand while no transition out of it holds
    h.step(40);
    EXPECT_EQ(anim->currentStateName(), "hit");
    anim->setFloat("hp", 0.0f);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "down");
}
}  // namespace
