// Window input: letterboxed coordinates, touches counted once, keys for back and hold.

#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/KeyboardHands.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/VirtualPads.h"

using namespace mt::platform;
using mt::platform::sdl::InputTranslator;
using mt::platform::sdl::KeyboardHands;
using mt::platform::sdl::Letterbox;
using mt::platform::sdl::VirtualPads;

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

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = Sint16(value);
    return e;
}

// What a pad's button does: the D-pad moves the focus, A presses, B and Start are back, X is
// the pad's Space with its own shortcut, Y its own shortcut; each once per press.
TEST(SdlInputTest, APadsButtonsMoveTheFocusPressGoBackAndHold) {
    struct Case {
        SDL_GameControllerButton button;
        int nav;  // the NavKey gone down, or -1
        bool back;
        std::string shortcuts;
        bool holds;
    };
    const std::string x(1, PadShortcut(0, PadFace::X)), y(1, PadShortcut(0, PadFace::Y));
    for (const Case& c : {
             Case{SDL_CONTROLLER_BUTTON_DPAD_UP, int(NavKey::Up), false, "", false},
             Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, int(NavKey::Down), false, "", false},
             Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, int(NavKey::Left), false, "", false},
             Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, int(NavKey::Right), false, "", false},
             Case{SDL_CONTROLLER_BUTTON_A, int(NavKey::Submit), false, "", false},
             Case{SDL_CONTROLLER_BUTTON_B, -1, true, "", false},
             Case{SDL_CONTROLLER_BUTTON_START, -1, true, "", false},
             Case{SDL_CONTROLLER_BUTTON_X, -1, false, " " + x, true},
             Case{SDL_CONTROLLER_BUTTON_Y, -1, false, y, false},
         }) {
        Translated t;
        t.frame({PadButton(5, c.button, true)});
        for (int k = 0; k < kNavKeyCount; ++k)
            EXPECT_EQ(t.input.navigatePressed(NavKey(k)), k == c.nav) << c.button << " " << k;
        EXPECT_EQ(t.input.backPressed(), c.back) << c.button;
        EXPECT_EQ(t.input.shortcutsPressed(), c.shortcuts) << c.button;
        EXPECT_EQ(t.input.pointerHeld(), c.holds) << c.button;
        EXPECT_EQ(t.input.lastDevice(), InputDevice::Pad) << c.button;
        if (c.holds) {
            // Held off the screen, so it presses no button, and the mouse keeps its place.
            EXPECT_LT(t.input.pointerPosition().x, 0.0f);
        }
        t.frame({});
        EXPECT_FALSE(t.input.anyNavigatePressed()) << c.button;
        EXPECT_EQ(t.input.pointerHeld(), c.holds) << "held until let go: " << c.button;
        t.frame({PadButton(5, c.button, false)});
        EXPECT_FALSE(t.input.pointerHeld()) << c.button;
        EXPECT_EQ(t.input.shortcutsPressed(), "") << c.button;
    }
}

// Each pad takes the lowest free slot, so a second person's X is their own; a pad pulled out
// frees its slot and lets go of the pointer it held.
TEST(SdlInputTest, EachPadHasItsOwnSlotAndAPadPulledOutLetsGo) {
    Translated t;
    t.frame({PadButton(11, SDL_CONTROLLER_BUTTON_Y, true),
             PadButton(12, SDL_CONTROLLER_BUTTON_Y, true)});
    const std::string both{PadShortcut(0, PadFace::Y), PadShortcut(1, PadFace::Y)};
    EXPECT_EQ(t.input.shortcutsPressed(), both);
    EXPECT_EQ(t.translator.padSlot(11), 0);
    EXPECT_EQ(t.translator.padSlot(12), 1);
    t.frame({PadButton(12, SDL_CONTROLLER_BUTTON_X, true)});
    EXPECT_TRUE(t.input.pointerHeld());
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 12;
    t.frame({removed});
    EXPECT_TRUE(t.input.pointerReleased());
    EXPECT_EQ(t.translator.padSlot(12), -1);
    EXPECT_EQ(t.translator.padCount(), 1);
    // A new pad takes the free slot; the first keeps its own.
    t.frame({PadButton(13, SDL_CONTROLLER_BUTTON_X, true)});
    EXPECT_EQ(t.translator.padSlot(13), 1);
    EXPECT_EQ(t.input.shortcutsPressed(), " " + std::string(1, PadShortcut(1, PadFace::X)));
}

// The left stick moves the focus once per push: past the threshold one way, not again until
// it has come back near the middle.
TEST(SdlInputTest, TheLeftStickMovesTheFocusOncePerPush) {
    Translated t;
    struct Step {
        SDL_GameControllerAxis axis;
        int value;
        int nav;  // -1: none
    };
    for (const Step& s : {Step{SDL_CONTROLLER_AXIS_LEFTX, 20000, int(NavKey::Right)},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 30000, -1},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 12000, -1},  // between: still pushed
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 24000, -1},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 2000, -1},  // back in the middle
                          Step{SDL_CONTROLLER_AXIS_LEFTX, 20000, int(NavKey::Right)},
                          Step{SDL_CONTROLLER_AXIS_LEFTX, -20000, int(NavKey::Left)},
                          Step{SDL_CONTROLLER_AXIS_LEFTY, -20000, int(NavKey::Up)},
                          Step{SDL_CONTROLLER_AXIS_LEFTY, 0, -1},
                          Step{SDL_CONTROLLER_AXIS_LEFTY, 20000, int(NavKey::Down)}}) {
        t.frame({PadAxis(3, s.axis, s.value)});
        for (int k = 0; k < kNavKeyCount; ++k)
            EXPECT_EQ(t.input.navigatePressed(NavKey(k)), k == s.nav) << s.axis << " " << s.value;
    }
}

// With a person's turn named (Input::padForTurn), only that person's pad plays: the other pads'
// buttons and left stick do nothing (their looks still move the view), a pad let go of after the
// turn came was never pressed, and a turn whose person has no pad here leaves every pad free.
TEST(SdlInputTest, OnlyThePadOfThePersonWhoseTurnItIsPlays) {
    Translated t;
    t.frame({PadButton(21, SDL_CONTROLLER_BUTTON_Y, true),
             PadButton(22, SDL_CONTROLLER_BUTTON_Y, true)});  // slots 0 and 1
    struct Case {
        int turn;
        SDL_JoystickID pad;
        bool plays;
    } cases[] = {{-1, 21, true}, {-1, 22, true}, {1, 21, false}, {1, 22, true}, {0, 21, true},
                 {0, 22, false}, {3, 21, true},  {3, 22, true}};  // nobody's pad is in slot 3
    for (const Case& c : cases) {
        SCOPED_TRACE("turn " + std::to_string(c.turn) + " pad " + std::to_string(c.pad));
        t.input.setPadForTurn(c.turn);
        t.frame({PadButton(c.pad, SDL_CONTROLLER_BUTTON_A, true),
                 PadButton(c.pad, SDL_CONTROLLER_BUTTON_B, true),
                 PadButton(c.pad, SDL_CONTROLLER_BUTTON_X, true),
                 PadAxis(c.pad, SDL_CONTROLLER_AXIS_LEFTX, 20000),
                 PadAxis(c.pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767)});
        EXPECT_EQ(t.input.navigatePressed(NavKey::Submit), c.plays);
        EXPECT_EQ(t.input.navigatePressed(NavKey::Right), c.plays);
        EXPECT_EQ(t.input.backPressed(), c.plays);
        EXPECT_EQ(t.input.pointerHeld(), c.plays);
        EXPECT_EQ(t.input.look().pan, (Vec2{1, 0})) << "every pad looks around";
        // The turn moves on before the buttons are let go: nothing stays held.
        t.input.setPadForTurn(-1);
        t.frame({PadButton(c.pad, SDL_CONTROLLER_BUTTON_A, false),
                 PadButton(c.pad, SDL_CONTROLLER_BUTTON_B, false),
                 PadButton(c.pad, SDL_CONTROLLER_BUTTON_X, false),
                 PadAxis(c.pad, SDL_CONTROLLER_AXIS_LEFTX, 0),
                 PadAxis(c.pad, SDL_CONTROLLER_AXIS_RIGHTX, 0)});
        EXPECT_FALSE(t.input.pointerHeld());
        EXPECT_EQ(t.input.pointerReleased(), c.plays);
    }
}

// The autopilot's keyboard hands push the keys a person would press for each pad button, and a
// button's own key; the translator hears them as the keyboard's.
TEST(SdlInputTest, TheKeyboardHandsPressTheKeysAPersonWould) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    KeyboardHands hands;
    Translated t;
    auto heard = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) t.translator.handle(e, t.input);
        t.input.beginFrame();
    };
    struct Case {
        mt::platform::PadButton button;
        int nav;  // -1: none
        bool back;
        bool holds;
    } cases[] = {{mt::platform::PadButton::A, int(NavKey::Submit), false, false},
                 {mt::platform::PadButton::B, -1, true, false},
                 {mt::platform::PadButton::Start, -1, true, false},
                 {mt::platform::PadButton::X, -1, false, true},
                 {mt::platform::PadButton::Up, int(NavKey::Up), false, false},
                 {mt::platform::PadButton::Left, int(NavKey::Left), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.button));
        hands.set(0, c.button, true);
        heard();
        for (int k = 0; k < kNavKeyCount; ++k)
            EXPECT_EQ(t.input.navigatePressed(NavKey(k)), k == c.nav) << k;
        EXPECT_EQ(t.input.backPressed(), c.back);
        EXPECT_EQ(t.input.pointerHeld(), c.holds);
        EXPECT_EQ(t.input.lastDevice(), InputDevice::Keyboard);
        hands.set(0, c.button, false);
        heard();
        EXPECT_FALSE(t.input.pointerHeld());
    }
    EXPECT_TRUE(hands.typeKey('9', true));
    heard();
    EXPECT_EQ(t.input.shortcutsPressed(), "9");
    EXPECT_TRUE(hands.typeKey('9', false));
    EXPECT_FALSE(hands.typeKey('#', true)) << "no key has it";
    // The look: Shift and an arrow while the stick is pushed, a zoom notch per trigger pull.
    hands.setAxis(0, PadAxis::RightX, -0.8f);
    heard();
    EXPECT_EQ(t.input.look().pan, (Vec2{-1, 0}));
    EXPECT_FALSE(t.input.navigatePressed(NavKey::Left)) << "the view moves, not the focus";
    hands.setAxis(0, PadAxis::RightX, 0.0f);
    hands.setAxis(0, PadAxis::LeftTrigger, 1.0f);
    heard();
    EXPECT_EQ(t.input.look().pan, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(t.input.look().zoomSteps, -1.0f);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The rumbles the game asks for reach the pads through SDL's game-controller rumble (felt by
// SDL's virtual pads, plugged in as real ones are): the pad of the slot named, or every pad;
// nothing with vibration off or for a slot without a pad, and what was asked is taken either way.
TEST(SdlInputTest, TheGamesRumblesReachThePadsNamedUnlessVibrationIsOff) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        VirtualPads pads(2);
        ASSERT_EQ(pads.count(), 2);
        Translated t;
        SDL_Event e;
        while (SDL_PollEvent(&e)) t.translator.handle(e, t.input);
        ASSERT_EQ(t.translator.openPads(), 2) << "both heard as plugged in and opened";
        const int first = t.translator.padSlot(SDL_JoystickGetDeviceInstanceID(0)) == 0 ? 0 : 1;
        struct Case {
            const char* what;
            int slot;
            Rumble kind;
            bool vibration;
            std::array<bool, 2> felt;  // by slot
        } cases[] = {
            {"the second pad", 1, Rumble::Nudge, true, {false, true}},
            {"every pad", RumbleCall::kEveryPad, Rumble::Blow, true, {true, true}},
            {"vibration off", 0, Rumble::Nudge, false, {false, false}},
            {"the first pad", 0, Rumble::Nudge, true, {true, false}},
            {"no pad in that slot", 3, Rumble::Blow, true, {false, false}},
        };
        int strongest[2] = {0, 0};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const VirtualPads::Felt before[2] = {pads.felt(first), pads.felt(1 - first)};
            t.input.rumble(c.slot, c.kind);
            t.translator.playRumbles(t.input, c.vibration);
            EXPECT_TRUE(t.input.takeRumbles().empty());
            for (int slot = 0; slot < 2; ++slot) {
                const VirtualPads::Felt now = pads.felt(slot == 0 ? first : 1 - first);
                EXPECT_EQ(now.rumbles - before[slot].rumbles, c.felt[std::size_t(slot)] ? 1 : 0)
                    << "slot " << slot;
                if (!c.felt[std::size_t(slot)]) continue;
                if (c.kind == Rumble::Blow) {
                    strongest[slot] = now.lastStrength;
                } else if (strongest[slot] > 0) {
                    EXPECT_LT(now.lastStrength, strongest[slot]) << "a nudge is lighter";
                }
            }
        }
        EXPECT_GT(strongest[1], 0) << "a blow was felt";
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The game keeps only the newest few rumbles while no window takes them.
TEST(SdlInputTest, RumblesWaitingForAWindowAreKeptToAFew) {
    Input input;
    for (int i = 0; i < 20; ++i) input.rumble(i % 4, i % 2 ? Rumble::Blow : Rumble::Nudge);
    const std::vector<RumbleCall> kept = input.takeRumbles();
    ASSERT_EQ(kept.size(), kRumblesKept);
    EXPECT_EQ(kept.back(), (RumbleCall{19 % 4, Rumble::Blow}));
    EXPECT_TRUE(input.takeRumbles().empty());
}

// The last device played with decides the button pictures: keys, the mouse, touch or a pad.
TEST(SdlInputTest, TheLastDevicePlayedWithIsKept) {
    Translated t;
    EXPECT_EQ(t.input.lastDevice(), InputDevice::Mouse);
    t.frame({Key(SDL_KEYDOWN, SDL_SCANCODE_P)});
    EXPECT_EQ(t.input.lastDevice(), InputDevice::Keyboard);
    t.frame({PadButton(1, SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_EQ(t.input.lastDevice(), InputDevice::Pad);
    t.frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    EXPECT_EQ(t.input.lastDevice(), InputDevice::Touch);
    t.frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    EXPECT_EQ(t.input.lastDevice(), InputDevice::Mouse);
}

SDL_Event ShiftKey(Uint32 type, SDL_Scancode code) {
    SDL_Event e = Key(type, code);
    e.key.keysym.mod = KMOD_LSHIFT;
    return e;
}

// Looking around: the wheel and + and - zoom by notches, Shift and the arrows and the right
// stick push the view (the arrows then leave the focus alone), the triggers zoom while held,
// and Home, C, the middle button and the stick's click centre it again.
TEST(SdlInputTest, TheWheelKeysAndThePadsRightSideLookAroundTheBoard) {
    Translated t;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2.0f;
    t.frame({wheel, Key(SDL_KEYDOWN, SDL_SCANCODE_EQUALS)});
    EXPECT_FLOAT_EQ(t.input.look().zoomSteps, -1.0f);
    t.frame({});
    EXPECT_FLOAT_EQ(t.input.look().zoomSteps, 0.0f) << "a notch counts for one frame";

    t.frame({Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), ShiftKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT)});
    EXPECT_EQ(t.input.look().pan, (Vec2{1, 0}));
    EXPECT_FALSE(t.input.navigatePressed(NavKey::Right)) << "the view moves, not the focus";
    t.frame({});
    EXPECT_EQ(t.input.look().pan, (Vec2{1, 0})) << "held";
    t.frame({Key(SDL_KEYUP, SDL_SCANCODE_LSHIFT)});
    EXPECT_EQ(t.input.look().pan, (Vec2{0, 0}));
    t.frame({Key(SDL_KEYUP, SDL_SCANCODE_RIGHT), Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT)});
    EXPECT_TRUE(t.input.navigatePressed(NavKey::Left)) << "without Shift an arrow is the focus's";
    EXPECT_EQ(t.input.look().pan, (Vec2{0, 0}));

    t.frame({PadAxis(2, SDL_CONTROLLER_AXIS_RIGHTX, 32767),
             PadAxis(2, SDL_CONTROLLER_AXIS_RIGHTY, -32767),
             PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)});
    EXPECT_EQ(t.input.look().pan, (Vec2{1, 1})) << "the stick pushed up is the view's up";
    EXPECT_FLOAT_EQ(t.input.look().zoom, 1.0f);
    t.frame({PadAxis(2, SDL_CONTROLLER_AXIS_RIGHTX, 3000),
             PadAxis(2, SDL_CONTROLLER_AXIS_RIGHTY, -3000),
             PadAxis(2, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0)});
    EXPECT_EQ(t.input.look().pan, (Vec2{0, 0})) << "the stick's middle is no push";
    EXPECT_FLOAT_EQ(t.input.look().zoom, 0.0f);

    SDL_Event middle = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    middle.button.button = SDL_BUTTON_MIDDLE;
    for (const SDL_Event& centre :
         {Key(SDL_KEYDOWN, SDL_SCANCODE_HOME), Key(SDL_KEYDOWN, SDL_SCANCODE_C), middle,
          PadButton(2, SDL_CONTROLLER_BUTTON_RIGHTSTICK, true)}) {
        t.frame({centre});
        EXPECT_TRUE(t.input.look().centre) << centre.type;
        EXPECT_FALSE(t.input.pointerHeld()) << centre.type;
        t.frame({});
        EXPECT_FALSE(t.input.look().centre) << centre.type;
    }
}

}  // namespace
