#pragma once
// The match screen's look and the small helpers every panel builder uses, so all the panels
// read as one piece.

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"
#include "scenes/Binding.h"
#include "scenes/TextGrowth.h"

namespace mt::scenes {

// The screen's colours and sizes.
namespace look {
inline constexpr platform::Color kPanel{255, 246, 226, 255};
inline constexpr platform::Color kButton{255, 196, 84, 255};
inline constexpr platform::Color kInk{60, 42, 30, 255};
inline constexpr platform::Color kWhite{255, 255, 255, 255};
inline constexpr int kTitleSize = 44;
inline constexpr int kBodySize = 28;
inline constexpr int kSmallSize = 20;
}  // namespace look

inline platform::Object& Child(platform::Object& parent, const std::string& name) {
    return parent.createChild(name);
}

inline platform::UiRect& Rect(platform::Object& o, platform::Vec2 anchor, platform::Vec2 pivot,
                              platform::Vec2 pos, platform::Vec2 size) {
    auto& r = o.addComponent<platform::UiRect>();
    r.place(anchor, pivot, pos, size);
    return r;
}

inline platform::UiText& Text(platform::Object& o, const std::string& text, int size,
                              platform::Color color = look::kWhite) {
    auto& t = o.addComponent<platform::UiText>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    return t;
}

// A text in ink without an outline, for light panels.
inline platform::UiText& InkText(platform::Object& o, const std::string& text, int size) {
    auto& t = Text(o, text, size, look::kInk);
    t.hasOutline = false;
    return t;
}

inline platform::UiImage& Image(platform::Object& o, const std::string& picture,
                                platform::Color color = look::kWhite) {
    auto& i = o.addComponent<platform::UiImage>();
    i.picture = picture;
    i.color = color;
    return i;
}

// A button with a label child named "Text".
inline platform::Object& Button(platform::Object& parent, const std::string& name,
                                const std::string& label, platform::Vec2 anchor, platform::Vec2 pos,
                                platform::Vec2 size, std::function<void()> onClick) {
    platform::Object& o = Child(parent, name);
    Rect(o, anchor, {0.5f, 0.5f}, pos, size);
    Image(o, "ui.button", look::kButton);
    o.addComponent<platform::UiButton>().onClick = std::move(onClick);
    auto& text = Child(o, "Text");
    text.addComponent<platform::UiRect>().stretch();
    Text(text, label, look::kBodySize);
    return o;
}

namespace look {
// The pad's face buttons in their usual colours, and the keyboard's cap.
inline constexpr platform::Color kKeyCap{70, 52, 40, 215};
inline constexpr platform::Color kPadX{52, 110, 220, 235};
inline constexpr platform::Color kPadY{226, 180, 30, 235};
inline constexpr platform::Color kPadStart{90, 90, 96, 235};
}  // namespace look

// What a button's hint shows for the pad: the button's name and colour (empty: no pad button
// of its own; the focus and A reach it).
struct PadCap {
    std::string label;
    platform::Color color = look::kPadX;
};

// The pad button that does what a key does: X is the pad's Space, Start opens the pause panel.
inline PadCap PadCapForKey(char key) {
    if (key == ' ') return {"X", look::kPadX};
    if (key == 'p') return {"Start", look::kPadStart};
    return {};
}

// Gives a button its shortcut key and shows the key on a small cap in its top right corner, so
// the keyboard can do what the pointer does and says how. The cap follows the device last
// played with: the key for a keyboard or a mouse, the pad's button for a pad (none when the
// button has no pad button of its own), nothing for touch.
inline platform::Object& KeyHint(platform::Object& button, char key, PadCap pad = {}) {
    if (auto* b = button.getComponent<platform::UiButton>()) b->shortcut = key;
    if (pad.label.empty()) pad = PadCapForKey(key);
    const bool space = key == ' ';
    platform::Object& cap = Child(button, "Key Hint");
    auto& rect = Rect(cap, {1, 0}, {1, 0}, {-6, 6}, {space ? 66.0f : 28.0f, 28});
    auto& plate = Image(cap, "ui.panel", look::kKeyCap);
    platform::Object& text = Child(cap, "Text");
    text.addComponent<platform::UiRect>().stretch();
    const char upper = key >= 'a' && key <= 'z' ? char(key - 'a' + 'A') : key;
    const std::string keyLabel = space ? std::string("Space") : std::string(1, upper);
    auto& label = Text(text, keyLabel, 16);
    label.hasOutline = false;
    auto& binding = button.addComponent<Binding>();
    binding.update = [&binding, &cap, &rect, &plate, &label, keyLabel, pad] {
        const auto device = binding.engine().input().lastDevice();
        const bool onPad = device == platform::InputDevice::Pad;
        const bool shown = device != platform::InputDevice::Touch && (!onPad || !pad.label.empty());
        if (cap.activeSelf() != shown) cap.setActive(shown);
        if (!shown) return;
        const std::string& wanted = onPad ? pad.label : keyLabel;
        if (label.text == wanted) return;
        label.text = wanted;
        plate.color = onPad ? pad.color : look::kKeyCap;
        const float width = wanted.size() > 1 ? 14.0f + 11.0f * float(wanted.size()) : 28.0f;
        rect.place({1, 0}, {1, 0}, {-6, 6}, {width, 28});
    };
    return button;
}

// Gives a button the face button of each pad meant for it (the shortcuts of PadShortcut), and
// shows that face on its hint when a pad was last played with.
inline platform::Object& PadHint(platform::Object& button, char key, platform::PadFace face,
                                 const std::string& padShortcuts) {
    if (auto* b = button.getComponent<platform::UiButton>()) b->padShortcuts = padShortcuts;
    return face == platform::PadFace::X ? KeyHint(button, key, {"X", look::kPadX})
                                        : KeyHint(button, key, {"Y", look::kPadY});
}

}  // namespace mt::scenes
