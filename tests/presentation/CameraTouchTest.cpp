// The touch camera: a one-finger drag keeps the board under the finger, a pinch scales around
// the fingers' midpoint, and a changed number of fingers never makes the view jump.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Object.h"
#include "presentation/TouchCamera.h"
#include "tests/Harness.h"

namespace mt::test {
namespace {

using platform::Vec2;
using platform::Vec3;

// A 1600 x 1000 pixel camera of size 5 at the origin with touch control and nothing else.
struct TouchFixture {
    Harness h;
    platform::Camera* camera = nullptr;
    TouchCamera* touch = nullptr;

    TouchFixture() {
        h.load([&](platform::Scene& scene) {
            platform::Object& o = scene.root().createChild("Main Camera");
            camera = &o.addComponent<platform::Camera>();
            camera->pixelWidth = 1600;
            camera->pixelHeight = 1000;
            camera->orthographicSize = 5.0f;
            touch = &o.addComponent<TouchCamera>();
        });
    }
    // One touch step with these fingers (pixels from the top left, as the input reports them).
    void Fingers(std::vector<Vec2> at) {
        h.engine.input().feedTouches(std::move(at));
        touch->UpdateCamera();
    }
    Vec3 At() const { return touch->object().position(); }
    Vec2 WorldUnder(Vec2 screen) const { return camera->screenToWorld(screen); }
};

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(CameraTouchTest, OneFingerDragKeepsTheBoardUnderTheFinger) {
    struct Case {
        std::string name;
        Vec2 from, to;
        Vec2 cameraMove;
    };
    const std::vector<Case> cases = {
        {"100 pixels right: one unit left", {800, 500}, {900, 500}, {-1, 0}},
        {"100 pixels down the screen: one unit up", {800, 500}, {800, 600}, {0, 1}},
        {"diagonal", {300, 200}, {250, 350}, {0.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchFixture f;
        f.Fingers({c.from});
        EXPECT_EQ(f.At(), (Vec3{0, 0, 0})) << "the first frame of a touch only records it";
        const Vec2 grabbed = f.WorldUnder(c.from);
        f.Fingers({c.to});
        ExpectNear({f.At().x, f.At().y}, c.cameraMove);
        ExpectNear(f.WorldUnder(c.to), grabbed);
    }
}

TEST(CameraTouchTest, PinchScalesAroundTheFingersMidpoint) {
    struct Case {
        std::string name;
        Vec2 a0, b0, a1, b1;
        bool cameraStays;
    };
    const std::vector<Case> cases = {
        {"200 to 400 pixels apart around the centre",
         {700, 500},
         {900, 500},
         {600, 500},
         {1000, 500},
         true},
        {"spread off the centre", {200, 300}, {400, 300}, {300, 400}, {700, 400}, false},
        {"pinch in while moving", {1000, 900}, {1400, 700}, {1150, 600}, {1250, 650}, false},
        {"two fingers moving together only pan",
         {300, 300},
         {500, 300},
         {400, 500},
         {600, 500},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchFixture f;
        f.Fingers({c.a0, c.b0});
        EXPECT_EQ(f.At(), (Vec3{0, 0, 0})) << "a pinch starts by recording the fingers";
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5.0f);

        const Vec2 oldMid{(c.a0.x + c.b0.x) / 2, (c.a0.y + c.b0.y) / 2};
        const Vec2 grabbed = f.WorldUnder(oldMid);
        f.Fingers({c.a1, c.b1});
        const float d0 = std::hypot(c.a0.x - c.b0.x, c.a0.y - c.b0.y);
        const float d1 = std::hypot(c.a1.x - c.b1.x, c.a1.y - c.b1.y);
        EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5.0f * d0 / d1);
        ExpectNear(f.WorldUnder({(c.a1.x + c.b1.x) / 2, (c.a1.y + c.b1.y) / 2}), grabbed);
        if (c.cameraStays) ExpectNear({f.At().x, f.At().y}, {0, 0});
        EXPECT_FLOAT_EQ(f.At().z, 0.0f);
    }
}

TEST(CameraTouchTest, ChangingTheFingersStartsAfreshWithoutAJump) {
    TouchFixture f;
    // A drag under way; a second finger joins: that frame only records the pair.
    f.Fingers({{800, 500}});
    f.Fingers({{900, 500}});
    const Vec3 afterDrag = f.At();
    f.Fingers({{900, 500}, {1100, 500}});
    EXPECT_EQ(f.At(), afterDrag);
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5.0f);
    f.Fingers({{850, 500}, {1150, 500}});
    const float pinched = f.camera->orthographicSize;
    EXPECT_LT(pinched, 5.0f);

    // The first finger lifts and the other moves on: no jump, then panning from there.
    const Vec3 afterPinch = f.At();
    f.Fingers({{1200, 450}});
    EXPECT_EQ(f.At(), afterPinch);
    f.Fingers({{1100, 450}});
    EXPECT_NEAR(f.At().x, afterPinch.x + 100 * pinched * 2 / 1000, 1e-4f);
    EXPECT_FLOAT_EQ(f.At().y, afterPinch.y);
}

TEST(CameraTouchTest, AForgottenTouchOnlyRecordsOnItsNextFrame) {
    struct Case {
        std::string name;
        void (*forget)(TouchFixture&);
    };
    const std::vector<Case> cases = {
        {"reset during a drag", [](TouchFixture& f) { f.touch->ResetTouch(); }},
        {"every finger lifted", [](TouchFixture& f) { f.Fingers({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchFixture f;
        f.Fingers({{800, 500}});
        f.Fingers({{850, 500}});
        const Vec3 held = f.At();
        c.forget(f);
        f.Fingers({{100, 900}});
        EXPECT_EQ(f.At(), held);
        f.Fingers({{200, 900}});
        EXPECT_NEAR(f.At().x, held.x - 1.0f, 1e-4f);
    }
}

TEST(CameraTouchTest, FingersOnOnePixelLeaveTheSizeUsable) {
    TouchFixture f;
    // A pinch that begins on one pixel, then parts: the parting frame starts the pinch.
    f.Fingers({{800, 500}, {800, 500}});
    f.Fingers({{700, 500}, {900, 500}});
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5.0f);
    f.Fingers({{600, 500}, {1000, 500}});
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 2.5f);
    // A pinch that closes onto one pixel keeps the last size and place.
    const Vec3 at = f.At();
    f.Fingers({{800, 500}, {800, 500}});
    EXPECT_FLOAT_EQ(f.camera->orthographicSize, 2.5f);
    EXPECT_EQ(f.At(), at);
    EXPECT_TRUE(std::isfinite(f.At().x) && std::isfinite(f.At().y));
}

}  // namespace
}  // namespace mt::test
