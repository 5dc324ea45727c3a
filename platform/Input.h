#pragma once
// Input state of the current frame: the primary pointer, touches, the back key and the keys
// that move the interface's focus.
// A backend (or a test) feeds raw events; the engine turns them into per-frame edges.
//
// Every feed call becomes one InputEvent passed through feed(), so a listener sees all that
// reaches the game, in order, and a replay can feed the same events back. A new kind of input
// is one more Kind, its case in feed() and beginFrame(), and its name in InputEventName().

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace mt::platform {

// The keys that move the interface's focus and press the focused button; Next and Previous
// (Tab, Shift+Tab) step through the buttons in reading order.
enum class NavKey { Up = 0, Down = 1, Left = 2, Right = 3, Submit = 4, Next = 5, Previous = 6 };
inline constexpr int kNavKeyCount = 7;
// Records made before Next and Previous carry only the first five keys.
inline constexpr int kFirstNavKeyCount = 5;

// What the person last played with; the interface shows that device's button pictures. It is
// the window's to say and is not part of the events (a replay or another device's input does
// not change what this screen shows).
enum class InputDevice { Mouse = 0, Touch = 1, Keyboard = 2, Pad = 3 };

// A game pad's face buttons that press buttons of their own (A confirms and B goes back).
enum class PadFace { X = 0, Y = 1 };
// Pads that have shortcuts of their own: one per person at most.
inline constexpr int kPadShortcutPads = 4;
// The shortcut a face button of the pad in `slot` (0 the first pad plugged in) gives: 'A' to
// 'H', apart from the keyboard's characters, so each person's pad presses that person's buttons.
constexpr char PadShortcut(int slot, PadFace face) {
    return char('A' + slot * 2 + static_cast<int>(face));
}
// The face button of a pad shortcut, and its pad's slot; false for any other character.
bool PadShortcutOf(char symbol, int& slot, PadFace& face);

// How hard a pad rumbles: a nudge (a snake, a trap, a hit in a duel) or a blow (a duel lost).
enum class Rumble { Nudge = 0, Blow = 1 };
// A rumble the game asks of a pad: the pad in `slot` (0 the first plugged in), or every pad.
struct RumbleCall {
    static constexpr int kEveryPad = -1;
    int slot = kEveryPad;
    Rumble kind = Rumble::Nudge;
    friend bool operator==(const RumbleCall&, const RumbleCall&) = default;
};
// Rumbles asked for and not yet played are kept up to this many (the newest), so a run without
// a window to play them keeps no more.
inline constexpr std::size_t kRumblesKept = 8;

// Looking around the board: only the view moves, so it is no event of the game's and is not
// recorded (a replay or another device never sees it). The window says what is held; the
// steps and the centre call count for the one frame after they came.
struct LookInput {
    // The way the view is pushed and how hard, each axis -1 to 1 (x right, y up): the pad's
    // right stick, the arrows with Shift.
    Vec2 pan;
    // Held zoom: +1 in, -1 out (the pad's triggers).
    float zoom = 0.0f;
    // Zoom notches this frame, positive in (the wheel, + and -).
    float zoomSteps = 0.0f;
    // Back to the director's framing this frame (Home, C, the middle button, the right stick's
    // click).
    bool centre = false;
    friend bool operator==(const LookInput&, const LookInput&) = default;
};

// One raw event as it reached Input.
// The numbers a command carries.
constexpr std::size_t kCommandArgCount = 5;
using CommandArgs = std::array<std::int32_t, kCommandArgCount>;

struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerUp,
        PointerMove,
        Back,
        Touches,
        Navigate,
        Shortcut,
        // A decision taken outside the frame (a computer seat's plan worked out on the side),
        // delivered like any other input so a record replays it at the same frame.
        Command
    };
    Kind kind = Kind::PointerMove;
    // Where, for the pointer kinds.
    Vec2 at;
    // The current touches, for Touches.
    std::vector<Vec2> points;
    // The key, for Navigate.
    NavKey key = NavKey::Up;
    // The character of the key, for Shortcut: a digit, a lower-case letter or a space, or a
    // pad's face button (PadShortcut).
    char symbol = 0;
    // The numbers of a Command; what they mean is the game's.
    CommandArgs args{};
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// The kind's name in text records ("down", "up", "move", "back", "touches", "nav", "key",
// "cmd").
std::string_view InputEventName(InputEvent::Kind kind);
// The kind named so; false for a name no kind has.
bool InputEventKindNamed(std::string_view name, InputEvent::Kind& kind);

// The character Backspace gives: text being typed loses its last character.
inline constexpr char kEraseSymbol = '\b';
// True for a character a shortcut key may carry: a digit, a lower-case letter, a space, '.' and
// ':' (typed addresses), the erase key or a pad shortcut.
bool IsShortcutSymbol(char symbol);

class Input {
public:
    // Everything the per-frame queries answer from, and the events waiting for the next frame;
    // a replay puts it back to start where a recording started.
    struct State {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool back = false;
        std::array<bool, kNavKeyCount> nav{};
        std::string shortcuts;
        Vec2 position;
        std::vector<Vec2> touches;
        std::vector<InputEvent> queued;
        std::vector<CommandArgs> commands;
        friend bool operator==(const State&, const State&) = default;
    };

    // Primary pointer (mouse button 0 or the first touch) is down this frame.
    bool pointerHeld() const { return held_; }
    // It went down during this frame.
    bool pointerPressed() const { return pressed_; }
    // It went up during this frame.
    bool pointerReleased() const { return released_; }
    // Last known pointer position in logical screen pixels.
    Vec2 pointerPosition() const { return position_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec2 touchPosition(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    // The back key (Escape, or the phone's back button) went down this frame.
    bool backPressed() const { return back_; }
    // A navigation key went down (or repeated) during this frame.
    bool navigatePressed(NavKey key) const { return nav_[static_cast<std::size_t>(key)]; }
    // Any of them did.
    bool anyNavigatePressed() const;
    // The keys of shortcuts that went down during this frame, in order (buttons answer them).
    const std::string& shortcutsPressed() const { return shortcuts_; }
    // The commands delivered this frame, in the order fed.
    const std::vector<CommandArgs>& commands() const { return commands_; }

    // The device of the person's last input (the window says; Mouse until then).
    InputDevice lastDevice() const { return device_; }
    void noteDevice(InputDevice device) { device_ = device; }

    // The pad slot whose person's turn it is, or -1 when any pad may play (a menu, a duel, one
    // person, or that person's pad is not plugged in). Set by the game, read by the window,
    // which then hears only that pad (its other pads may still look around); not recorded: the
    // inputs that get through are.
    int padForTurn() const { return padForTurn_; }
    void setPadForTurn(int slot) { padForTurn_ = slot; }

    // Asks the window to rumble a pad (RumbleCall::kEveryPad: all of them); it plays it when
    // the player wants vibration. Like padForTurn it is no event of the game's: not recorded.
    void rumble(int slot, Rumble kind);
    // The rumbles asked for since the window last took them, oldest first.
    std::vector<RumbleCall> takeRumbles() { return std::exchange(rumbles_, {}); }

    // This frame's looking around.
    const LookInput& look() const { return look_; }
    // What is held for looking around now (replaced whole whenever it changes).
    void setLookHeld(Vec2 pan, float zoom) {
        lookHeld_.pan = pan;
        lookHeld_.zoom = zoom;
    }
    // Zoom notches and a centre call, for the next frame.
    void feedLookSteps(float steps) { lookHeld_.zoomSteps += steps; }
    void feedLookCentre() { lookHeld_.centre = true; }

    // Raw events, applied at the start of the next frame.
    void feedPointerDown(Vec2 at);
    void feedPointerUp(Vec2 at);
    void feedPointerMove(Vec2 at);
    void feedBack();
    void feedNavigate(NavKey key);
    // A key that presses the button it belongs to; other characters are ignored.
    void feedShortcut(char symbol);
    // Replaces the set of current touches (for the pinch) at once; the first is not the pointer.
    void feedTouches(std::vector<Vec2> touches);
    // A command for the next frame.
    void feedCommand(const CommandArgs& args);
    // The one way events come in: told to the listener, then queued (touches apply at once);
    // with an interceptor, handed to it instead.
    void feed(InputEvent event);
    // Feeds past the interceptor: events that come back from where it sent them.
    void feedThrough(InputEvent event);
    // Takes every event fed from now on away from the game (an online match sends them to its
    // host, which decides the frame they are fed in); an empty function ends that.
    void setInterceptor(std::function<void(const InputEvent&)> interceptor) {
        interceptor_ = std::move(interceptor);
    }

    // Sees every event fed, before it takes effect; one at a time (a match recorder).
    void setListener(std::function<void(const InputEvent&)> listener) {
        listener_ = std::move(listener);
    }

    State state() const;
    void restore(const State& state);

    // Called by the engine at the start of each frame.
    void beginFrame();

private:
    std::vector<InputEvent> queue_;
    std::function<void(const InputEvent&)> listener_;
    std::function<void(const InputEvent&)> interceptor_;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool back_ = false;
    std::array<bool, kNavKeyCount> nav_{};
    std::string shortcuts_;
    std::vector<CommandArgs> commands_;
    Vec2 position_;
    std::vector<Vec2> touches_;
    InputDevice device_ = InputDevice::Mouse;
    LookInput look_;
    LookInput lookHeld_;
    int padForTurn_ = -1;
    std::vector<RumbleCall> rumbles_;
};

}  // namespace mt::platform
