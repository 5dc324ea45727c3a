// The swipe carousel: thresholds, wrap-around, the timing of a slide, and swipes ignored while
// slides move or while the carousel is switched off.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "tests/Harness.h"

namespace mt {
namespace {

// A camera of half-height 5 over 720 pixels: 72 pixels per world unit, the origin at the middle.
constexpr float kPixelsPerUnit = 72.0f;

class SwipeCarouselTest : public ::testing::Test {
protected:
    SwipeToChangeObjectBehaviour& Load(int slides) {
        h.load([slides](platform::Scene& s) {
            auto& cam = s.root().createChild("Main Camera").addComponent<platform::Camera>();
            cam.orthographicSize = 5.0f;
            auto& carousel = s.root().createChild("Carousel");
            for (int i = 0; i < slides; ++i) {
                auto& slide = carousel.createChild("Slide " + std::to_string(i));
                slide.localPosition = {i == 0 ? 0.0f : 15.0f, 1.0f, 0.0f};
            }
            carousel.addComponent<SwipeToChangeObjectBehaviour>();
        });
        return *h.engine.scene()->findComponent<SwipeToChangeObjectBehaviour>();
    }
    // A press and, a frame later, a release `dx` world units to the side.
    void Swipe(float dx) {
        h.press({640, 400});
        h.step();
        h.release({640 + dx * kPixelsPerUnit, 380});
        h.step();
    }
    platform::Vec3 At(int slide) const {
        return h.find("Carousel/Slide " + std::to_string(slide))->position();
    }
    test::Harness h;
};

TEST_F(SwipeCarouselTest, OnlyASwipeLongerThanAQuarterUnitCounts) {
    struct Case {
        float dx;
        int slide;
    };
    for (const Case& c : {Case{-0.25f, 0}, Case{0.25f, 0}, Case{-0.3f, 1}, Case{0.3f, 3},
                          Case{-0.1f, 0}, Case{3.0f, 3}}) {
        SCOPED_TRACE(c.dx);
        SwipeToChangeObjectBehaviour& carousel = Load(4);
        Swipe(c.dx);
        EXPECT_EQ(carousel.GetCurrentSlide(), c.slide);
    }
}

TEST_F(SwipeCarouselTest, WrapsAroundAtBothEnds) {
    SwipeToChangeObjectBehaviour& carousel = Load(3);
    carousel.PreviousSlide();
    EXPECT_EQ(carousel.GetCurrentSlide(), 2) << "before slide 0 comes slide 2";
    h.step(120);
    carousel.NextSlide();
    EXPECT_EQ(carousel.GetCurrentSlide(), 0) << "after slide 2 comes slide 0";
}

// At the default speed a slide of 15 units takes 1.5 s and lands exactly in place.
TEST_F(SwipeCarouselTest, ALeftSwipeBringsTheNextSlideInFromTheRightInOneAndAHalfSeconds) {
    SwipeToChangeObjectBehaviour& carousel = Load(3);
    Swipe(-1.0f);
    ASSERT_EQ(carousel.GetCurrentSlide(), 1);
    EXPECT_TRUE(carousel.IsSliding());
    h.step(int(1.4 * 60));
    EXPECT_TRUE(carousel.IsSliding());
    EXPECT_GT(At(1).x, 0.0f);
    h.step(int(0.2 * 60));
    EXPECT_FALSE(carousel.IsSliding());
    EXPECT_EQ(At(1), (platform::Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(At(0), (platform::Vec3{-15.0f, 1.0f, 0.0f}));
}

TEST_F(SwipeCarouselTest, SwipesWhileSlidesMoveAreIgnored) {
    SwipeToChangeObjectBehaviour& carousel = Load(4);
    Swipe(-1.0f);
    Swipe(-1.0f);
    carousel.NextSlideButton();
    EXPECT_EQ(carousel.GetCurrentSlide(), 1);
    h.step(120);
    Swipe(-1.0f);
    EXPECT_EQ(carousel.GetCurrentSlide(), 2);
}

TEST_F(SwipeCarouselTest, SwitchedOffItTakesNoSwipes) {
    SwipeToChangeObjectBehaviour& carousel = Load(3);
    carousel.SetEnabled(false);
    Swipe(-1.0f);
    carousel.NextSlideButton();
    EXPECT_EQ(carousel.GetCurrentSlide(), 0);
}

// Stopped in the middle of a slide, the slides land where they were going; once on again the
// carousel takes swipes (it would otherwise wait for a slide that never ends).
TEST_F(SwipeCarouselTest, SwitchedOffMidSlideItLandsTheSlidesAndLaterSwipesWork) {
    SwipeToChangeObjectBehaviour& carousel = Load(3);
    Swipe(-1.0f);
    h.step(30);
    carousel.SetEnabled(false);
    EXPECT_FALSE(carousel.IsSliding());
    EXPECT_EQ(At(1).x, 0.0f);
    EXPECT_EQ(At(0).x, -15.0f);
    h.step(120);
    EXPECT_EQ(At(1).x, 0.0f) << "no routine moves a slide any more";
    carousel.SetEnabled(true);
    Swipe(-1.0f);
    EXPECT_EQ(carousel.GetCurrentSlide(), 2);

    h.step(30);
    h.find("Carousel")->setActive(false);
    h.find("Carousel")->setActive(true);
    EXPECT_FALSE(carousel.IsSliding()) << "the same for the object switched off";
}

// An empty carousel has nothing to bring in: no slide is indexed.
TEST_F(SwipeCarouselTest, AnEmptyCarouselIgnoresSwipes) {
    SwipeToChangeObjectBehaviour& carousel = Load(0);
    Swipe(-1.0f);
    Swipe(1.0f);
    EXPECT_EQ(carousel.GetCurrentSlide(), 0);
}

}  // namespace
}  // namespace mt
