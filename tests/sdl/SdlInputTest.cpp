// Window input: letterboxed coordinates, touches counted once, keys for back and hold.

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/Letterbox.h"

using namespace mt::platform;
using mt::platform::sdl::InputTranslator;
using mt::platform::sdl::Letterbox;

namespace {

TEST(SdlLetterboxTest, WindowPointsMapToLogicalPixelsThroughTheBars) {
    struct Case {
        const char* what;
        int winW, winH, outW, outH;
        Vec2 window, logical;
    };
    // The box is fitted to the output's pixels while the point comes in window units, so both
    // sizes matter. At 1280 x 1000 the scale is 1 and the 280 spare rows split into bars of 140,
    // so y 140 becomes 0. With high DPI, point 640 is pixel 1280, which a scale of 2 brings back
    // to 640. A point in a bar is not clamped: 100 - 360 gives -260.
    const Case cases[] = {
        {"same size", 1280, 720, 1280, 720, {100, 50}, {100, 50}},
        {"twice as big", 2560, 1440, 2560, 1440, {200, 100}, {100, 50}},
        {"taller: bars above and below", 1280, 1000, 1280, 1000, {640, 140}, {640, 0}},
        {"wider: bars left and right", 2000, 720, 2000, 720, {360, 720}, {0, 720}},
        {"high DPI: pixels twice the points", 1280, 720, 2560, 1440, {640, 360}, {640, 360}},
        {"inside a side bar", 2000, 720, 2000, 720, {100, 10}, {-260, 10}},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit(c.outW, c.outH);
        Vec2 got = box.windowToLogical(c.window, c.winW, c.winH, c.outW, c.outH);
        EXPECT_NEAR(got.x, c.logical.x, 0.51f) << c.what;
        EXPECT_NEAR(got.y, c.logical.y, 0.51f) << c.what;
    }
}

// Position is in window units. A which of 0 stands for a real mouse here; SDL_TOUCH_MOUSEID marks
// the event SDL synthesizes from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Finger positions are fractions of the window, not pixels: 0.25 of a width of 2560 is 640,
// logical 320.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Keeps one translator and one input across frames, because what is held has to be remembered from
// one frame to the next. The window is twice the logical size, so expected positions are half the
// window ones.
struct Translated {
    InputTranslator translator;
    Input input;
    Translated() { translator.setWindow(2560, 1440, 2560, 1440); }
    void frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) translator.handle(e, input);
        // Comes after the events, so that what they caused can be read in this frame. A frame with
        // no events still counts and ends the pressed and released states.
        input.beginFrame();
    }
};

TEST(SdlInputTest, ATouchAndTheMouseCopySdlMakesOfItCountOnce) {
    Translated t;
    // Both events describe the same spot, 640 x 720 in the window, so it is the touch count that
    // shows whether the copy was taken for another pointer.
    t.frame({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f),
             MouseButton(SDL_MOUSEBUTTONDOWN, 640, 720, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(t.input.pointerPressed());
    EXPECT_EQ(t.input.pointerPosition(), (Vec2{320, 360}));
    EXPECT_EQ(t.input.touchCount(), 1);

    // A second finger is a touch for the pinch, not a new press or a release.
    t.frame({Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f)});
    EXPECT_TRUE(t.input.pointerHeld());
    EXPECT_FALSE(t.input.pointerPressed());
    EXPECT_EQ(t.input.touchCount(), 2);
    EXPECT_EQ(t.input.touchPosition(1), (Vec2{960, 360}));

    // Lifting the second finger leaves the pointer held; the release comes when the first finger
    // goes up.
    t.frame({Finger(SDL_FINGERUP, 8, 0.75f, 0.5f)});
    EXPECT_TRUE(t.input.pointerHeld());
    t.frame({Finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
             MouseButton(SDL_MOUSEBUTTONUP, 640, 720, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(t.input.pointerReleased());
    EXPECT_EQ(t.input.touchCount(), 0);
    t.frame({});
    EXPECT_FALSE(t.input.pointerReleased());
}

TEST(SdlInputTest, MouseAndSpaceShareThePointerWhichIsUpOnlyWhenBothAreUp) {
    Translated t;
    t.frame({MouseButton(SDL_MOUSEBUTTONDOWN, 200, 400)});
    EXPECT_TRUE(t.input.pointerPressed());
    EXPECT_EQ(t.input.pointerPosition(), (Vec2{100, 200}));
    // Space goes down before the button comes up, so one of the two is down at every moment and
    // the hold passes over without a release.
    t.frame({Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), MouseButton(SDL_MOUSEBUTTONUP, 200, 400)});
    EXPECT_TRUE(t.input.pointerHeld());
    EXPECT_FALSE(t.input.pointerReleased());
    // A key held down sends repeated key-down events, which must not look like new presses.
    t.frame({Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true)});
    EXPECT_FALSE(t.input.pointerPressed());
    t.frame({Key(SDL_KEYUP, SDL_SCANCODE_SPACE)});
    EXPECT_TRUE(t.input.pointerReleased());
    // Other buttons are not the pointer.
    SDL_Event right = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    right.button.button = SDL_BUTTON_RIGHT;
    t.frame({right});
    EXPECT_FALSE(t.input.pointerHeld());
}

TEST(SdlInputTest, EscapeAndThePhoneBackKeyAreBackOncePerPress) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        // A fresh translator per key, so that the first key, never released here, cannot affect
        // the second.
        Translated t;
        t.frame({Key(SDL_KEYDOWN, code)});
        EXPECT_TRUE(t.input.backPressed()) << code;
        t.frame({Key(SDL_KEYDOWN, code, true)});
        EXPECT_FALSE(t.input.backPressed()) << code;
    }
}

// Digits (row and keypad), letters and Space are shortcut keys, once per stroke; Space still
// holds the pointer as well.
TEST(SdlInputTest, DigitsLettersAndSpaceAreShortcutsOncePerStroke) {
    struct Case {
        SDL_Scancode code;
        const char* shortcut;
    };
    // The keypad gives the same digit as the row, letters come out in lower case, and a function
    // key such as F5 gives nothing.
    for (const Case& c :
         {Case{SDL_SCANCODE_1, "1"}, Case{SDL_SCANCODE_0, "0"}, Case{SDL_SCANCODE_KP_2, "2"},
          Case{SDL_SCANCODE_P, "p"}, Case{SDL_SCANCODE_SPACE, " "}, Case{SDL_SCANCODE_F5, ""}}) {
        Translated t;
        t.frame({Key(SDL_KEYDOWN, c.code)});
        EXPECT_EQ(t.input.shortcutsPressed(), c.shortcut) << c.code;
        t.frame({Key(SDL_KEYDOWN, c.code, true)});
        EXPECT_EQ(t.input.shortcutsPressed(), "") << c.code;
        // Checked during the repeat: the shortcut is over by now, but Space goes on holding the
        // pointer until its key-up.
        EXPECT_EQ(t.input.pointerHeld(), c.code == SDL_SCANCODE_SPACE) << c.code;
        t.frame({Key(SDL_KEYUP, c.code)});
        EXPECT_FALSE(t.input.pointerHeld()) << c.code;
    }
}

}  // namespace
