#pragma once
// The match screen's look and the small helpers every panel builder uses, so all the panels
// read as one piece.

#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"
#include "platform/UiText.h"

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

// Gives a button its shortcut key and shows the key on a small cap in its top right corner, so
// the keyboard can do what the pointer does and says how.
inline platform::Object& KeyHint(platform::Object& button, char key) {
    if (auto* b = button.getComponent<platform::UiButton>()) b->shortcut = key;
    const bool space = key == ' ';
    platform::Object& cap = Child(button, "Key Hint");
    Rect(cap, {1, 0}, {1, 0}, {-6, 6}, {space ? 66.0f : 28.0f, 28});
    Image(cap, "ui.panel", platform::Color{70, 52, 40, 215});
    platform::Object& text = Child(cap, "Text");
    text.addComponent<platform::UiRect>().stretch();
    const char upper = key >= 'a' && key <= 'z' ? char(key - 'a' + 'A') : key;
    Text(text, space ? std::string("Space") : std::string(1, upper), 16).hasOutline = false;
    return button;
}

}  // namespace mt::scenes
