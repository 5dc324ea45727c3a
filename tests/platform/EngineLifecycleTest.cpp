// The engine's lifecycle rules that the game's phase machine and panels stand on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Particles.h"
#include "platform/Sprite.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "platform/WorldLink.h"
#include "platform/WorldText.h"
#include "tests/Harness.h"

using namespace mt::platform;
using mt::test::Harness;

namespace {

// Builds small scenes through the harness, runs frames by hand and checks which component hooks
// run, in what order and how often. Recorder is the main probe: its hooks add "tag:hook" lines to
// the log that gLog points at, count updates and fixed steps, and can run a callback from inside
// activate, start or update. The fixture points gLog at its own log before a test and clears the
// pointer afterwards. Many tests load a scene, clear the log to drop the loading lines, step, and
// compare. Later ones cover headless running, moving children, error texts and finding components
// by kind.
std::vector<std::string>* gLog = nullptr;

// Records its hooks as "name:hook" lines.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag, int order = 0) : tag(std::move(tag)), order(order) {}
    void onCreate() override { note("create"); }
    void onActivate() override {
        note("activate");
        if (onActivateDo) onActivateDo();
    }
    void onDeactivate() override { note("deactivate"); }
    void onStart() override {
        note("start");
        if (onStartDo) onStartDo();
    }
    void onUpdate() override {
        ++updates;
        if (logUpdates) note("update");
        if (onUpdateDo) onUpdateDo();
    }
    void onFixedUpdate() override { ++fixedSteps; }
    int executionOrder() const override { return order; }
    void note(const std::string& what) {
        if (gLog) gLog->push_back(tag + ":" + what);
    }
    std::string tag;
    int order;
    int updates = 0;
    int fixedSteps = 0;
    bool logUpdates = false;
    std::function<void()> onActivateDo;
    std::function<void()> onStartDo;
    std::function<void()> onUpdateDo;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    // TearDown runs before the members are destroyed, so hooks that fire while the harness goes
    // away find no log and write nothing.
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
    Harness h;
};

TEST_F(LifecycleTest, EveryCreateRunsBeforeAnyActivateAtLoad) {
    h.load([](Scene& s) {
        auto& a = s.root().createChild("A");
        a.addComponent<Recorder>("a");
        auto& b = a.createChild("B");
        b.addComponent<Recorder>("b");
        auto& off = s.root().createChild("Off");
        off.addComponent<Recorder>("off");
        // Switched off while the scene is still being built, so this object gets its create hook
        // but no activate.
        off.setActive(false);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "b:create", "off:create", "a:activate",
                                             "b:activate"}));
    // Start hooks wait for the first frame and go in tree order, so b comes last. The updates of
    // that frame leave no line, as logUpdates is off.
    h.step();
    EXPECT_EQ(log.back(), "b:start");
}

TEST_F(LifecycleTest, ActivateHookThatSwitchesItselfOffLeavesOnlyTheSibling) {
    Recorder* first = nullptr;
    Object* phaseA = nullptr;
    Object* phaseB = nullptr;
    h.load([&](Scene& s) {
        auto& root = s.root().createChild("Root");
        phaseA = &root.createChild("A");
        first = &phaseA->addComponent<Recorder>("a1");
        phaseA->addComponent<Recorder>("a2");
        phaseB = &root.createChild("B");
        phaseB->addComponent<Recorder>("b");
        phaseA->setActive(false);
        phaseB->setActive(false);
    });
    // Like a phase whose entry action changes phase at once.
    first->onActivateDo = [&] {
        // Runs inside a1's activation. Switching A off sends a1 its deactivate at once, and B is
        // activated before the outer setActive(true) goes on; that outer call must then notice
        // that A is off and leave a2 alone.
        phaseA->setActive(false);
        phaseB->setActive(true);
    };
    log.clear();
    phaseA->setActive(true);
    EXPECT_FALSE(phaseA->activeSelf());
    EXPECT_TRUE(phaseB->activeInHierarchy());
    // a2 never saw the activation that its object lost before reaching it.
    EXPECT_EQ(log, (std::vector<std::string>{"a1:activate", "a1:deactivate", "b:activate"}));
    h.step();
    EXPECT_EQ(first->updates, 0);
}

TEST_F(LifecycleTest, FindByTypeAndPathSeeSwitchedOffObjects) {
    h.load([](Scene& s) {
        auto& ui = s.root().createChild("Canvas");
        auto& panel = ui.createChild("Pause Panel");
        panel.addComponent<Recorder>("p");
        panel.createChild("Resume");
        panel.setActive(false);
    });
    Scene& s = *h.engine.scene();
    ASSERT_NE(s.findComponent<Recorder>(), nullptr);
    EXPECT_EQ(s.findComponent<Recorder>()->tag, "p");
    EXPECT_NE(s.find("Canvas/Pause Panel/Resume"), nullptr);
    EXPECT_EQ(s.find("Canvas/Pause Panel/Missing"), nullptr);
    EXPECT_EQ(s.find("Canvas")->findChild("Resume"), nullptr);  // only direct children
}

// The kept answers of findComponent and the class index of findComponents always agree with a
// plain walk of the tree, whatever joins, leaves or moves after an answer was kept.
TEST_F(LifecycleTest, FoundComponentsFollowEveryChangeOfTheTree) {
    // Derives from Recorder, so a search for Recorder has to find Markers as well, while a search
    // for Marker must pass over plain Recorders.
    struct Marker : Recorder {
        Marker() : Recorder("marker") {}
    };
    h.load([&](Scene& s) {
        s.root().createChild("A").addComponent<Recorder>("a");
        s.root().createChild("B").addComponent<Marker>();
    });
    Scene& s = *h.engine.scene();
    Object& root = s.root();
    // The changes build on each other, so their order counts. "First" goes in ahead of A and then
    // gets a Marker, which makes it the first answer for both types. Moving it to index 99 puts it
    // behind C, and the answers go back to A for Recorder and B for Marker. Destroying A leaves
    // B's Marker as the first Recorder too.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"a plain component joins", [&] { root.createChild("C").addComponent<Component>(); }},
        {"a recorder joins first in tree order",
         [&] {
             auto first = std::make_unique<Object>("First");
             first->addComponent<Recorder>("first");
             root.insertChild(std::move(first), 0);
         }},
        {"a marker joins an earlier object", [&] { root.child(0).addComponent<Marker>(); }},
        {"the first object moves last", [&] { root.child(0).setParent(root, 99); }},
        {"the first object is destroyed",
         [&] {
             // Destruction waits for the end of a frame, so the step is needed before the
             // comparison; until then A is still in the tree.
             h.engine.destroy(root.child(0));
             h.step();
         }},
    };
    auto agree = [&](const char* what) {
        const auto recorders = root.getComponentsInChildren<Recorder>();
        const auto markers = root.getComponentsInChildren<Marker>();
        EXPECT_EQ(s.findComponent<Recorder>(), recorders.empty() ? nullptr : recorders.front())
            << what;
        EXPECT_EQ(s.findComponent<Marker>(), markers.empty() ? nullptr : markers.front()) << what;
        EXPECT_EQ(s.findComponents<Recorder>(), recorders) << what;
        EXPECT_EQ(s.findComponents<Marker>(), markers) << what;
    };
    agree("as built");
    for (const Change& c : changes) {
        c.apply();
        agree(c.what);
    }
}

TEST_F(LifecycleTest, PerFrameOrderFollowsExecutionOrderThenCreation) {
    std::vector<Recorder*> r;
    h.load([&](Scene& s) {
        // Created first but given order 10, so it has to update last. Plain, two.first and
        // two.second all have order 0 and fall back to the order in which they were created.
        r.push_back(&s.root().createChild("late").addComponent<Recorder>("late", 10));
        r.push_back(&s.root().createChild("plain").addComponent<Recorder>("plain", 0));
        r.push_back(&s.root().createChild("early").addComponent<Recorder>("early", -5));
        auto& two = s.root().createChild("two");
        r.push_back(&two.addComponent<Recorder>("two.first"));
        r.push_back(&two.addComponent<Recorder>("two.second"));
    });
    for (auto* c : r) c->logUpdates = true;
    h.step();  // starts and first updates
    log.clear();
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"early:update", "plain:update", "two.first:update",
                                             "two.second:update", "late:update"}));
}

TEST_F(LifecycleTest, ChildAddedDuringStartUpdatesFromTheNextFrame) {
    Recorder* parent = nullptr;
    Recorder* added = nullptr;
    h.load([&](Scene& s) { parent = &s.root().createChild("P").addComponent<Recorder>("p"); });
    // The child is created in the middle of the parent's start. Its create hook runs in that
    // frame, but its first update waits for the next one, so the count goes from 0 to 1.
    parent->onStartDo = [&] {
        auto& child = parent->object().createChild("C");
        added = &child.addComponent<Recorder>("c");
    };
    h.step();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->updates, 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "c:create"), log.end());
    h.step();
    EXPECT_EQ(added->updates, 1);
}

TEST_F(LifecycleTest, FixedStepsFollowTheTimeScale) {
    Recorder* r = nullptr;
    h.load([&](Scene& s) { r = &s.root().createChild("R").addComponent<Recorder>("r"); });
    h.step();
    int base = r->fixedSteps;
    struct Row {
        float scale;
        int expected;  // fixed steps in one real second
    };
    // The numbers follow from 50 fixed steps for each second of scaled time, with 60 frames to a
    // real second. At scale 6 a frame covers 0.1 seconds of game time, which is 5 fixed steps, and
    // 60 times 5 is 300, so long frames may not drop steps. Scale 0 stops them.
    for (Row row : {Row{1.0f, 50}, Row{2.0f, 100}, Row{0.5f, 25}, Row{0.0f, 0}, Row{6.0f, 300}}) {
        h.engine.setTimeScale(row.scale);
        base = r->fixedSteps;
        h.step(60);
        // One step of slack is allowed, because a frame need not be a whole number of fixed steps:
        // at scale 1 it is 1/60 second against 1/50, and a part step may be left over from the row
        // before.
        EXPECT_NEAR(r->fixedSteps - base, row.expected, 1) << "time scale " << row.scale;
    }
}

TEST_F(LifecycleTest, DestroyRunsHooksAtFrameEndAndFreesOnce) {
    Recorder* doomed = nullptr;
    h.load([&](Scene& s) {
        auto& o = s.root().createChild("D");
        doomed = &o.addComponent<Recorder>("d");
        o.createChild("Kid").addComponent<Recorder>("kid");
    });
    h.step();
    log.clear();
    Object& d = doomed->object();
    h.engine.destroy(d);
    h.engine.destroy(*d.findChild("Kid"));  // inside the same doomed tree: freed with it
    h.engine.destroy(d);                    // twice: still once
    EXPECT_NE(h.find("D"), nullptr);        // not before the frame ends
    h.step();
    EXPECT_EQ(h.find("D"), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "d:deactivate"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "kid:deactivate"), 1);

    auto& later = h.engine.scene()->root().createChild("Later");
    later.addComponent<Recorder>("later");
    // Half a second is 30 frames. After 29 the object must still be there and after 31 it must be
    // gone; frame 30 itself is left open, since rounding may tip it either way.
    h.engine.destroy(later, 0.5);
    h.step(29);
    EXPECT_NE(h.find("Later"), nullptr);
    h.step(2);
    EXPECT_EQ(h.find("Later"), nullptr);
}

// Leaving records its destroy hook too.
class LeaveRecorder : public Recorder {
public:
    using Recorder::Recorder;
    void onDestroy() override { note("destroy"); }
};

// Destroying an object and unloading its scene are one path: every component that was on is
// switched off, then destroyed, in tree order; a switched-off one is only destroyed.
TEST_F(LifecycleTest, UnloadAndDestroyRunTheSameHooksInTheSameOrder) {
    auto build = [](Scene& s) {
        auto& top = s.root().createChild("Top");
        top.addComponent<LeaveRecorder>("top");
        top.createChild("On").addComponent<LeaveRecorder>("on");
        auto& off = top.createChild("Off");
        off.addComponent<LeaveRecorder>("off");
        off.setActive(false);
    };
    // Each component gets its deactivate and destroy together before the walk goes on, so top is
    // finished before on begins. Off has no deactivate because it was never activated.
    const std::vector<std::string> expected = {"top:deactivate", "top:destroy", "on:deactivate",
                                               "on:destroy", "off:destroy"};

    h.load(build);
    h.step();
    log.clear();
    h.engine.destroy(*h.find("Top"));
    h.step();
    EXPECT_EQ(log, expected) << "destroy";

    // The same tree is built again under another scene name, and loading an empty scene then
    // unloads it. The log is cleared in between, so the hooks from building do not count.
    h.load(build, "again");
    h.step();
    log.clear();
    h.load([](Scene&) {}, "empty");
    EXPECT_EQ(log, expected) << "unload";
}

}  // namespace

namespace {
// Overrides only the hook it is named after, and counts its calls.
class LateOnly : public Component {
public:
    void onLateUpdate() override { ++lates; }
    int lates = 0;
};
// Moves a picture: its per-frame work only feeds drawing.
class Decor : public Component {
public:
    // Marked in the constructor, so the setting is in place before the component joins an object.
    Decor() { onlyFeedsDrawing(); }
    void onCreate() override { ++creates; }
    void onActivate() override { ++activates; }
    void onUpdate() override { ++updates; }
    void onLateUpdate() override { ++lates; }
    int creates = 0, activates = 0, updates = 0, lates = 0;
};
}  // namespace

TEST_F(LifecycleTest, OnlyTheHooksAComponentOverridesAreWalked) {
    LateOnly* late = nullptr;
    Recorder* updater = nullptr;
    Component* plain = nullptr;
    h.load([&](Scene& s) {
        late = &s.root().createChild("late").addComponent<LateOnly>();
        updater = &s.root().createChild("upd").addComponent<Recorder>("u");
        plain = &s.root().createChild("plain").addComponent<Component>();
    });
    h.step(3);
    EXPECT_EQ(late->lates, 3);
    EXPECT_EQ(updater->updates, 3);
    Scene& scene = *h.engine.scene();
    // Recorder overrides the update and the fixed hook, so it stands in both lists but not in the
    // late one. Comparing whole lists also shows that the plain component is in none of them.
    EXPECT_EQ(scene.hookOrder(Component::kUpdateHook), (std::vector<Component*>{updater}));
    EXPECT_EQ(scene.hookOrder(Component::kLateHook), (std::vector<Component*>{late}));
    EXPECT_EQ(scene.hookOrder(Component::kFixedHook), (std::vector<Component*>{updater}));
    const auto& all = scene.frameOrder();
    EXPECT_EQ(std::find(all.begin(), all.end(), plain), all.end()) << "nothing to walk";
}

TEST_F(LifecycleTest, AComponentSwitchedOnDuringAnUpdateStartsBeforeItsFirstUpdateNextFrame) {
    Recorder* switcher = nullptr;
    Recorder* later = nullptr;
    h.load([&](Scene& s) {
        switcher = &s.root().createChild("S").addComponent<Recorder>("s");
        auto& off = s.root().createChild("L");
        later = &off.addComponent<Recorder>("l");
        later->logUpdates = true;
        off.setActive(false);
    });
    h.step(5);  // nothing pending: the start pass has nothing to do for a while
    log.clear();
    // The switch is made between two frames. The next step then runs start and the first update
    // together, in that order, because this component was off at load and has not started yet.
    later->object().setActive(true);
    h.step();
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"l:activate", "l:start", "l:update", "l:update"}));
}

// The walk skips what cannot run; what an earlier hook of the same walk switches on or off is
// still seen as the whole list would see it when its turn comes.
TEST_F(LifecycleTest, AnUpdateThatSwitchesAPeerOnOrOffDecidesWhetherItUpdatesInTheSameFrame) {
    // The switcher has order 1 and the peer 2 or 0, so the peer's turn comes after or before the
    // switch. Switched on after its turn, it misses the frame; switched off after its turn, it has
    // already had its update.
    struct Case {
        const char* what;
        bool startedOff;  // the peer is off when the frame begins
        bool switchOn;    // the first component's update switches it on, else off
        bool peerAfter;   // the peer comes later in the walk than the switcher
        int updatesThatFrame;
    };
    const Case cases[] = {
        {"on, later in the walk", true, true, true, 1},
        {"on, earlier in the walk", true, true, false, 0},
        {"off, later in the walk", false, false, true, 0},
        {"off, earlier in the walk", false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder* switcher = nullptr;
        Recorder* peer = nullptr;
        Recorder* last = nullptr;
        h.load([&](Scene& s) {
            switcher = &s.root().createChild("S").addComponent<Recorder>("s", 1);
            peer = &s.root().createChild("P").addComponent<Recorder>("p", c.peerAfter ? 2 : 0);
            last = &s.root().createChild("Z").addComponent<Recorder>("z", 3);
        });
        // Start hooks must be over first: with a start still pending, a missing update would not
        // tell how the walk treated the peer.
        h.step(2);  // every one started
        peer->object().setActive(!c.startedOff);
        h.step();
        const int before = peer->updates;
        const int lastBefore = last->updates;
        switcher->onUpdateDo = [&] {
            peer->object().setActive(c.switchOn);
            switcher->onUpdateDo = nullptr;
        };
        h.step();
        EXPECT_EQ(peer->updates - before, c.updatesThatFrame);
        EXPECT_EQ(last->updates - lastBefore, 1);  // the rest of the walk goes on
        h.step();
        // From the next frame on the position in the walk no longer matters: a peer that is on
        // gains one update, and one that is off gains none.
        EXPECT_EQ(peer->updates - before, c.updatesThatFrame + (c.switchOn ? 1 : 0));
    }
}

TEST_F(LifecycleTest, AHeadlessEngineSkipsTheFrameHooksOfDrawingOnlyComponents) {
    for (bool headless : {false, true}) {
        Harness run;
        // Each mode gets its own harness, and the mode is set before the scene is loaded. Create
        // and activate are expected in both modes; the per-frame hooks stay at 0 when headless.
        run.engine.setHeadless(headless);
        Decor* decor = nullptr;
        run.load([&](Scene& s) { decor = &s.root().createChild("D").addComponent<Decor>(); });
        run.step(4);
        EXPECT_EQ(decor->creates, 1) << headless;
        EXPECT_EQ(decor->activates, 1) << headless;
        EXPECT_EQ(decor->updates, headless ? 0 : 4) << headless;
        EXPECT_EQ(decor->lates, headless ? 0 : 4) << headless;
    }
}

namespace {
// Counts the end events of its object's animator.
struct Ticker : Component {
    void Tick() { ++ticks; }
    // Makes Tick an operation that a graph can name, as kTick, for the end of a state.
    MT_OPERATION(Ticker, Tick);
    int ticks = 0;
};
}  // namespace

// Headless, an animator only keeps time when its graph calls an operation that is not only a
// picture's or a sound's, or when the rules read its state.
TEST_F(LifecycleTest, AHeadlessEngineAdvancesOnlyTheAnimatorsTheRulesNeed) {
    struct Case {
        const char* what;
        bool event;
        bool eventsOnlyPresent;
        bool keepsTime;
        bool advancedHeadless;
    } cases[] = {
        {"no event", false, false, false, false},
        {"an event", true, false, false, true},
        {"an event that only presents", true, true, false, false},
        {"no event, read by the rules", false, false, true, true},
    };
    for (const Case& c : cases) {
        for (bool headless : {false, true}) {
            Harness run;
            run.engine.setHeadless(headless);
            Animator* animator = nullptr;
            Ticker* ticker = nullptr;
            run.load([&](Scene& s) {
                Object& o = s.root().createChild("A");
                ticker = &o.addComponent<Ticker>();
                animator = &o.addComponent<Animator>();
                AnimatorGraph graph;
                graph.states = {{"spin", 0.1f, true, {}}};
                if (c.event) graph.states[0].endEvent = Ticker::kTick;
                animator->setGraph(graph);
                if (c.eventsOnlyPresent) animator->eventsOnlyPresent();
                if (c.keepsTime) animator->keepsTimeHeadless();
            });
            // The state lasts 0.1 seconds and ten frames are about 0.167, so a running animator
            // passes the end and fires its event at least once.
            run.step(10);  // past the state's end
            // With headless off, the animator runs in all four rows. Headless, the plain event row
            // and the row with keepsTimeHeadless() run, while an event marked as only presenting
            // is not enough.
            const bool advanced = !headless || c.advancedHeadless;
            EXPECT_EQ(animator->normalizedTime() > 0.0f, advanced) << c.what << " " << headless;
            EXPECT_EQ(ticker->ticks > 0, c.event && advanced) << c.what << " " << headless;
        }
    }
}

TEST_F(LifecycleTest, ARequiredChildThatIsMissingNamesTheObjectAndTheChild) {
    h.load(
        [&](Scene& s) { s.root().createChild("Screen").createChild("HUD").createChild("Seat"); });
    Object& hud = *h.find("Screen/HUD");
    EXPECT_EQ(&hud.requireChild("Seat"), h.find("Screen/HUD/Seat"));
    try {
        hud.requireChild("Highlight");
        FAIL() << "no error for a missing child";
    } catch (const SceneDataError& e) {
        // The message starts with the scene's name in quotes and a colon. Cutting three characters
        // past the start of the first "': " leaves the part that names the object's path and the
        // missing child, whatever the scene is called.
        EXPECT_EQ(std::string(e.what()).substr(std::string(e.what()).find("': ") + 3),
                  "'Screen/HUD' has no child named 'Highlight'")
            << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("scene '", 0), 0u) << e.what();
    }
    try {
        hud.requireComponent<Recorder>("recorder");
        FAIL() << "no error for a missing component";
    } catch (const SceneDataError& e) {
        EXPECT_NE(std::string(e.what()).find("'Screen/HUD' has no recorder (a Recorder)"),
                  std::string::npos)
            << e.what();
    }
}

namespace {

std::vector<std::string> ChildNames(const Object& o) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < o.childCount(); ++i) out.push_back(o.child(i).name());
    return out;
}

}  // namespace

// What moving a card to a place in a pile needs: insert at an index, move between parents and
// within one, with the components kept as they are.
TEST_F(LifecycleTest, ChildrenMoveToAnIndexKeepingTheirComponents) {
    Object* on = nullptr;
    Object* off = nullptr;
    h.load([&](Scene& s) {
        on = &s.root().createChild("On");
        off = &s.root().createChild("Off");
        off->setActive(false);
        for (const char* n : {"a", "b", "c"}) on->createChild(n);
        on->findChild("b")->addComponent<Recorder>("b");
    });
    log.clear();
    // An index inside the list puts the new child ahead of the one that stood there; 99 is past
    // the end and adds it as the last.
    on->insertChild(std::make_unique<Object>("x"), 1);
    on->insertChild(std::make_unique<Object>("y"), 99);
    EXPECT_EQ(ChildNames(*on), (std::vector<std::string>{"a", "x", "b", "c", "y"}));

    Object& b = *on->findChild("b");
    b.setParent(*on, 0);
    EXPECT_EQ(ChildNames(*on), (std::vector<std::string>{"b", "a", "x", "c", "y"}));
    // Past the end of its own list it becomes the last child.
    b.setParent(*on, 40);
    EXPECT_EQ(ChildNames(*on), (std::vector<std::string>{"a", "x", "c", "y", "b"}));
    EXPECT_EQ(b.siblingIndex(), 4u);
    EXPECT_TRUE(log.empty()) << "a move within an active parent runs no hooks";

    // Off is inactive, so the move costs b its activation; coming back under On gives it a new
    // activate. No second create is logged, since the component itself is kept.
    b.setParent(*off);
    EXPECT_EQ(b.parent(), off);
    EXPECT_EQ(log, (std::vector<std::string>{"b:deactivate"}));
    b.setParent(*on, 2);
    EXPECT_EQ(ChildNames(*on), (std::vector<std::string>{"a", "x", "b", "c", "y"}));
    EXPECT_EQ(log, (std::vector<std::string>{"b:deactivate", "b:activate"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:create"), 0);

    // An object cannot move under itself.
    Object& inner = b.createChild("inner");
    // Moving b under its own child would make a loop in the tree. The call leaves b where it was
    // and raises no error.
    b.setParent(inner);
    EXPECT_EQ(b.parent(), on);
}

// The engine's data components are found by their kind, not by a cast: each must say its kind,
// and be found beside others, in its children and not in place of another.
TEST(ComponentKinds, EveryEngineComponentIsFoundByItsKind) {
    Harness h;
    Object* holder = nullptr;
    Object* child = nullptr;
    h.load([&](Scene& s) {
        holder = &s.root().createChild("Holder");
        child = &holder->createChild("Child");
    });
    // T appears in none of the parameters, so it cannot be deduced, and the calls below have to
    // name it through operator().
    auto check = [&]<class T>(ComponentKind kind) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(holder->getComponent<T>(), nullptr);
        // The components stay on the child from one check to the next, so each later kind is
        // looked up beside the earlier ones.
        T& made = child->addComponent<T>();
        EXPECT_EQ(made.kind(), kind);
        EXPECT_EQ(child->getComponent<T>(), &made);
        EXPECT_EQ(holder->getComponentsInChildren<T>(), std::vector<T*>{&made});
    };
    check.operator()<Sprite>(ComponentKind::Sprite);
    check.operator()<WorldLink>(ComponentKind::WorldLink);
    check.operator()<WorldText>(ComponentKind::WorldText);
    check.operator()<UiText>(ComponentKind::UiText);
    check.operator()<Particles>(ComponentKind::Particles);
    check.operator()<Canvas>(ComponentKind::Canvas);
    check.operator()<Camera>(ComponentKind::Camera);
    check.operator()<UiRect>(ComponentKind::UiRect);
    check.operator()<UiImage>(ComponentKind::UiImage);
    check.operator()<UiButton>(ComponentKind::UiButton);
    // Any other class is still found by its type.
    EXPECT_EQ(child->getComponent<Animator>(), nullptr);
    Animator& animator = child->addComponent<Animator>();
    // Animator has no kind of its own, so its kind cannot tell it from other such classes and the
    // lookup has to go by type.
    EXPECT_EQ(animator.kind(), ComponentKind::Other);
    EXPECT_EQ(child->getComponent<Animator>(), &animator);
}
